// The receivables reports of the Accounting Reports program run from its
// menu: the aged receivables with the summary, and the invoice register,
// each against a small fixture and checked page by page.
#include <gtest/gtest.h>

#include <filesystem>

#include "accounting-reports/accounting_run_test_support.h"
#include "accounting-reports/receivables_report.h"
#include "frame/text_functions.h"

namespace korvu::testing {
namespace {

// Pads to 30 characters, the width at which the customer line prints the telephone, so the golden
// lines match to the last space.
std::string phone(const std::string& p) {
  std::string t = p;
  t.resize(30, ' ');
  return t;
}

std::string name(const std::string& n) {
  std::string t = n;
  t.resize(30, ' ');
  return t;
}

// Customers 2 to 4 with entries in every bucket (today is 06-30-1991):
// 15, 31, 90 and 91 days old, and a settled one.
void agingFixture(AccountingRun& run) {
  // Customers are numbered from 2 in the order added, and the first argument of addReceivable is
  // that number. Interleaving customers 2 and 3 shows that entries are grouped by their link and
  // not by file order.
  run.addCustomer("John Smith");
  run.addCustomer("ADAMS, MARY", "(555) 987-6543");
  run.addCustomer("NO BALANCE");
  run.addReceivable(2, "06-15-1991", "101", "100");
  run.addReceivable(3, "05-30-1991", "102", "50.25");
  run.addReceivable(2, "04-01-1991", "103", "20");
  run.addReceivable(3, "03-31-1991", "104", "10");
  // A zero amount is never put among the open entries, so customer 4 must appear neither in the
  // listing nor in the counts.
  run.addReceivable(4, "06-01-1991", "105", "0");
}

// The ten uncounted lines at the top of page 1: five from the page heading, five from the aging
// header. The page number is fixed at 1, so later pages are checked separately.
const std::vector<std::string> kAgingHeading = {
    FNCENTER("YOUR STORE NAME", 79),
    FNCENTER("Aged Accounts Receivable Report", 79),
    " ",
    "AS OF 06/30/91",
    "",
    "Acct.  Customer Name                      Telephone              Page     1",
    " ",
    "    Inv #  Inv Date    0 to 30   31 to 60   61 to 90    Over 90       Total",
    std::string(75, '-'),
    " ",
};

// Covers the whole path in one run: sort order, buckets on both sides of their limits, customer
// sums, grand totals and summary. The 90 day entry belongs under 61 to 90 and the 91 day one under
// Over 90.
TEST(AgedReceivables, GoldenPagesSortedByLastWord) {
  AccountingRun run;
  agingFixture(run);
  // Enter picks the item under the menu bar, and the letter answers the sort question that
  // follows.
  run.keys().keys({key::kEnter, 'l'});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();

  std::vector<std::string> one = kAgingHeading;
  const std::vector<std::string> body = {
      // ADAMS, MARY keeps its place under A; John Smith sorts under S.
      "C 3  " + name("ADAMS, MARY") + "     " + phone("(555) 987-6543"),
      " ",
      "      102  05-30-91       0.00      50.25       0.00       0.00",
      "      104  03-31-91       0.00       0.00       0.00      10.00",
      "                     ---------  ---------  ---------  ---------  ----------",
      "                          0.00      50.25       0.00      10.00       60.25",
      " ",
      "C 2  " + name("JOHN SMITH") + "     " + phone("(555) 123-4567"),
      " ",
      "      101  06-15-91     100.00       0.00       0.00       0.00",
      "      103  04-01-91       0.00       0.00      20.00       0.00",
      "                     ---------  ---------  ---------  ---------  ----------",
      "                        100.00       0.00      20.00       0.00      120.00",
      " ",
      " ",
      "GRAND TOTALS:          0 to 30   31 to 60   61 to 90    Over 90       Total",
      "                     ---------  ---------  ---------  ---------  ----------",
      "                        100.00      50.25      20.00      10.00      180.25",
      " ",
  };
  one.insert(one.end(), body.begin(), body.end());
  expectPage(one, run.page(1));

  // Each bucket holds one entry, so the numbers add to 4, not 5, as the settled entry is left out.
  // The amounts 100.00, 50.25, 20.00 and 10.00 add to the 180.25 of the grand totals.
  const std::vector<std::string> summary = {
      FNCENTER("YOUR STORE NAME", 79),
      FNCENTER("Accounts Receivable Summary", 79),
      " ",
      "AS OF 06/30/91",
      "",
      " ",
      " ",
      " AGE    NUMBER         AMOUNT",
      " ",
      " 0-30        1    $    100.00",
      "31-60        1    $     50.25",
      "61-90        1    $     20.00",
      "91 +         1    $     10.00",
      "        ======     ==========",
      "TOTAL:       4    $    180.25",
      " ",
      "\nEnd Report -------",
      " 10:00:00",
  };
  expectPage(summary, run.page(2));
  // On paper the report closes with a form feed, so the last page is ejected too.
  EXPECT_EQ(run.lines().back(), "\f");
  // Back in the menu, the bar on the report's item.
  EXPECT_EQ(run.span(11, 10, 24), "Accounts / Rec.");
  EXPECT_EQ(run.span(23, 6, 53), std::string(48, ' '));
}

// Enter alone at the sort question gives record order, the reverse of the order in the sorted
// test.
TEST(AgedReceivables, RecordOrderWithoutSort) {
  AccountingRun run;
  agingFixture(run);
  run.keys().keys({key::kEnter, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const auto page = run.page(1);
  // Guards the indexes below. The heading fills 0 to 9; customer 2 takes seven lines from 10
  // (name, blank, two entries, dashes, sums, blank), so customer 3 starts at 17.
  ASSERT_GT(page.size(), 18u);
  EXPECT_TRUE(page[10].starts_with("C 2  JOHN SMITH")) << page[10];
  EXPECT_TRUE(page[17].starts_with("C 3  ADAMS, MARY")) << page[17];
}

// Neither key is one of the offered letters, so the question must still be waiting with its cursor
// when the input runs out.
TEST(AgedReceivables, SortPromptTakesOnlyItsLetters) {
  AccountingRun run;
  run.keys().keys({key::kEnter, 'x', '1'});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(23, 6, 46), "Sort [N]one, [F]irst Word, [L]ast Word ?_");
  // Nothing opened while the question stands.
  EXPECT_FALSE(std::filesystem::exists(run.data("LPT1.PRN")));
}

// The fixture has customers to print, so the missing spool file can only come from leaving at the
// question. The message line must be blank again and the bar still on the item.
TEST(AgedReceivables, EscAtTheSortQuestionOpensNoOutput) {
  AccountingRun run("SPOOL");
  agingFixture(run);
  run.keys().keys({key::kEnter, key::kEsc});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_FALSE(std::filesystem::exists(run.data("SPOOL1.SPL")));
  EXPECT_EQ(run.span(23, 6, 53), std::string(48, ' '));
  EXPECT_EQ(run.span(11, 10, 24), "Accounts / Rec.");
}

// Only the cash-sale record: the output is closed again, nothing printed,
// and the message line says so.
TEST(AgedReceivables, CashSaleRecordAloneSaysSo) {
  AccountingRun run;
  run.keys().keys({key::kEnter, 'n'});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.printed(), "");
  EXPECT_EQ(run.span(25, 2, 27), kNoCustomersText);
}

// The Esc waits in the keyboard until the first checkStop, which comes while the entries are read.
// By then the first heading is on paper, but no customer is.
TEST(AgedReceivables, EscDuringTheRunEndsItWithTheTerminationLine) {
  AccountingRun run;
  agingFixture(run);
  run.keys().keys({key::kEnter, 'n', key::kEsc});
  ASSERT_TRUE(run.run().inputEnded);
  const auto lines = run.lines();
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  // The heading, then the termination line and the end lines (line feeds
  // alone do not end a printed line here).
  EXPECT_EQ(tail, (std::vector<std::string>{
                      " ", "", "Report Terminated At Operator's Request\n\nEnd Report -------",
                      " 10:00:00", "\f"}));
  // The stop unwinds out of print() before summary() is reached, so the summary must be absent
  // although the end lines are there.
  EXPECT_EQ(run.printed().find("Accounts Receivable Summary"), std::string::npos);
}

// The count starts at 10 after the headings and a line is written while it is below 56, which
// leaves 46 lines: two for the customer and 44 entries. Entry 45 therefore opens page 2, without
// the customer's name being repeated.
TEST(AgedReceivables, PagesOfFiftySixLinesRepeatTheAgingHeader) {
  AccountingRun run;
  const long c = run.addCustomer("MANY INVOICES");
  for (int i = 1; i <= 60; ++i) run.addReceivable(c, "06-20-1991", std::to_string(i), "1");
  run.keys().keys({key::kEnter, 'n'});
  ASSERT_TRUE(run.run().inputEnded);
  const auto one = run.page(1);
  // The heading and header (10 lines), the customer's two lines, then
  // entries until the count reaches 56.
  ASSERT_EQ(one.size(), 56u);
  EXPECT_TRUE(one.back().starts_with("       44  06-20-91")) << one.back();
  const auto two = run.page(2);
  // The ten heading lines come again on the new page, so index 10 is its first entry.
  ASSERT_GT(two.size(), 10u);
  EXPECT_EQ(two[5], "Acct.  Customer Name                      Telephone              Page     2");
  EXPECT_TRUE(two[10].starts_with("       45  06-20-91")) << two[10];
}

// Receipts of June 1991 and around it.
void registerFixture(AccountingRun& run) {
  // The last two values of a receipt are its total and its balance; the register shows the
  // difference as paid, so 100 and 40 print 60.00. The two receipts of 999 lie one day outside
  // June on either side and would spoil the totals if let in.
  run.addCustomer("John Smith");
  run.addReceipt({2, 1991, 6, 10, 930, 1, 100, 40});
  run.addReceipt({0, 1991, 6, 12, 1405, 12, 25.5, 0});  // cash sale, no account
  run.addReceipt({2, 1991, 5, 31, 800, 1, 999, 0});     // before the period
  run.addReceipt({-1, 1991, 6, 30, 1759, 3, 10, 10});   // cash sale
  run.addReceipt({2, 1991, 7, 1, 800, 1, 999, 0});      // after it
}

// Invoice numbers follow the position of the receipt in the file, so the skipped third receipt
// leaves a gap between 00002 and 00004. Customer links 0 and -1 both print as CASH SALE.
TEST(InvoiceRegister, GoldenPage) {
  AccountingRun run;
  registerFixture(run);
  // Moves the menu bar to the register's item and opens its period screen.
  run.keys().keys({key::kRight, key::kDown, key::kDown, key::kEnter});
  // Only the starting date is typed; the golden heading shows the ending date standing at
  // 06-30-1991.
  run.keys().type("060191").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> golden = {
      FNCENTER("YOUR STORE NAME", 79),
      FNCENTER("Invoice Register", 79),
      " ",
      "AS OF 06/30/91",
      "",
      "FROM 06-01-1991 THRU 06-30-1991                                       PAGE    1",
      " ",
      "Inv # Inv. Dated Timed Customer Name    ID # Inv. Total  Less  Paid  Inv.  Bal. ",
      "----- ---------- ----- ---------------- ---- ----------  ----------  ---------- ",
      "00001 06-10-1991 09:30 JOHN SMITH       SP01     100.00       60.00       40.00",
      "00002 06-12-1991 14:05 CASH SALE        SP12      25.50       25.50        0.00",
      "00004 06-30-1991 17:59 CASH SALE        SP03      10.00        0.00       10.00",
      "                                             ==========  ==========  ==========",
      "                                     TOTALS      135.50       85.50       50.00",
      " ",
      " 3 Invoices on this report",
      "\nEnd Report -------",
      " 10:00:00",
  };
  expectPage(golden, run.page(1));
  EXPECT_EQ(run.span(15, 34, 48), "Inv. / Register");
}

// A period over a year end lists only the receipts of the starting
// date's year.
TEST(InvoiceRegister, OnlyTheStartingYearIsListed) {
  // Both receipts lie inside the typed period, so the second can only be dropped because its year
  // differs from the starting one.
  AccountingRun run;
  run.addReceipt({0, 1990, 12, 20, 900, 1, 10, 0});
  run.addReceipt({0, 1991, 1, 5, 900, 1, 20, 0});
  run.keys().keys({key::kRight, key::kDown, key::kDown, key::kEnter});
  // Tab moves on to the ending date, where month and day are enough: the heading shows 1991 as its
  // year.
  run.keys().type("121590").key(key::kTab).type("0115").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const auto page = run.page(1);
  ASSERT_GT(page.size(), 13u);
  EXPECT_EQ(page[5].substr(0, 31), "FROM 12-15-1990 THRU 01-15-1991");
  EXPECT_TRUE(page[9].starts_with("00001 12-20-1990")) << page[9];
  // Nine heading lines and one receipt fill 0 to 9, then the rule, the totals and a blank line,
  // which puts the count of invoices at 13.
  EXPECT_EQ(page[13], " 1 Invoices on this report");
}

// With the count starting at 10 and the limit at 57, 47 receipts fit on page 1 and the other three
// go to page 2.
TEST(InvoiceRegister, PagesOfFiftySevenLinesRepeatTheHeader) {
  AccountingRun run;
  for (int i = 0; i < 50; ++i) run.addReceipt({0, 1991, 6, 10, 930, 1, 1, 0});
  run.keys().keys({key::kRight, key::kDown, key::kDown, key::kEnter});
  run.keys().type("060191").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  const auto one = run.page(1);
  // Nine heading lines counted as ten, then receipts until the count
  // reaches 57.
  ASSERT_EQ(one.size(), 9u + 47u);
  EXPECT_TRUE(one.back().starts_with("00047 ")) << one.back();
  const auto two = run.page(2);
  ASSERT_GT(two.size(), 9u);
  // Offset 70 is column 71, where the page number is printed.
  EXPECT_EQ(two[5].substr(70), "PAGE    2");
  EXPECT_TRUE(two[9].starts_with("00048 ")) << two[9];
  // Counted from the end: the form feed, the time and the end of report line follow the invoice
  // count.
  EXPECT_EQ(run.lines()[run.lines().size() - 4], " 50 Invoices on this report");
}

// The fixture holds receipts of the period, so leaving the screen is the only reason for no output
// file.
TEST(InvoiceRegister, EscOnThePeriodScreenOpensNoOutput) {
  AccountingRun run;
  registerFixture(run);
  run.keys().keys({key::kRight, key::kDown, key::kDown, key::kEnter, key::kEsc});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_FALSE(std::filesystem::exists(run.data("LPT1.PRN")));
  EXPECT_EQ(run.span(15, 34, 48), "Inv. / Register");
}

}  // namespace
}  // namespace korvu::testing
