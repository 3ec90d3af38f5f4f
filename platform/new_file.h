// Creating a file that must not exist yet (laying out a fresh data
// directory never overwrites what is there).
#pragma once

#include <filesystem>
#include <string_view>

namespace korvu {

// Who may change a new file: every station (read-write for all, less the
// umask), or its owner alone (rw-r--r--, whatever the umask).
enum class NewFileAccess { Shared, OwnerWrites };

// Writes `bytes` to a new file at `path`. False, and nothing written, when
// the file exists already; RunError for any other failure.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes,
                  NewFileAccess access = NewFileAccess::Shared);

// Creates directory `path` (and its parents) when missing; RunError when it
// cannot.
void makeDirectory(const std::filesystem::path& path);

}  // namespace korvu
