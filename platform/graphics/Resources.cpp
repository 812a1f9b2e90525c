// Resources.cpp: the program-wide table of built-in resources, looked up by name.
#include "graphics/Resources.h"

#include <map>
#include <string>

#include "core/SysUtils.h"

namespace {

// Function-local so that registrars running during static initialisation of
// other translation units always find it constructed.
std::map<std::string, std::span<const std::uint8_t>, std::less<>>& Registry() {
  static std::map<std::string, std::span<const std::uint8_t>, std::less<>> registry;
  return registry;
}

}  // namespace

void RegisterResources(std::span<const TResourceEntry> entries) {
  auto& registry = Registry();
  for (const TResourceEntry& entry : entries) {
    if (entry.Name == nullptr) continue;
    registry[entry.Name] = std::span<const std::uint8_t>(entry.Data, entry.Size);
  }
}

bool HasResource(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::span<const std::uint8_t> FindResource(std::string_view name) {
  const auto& registry = Registry();
  const auto it = registry.find(name);
  if (it == registry.end()) throw EResNotFound(name);
  return it->second;
}
