/*
 * Checks how a report starts, breaks pages and ends, using a scripted keyboard, a readable screen
 * and printer files. Screen and spool cases set outdev before start, because the device is looked
 * at there.
 */
#include "system-reports/report_pages.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "frame/header.h"
#include "system-reports/system_reports_test_support.h"

namespace korvu::testing {
namespace {

// The order of the members matters: pages holds references to run's frame and to output, so both
// must be built before it. The blanks around the company name show that centring trims them.
struct PagesRun {
  FrameRun run;
  ReportOutput output;
  ReportPages pages{*run.frame, output, "  CORNER ANTIQUES  ", 1};
};

TEST(ReportPages, OnPaperTheWaitSignAndMessage28StandWhileTheReportRuns) {
  PagesRun r;
  ASSERT_TRUE(r.pages.start("Title"));
  EXPECT_FALSE(r.pages.onScreen());
  const Screen& s = r.run.screen();
  // substr counts from 0, so 69 is column 70, where the module box begins.
  EXPECT_EQ(r.run.row(3).substr(69, 9), " Wait... ");
  EXPECT_EQ(s.attrAt(3, 70), attrOf(15 + 16, 4));
  EXPECT_EQ(r.run.row(24).substr(1, 50), messageRecord(r.run.dir.path(), 28));
  EXPECT_EQ(r.run.tones().back(), (Tone{2000, 1}));
  r.pages.line("body");
  r.pages.end();
  EXPECT_FALSE(r.output.channel.isOpen());
  EXPECT_EQ(printerOutput(r.run.dir.path(), 1),
            std::string(32, ' ') + "CORNER ANTIQUES" + std::string(32, ' ') + "\r\n" +
                std::string(37, ' ') + "Title" + std::string(37, ' ') +
                "\r\n \r\nbody\r\n \r\nEnd Report ---- 14:03:00\r\n\f");
}

TEST(ReportPages, OnTheScreenTheHeadingStandsOnAClearedScreen) {
  PagesRun r;
  r.run.context.outdev = "SCRN:";
  r.run.screen().printAt(10, 1, "menu");
  ASSERT_TRUE(r.pages.start("Title"));
  EXPECT_TRUE(r.pages.onScreen());
  EXPECT_EQ(r.run.row(1).substr(32, 15), "CORNER ANTIQUES");
  EXPECT_EQ(r.run.row(2).substr(37, 5), "Title");
  EXPECT_EQ(r.run.row(10), std::string(80, ' '));
  r.pages.newPage("Next");
  EXPECT_EQ(r.run.row(2).substr(38, 4), "Next");
  // The pause keeps 'x' from counting as typed ahead; the flush would drop it otherwise.
  r.run.keys().pause(1).key('x');
  r.pages.end();
  EXPECT_EQ(r.run.row(25).substr(1, 32), kPressAnyKeyText);
  EXPECT_EQ(r.run.tp.keys.remaining(), 0u);
  EXPECT_EQ(printerOutput(r.run.dir.path(), 1), "");
}

TEST(ReportPages, KeysTypedAheadOfThePromptAreDropped) {
  PagesRun r;
  r.run.context.outdev = "SCRN:";
  ASSERT_TRUE(r.pages.start("Title"));
  r.run.keys().key('a');
  // The flush takes 'a', so the wait finds the script at its end and throws.
  EXPECT_THROW(r.pages.end(), InputEnded);
}

TEST(ReportPages, NoFreeSpoolFileRunsNothing) {
  PagesRun r;
  r.run.context.outdev = "SPOOL";
  // With every spool name taken, OPENOUT must refuse rather than overwrite a file.
  for (int n = 1; n <= kSpoolFiles; ++n) writeBytes(r.run.dir / spoolFileName(n), "old");
  EXPECT_FALSE(r.pages.start("Title"));
  EXPECT_FALSE(r.output.channel.isOpen());
  for (int n : {1, 500, 999}) EXPECT_EQ(fileBytes(r.run.dir / spoolFileName(n)), "old");
}

}  // namespace
}  // namespace korvu::testing
