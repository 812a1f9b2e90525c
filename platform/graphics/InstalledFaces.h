// InstalledFaces.h: TInstalledFaces: the Liberation faces opened straight from the folder Debian installs them in.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>
#include <string_view>

// Where fonts-liberation2 puts its files.
inline constexpr std::string_view kDebianLiberationFolder = "/usr/share/fonts/truetype/liberation2";

// Finds the file of a Liberation family in a style by the package's own file names
// ("Liberation Sans", bold -> LiberationSans-Bold.ttf), so the text needs no font
// configuration loaded where the player has not set one of their own. A file is
// trusted only when FreeType reads it as a scalable face of that family and style;
// anything else is left to the font configuration.
class TInstalledFaces {
 public:
  explicit TInstalledFaces(std::string folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Find(FT_Library library, std::string_view family, bool bold, bool italic) const;

  // True when the player chose fonts through a configuration of their own (FONTCONFIG_FILE,
  // FONTCONFIG_PATH, or a fonts.conf in their folders), which may bind the families otherwise.
  static bool PlayerHasFontConfiguration();

 private:
  std::string folder_;
};
