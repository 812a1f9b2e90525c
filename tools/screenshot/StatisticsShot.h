// StatisticsShot.h: the README's picture of the statistics window after a few runs played at the headless table.
#pragma once

#include <cstdint>
#include <string>

// Plays three runs into a history of its own, then a fourth, opens the statistics window with S
// and saves what it shows as a BMP. The same seed gives the same picture. Returns the exit status.
int StatisticsScreenshot(const std::string& out, std::uint32_t seed);
