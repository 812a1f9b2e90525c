// StartEnvironment.cpp: the compose table and the session bus left alone while the display opens.
#include "app/StartEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

void SkipComposeTable() { setenv("XCOMPOSEFILE", "/dev/null", 0); }

void SkipBusLaunch() {
  // libdbus takes an empty address for none.
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (named && *named) return;
  // Where libdbus looks when no address is named, before it would start a bus of its own.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  if (runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
}
