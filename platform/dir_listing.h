// DIR with SORT: the files of a directory that match a DOS file pattern,
// sorted by name, and the lines the listing shows for them. Made in code:
// no command interpreter runs, so no file name is ever read as a command.
//
// A pattern is NAME.EXT with "?" for one character (or none, past the end
// of the name or extension) and "*" for the rest; letters match either
// case. A pattern without a point matches names without an extension:
// "KORVU0??" matches the suite's executables KORVU030 to KORVU048.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace korvu {

struct DirEntry {
  // The name as the screen and the printers show it: CP437, one byte a
  // character; a control character or one that code page 437 lacks is "?".
  std::string name;
  std::uintmax_t size = 0;
  DateTime modified;  // local time
};

// True when `name` (as shown) matches the DOS pattern.
bool matchesDosPattern(std::string_view name, std::string_view pattern);

// The regular files of `dir` whose shown names match `pattern`, sorted by
// name (letters in either case together, then byte order). A missing
// directory throws RunError 76, one that cannot be read 75.
std::vector<DirEntry> listDirectory(const std::filesystem::path& dir, std::string_view pattern);

// One line of the listing: the name in 12 columns (a longer one whole,
// then a blank), the size right-aligned in 12, the date mm-dd-yyyy and the
// time hh:mm.
std::string dirLine(const DirEntry& entry);
// The closing line: the number of files and their bytes.
std::string dirSummary(const std::vector<DirEntry>& entries);
// The listing's lines: one per file, then the closing line.
std::vector<std::string> dirLines(const std::vector<DirEntry>& entries);

}  // namespace korvu
