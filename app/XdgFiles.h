// XdgFiles.h: where the program keeps its files by the XDG rule: the settings and the record of play.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// `name` in the program's folder under an XDG base folder: `xdgHome` (the variable's value,
// nullptr when unset) when it is an absolute path, else `home`/`homeFallback`; nothing when
// neither names an absolute folder. A relative value is invalid by the XDG rule and ignored.
std::optional<std::filesystem::path> XdgProgramFile(const char* xdgHome, const char* home,
                                                    std::string_view homeFallback, std::string_view name);

// The record of play: $XDG_DATA_HOME/drawpoker/history.sqlite3, by default
// ~/.local/share/drawpoker/history.sqlite3. Nothing when no folder is named, or when the
// default's home folder does not exist: the history never makes up a home folder.
std::optional<std::filesystem::path> HistoryFilePath(const char* xdgDataHome, const char* home);
