/*
 * Lists the plain files of a directory that match a DOS pattern and formats them as text lines.
 * listDirectory() converts each UTF-8 name to CP437 and matches that shown name, so "?" stands for
 * one glyph and not for one byte. Only for a match does it ask for size and time, and it does so
 * with the raw name, since the shown one may no longer identify the file. Sorting follows once all
 * entries are read, and dirLines() adds the closing total.
 */
#include "platform/dir_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/cp437.h"
#include "platform/run_error.h"

namespace korvu {

namespace {

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The code point of the UTF-8 sequence at `i` (advanced past it), or
// nothing for a byte that does not begin a whole sequence (skipped alone).
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& i) {
  // The index moves before any check, so each call makes progress and the loop in shownName() ends
  // even on malformed input.
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int more = 0;
  char32_t u = 0;
  // The lead byte's high bits tell how many bytes follow. For C3 A9 the mask leaves 3, and (3 <<
  // 6) | 0x29 gives 0xE9.
  if ((b & 0xE0) == 0xC0) {
    more = 1;
    u = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    more = 2;
    u = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    more = 3;
    u = b & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + static_cast<std::size_t>(more) > s.size()) return std::nullopt;
  for (int k = 0; k < more; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    // The index still stands just past the lead byte, so the byte that broke the sequence is read
    // again as a possible start.
    if ((c & 0xC0) != 0x80) return std::nullopt;
    u = (u << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(more);
  return u;
}

// A file name from the file system (UTF-8) as the screen shows it.
std::string shownName(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size();) {
    const std::optional<char32_t> u = nextCodePoint(raw, i);
    char c = '?';
    if (u && *u >= 0x20 && *u != 0x7F) {
      const std::uint8_t b = *u < 0x80 ? static_cast<std::uint8_t>(*u) : cp437::fromUnicode(*u);
      // fromUnicode() gives 0 for an unknown code point and a value below 0x20 for glyphs such as
      // U+263A. Both stay "?", so no control byte enters a shown name.
      if (b >= 0x20) c = static_cast<char>(b);
    }
    out.push_back(c);
  }
  return out;
}

// One part (name or extension) against its pattern.
bool matchPart(std::string_view name, std::string_view pattern) {
  std::size_t j = 0;
  for (char p : pattern) {
    if (p == '*') return true;
    if (p == '?') {
      if (j < name.size()) ++j;
      continue;
    }
    if (j >= name.size() || upper(name[j]) != upper(p)) return false;
    ++j;
  }
  return j == name.size();
}

// NAME and EXT: split at the last point.
std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
  // KORVUCNF.DTA.BAK splits into KORVUCNF.DTA and BAK. A name without a point gets an empty
  // extension, which an empty pattern part matches.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

DateTime localTime(const struct timespec& t) {
  struct tm tm {};
  const time_t secs = t.tv_sec;
  localtime_r(&secs, &tm);
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min,         tm.tm_sec,     0};
}

bool nameOrder(const DirEntry& a, const DirEntry& b) {
  const auto key = [](const std::string& s) {
    std::string k = s;
    std::transform(k.begin(), k.end(), k.begin(), upper);
    return k;
  };
  const std::string ka = key(a.name), kb = key(b.name);
  // Names that differ only in case are ordered by their bytes, so their order does not depend on
  // how the directory was read.
  return ka != kb ? ka < kb : a.name < b.name;
}

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

bool matchesDosPattern(std::string_view name, std::string_view pattern) {
  const auto [base, ext] = splitName(name);
  const auto [patternBase, patternExt] = splitName(pattern);
  return matchPart(base, patternBase) && matchPart(ext, patternExt);
}

std::vector<DirEntry> listDirectory(const std::filesystem::path& dir, std::string_view pattern) {
  const std::string path = dir.empty() ? std::string(".") : dir.string();
  std::unique_ptr<DIR, DirCloser> d(opendir(path.c_str()));
  if (!d) {
    // Saved at once, because building the message strings below could change errno.
    const int e = errno;
    if (e == ENOENT || e == ENOTDIR) throw RunError(rterr::kPathNotFound, "opendir " + path);
    throwSysError(e, SysOp::Open, path);
  }
  std::vector<DirEntry> entries;
  // The descriptor belongs to the DIR handle and is closed with it, so it must not be closed
  // separately. Lookups through it stay in the opened directory even if its path is renamed
  // meanwhile.
  const int fd = dirfd(d.get());
  while (const dirent* ent = readdir(d.get())) {
    const std::string raw = ent->d_name;
    if (raw == "." || raw == "..") continue;
    DirEntry entry;
    entry.name = shownName(raw);
    if (!matchesDosPattern(entry.name, pattern)) continue;
    // The flag 0 follows symbolic links, so a link to a regular file is listed with the target's
    // size and time.
    struct stat st {};
    // Gone since the directory was read, or not a plain file: not listed.
    if (fstatat(fd, raw.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    entry.size = static_cast<std::uintmax_t>(st.st_size);
    entry.modified = localTime(st.st_mtim);
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), nameOrder);
  return entries;
}

std::string dirLine(const DirEntry& e) {
  std::string line = e.name;
  if (line.size() < 12) line.append(12 - line.size(), ' ');
  if (line.size() > 12) line += ' ';
  char rest[64];
  std::snprintf(rest, sizeof rest, "%12ju  %02d-%02d-%04d  %02d:%02d", e.size, e.modified.month,
                e.modified.day, e.modified.year, e.modified.hour, e.modified.minute);
  return line + rest;
}

std::string dirSummary(const std::vector<DirEntry>& entries) {
  std::uintmax_t bytes = 0;
  for (const DirEntry& e : entries) bytes += e.size;
  char line[80];
  std::snprintf(line, sizeof line, "%9zu File(s) %12ju bytes", entries.size(), bytes);
  return line;
}

std::vector<std::string> dirLines(const std::vector<DirEntry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size() + 1);
  for (const DirEntry& e : entries) lines.push_back(dirLine(e));
  lines.push_back(dirSummary(entries));
  return lines;
}

}  // namespace korvu
