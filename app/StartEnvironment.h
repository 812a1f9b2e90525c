// StartEnvironment.h: what the program sets in its own environment before SDL opens the display.
#pragma once

// The table takes keys but never text, so Xlib's compose table (parsed when SDL opens the
// input method) only delays the window; a player's own stays in force.
void SkipComposeTable();

// With no session bus named and none at its usual place, libdbus would start one through
// dbus-launch while SDL opens the display: a fork of the whole program in the middle of its
// start, for a bus that would serve this program alone and outlive it (the table wants no
// input method, and no screen saver listens on a bus made so). The address set instead
// refuses at once. A bus the player has, named or in the runtime folder, is used as before.
void SkipBusLaunch();

// The address SkipBusLaunch sets.
inline constexpr const char* kNoBusAddress = "unix:path=/dev/null";
