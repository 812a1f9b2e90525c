// Files.h: whole-file reads with a size bound and atomic whole-file writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The bytes of `file`, or nothing when it does not exist. Raises EFOpenError when it
// exists but cannot be read (a folder, no permission) and ERangeError when it holds
// more than maxBytes, so an outside file never makes us allocate what it likes.
std::optional<std::string> ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes);
// The same for a file that must be there, such as a tool's input: EFOpenError
// ("Cannot open file "x": No such file or directory") when it does not exist.
std::string ReadRequiredFile(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces `file` with `bytes` so that a reader sees the old file or the whole new one,
// never a part: the bytes go to a temporary file in the same folder, are flushed to the
// disk, and the temporary file is renamed over `file`. On any failure the old file is
// left as it was, the temporary file is removed, and EFCreateError names the reason.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
