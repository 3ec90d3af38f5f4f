/*
 * Runs the slot lookup on its own, and DEFACCT against a data file in the test's directory through
 * helpers fixed to program 47. Saves are checked by the message on row 25, by the tone, and by
 * what a later recall or a direct record read returns.
 */
#include "default-accounts/default_accounts.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/frame_fixture_test.h"
#include "platform/record_file.h"
#include "records/default_account.h"

namespace korvu {
namespace {

struct DefaultAccounts : ::testing::Test {
  testing::FrameRun run;
  std::string recall(int row, int col) {
    // Blank, so the result can only come from the file or the table.
    std::string account = "    ";
    DEFACCT(*run.frame, 47, row, col, kRecall, 25, 2, account);
    return account;
  }
  std::string save(int row, int col, std::string account) {
    DEFACCT(*run.frame, 47, row, col, kSave, 25, 2, account);
    // Starts at column 2, where the message is printed; 38 characters take in the longer text and
    // one blank.
    return run.row(25).substr(1, 38);
  }
  std::string slot(long n) {
    RecordFile f(run.dir / kDefaultAccountFile, DFTREC::kLength);
    return DFTREC::decode(f.read(n)).account;
  }
};

TEST_F(DefaultAccounts, SlotsOfTheFields) {
  struct Case {
    int program, row, col, slot;
  };
  const Case cases[] = {{48, 10, 4, 1},  {47, 12, 4, 2},   {47, 12, 35, 3},
                        {47, 20, 4, 10}, {47, 20, 35, 11}, {51, 7, 38, 12}};
  for (const Case& c : cases) {
    const auto s = defaultSlotOf(c.program, c.row, c.col);
    ASSERT_TRUE(s) << c.program << " " << c.row << " " << c.col;
    EXPECT_EQ(s->slot, c.slot);
  }
  // An odd row, an unlisted column and an unlisted program, in that order.
  EXPECT_FALSE(defaultSlotOf(47, 13, 4));
  EXPECT_FALSE(defaultSlotOf(47, 12, 66));
  EXPECT_FALSE(defaultSlotOf(46, 12, 4));
}

TEST_F(DefaultAccounts, FreshFileGivesTheTablesDefaults) {
  EXPECT_EQ(recall(12, 4), "1000");
  EXPECT_EQ(recall(12, 35), "1100");
  EXPECT_EQ(recall(18, 35), "1100");
}

TEST_F(DefaultAccounts, SavesWithinTheRangeAndRefusesOutside) {
  EXPECT_EQ(save(12, 35, "1190"), "KORVUXXX: Default entry saved.        ");
  EXPECT_EQ(run.tones().back().hz, 2000);
  EXPECT_EQ(recall(12, 35), "1190");
  save(14, 35, "1195");
  EXPECT_EQ(recall(14, 35), "1195");
  // Just outside 1000 to 1199 on either side; the recall afterwards shows that the earlier 1190
  // was kept.
  for (const char* bad : {"999", "1200"}) {
    EXPECT_EQ(save(12, 35, bad), "KORVUXXX: Default entry out of range. ") << bad;
    EXPECT_EQ(run.tones().back().hz, 82);
    EXPECT_EQ(recall(12, 35), "1190");
  }
  // The typing mark after four digits is not stored.
  save(16, 4, "1120_");
  EXPECT_EQ(slot(6), "1120");
  EXPECT_EQ(recall(16, 4), "1120");
  EXPECT_EQ(run.screen().foreground(), 7);
}

}  // namespace
}  // namespace korvu
