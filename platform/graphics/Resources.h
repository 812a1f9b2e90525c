// Resources.h: pictures and data built into the program, found by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct TResourceEntry {
  const char* Name;
  const unsigned char* Data;
  std::size_t Size;
};

// Adds a table of resources; generated sources (tools/embed) call it at start-up
// through a static TResourceRegistrar. Later entries with a known name replace it.
void RegisterResources(std::span<const TResourceEntry> entries);

struct TResourceRegistrar {
  TResourceRegistrar(const TResourceEntry* entries, std::size_t count) {
    RegisterResources(std::span<const TResourceEntry>(entries, count));
  }
};

bool HasResource(std::string_view name);
// The bytes stored under `name`; raises EResNotFound when there is none.
std::span<const std::uint8_t> FindResource(std::string_view name);

// Lets the pages of the built-in bytes leave the program's resident memory, for
// when what was read from them is decoded and kept: they are read back from the
// program file, unchanged, when next used. Only bytes in a segment the program
// never writes are let go; others stay as they are.
void ReleaseResourcePages();
