#include "receipts/cash_receipts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash-journal/journal_run_test_support.h"
#include "frame/text_functions.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using namespace key;

// A store's data directory with its checking accounts in the chart, the
// clock on March 7, 2026.
struct ReceiptsRun : testing::JournalRun {
  ReceiptsRun()
      : JournalRun(DateTime{2026, 3, 7, 10, 0, 0, 0},
                   {{1100L, "FIRST NATIONAL"},
                    {1110L, "MERCHANTS BANK"},
                    {1120L, "PAYROLL ACCOUNT"},
                    {1150L, "SAVINGS"}},
                   runCashReceipts, 50) {}
};

TEST(CashReceipts, StartScreen) {
  ReceiptsRun r;
  const RunOutcome out = r.run();
  EXPECT_TRUE(out.inputEnded);
  EXPECT_EQ(r.row(7).substr(29, 22), " Make Deposits  (C/R) ");
  EXPECT_EQ(r.row(9).substr(4, 49), "Cash Coming From:              Cash Deposited To:");
  EXPECT_EQ(r.row(23).substr(4, 25), "Number of Batch Entries -");
  EXPECT_EQ(r.row(23).substr(52, 11), "Batch Total");
  EXPECT_EQ(r.row(23).substr(66, 10), "$     0.00");
  EXPECT_EQ(r.row(25).substr(1, 12), "SYSXXX:READY");
  EXPECT_EQ(r.row(3).substr(69, 9), "Module 47");
  EXPECT_EQ(r.tp.sound.tones.back().hz, 2000);
}

// A batch of one transfer from cash into 1100, the source and destination
// left empty so the fresh defaults fill them.
TEST(CashReceipts, DefaultsFillEmptyAccountsAndEnterPostsTheBatch) {
  ReceiptsRun r;
  r.keys().key(kTab).key(kTab).type("250").key(kTab).key(kEnter).key('Y');
  r.run();
  EXPECT_EQ(r.message().substr(0, 28), "SYS142:Transaction complete.");
  ASSERT_EQ(r.journalCount(), 4);
  EXPECT_EQ(r.journalLine(1), "03-07-2026XXX5     260307    ");
  EXPECT_EQ(r.journalLine(2), "03-07-20261100A1000250.00    ");
  EXPECT_EQ(r.journalLine(3), "03-07-20261000A1100-250      ");
  // The batch is gone from the screen.
  // (Column 5 holds the cursor mark.)
  EXPECT_EQ(r.row(12).substr(5, 71), std::string(71, ' '));
  EXPECT_EQ(r.row(23).substr(29, 2), "0 ");
  RecordFile reg(r.dir / "KORVUCA0.DTA", CAREC::kLength);
  EXPECT_EQ(reg.count(), 2);
  EXPECT_EQ(CAREC::decode(reg.read(2)).description.substr(0, 7), "DEPOSIT");
  RecordFile days(r.dir / "KORVUC26.DTA", REGDAY::kLength);
  EXPECT_EQ(REGDAY::decode(days.read(66)).field(8), "250       ");
}

TEST(CashReceipts, CheckingSourceAsksForTheCheckNumber) {
  ReceiptsRun r;
  r.keys().type("1110").key(kTab);
  r.run();
  EXPECT_EQ(r.row(12).substr(4, 5), " 1110");
  EXPECT_EQ(r.row(12).substr(11, 14), "MERCHANTS BANK");
  EXPECT_EQ(r.row(13).substr(11, 8), "Check # ");
}

TEST(CashReceipts, TransferOutOfCheckingWithItsCheckNumber) {
  ReceiptsRun r;
  r.keys().type("1110").key(kTab).type("501").key(kTab).type("1120").key(kTab).type("75.5");
  r.keys().key(kTab).key(kEnter).key(kEnter);
  r.run();
  ASSERT_EQ(r.journalCount(), 4);
  EXPECT_EQ(r.journalLine(2), "03-07-20261120A111075.50     ");
  EXPECT_EQ(r.journalLine(3), "03-07-2026111012   -75.5     ");
  RecordFile reg(r.dir / "KORVUCA1.DTA", CAREC::kLength);
  const CAREC check = CAREC::decode(reg.read(2));
  EXPECT_EQ(check.reference, "CK 501    ");
  EXPECT_EQ(check.description.substr(0, 21), "1120  PAYROLL ACCOUNT");
  RecordFile recap(r.dir / kCheckingRecapFile, ROAREC::kLength);
  EXPECT_EQ(ROAREC::decode(recap.read(2)).lastCheck, "501       ");
}

