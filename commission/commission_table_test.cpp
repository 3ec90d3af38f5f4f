/*
 * Checks the table's editor through the menu and the tier calculation by direct calls. The editor
 * tests type keys, then compare the screen or the raw bytes of record 1. Every run starts with an
 * empty table file, so a file that still has no record proves that nothing was written.
 */
#include "commission/commission_table.h"

#include <gtest/gtest.h>

#include "commission/commission_test_support.h"

namespace korvu::testing {
namespace {

// The menu's fourth line: the editor.
void openEditor(CommissionRun& run) {
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter});
}

std::vector<std::uint8_t> tableBytes(const CommissionRun& run) {
  RecordFile f(run.data(kCommissionTableFile), CTBREC::kLength);
  // No record gives an empty vector, which tells "never saved" apart from a saved table of zeros.
  return f.count() == 0 ? std::vector<std::uint8_t>{} : f.read(1);
}

TEST(CommissionTable, EmptyFileShowsZeroTiers) {
  CommissionRun run;
  openEditor(run);
  run.run();
  EXPECT_EQ(run.span(3, 30, 51), " Edit Commision Table ");
  EXPECT_EQ(run.span(8, 27, 55), "Break Point     PRD %   SRV %");
  // In the current field the pointer stands where the other fields have their colon, so row 9
  // shows "1" and the pointer while row 18 shows "10:".
  EXPECT_EQ(run.span(9, 25, 55), "1\x10      0.00     : 0.00  : 0.00");
  EXPECT_EQ(run.span(18, 24, 55), "10:      0.00     : 0.00  : 0.00");
}

TEST(CommissionTable, EditsAreStoredByteForByte) {
  CommissionRun run;
  openEditor(run);
  // Tab goes from the first tier's service percentage to the second tier's break point. The 7 is
  // still being typed when Enter is pressed, so this also shows that saving formats the current
  // field.
  run.script().type("1000").key(key::kTab).type("5").key(key::kTab).type("2.5");
  run.script().key(key::kTab).type("5000").key(key::kTab).type("7").key(key::kEnter).key('Y');
  run.run();
  // The record is grouped by column, not by tier: ten break points of 10 characters, then ten
  // product and ten service percentages of 5, right-aligned with two decimals.
  std::string expected = "   1000.00   5000.00";
  for (int i = 2; i < kTiers; ++i) expected += "      0.00";
  expected += " 5.00 7.00";
  for (int i = 2; i < kTiers; ++i) expected += " 0.00";
  expected += " 2.50 0.00";
  for (int i = 2; i < kTiers; ++i) expected += " 0.00";
  const auto bytes = tableBytes(run);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  EXPECT_EQ(run.span(18, 29, 52), "Edit  Commission   Table") << "back at the menu";
}

TEST(CommissionTable, RefusalsKeepTheFileUnchanged) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* message;
  };
  auto typed = [](std::initializer_list<int> k) { return std::vector<int>(k); };
  // The equal break points are refused only when Enter tries to save, while 150 is refused at once
  // by Tab because it exceeds 99.99. The last two cases expect no message, just an unwritten file.
  const std::vector<Case> cases = {
      {"break points 1000, 1000",
       typed({'1', '0', '0', '0', key::kDown, '1', '0', '0', '0', key::kEnter}), "SYS105"},
      {"a percentage of 150", typed({key::kTab, '1', '5', '0', key::kTab}), "SYS105"},
      {"Esc after changes", typed({'5', '0', key::kEsc}), ""},
      {"No to the question", typed({'5', '0', key::kEnter, 'N'}), ""},
  };
  for (const Case& c : cases) {
    CommissionRun run;
    openEditor(run);
    for (int k : c.keys) run.script().key(k);
    run.run();
    EXPECT_TRUE(tableBytes(run).empty()) << c.name;
    if (*c.message) {
      EXPECT_NE(run.row(25).find(c.message), std::string::npos) << c.name << "\n" << run.dump();
    }
  }
}

TEST(CommissionTable, SkippedTierAndAccepted) {
  CommissionRun run;
  openEditor(run);
  // Tier 3 may be lower than tier 1 because the 0 between them resets the comparison. The first
  // Enter below asks the question and the second one answers it.
  run.script().type("1000").key(key::kDown).type("0").key(key::kDown).type("500");
  run.script().key(key::kEnter).key(key::kEnter);
  run.run();
  const CTBREC t = CTBREC::decode(tableBytes(run));
  EXPECT_EQ(t.breakPoint[2], "    500.00");
}

TEST(CommissionTable, TierCommission) {
  CTBREC t = CTBREC::fresh();
  t.breakPoint[0] = "1000";
  t.breakPoint[1] = "5000";
  t.product[0] = "5";
  t.product[1] = "7";
  t.service[0] = "10";
  // 1000 at 5 percent is 50 and the other 2000 at 7 percent is 140. In the next check all 200 of
  // service falls in tier 1 at 10 percent, which gives 20.
  EXPECT_DOUBLE_EQ(tierCommission(t, 3000, 0), 190);
  EXPECT_DOUBLE_EQ(tierCommission(t, 0, 200), 20);
  // With tier 2 at 0, tiers 1 and 3 cover 1500 of the 2000; the last 500 earns nothing.
  t.breakPoint[1] = "0";
  t.breakPoint[2] = "500";
  t.product[2] = "10";
  // Tier 2 skipped; tier 3 is 500 wide.
  EXPECT_DOUBLE_EQ(tierCommission(t, 2000, 0), 5 * 1000 / 100.0 + 10 * 500 / 100.0);
}

}  // namespace
}  // namespace korvu::testing
