// DisplayDensity.h: the density of the screen a window is on, as the desktop sets it.
#pragma once

#include <optional>
#include <string_view>

// The dots per inch the desktop asks for on the display: on X11 the Xft.dpi
// resource (what desktops set for their scale), otherwise or when it is not
// set what SDL tells of the display; 0 when nothing tells.
float DisplayDensity(int display);

// The Xft.dpi value in a resource manager string (the text of xrdb's
// database), or nothing when it has none or it is not a number above 0.
std::optional<float> XftDpiOf(std::string_view resources);
