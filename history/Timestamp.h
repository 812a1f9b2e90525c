// Timestamp.h: moments as the history writes them, UTC in ISO 8601 to the millisecond.
#pragma once

#include <chrono>
#include <string>

// "2026-12-22T07:49:03.125Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point moment);
