// Version.h: the program's name and version; the version is the project's, handed in by the build.
#pragma once

#ifndef DRAWPOKER_VERSION
#error "DRAWPOKER_VERSION comes from the app_version target: link it"
#endif

inline constexpr const char* kProgramName = "drawpoker";
inline constexpr const char* kProgramVersion = DRAWPOKER_VERSION;
