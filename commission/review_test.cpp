// The commission review: the logged commissions per sales person, the
// chains cut where they loop or run past the file, the printed page.
#include "commission/review.h"

#include <gtest/gtest.h>

#include "commission/commission_test_support.h"

namespace korvu::testing {
namespace {

// Review of 01-01 to 01-31 of the current year (1991) on LPT1.
void runReview(CommissionRun& run) {
  // Enter at once takes the first choice, the review; the detail report needs a Tab before it. The
  // rest is the date range.
  run.script().key(key::kEnter).type("010191").key(key::kTab).type("0131").key(key::kEnter);
  run.run();
}

TEST(CommissionReview, GoldenPage) {
  CommissionRun run;
  run.addEmployee(1, "ANN ADAMS", " 1", "10", "5");
  // Sales-person number 0: this employee must not appear on the page.
  run.addEmployee(2, "OFFICE CLERK", " 0", "10", "5");
  // Has a number but no logged entries and an empty second rate, so the line is printed with 0.000
  // % and 0.00.
  run.addEmployee(3, "BOB BROWN", " 2", "15", "");
  run.setLogDay(1, 2, 1);   // Jan 2: entries 1, 2
  // Day 40 is 31 days of January plus 9. The range ends at day 31, so the 99 of entry 3 must not
  // be added.
  run.setLogDay(1, 40, 3);  // Feb 9: outside the range
  // Entry 1 leads to entry 2, and the amounts of both add up: 1.25 + 2.5 + 10 + 0.25 = 14.00.
  run.setLogItem(1, 1.25f, 2.5f, 0, 2);
  run.setLogItem(2, 10, 0, 0.25f, 0);
  run.setLogItem(3, 99, 0, 0, 0);
  runReview(run);
  const std::vector<std::string> lines = run.printed();
  const std::string rule(67, static_cast<char>(196));
  // Headings are centred in 79 columns. Where the blanks left over are odd in number, the extra
  // one goes to the left: the "AS OF" line has 28 characters, which leaves 51 blanks, 26 before
  // and 25 after.
  const std::vector<std::string> expected = {
      std::string(32, ' ') + "YOUR STORE NAME" + std::string(32, ' '),
      std::string(31, ' ') + "COMMISSION REVIEW" + std::string(31, ' '),
      std::string(24, ' ') + "FROM 01-01-1991 THRU 01-31-1991" + std::string(24, ' '),
      std::string(26, ' ') + "AS OF 01-15-1991 AT 14:03:00" + std::string(25, ' '),
      "",
      "",
      " ",
      "ID  SALES PERSON                    CLASS 1%  CLASS 2%  COMMISSION",
      rule,
      " 1  ANN ADAMS                       10.000 %   5.000 %       14.00",
      " 2  BOB BROWN                       15.000 %   0.000 %        0.00",
      std::string(56, ' ') + std::string(10, static_cast<char>(196)),
      std::string(48, ' ') + "TOTALS       14.00",
      "",
      "",
      "This report is based on information available at the TIME OF SALE.",
      "",
      " ",
      "",
      "End Report -------",
      " 14:03:00",
      "\f",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines.back(), "\f");
}

TEST(CommissionReview, DamagedChainsAreCutOnce) {
  struct Case {
    const char* name;
    long loopBack;  // the next entry of entry 9
    const char* total;
  };
  // All three chains start at entry 5 and go on to entry 9, whose link is the damaged one. Each
  // entry counts once, so the total is 1 + 2 = 3.00.
  for (const Case& c : {Case{"a loop 5, 9, 5", 5, "3.00"}, Case{"a link past the end", 77, "3.00"},
                        Case{"a link to itself", 9, "3.00"}}) {
    CommissionRun run;
    run.addEmployee(1, "ANN ADAMS", "1", "10", "5");
    run.setLogDay(1, 10, 5);
    // Fills the file with nine entries, which puts a link to 77 past its end.
    for (long n = 1; n <= 9; ++n) run.setLogItem(n, 0, 0, 0, 0);
    run.setLogItem(5, 1, 0, 0, 9);
    run.setLogItem(9, 0, 2, 0, c.loopBack);
    runReview(run);
    EXPECT_NE(lineWith(run.printed(), "ANN ADAMS").find(c.total), std::string::npos) << c.name;
    // The review has also mended the file: the bad link of entry 9 is now 0, the end of a chain.
    EXPECT_EQ(run.logNext(9), 0) << c.name;
    // The good link before it must survive the cut.
    EXPECT_EQ(run.logNext(5), 9) << c.name;
    EXPECT_EQ(run.logBytes(9)[0], 0xAB) << c.name << ": only the link is written";
  }
}

TEST(CommissionReview, LongChainHasNoFixedLimit) {
  CommissionRun run;
  run.addEmployee(1, "ANN ADAMS", "1", "10", "5");
  run.setLogDay(1, 3, 1);
  // Eighty entries of 1.00, each linked to the next, with 0 ending the chain at entry 80.
  for (long n = 1; n <= 80; ++n) run.setLogItem(n, 1, 0, 0, n == 80 ? 0 : n + 1);
  runReview(run);
  EXPECT_NE(lineWith(run.printed(), "ANN ADAMS").find("80.00"), std::string::npos);
  // A long chain that is sound must not be cut, so the link near its end is unchanged.
  EXPECT_EQ(run.logNext(79), 80);
}

TEST(CommissionReview, EscStopsTheReport) {
  CommissionRun run;
  run.addEmployee(1, "ANN ADAMS", "1", "10", "5");
  // The Esc is already waiting when the report begins, so the first checkStop() finds it before
  // the first employee is read.
  run.script()
      .key(key::kEnter)
      .type("010191")
      .key(key::kTab)
      .type("0131")
      .key(key::kEnter)
      .key(key::kEsc);
  run.run();
  const std::vector<std::string> lines = run.printed();
  EXPECT_NE(lineWith(lines, "SYSXXX:REPORT TERMINATED AT OPERATORS REQUEST -------"), "");
  // The stop came before the first sales person's line, so the name is missing although the
  // termination text was printed.
  EXPECT_EQ(lineWith(lines, "ANN ADAMS"), "");
}

}  // namespace
}  // namespace korvu::testing
