// The report frame as the invoice listings use it: whole pages, page
// breaks, the operator's stop, the screen and the spool.
#include "invoice-reports/report_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text_functions.h"
#include "invoice-reports/invoice_reports_test_support.h"

namespace korvu::testing {
namespace {

// The lines of one page, counted from 1, with the form feed lines as separators and left out. A
// page past the last gives an empty list, so a missing page fails the size checks instead of being
// read out of bounds.
std::vector<std::string> pageOf(const std::vector<std::string>& lines, int page) {
  // One page exists from the start, since the first page has no form feed before it.
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& l : lines) {
    if (l == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(l);
    }
  }
  return page <= static_cast<int>(pages.size()) ? pages[page - 1] : std::vector<std::string>{};
}

TEST(InvoiceReportFrame, GoldenPageOfTheNumberListing) {
  InvoiceRun run;
  ReceiptSpec a;
  // 1,234.50 less the balance of 1,000.00 gives the 234.50 in the LESS PAID column.
  a.total = 1234.5;
  a.balance = 1000;
  run.addReceipt(a);
  // The first Enter opens the number range prompt, the second accepts it blank, which means 1 to
  // the receipt count.
  run.script().key(key::kEnter).key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  const std::string rule(79, static_cast<char>(196));
  const std::string r9(9, static_cast<char>(196));
  // The page is compared whole, so any shift of a column or blank line shows. The company name
  // follows 25 blanks, at column 26, and PAGE starts at column 71.
  const std::vector<std::string> golden = {
      "                         YOUR STORE NAME                              PAGE    1",
      FNCENTER("SELECTED INVOICES", 79),
      FNCENTER("INVOICES 1 THRU 1", 79),
      "",
      "",
      "INV # INV. DATED TIMED CUSTOMER NAME    ID   INV. TOTAL   LESS PAID     BALANCE",
      rule,
      "00001 01-10-1991 09:30 CASH SALE        01     1,234.50      234.50    1,000.00",
      std::string(46, ' ') + r9 + "   " + r9 + "   " + r9,
      "                                    TOTALS     1,234.50      234.50    1,000.00",
      "",
      " 1 Invoice on this report",
      "",
      "End Report ---- 14:03:00",
  };
  const auto lines = printedLines(run.printed());
  EXPECT_EQ(pageOf(lines, 1), golden);
  // On paper end() sends a form feed as the last thing before it closes the channel.
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(run.span(3, 70, 78), "Module 39");
  // countLine() has blanked what the prompt left on this row.
  EXPECT_EQ(run.span(22, 28, 53), std::string(26, ' '));
}

TEST(InvoiceReportFrame, PageBreaksRepeatThePageHeader) {
  InvoiceRun run;
  // Sixty receipts pass the first page's limit of 52 and leave eight for page two.
  for (int i = 0; i < 60; ++i) run.addReceipt({});
  run.script().key(key::kEnter).key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  const auto lines = printedLines(run.printed());
  const auto one = pageOf(lines, 1);
  // The first heading (2 lines), the page header (5 lines, count 0), and
  // 52 counted lines.
  ASSERT_EQ(one.size(), 2u + 5u + 52u);
  EXPECT_TRUE(one.back().starts_with("00052"));
  const auto two = pageOf(lines, 2);
  ASSERT_GE(two.size(), 5u);
  // A later page opens with the page number alone at column 71; the company name is not repeated.
  EXPECT_EQ(two[0], std::string(70, ' ') + "PAGE    2");
  EXPECT_EQ(two[3],
            "INV # INV. DATED TIMED CUSTOMER NAME    ID   INV. TOTAL   LESS PAID     BALANCE");
  EXPECT_TRUE(two[5].starts_with("00053"));
  EXPECT_NE(run.printed().find("\r\f"), std::string::npos);
}

TEST(InvoiceReportFrame, BalanceListsBreakAtFifty) {
  InvoiceRun run;
  ReceiptSpec owed;
  owed.balance = 1;
  for (int i = 0; i < 60; ++i) run.addReceipt(owed);
  // This list breaks after 50 lines, not at the frame's default of 52, so it sets limits of its
  // own.
  run.script().keys({key::kRight, key::kDown, key::kDown, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  const auto lines = printedLines(run.printed());
  const auto one = pageOf(lines, 1);
  // The first heading (2 lines), the page header (5 lines), 50 counted.
  ASSERT_EQ(one.size(), 2u + 5u + 50u);
  EXPECT_TRUE(one.back().starts_with("00050"));
  const auto two = pageOf(lines, 2);
  ASSERT_GE(two.size(), 5u);
  EXPECT_EQ(two[0], std::string(70, ' ') + "PAGE    2");
  // Four header lines come before the first receipt here, one fewer than on page two of the number
  // listing.
  EXPECT_TRUE(two[4].starts_with("00051"));
}

TEST(InvoiceReportFrame, EscStopsTheReport) {
  InvoiceRun run;
  for (int i = 0; i < 5; ++i) run.addReceipt({});
  // The Esc waits behind the prompt's Enter, so it is pending when the first counted line looks
  // for it.
  run.script().key(key::kEnter).key(key::kEnter).key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded);
  const auto lines = printedLines(run.printed());
  EXPECT_TRUE(hasLine(lines, "00001"));
  EXPECT_FALSE(hasLine(lines, "00002")) << "stopped after the first line";
  EXPECT_TRUE(hasLine(lines, "REPORT TERMINATED AT OPERATOR'S REQUEST -------"));
  // The count line belongs to the body, which the stop cut short; the end text is printed by end()
  // and still appears.
  EXPECT_FALSE(hasLine(lines, "on this report"));
  EXPECT_TRUE(hasLine(lines, "End Report ----"));
}

TEST(InvoiceReportFrame, OnTheScreenAKeyReturnsToTheMenu) {
  InvoiceRun run;
  run.context.outdev = "SCRN:";
  run.addReceipt({});
  // The keys run out while end() waits for one, which leaves the finished report on the screen to
  // be read.
  run.script().key(key::kEnter).key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(25, 2, 33), "SYSXXX:Press any key to continue") << run.dump();
  const std::string screen = run.dump();
  EXPECT_NE(screen.find("00001 01-10-1991 09:30 CASH SALE"), std::string::npos);

  InvoiceRun back;
  back.context.outdev = "SCRN:";
  back.addReceipt({});
  // The pause holds the x back until end() has flushed the keyboard and is waiting. Any key
  // serves, not only Enter.
  back.script().key(key::kEnter).key(key::kEnter).pause(1).key('x');
  ASSERT_TRUE(back.run().inputEnded);
  EXPECT_EQ(back.span(7, 30, 51), "   Invoice  Reports   ");
}

TEST(InvoiceReportFrame, ToTheSpool) {
  InvoiceRun run;
  run.context.outdev = "SPOOL";
  run.addReceipt({});
  run.script().key(key::kEnter).key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  // With this output device the report goes to a spool file in the data directory, so the file is
  // read in place of printed().
  const auto lines = printedLines(fileBytes(run.data("SPOOL1.SPL")));
  EXPECT_TRUE(hasLine(lines, "SELECTED INVOICES"));
  EXPECT_TRUE(hasLine(lines, " 1 Invoice on this report"));
}

}  // namespace
}  // namespace korvu::testing
