/*
 * Runs small hand-made registers through checkRegisterLines() and compares the printed lines
 * character by character. The expected output is the balance forward, one line for each entry in
 * the period, a blank, three totals and a blank, so n entries give n + 6 lines. Indexes into the
 * result depend on that order.
 */
#include "accounting-reports/check_register.h"

#include <gtest/gtest.h>

#include "records/date_key.h"

namespace korvu {
namespace {

CAREC line(std::string date, std::string ref, std::string desc, std::string amount) {
  CAREC r;
  r.date = std::move(date);
  r.reference = std::move(ref);
  r.description = std::move(desc);
  r.amount = std::move(amount);
  return r;
}

RegisterPeriod period(const char* from, const char* to) {
  // Both keys come from DATESERIAL, the function that also keys the register's lines, so the
  // comparisons are like with like.
  return {from, to, DATESERIAL(from), DATESERIAL(to)};
}

// A small register: the opening record, a deposit before the period, a
// check, a deposit and an adjustment in it, and a check after it.
std::vector<CAREC> fixture() {
  // Money going out is negative. The opening record starts neither with "CK " nor with "DEP", so
  // in a period that included it, it would count as an adjustment.
  return {
      line("01-01-2026", "", "OPENING BALANCE", "0"),
      line("01-15-2026", "", "DEPOSIT", "1000"),
      line("02-03-2026", "CK 1234", "Rent for february", "-50"),
      line("02-10-2026", "", "DEPOSIT", "200.5"),
      line("02-20-2026", "", "bank charge", "-2.25"),
      line("03-05-2026", "CK 1235", "LATER", "-10"),
  };
}

TEST(CheckRegister, PeriodLinesRunningBalanceAndTotals) {
  const auto out = checkRegisterLines(fixture(), period("02-01-2026", "02-28-2026"));
  ASSERT_EQ(out.size(), 9u);
  // 0 + 1000 comes forward. The lines then run 950.00, 1,150.50 and 1,148.25, and the March check
  // is left out.
  EXPECT_EQ(out[0],
            "02-01-2026     0000000  BALANCE FORWARD             $  1,000.00  $  1,000.00 ");
  EXPECT_EQ(out[1],
            "02-03-2026  CK 0001234  RENT FOR FEBRUARY           $     50.00- $    950.00 ");
  EXPECT_EQ(out[2],
            "02-10-2026     0000000  DEPOSIT                     $    200.50  $  1,150.50 ");
  EXPECT_EQ(out[3],
            "02-20-2026     0000000  BANK CHARGE                 $      2.25- $  1,148.25 ");
  EXPECT_EQ(out[4], "");
  EXPECT_EQ(out[5], "   1 Checks Totaling  <->  $     50.00 ");
  EXPECT_EQ(out[6], "   1 Deposits Totaling     $    200.50 ");
  EXPECT_EQ(out[7], "   1 Adjustments Totaling  $      2.25-");
  EXPECT_EQ(out[8], "");
}

TEST(CheckRegister, PeriodAfterEveryLineShowsOnlyTheBalanceForward) {
  const auto out = checkRegisterLines(fixture(), period("04-01-2026", "04-30-2026"));
  ASSERT_EQ(out.size(), 6u);
  EXPECT_NE(out[0].find("BALANCE FORWARD"), std::string::npos);
  // All six lines are now before the period: 1000 - 50 + 200.50 - 2.25 - 10 = 1,138.25.
  EXPECT_NE(out[0].find("$  1,138.25  $  1,138.25 "), std::string::npos);
  EXPECT_EQ(out[2], "   0 Checks Totaling  <->  $      0.00 ");
  EXPECT_EQ(out[3], "   0 Deposits Totaling     $      0.00 ");
}

TEST(CheckRegister, VoidCheckCountsAsACheckOfZero) {
  const auto out = checkRegisterLines({line("02-03-2026", "CK 77", "VOID", "0")},
                                      period("02-01-2026", "02-28-2026"));
  // The "CK " reference decides, so a zero amount still counts as one check. Negating its zero sum
  // must not print a trailing minus.
  EXPECT_EQ(out[3], "   1 Checks Totaling  <->  $      0.00 ");
  EXPECT_EQ(out[5], "   0 Adjustments Totaling  $      0.00 ");
}

}  // namespace
}  // namespace korvu
