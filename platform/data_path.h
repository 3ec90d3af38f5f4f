// Data file names as the programs use them ("KORVUINV.DTA",
// "CUSTOMER\C12.DTA") mapped to paths in the current directory.
#pragma once

#include <filesystem>
#include <string_view>

namespace korvu {

// The DOS separator becomes "/". When the exact name is absent but a file
// differing only in letter case exists (data copied from DOS media), that
// file is used; otherwise the exact name (for creating it). Names are
// relative to `dir` (default: the current directory). A name that would
// leave the directory (absolute, or with "..") is returned as it stands
// (joined to `dir`, no case search) for the caller to refuse with
// isPlainDataName().
std::filesystem::path dataPath(std::string_view dosName, const std::filesystem::path& dir = {});

// True when `name` is a plain relative name that stays inside the data
// directory: no absolute path, no "." or ".." part, no empty part, no drive
// or device colon, no control bytes. Both "/" and "\" separate parts.
bool isPlainDataName(std::string_view name);

}  // namespace korvu
