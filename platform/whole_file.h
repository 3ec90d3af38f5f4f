// Small files written and read whole through the swappable system calls:
// a rollback journal is one of them.
#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "platform/record_file.h"
#include "platform/sys_calls.h"

namespace korvu {

// Creates `path` (it must not exist: error 58 when it does), writes `bytes`,
// and waits until the file and its name in the folder have reached the disk.
// On any failure the file is removed again (as far as the system lets it)
// and RunError is thrown.
void writeDurableFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      SysCalls& sys = realSysCalls());

// The whole file, or nothing when it does not exist. RunError otherwise.
std::optional<Bytes> readWholeBytes(const std::filesystem::path& path,
                                    SysCalls& sys = realSysCalls());

// Removes `path`; a file already gone is no error.
void deleteFile(const std::filesystem::path& path, SysCalls& sys = realSysCalls());

}  // namespace korvu
