/*
 * Checks pattern matching on bare strings, then listings of real files in a temporary directory,
 * then the formatting of a long name and the error for a missing directory. The files get a chosen
 * size and one fixed time stamp, so whole listing lines can be compared as text; that works only
 * while local time is UTC.
 */
#include "platform/dir_listing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::TempDir;

// 15 January 1991, 14:03:00 UTC (the tests run with TZ=UTC).
constexpr time_t kStamp = 663948180;

void makeFile(const std::filesystem::path& p, std::size_t bytes) {
  // The stream is a temporary that closes at the end of this statement. A write flushed after
  // utimensat() would overwrite the modification time.
  std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
  const struct timespec times[2] = {{kStamp, 0}, {kStamp, 0}};
  // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
  // on.
  ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

std::vector<std::string> names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> out;
  for (const DirEntry& e : entries) out.push_back(e.name);
  return out;
}

TEST(DirListing, PatternMatching) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"KORVUCNF.DTA", "KORVU???.DTA", true},
      {"korvucnf.dta", "KORVU???.DTA", true},  // copied from DOS media
      {"KORVU.DTA", "KORVU???.DTA", true},     // "?" past the end matches nothing
      {"KORVUC1.DTA", "KORVU???.DTA", true},
      {"KORVUCNFX.DTA", "KORVU???.DTA", false},
      {"KORVUCNF.DTX", "KORVU???.DTA", false},
      {"KORVUCNF", "KORVU???.DTA", false},
      {"KORVUCNF.DTA.BAK", "KORVU???.DTA", false},
      {"XORVUCNF.DTA", "KORVU???.DTA", false},
      {"KORVU046", "KORVU0??", true},
      {"KORVU046.EXE", "KORVU0??", false},
      {"KORVU146", "KORVU0??", false},
      {"SPOOL12.SPL", "SPOOL*.SPL", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesDosPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST(DirListing, ListsMatchingFilesSortedWithTheirNamesAsTheyAre) {
  TempDir dir;
  // Names a shell would read as commands, globs or word breaks.
  const std::vector<std::string> odd = {"KORVU A.DTA", "KORVU;rm.DTA", "KORVU|*&.DTA",
                                        "KORVU$(x.DTA", "KORVU`.DTA"};
  for (const std::string& n : odd) makeFile(dir / n, 3);
  makeFile(dir / "KORVUCNF.DTA", 512);
  makeFile(dir / "korvuinv.dta", 1024);
  makeFile(dir / "KORVU.DTA", 0);
  // Has seven characters after KORVU where the pattern allows three, so it must be left out.
  makeFile(dir / "KORVUTOOLONG.DTA", 1);
  makeFile(dir / "KORVUCNF.TXT", 1);
  makeFile(dir / "KORVU\nX.DTA", 1);  // a line break in the name
  // Its name matches the pattern, so only the check for a regular file keeps it out.
  std::filesystem::create_directory(dir / "KORVUDIR.DTA");
  // Counted after the setup is complete, so the number covers the directory and the unmatched
  // files too.
  const auto before = std::distance(std::filesystem::directory_iterator(dir.path()),
                                    std::filesystem::directory_iterator());

  const std::vector<DirEntry> entries = listDirectory(dir.path(), "KORVU???.DTA");
  // The order follows upper-cased bytes: blank, "$", ".", ";", "?", letters, "`", "|". The name
  // with the line break sorts by its shown "?", and korvuinv.dta falls among the upper-case names.
  EXPECT_EQ(names(entries),
            (std::vector<std::string>{"KORVU A.DTA", "KORVU$(x.DTA", "KORVU.DTA", "KORVU;rm.DTA",
                                      "KORVU?X.DTA", "KORVUCNF.DTA", "korvuinv.dta", "KORVU`.DTA",
                                      "KORVU|*&.DTA"}));
  // Nothing was run: the directory holds what it held.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            before);

  const std::vector<std::string> lines = dirLines(entries);
  ASSERT_EQ(lines.size(), entries.size() + 1);
  EXPECT_EQ(lines[0], "KORVU A.DTA            3  01-15-1991  14:03");
  EXPECT_EQ(lines[5], "KORVUCNF.DTA         512  01-15-1991  14:03");
  // Five odd names of 3 bytes make 15; with 512, 1024, 0 and 1 that is 1552 bytes in 9 files.
  EXPECT_EQ(lines.back(), "        9 File(s)         1552 bytes");
}

TEST(DirListing, ShownNames) {
  TempDir dir;
  makeFile(dir / "KORVU\xC3\xA9.DTA", 1);      // e acute: CP437 82h
  makeFile(dir / "KORVU\xE2\x82\xAC.DTA", 1);  // the euro sign: not in CP437
  makeFile(dir / "KORVU\xFF.DTA", 1);          // not UTF-8
  const std::vector<DirEntry> entries = listDirectory(dir.path(), "KORVU?.DTA");
  // The three-byte euro sign and the stray 0xFF each shrink to a single "?", so one "?" in the
  // pattern covers them. Byte 0x82 comes last because strings compare their bytes as unsigned.
  EXPECT_EQ(names(entries),
            (std::vector<std::string>{"KORVU?.DTA", "KORVU?.DTA", "KORVU\x82.DTA"}));
}

TEST(DirListing, LongNameKeepsABlankBeforeTheSize) {
  // With 15 characters the name overruns its 12 columns, so the rest of the line moves right
  // instead of the name being cut.
  DirEntry e{"KORVUABCDEF.DTA", 7, DateTime{2026, 12, 27, 9, 5, 0, 0}};
  EXPECT_EQ(dirLine(e), "KORVUABCDEF.DTA            7  12-27-2026  09:05");
}

TEST(DirListing, MissingDirectoryIsPathNotFound) {
  TempDir dir;
  // Opening a directory that was never made fails with ENOENT, which has its own branch for error
  // 76.
  EXPECT_EQ(testing::errorOf([&] { listDirectory(dir / "gone", "*.*"); }), 76);
}

}  // namespace
}  // namespace korvu
