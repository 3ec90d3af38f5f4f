// Lays out the data directory of a fresh installation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvu {

struct InitOptions {
  // The login that becomes operator 01 at level 99 (default: the user who
  // runs korvu-init).
  std::string login;
  std::string operatorName = "SYSTEM MANAGER";
};

struct InitReport {
  std::vector<std::string> created;  // files written
  std::vector<std::string> kept;     // files that existed and were left alone
};

// Creates `dir` when missing and writes every data file a fresh
// installation needs; a file that exists is never overwritten.
InitReport initDataDirectory(const std::filesystem::path& dir, const InitOptions& options);

// The first record count of the message file: message texts 1 to 91, the
// last-error record, and blank records up to the help-notes area, so that
// help-note blocks are appended from record 401 on.
inline constexpr int kInitialMessageRecords = 400;

}  // namespace korvu
