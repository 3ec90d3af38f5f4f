/*
 * Checks the balance arithmetic and line layout directly, then runs the whole program against a
 * temporary data directory and reads the resulting screen. Records and keys must be in place
 * before run(), since the program opens its files and takes its keys in that one call. The clock
 * is set to 1991, the year whose totals the helper writes to KORVUPL1.DTA.
 */
#include "balances/account_balances.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/ledger_totals.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {
namespace {

struct BalancesRun {
  // Declared before `tp`, which is built from its path.
  DataDir dir;
  TestPlatform tp{dir.path(), DateTime{1991, 1, 2, 9, 0, 0, 0}};
  Context context = contextFrom(1);

  RunOutcome run() { return runInProcess(tp.platform, context, runAccountBalances); }
  void setTotals(long record, std::array<double, 12> months) {
    RecordFile f(dir.path() / "KORVUPL1.DTA", PLREC::kLength);
    PLREC t;
    t.months = months;
    f.write(record, t.encode());
  }
  void setName(long record, const std::string& name) {
    RecordFile f(dir.path() / kChartFile, COAREC::kLength);
    COAREC c;
    c.name = name;
    f.write(record, c.encode());
  }
  // Columns 34 to 75, the full 42 characters of an account line.
  std::string line(int row) const { return tp.row(row).substr(33, 42); }
};

TEST(AccountBalances, SumsTheTwelveMonthsToCents) {
  PLREC t;
  t.months[0] = 100.10;
  t.months[1] = -50.05;
  EXPECT_DOUBLE_EQ(accountBalance(t), 50.05);
  t.months = {};
  // -0.5 cents becomes -0.7 and truncates to zero; the comparison treats -0.0 and 0.0 as equal.
  t.months[5] = -0.005;
  EXPECT_DOUBLE_EQ(accountBalance(t), -0.0);
  EXPECT_EQ(accountLine(1, "CASH", 1234567.5), " 1000  CASH                   1,234,567.50");
}

TEST(AccountBalances, ShowsTheYearsTotalsFileRangeByRange) {
  BalancesRun r;
  r.setName(1, "CASH");
  r.setTotals(1, {100.10, -50.05});
  // Record 3 lies past the end of the totals file, which holds record 1 alone, so its balance must
  // show as 0.00.
  r.setName(3, "SAVINGS");
  r.tp.keys.key(key::kEsc);
  const RunOutcome out = r.run();
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(r.line(9), " 1000  CASH                          50.05") << r.tp.dump();
  EXPECT_EQ(r.line(11), " 1020  SAVINGS                        0.00");
  EXPECT_NE(r.tp.row(3).find("Module 32"), std::string::npos);
}

TEST(AccountBalances, ABalanceTooWideForItsColumnKeepsTheFrame) {
  // Ten million and more (or totals damaged into huge numbers) do not fit
  // "#,###,###.##": the column shows stars instead of running over the box.
  const std::string stars(12, '*');
  EXPECT_EQ(accountLine(1, "CASH", 12345678.9), " 1000  CASH                   " + stars);
  EXPECT_EQ(accountLine(1, "CASH", -3.7e30), " 1000  CASH                   " + stars);
  // A negative amount that fits is not starred: "-123,456.50" takes 11 of the 12 places.
  EXPECT_EQ(accountLine(1, "CASH", -123456.5), " 1000  CASH                    -123,456.50");
  BalancesRun r;
  r.setName(1, "CASH");
  r.setTotals(1, {-3.7e30});
  r.tp.keys.key(key::kEsc);
  ASSERT_TRUE(r.run().passed);
  EXPECT_EQ(r.line(9), " 1000  CASH                   " + stars) << r.tp.dump();
  // The next row must still start with its own account, which shows that the huge balance did not
  // spill over.
  EXPECT_EQ(r.tp.row(10).substr(33, 5), " 1010") << r.tp.dump();
}

TEST(AccountBalances, RangesAndPagesMoveAndStopAtTheirEnds) {
  struct Case {
    std::vector<int> keys;
    int row;
    std::string shows;
  };
  // Three Shift-Tabs from the first range reach 6000 - 7990, where End shows records 691 to 700,
  // accounts 7900 to 7990. In the last case the third PgDn is refused, so the page stays at record
  // 71, account 1700.
  const std::vector<Case> cases = {
      {{key::kShiftTab, key::kShiftTab, key::kShiftTab, key::kEnd}, 18, " 7990"},
      {{key::kShiftTab, key::kShiftTab, key::kShiftTab, key::kEnd}, 9, " 7900"},
      {{key::kShiftTab, key::kTab}, 9, " 1000"},
      {{key::kPgDn, key::kPgDn}, 9, " 1200"},
      {{key::kTab, key::kPgDn, key::kPgDn, key::kPgDn}, 9, " 1700"},
  };
  for (const Case& c : cases) {
    BalancesRun r;
    for (int k : c.keys) r.tp.keys.key(k);
    r.tp.keys.key(key::kEsc);
    r.run();
    EXPECT_EQ(r.line(c.row).substr(0, 5), c.shows) << r.tp.dump();
  }
}

TEST(AccountBalances, PageUpOnTheFirstPageIsRefused) {
  BalancesRun r;
  // No Esc is queued after it: another key would blank row 24 and remove the message this test
  // looks for.
  r.tp.keys.key(key::kPgUp);
  r.run();
  EXPECT_NE(r.tp.row(24).find("SYS"), std::string::npos) << r.tp.dump();
  EXPECT_EQ(r.line(9).substr(0, 5), " 1000");
}

}  // namespace
}  // namespace korvu::testing
