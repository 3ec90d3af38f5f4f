// Creating a file that must not exist yet (laying out a fresh data
// directory never overwrites what is there).
#pragma once

#include <filesystem>
#include <string_view>

namespace korvu {

// Writes `bytes` to a new file at `path`. False, and nothing written, when
// the file exists already; RunError for any other failure.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes);

// Creates directory `path` (and its parents) when missing; RunError when it
// cannot.
void makeDirectory(const std::filesystem::path& path);

}  // namespace korvu
