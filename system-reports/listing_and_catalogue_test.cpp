/*
 * Runs the two reports by scripted keys and compares what reaches the printer file, the spool file
 * or the screen; the catalogue's tables are also checked directly. Each run has its own
 * ReportsRun, whose output device, extra files and keys must be set before run(), since the
 * results are read only afterwards. Enter alone picks the directory report; Tab and then Enter
 * picks the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dir_listing.h"
#include "platform/keys.h"
#include "system-reports/catalogue.h"
#include "system-reports/file_listing.h"
#include "system-reports/system_reports_test_support.h"

namespace korvu::testing {
namespace {

// Names a shell would take for commands, globs or word breaks.
const std::vector<std::string> kOddNames = {"KORVU A.DTA", "KORVU;rm.DTA", "KORVU|*&.DTA",
                                            "KORVU$(x.DTA", "KORVU`.DTA"};

// Gives lines.size() when no line from `from` on begins with `start`, so in the tests below a
// result under the size means found and one equal to it means absent.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& start,
                    std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].starts_with(start)) return i;
  }
  return lines.size();
}

TEST(FilesDirectory, OnPaperBothListingsGoToTheReportsOutputWithTheirHeadings) {
  ReportsRun run;
  for (const std::string& n : kOddNames) run.makeFile(run.dir / n, 3);
  run.makeFile(run.dir / "KORVUCNF.BAK");
  run.makeFile(run.programs / "KORVU041", 100);
  run.makeFile(run.programs / "KORVU046", 100);
  run.makeFile(run.programs / "XJ", 100);
  // Counted after the test's files are made and before the run, so an extra file at the end was
  // left by the report.
  const auto before = std::distance(std::filesystem::directory_iterator(run.dir.path()),
                                    std::filesystem::directory_iterator());
  run.script().key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);

  const std::vector<std::string> lines = printedLines(run.printed());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(24, 30), "Data Files Currently On System");
  for (const std::string& n : kOddNames) {
    // The blank after the name makes the match cover the whole name, not just the beginning of a
    // longer one.
    EXPECT_LT(indexOf(lines, n + " "), lines.size()) << n;
  }
  EXPECT_LT(indexOf(lines, "KORVUMES.DTA"), lines.size());
  EXPECT_EQ(indexOf(lines, "KORVUCNF.BAK"), lines.size());
  // The data listing, a form feed, the programs' heading and listing.
  const std::size_t feed = indexOf(lines, "\f");
  ASSERT_LT(feed, lines.size());
  EXPECT_TRUE(lines[feed - 1].find("File(s)") != std::string::npos) << lines[feed - 1];
  // The title is the second line after the feed, just as it is lines[1] on the first page.
  EXPECT_EQ(lines[feed + 2].substr(23, 33), "Program Files Currently On System");
  EXPECT_EQ(lines[feed + 4].substr(0, 12), "KORVU041    ");
  EXPECT_EQ(lines[feed + 5].substr(0, 12), "KORVU046    ");
  EXPECT_NE(lines[feed + 6].find("2 File(s)"), std::string::npos);
  EXPECT_EQ(lines[feed + 7], " ");
  EXPECT_TRUE(lines[feed + 8].starts_with("End Report ---- "));
  EXPECT_EQ(lines.back(), "\f");
  // Nothing ran: the data directory holds what it held, and the printer file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.path()),
                          std::filesystem::directory_iterator()),
            before + 1);
}

TEST(FilesDirectory, WithTheSpoolTheListingsGoIntoTheSpoolFile) {
  ReportsRun run;
  run.context.outdev = "SPOOL";
  run.script().key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  // The spool takes the printer's place: nothing may reach the printer file.
  EXPECT_EQ(run.printed(), "");
  const std::vector<std::string> lines = printedLines(fileBytes(run.dir / "SPOOL1.SPL"));
  EXPECT_LT(indexOf(lines, "KORVUMES.DTA"), lines.size());
  EXPECT_LT(indexOf(lines, std::string(23, ' ') + "Program Files"), lines.size());
}

TEST(FilesDirectory, OnTheScreenTheListingStopsAtEachFullScreen) {
  ReportsRun run;
  run.context.outdev = "SCRN:";
  // The fresh installation's data files and 20 more: two screens.
  for (int i = 0; i < 20; ++i) run.makeFile(run.dir / ("KORVUZ" + std::to_string(10 + i) + ".DTA"));
  run.script().key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  // No key answers the prompt, so the run ends with the first screenful still standing.
  EXPECT_EQ(run.span(25, 2, 11), kMoreText) << run.dump();
  EXPECT_EQ(run.span(2, 25, 54), "Data Files Currently On System");
  EXPECT_EQ(run.span(5, 1, 10), std::string(10, ' '));
  EXPECT_EQ(run.span(6, 1, 5), "KORVU");
  EXPECT_EQ(run.span(24, 1, 5), "KORVU");
}

TEST(FilesDirectory, OnTheScreenTheProgramsFollowAfterAKey) {
  ReportsRun run;
  run.context.outdev = "SCRN:";
  run.makeFile(run.programs / "KORVU033");
  // One key for each screenful of the data files, the last one's at the
  // "press any key" prompt.
  const std::size_t lines = dirLines(listDirectory(run.dir.path(), kDataFilePattern)).size();
  // Rows 6 to 24 give 19 lines a screen, and the loop sends one key for each screenful begun. 40
  // lines take keys at 0, 19 and 38: two for the "More" stops and the last for the prompt that
  // ends the listing.
  const std::size_t perScreen = kListingLastRow - kListingFirstRow + 1;
  auto& script = run.script().key(key::kEnter);
  for (std::size_t shown = 0; shown < lines; shown += perScreen) script.pause(1).key('x');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(2, 24, 56), "Program Files Currently On System") << run.dump();
  EXPECT_EQ(run.span(6, 1, 12), "KORVU033    ");
  EXPECT_NE(run.row(7).find("1 File(s)"), std::string::npos);
  EXPECT_EQ(run.span(25, 2, 33), "SYSXXX:Press any key to continue");
}

TEST(Catalogue, SectionsHoldTheirRows) {
  const auto sections = catalogueSections();
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(sections[0].rows.size(), 49u);
  EXPECT_EQ(sections[1].rows.size(), 51u);
  EXPECT_EQ(sections[2].rows.size(), 12u);
  EXPECT_EQ(sections[3].rows.size(), 82u);
  EXPECT_EQ(sections[3].pageBreakAfter, 52u);
  // A name shorter than eight is padded before the dot, and an empty function still leaves the
  // four blanks, as the next check shows.
  EXPECT_EQ(catalogueLine(sections[0].rows[0], "DTA"),
            "ERRLOG  .DTA    Program Error Log (older releases)");
  EXPECT_EQ(catalogueLine(sections[0].rows[1], "DTA"), "KORVU   .DTA    ");
  EXPECT_EQ(catalogueLine(sections[3].rows[0], "EXE"), "XJ      .EXE    Start Module");
  EXPECT_EQ(catalogueLine(sections[3].rows[42], "EXE"), "KORVU041.EXE    System Reports");
  for (const CatalogueSection& s : sections) {
    // Name, dot, extension and blanks take 8 + 1 + 3 + 4 = 16 characters, so 63 more keep a line
    // within 79.
    for (const CatalogueRow& r : s.rows) EXPECT_LE(r.function.size(), 63u) << r.name;
  }
}

// The printed catalogue split at its form feeds.
std::vector<std::vector<std::string>> pagesOf(const std::vector<std::string>& lines) {
  // Starts with one open page and opens another at each feed, so output that ends in a form feed
  // gives an empty last page. The feeds themselves are dropped.
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& l : lines) {
    if (l == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(l);
    }
  }
  return pages;
}

TEST(Catalogue, OnPaperFivePagesEachWithItsHeading) {
  ReportsRun run;
  run.context.cfgstr = std::string(25, ' ') + "N";  // a printer without box characters
  run.script().keys({key::kTab, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  const auto pages = pagesOf(printedLines(run.printed()));
  ASSERT_EQ(pages.size(), 6u);  // five pages, and nothing after the last form feed
  EXPECT_TRUE(pages[5].empty());
  const std::vector<std::string> titles = {"(DATA) PAGE 1", "(DATA) PAGE 2", "(DATA) PAGE 3",
                                           "(PROGRAM)", "(PROGRAM)"};
  // The 82 program rows are split by the break after 52, which leaves 30 for the fifth page.
  const std::vector<std::size_t> rows = {49, 51, 12, 52, 30};
  const std::string rule = std::string(12, '-') + "    " + std::string(45, '-') + "  ";
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const std::vector<std::string>& p = pages[i];
    ASSERT_GE(p.size(), 7u);
    EXPECT_EQ(p[0].find("YOUR STORE NAME"), 32u);
    EXPECT_NE(p[1].find("MERCHANTIVALE SYSTEM FILES / FUNCTIONS " + titles[i]), std::string::npos);
    EXPECT_EQ(p[2], " ");
    EXPECT_EQ(p[3], "");
    EXPECT_EQ(p[4], "");
    EXPECT_EQ(p[5], "File Name       Function");
    EXPECT_EQ(p[6], rule);
    const std::size_t tail = i == 4 ? 2 : 0;  // the end lines
    // Seven lines stand above the rows, so the first page has 7 + 49 = 56 lines and the fifth 7 +
    // 30 + 2 = 39.
    EXPECT_EQ(p.size(), 7 + rows[i] + tail);
  }
  EXPECT_EQ(pages[3][7], "XJ      .EXE    Start Module");
  EXPECT_EQ(pages[4][7], "KORVU051.EXE    Process Payroll");
  // Index 7 is the first row, so 7 + 29 is the last of this page's 30, just ahead of the two end
  // lines.
  EXPECT_EQ(pages[4][7 + 29], "KORVU080.EXE    Purchase Order Reports");
  EXPECT_TRUE(pages[4].back().starts_with("End Report ---- "));
}

TEST(Catalogue, TheRuleKeepsBoxCharactersForAPrinterThatHasThem) {
  ReportsRun run;
  run.context.cfgstr = std::string(25, ' ') + "Y";
  run.script().keys({key::kTab, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  const auto lines = printedLines(run.printed());
  ASSERT_GT(lines.size(), 6u);
  // The same line as p[6] in the test above; with Y as the 26th character of cfgstr the rule goes
  // out as 0xC4 bytes instead of '-'.
  EXPECT_EQ(lines[6], std::string(12, '\xC4') + "    " + std::string(45, '\xC4') + "  ");
}

TEST(Catalogue, OnTheScreenTheRowsRunOnAfterOneHeading) {
  ReportsRun run;
  run.context.outdev = "SCRN:";
  run.script().keys({key::kTab, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  // The last rows scrolled up to the prompt, with no heading between.
  EXPECT_EQ(run.span(25, 2, 33), "SYSXXX:Press any key to continue") << run.dump();
  EXPECT_EQ(run.span(24, 1, 38), "KORVU080.EXE    Purchase Order Reports");
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(run.row(r).find("File Name"), std::string::npos) << r;
  }
}

}  // namespace
}  // namespace korvu::testing