TEST(CashReceipts, RefusedEntries) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int message;  // the message record shown, by its "SYS1nn" number
  };
  auto typed = [](std::string_view t) {
    std::vector<int> k(t.begin(), t.end());
    return k;
  };
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"source below 1000", join(typed("999"), {kTab}), 16},
      {"source above 1190", join(typed("1200"), {kTab}), 15},
      {"unassigned source", join(typed("1130"), {kTab}), 9},
      {"destination 1000", join(typed("1000"), join({kTab}, join(typed("1000"), {kTab}))), 16},
      {"fifth digit", typed("10000"), 2},
      {"a letter", {'x'}, 4},
      {"backspace at the start", {kBackspace}, 1},
      {"seventh check digit", join(typed("1150"), join({kTab}, typed("1234567"))), 2},
      {"amount over the limit", join({kTab, kTab}, join(typed("100000"), {kTab})), 20},
      {"source with no destination", join(typed("1000"), {kTab, kEnter}), 8},
  };
  for (const Case& c : cases) {
    ReceiptsRun r;
    for (int k : c.keys) r.keys().key(k);
    r.run();
    EXPECT_EQ(r.message().substr(0, 6),
              "SYS1" + std::to_string(c.message).insert(0, c.message < 10 ? "0" : ""))
        << c.name << "\n"
        << r.tp.dump();
    EXPECT_EQ(r.journalCount(), 0) << c.name;
  }
}

// The limit counts the other lines and the new amount: 50000 and 49999.99
// go in, a third line of 0.01 does not; changing the first line's amount
// to 50000.01 does not count its old amount twice and is refused only
// because of the second line.
TEST(CashReceipts, BatchLimitCountsEachLineOnce) {
  ReceiptsRun r;
  r.keys().key(kTab).key(kTab).type("50000").key(kTab);
  r.keys().key(kTab).key(kTab).type("49999.99").key(kTab);
  r.keys().key(kTab).key(kTab).type(".01").key(kTab);
  r.run();
  EXPECT_EQ(r.message().substr(0, 6), "SYS120");
  EXPECT_EQ(r.row(23).substr(66, 10), "$99,999.99");

  // One line of 60000 changed to 70000: accepted, the old 60000 is not
  // added again.
  ReceiptsRun again;
  again.keys().key(kTab).key(kTab).type("60000").key(kTab);
  again.keys().key(kShiftTab).key(kShiftTab).key(kTab).type("70000").key(kTab);
  again.run();
  EXPECT_NE(again.message().substr(0, 6), "SYS120") << again.tp.dump();
  EXPECT_EQ(again.row(23).substr(66, 10), "$70,000.00");
}

TEST(CashReceipts, UnsourcedLineAndZeroBatchPostNothing) {
  // A destination and an amount typed under a source that was typed but
  // never accepted (the cursor went back with Shift+Tab past it blank).
  ReceiptsRun r;
  r.keys().key(kTab).key(kTab).type("10").key(kTab);  // line 1: 1000 -> 1100, 10.00
  // Line 1 source typed over and left with Up: a blank field is not validated.
  r.keys().key(kShiftTab).key(kShiftTab).key(kShiftTab).type("1");
  r.keys().key(kBackspace).key(kShiftTab).key(kEnter);
  r.run();
  EXPECT_EQ(r.message().substr(0, 6), "SYS108") << r.tp.dump();
  EXPECT_EQ(r.journalCount(), 0);

  ReceiptsRun zero;
  zero.keys().key(kEnter);
  zero.run();
  EXPECT_EQ(zero.message().substr(0, 31), "SYS168:Cannot Post a Zero Batch");
  EXPECT_EQ(zero.journalCount(), 0);
}

TEST(CashReceipts, AnswerOtherThanYesKeepsTheBatch) {
  ReceiptsRun r;
  r.keys().key(kTab).key(kTab).type("10").key(kTab).key(kEnter).key('N');
  r.run();
  EXPECT_EQ(r.journalCount(), 0);
  EXPECT_EQ(r.row(12).substr(66, 10), "$    10.00");
}

// The question leaves nothing of a longer message shown before it.
TEST(CashReceipts, TheQuestionClearsTheMessageLine) {
  ReceiptsRun r;
  r.keys().key(kTab).key(kTab).type("10").key(kF10).key(kTab).key(kEnter);
  r.run();
  EXPECT_EQ(r.message(), fitField("SYS106:Is data correct ?  [ Y / N ]", 50)) << r.tp.dump();
}

TEST(CashReceipts, EscGoesBack) {
  ReceiptsRun r;
  r.keys().key(kEsc);
  const RunOutcome out = r.run();
  ASSERT_TRUE(out.passed);
  EXPECT_FALSE(out.passed->plainStart);
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

using namespace key;

TEST(CashReceipts, F10PicksAnAccountOnAccountFieldsOnly) {
  ReceiptsRun r;
  // The box opens on the cash accounts; Enter takes the first, 1000.
  r.keys().key(kF10).key(kEnter);
  r.run();
  EXPECT_EQ(r.row(12).substr(4, 5), " 1000") << r.tp.dump();
  EXPECT_EQ(r.row(12).substr(11, 12), "CASH ON HAND");

  ReceiptsRun amount;
  amount.keys().key(kTab).key(kTab).key(kF10);
  amount.run();
  EXPECT_EQ(amount.message().substr(0, 41), "SYSXXX:F10 Key not valid from this field.");
}

}  // namespace
}  // namespace korvu
