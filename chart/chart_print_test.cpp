/*
 * Presses F7 in a running editor and compares what reached the printer. The printer digit chooses
 * the device and must be set before the run: "1" and "2" print on that printer, while "0" means
 * none and gives a message.
 */
#include "chart/chart_print.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/chart_test_support.h"
#include "platform/keys.h"
#include "testing/line_diff.h"

namespace korvu::testing {
namespace {

// The chart as F7 prints it: the letterhead from column 26, each range's
// assigned accounts (1490 and 8990 among them, no unassigned or blank
// one), a form feed, the assigned departments and a second form feed.
TEST(ChartPrint, TheChartOnThePrinter) {
  // The names put in here test the edges: the last record of the first and of the eleventh range
  // must appear, while a leading blank or star keeps a name out.
  ChartRun run;
  run.setPrinterDigit("1");
  run.putName(50, "PREPAID RENT        ");   // 1490
  run.putName(49, "*** NOT ASSIGNED ***");   // 1480
  run.putName(48, " LEADING BLANK       ");  // 1470: printed only from a non-blank
  run.putName(800, "SUNDRY LOSSES       ");  // 8990
  run.putName(813, "HOUSEWARES          ");  // department 3
  run.putName(815, "*OLD DEPARTMENT     ");  // department 5
  run.script().key(key::kF7);
  ASSERT_TRUE(run.run().inputEnded);

  const std::string pad(25, ' ');
  // The third letterhead line is blank but still takes its place, as 25 + 30 blanks and a line
  // end.
  std::string expected = pad + "CORNER ANTIQUES               \r\n" + pad +
                         "12 MAIN STREET                \r\n" + pad + std::string(30, ' ') +
                         "\r\n" + pad + "SPRINGFIELD, IL 62701         \r\n" + pad +
                         "(217) 555-0100                \r\n"
                         "\r\n\r\n"
                         " ------------------------------ CHART OF ACCOUNTS "
                         "-----------------------------\r\n"
                         "\r\n\r\n";
  // FIXED ASSETS, OTHER ASSETS and LONG-TERM LIABILITIES have no assigned account, yet their
  // headings are printed.
  const char* sections[] = {
      (" CURRENT ASSETS\r\n"
       "     1000 CASH ON HAND        \r\n"
       "     1200 INVENTORY FOR RESALE\r\n"
       "     1400 ACCOUNTS RECEIVABLE \r\n"
       "     1490 PREPAID RENT        \r\n"),
      (" FIXED ASSETS\r\n"),
      (" OTHER ASSETS\r\n"),
      (" CURRENT LIABILITIES\r\n"
       "     2100 GEN ACCOUNTS PAYABLE\r\n"
       "     2110 MERCHANDISE  PAYABLE\r\n"
       "     2120 CONSIGNMENTS PAYABLE\r\n"
       "     2130 COMMISSIONS  PAYABLE\r\n"
       "     2500 SALES TAX    PAYABLE\r\n"
       "     2510 FICA    W/H  PAYABLE\r\n"
       "     2520 STATE   W/H  PAYABLE\r\n"
       "     2530 FEDERAL W/H  PAYABLE\r\n"),
      (" LONG-TERM LIABILITIES\r\n"),
      (" CAPITAL\r\n"
       "     3000 CAPITAL STOCK       \r\n"
       "     3990 PROFIT / (LOSS)     \r\n"),
      (" INCOME\r\n"
       "     4000 SALES / REGULAR     \r\n"
       "     4010 SALES / DISCOUNT    \r\n"
       "     4020 SALES / CONSIGNED   \r\n"
       "     4030 SALES / OTHER       \r\n"
       "     4040 SALES / SERVICE     \r\n"
       "     4050 SALES / SHIPPING    \r\n"),
      (" COST OF SALES\r\n"
       "     5000 COST OF SALES / REG \r\n"
       "     5010 COST OF SALES / DIS \r\n"
       "     5020 COST OF SALES / CON \r\n"
       "     5030 COST OF SALES / OTH \r\n"
       "     5040 COST OF SALES / SER \r\n"
       "     5050 COST OF SALES / SHP \r\n"),
      (" EXPENSES\r\n"
       "     6000 SALARY EARNINGS     \r\n"
       "     6010 HOURLY EARNINGS     \r\n"
       "     6020 COMMISSION EARNINGS \r\n"
       "     6030 CONTRACT LABOR      \r\n"
       "     6100 CASH (OVER) / SHORT \r\n"
       "     6200 PAYROLL TAXES       \r\n"),
      (" OTHER INCOME\r\n"
       "     8000 PREPAYMENT DISCOUNTS\r\n"
       "     8010 FINANCE CHARGES     \r\n"),
      (" OTHER EXPENSES\r\n"
       "     8990 SUNDRY LOSSES       \r\n"),
  };
  // The extra line end is the empty line that closes each range, including those without accounts.
  for (const char* section : sections) expected += std::string(section) + "\r\n";
  // The form feed has no line end of its own, so the blank of the next line follows it directly.
  expected +=
      "\f \r\n \r\n DEPARTMENTS\r\n"
      "     0003 HOUSEWARES          \r\n"
      "\f";

  const std::string printed = printerOutput(run.dir.path(), 1);
  // The line comparison comes first because it shows where the texts part; the exact comparison
  // after it settles every byte.
  EXPECT_EQ(lineDiff(expected, printed), "");
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(run.message(), "");
}

TEST(ChartPrint, F7WhileTypingKeepsTheNameBeingTyped) {
  ChartRun run;
  run.setPrinterDigit("2");
  // Down and Enter open the name of record 2. F7 falls between SUN and DRY, so the stored name is
  // whole only if printing leaves both the typed characters and the typing position alone.
  run.script()
      .keys({key::kDown, key::kEnter})
      .type("SUN")
      .key(key::kF7)
      .type("DRY")
      .key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_NE(printerOutput(run.dir.path(), 2).find(" CURRENT ASSETS"), std::string::npos);
  EXPECT_EQ(run.name(2), "SUNDRY              ");
}

TEST(ChartPrint, WithoutAPrinterTheOperatorIsTold) {
  ChartRun run;
  run.setPrinterDigit("0");
  run.script().key(key::kF7);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.message(), "SYSXXX:Printer Not Specified");
  // The message alone is not enough: nothing may have gone to the first printer either.
  EXPECT_EQ(printerOutput(run.dir.path(), 1), "");
}

}  // namespace
}  // namespace korvu::testing
