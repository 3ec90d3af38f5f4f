// The customer invoices, tax code, line item and returns reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/frame_fixture_test.h"
#include "frame/station_slot.h"
#include "invoice-reports/customer_invoices.h"
#include "invoice-reports/invoice_reports_test_support.h"
#include "invoice-reports/line_items.h"
#include "invoice-reports/tax_chains.h"

namespace korvu::testing {
namespace {

// The amount columns of a report line, from column 26 to its end. A shorter or missing line gives
// an empty text, so the comparison fails where substr() could throw.
std::string amountsAt26(const std::string& line) {
  return line.size() > 25 ? line.substr(25) : std::string();
}

// --- Customer invoices ------------------------------------------------------

struct CustomerFixture : InvoiceRun {
  // Receipts are numbered in the order they are added, and the history details name them by
  // number, so moving an addReceipt() call breaks the link. The five details cover a sale, a
  // payment on it, an opening balance, a voided receipt and a number past the receipt file.
  CustomerFixture() {
    addCustomer("jones & co");     // 2
    addCustomer("empty account");  // 3: no history file
    ReceiptSpec a;                 // 1
    a.customer = 2;
    a.subTotal = 100;
    a.tax = 6;
    a.total = 106;
    a.balance = 6;
    // Two at 50.00 make the 100; the last figure is the unit cost of 20, which gives a cost of 40
    // before tax.
    a.lines = {itemLine("00001", "widget", "     2", "     50.00", "100", "20")};
    addReceipt(a);
    // It has no item lines, so its cost is 0 and its whole 40 counts as profit.
    ReceiptSpec b;  // 2: the opening balance's receipt
    b.customer = 2;
    b.day = 11;
    b.subTotal = 40;
    b.total = 40;
    addReceipt(b);
    ReceiptSpec voided;  // 3
    voided.customer = 2;
    // The sold-to text is what marks a receipt as voided.
    voided.soldTo = "INVOICE WAS VOIDED";
    addReceipt(voided);
    addHistory(2, "INVOICE #          1");
    // The payment names receipt 1 again, but must not list it a second time.
    addHistory(2, "PAYMENT-INV #      1");
    addHistory(2, "BAL FWD   REF# 2");
    addHistory(2, "INVOICE #          3");
    addHistory(2, "INVOICE #         99");
  }
  // Runs the report for all customers in 1991 and returns its printed lines. The tax question
  // takes its letter without Enter; the blank range then becomes 2 to 3, the cash customer being
  // left out.
  std::vector<std::string> report(const char* tax) {
    script().keys({key::kTab, key::kEnter}).type(tax).type("\t").key(key::kEnter);
    // The end is typed without a year and takes the start's, giving 12-31-1991.
    script().type("010191\t1231").key(key::kEnter);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(run().inputEnded) << dump();
    return printedLines(printed());
  }
};

TEST(CustomerInvoices, FromTheHistoryFiles) {
  CustomerFixture run;
  const auto lines = run.report("Y");
  EXPECT_TRUE(hasLine(lines, "CUSTOMER INVOICES"));
  EXPECT_TRUE(hasLine(lines, "CUSTOMERS 2 THRU 3"));
  EXPECT_TRUE(hasLine(lines, "FROM 01-01-1991 THRU 12-31-1991"));
  // The name is upper-cased and padded to 30 columns.
  EXPECT_EQ(lineStarting(lines, "00002"), "00002  JONES & CO" + std::string(20, ' '));
  // Cost 2 x 20 + tax 6 = 46, amount 106, profit 60, paid 100, balance 6.
  const std::string one = lineStarting(lines, "       00001  01-10-1991");
  EXPECT_EQ(amountsAt26(one), "     46.00      60.00     106.00     100.00       6.00");
  EXPECT_NE(lineStarting(lines, "       00002  01-11-1991"), "") << "opening balance line";
  EXPECT_EQ(lineStarting(lines, "       00003"), "") << "voided";
  EXPECT_TRUE(hasLine(lines, "INVOICE # 99 IS NOT IN THE RECEIPT FILE"));
  EXPECT_EQ(lineStarting(lines, "00003"), "00003  EMPTY ACCOUNT" + std::string(17, ' '));
  // The fixture gives customer 3 no history, yet the run leaves a history file for it.
  EXPECT_TRUE(std::filesystem::exists(run.data("CUSTOMER/C3.DTA")));
  const std::string grand = lineStarting(lines, "******  GRAND TOTALS");
  // Receipt 1 plus receipt 2: cost 46 + 0, profit 60 + 40, amount 106 + 40, paid 100 + 40, balance
  // 6 + 0.
  EXPECT_EQ(amountsAt26(grand), "     46.00     100.00     146.00     140.00       6.00");
  // Neither the voided receipt nor the missing number 99 is counted.
  EXPECT_TRUE(hasLine(lines, " 2 Invoices on this report"));
}

TEST(CustomerInvoices, WithoutTaxTheProfitIsTheSame) {
  CustomerFixture run;
  const auto lines = run.report("n");
  const std::string one = lineStarting(lines, "       00001  01-10-1991");
  // The tax of 6 leaves both cost (46 to 40) and amount (106 to 100), so the profit stays 60. Paid
  // and balance are unchanged.
  EXPECT_EQ(amountsAt26(one), "     40.00      60.00     100.00     100.00       6.00");
}

// Sales and opening balances give their receipt number, with or without a blank before the #.
// Other details give 0, meaning no receipt to list, even when they carry a number.
TEST(CustomerInvoices, HistoryDetails) {
  EXPECT_EQ(receiptOfHistoryDetail("INVOICE #         12"), 12);
  EXPECT_EQ(receiptOfHistoryDetail("BAL FWD   REF # 345"), 345);
  EXPECT_EQ(receiptOfHistoryDetail("BAL FWD   REF# 7"), 7);
  EXPECT_EQ(receiptOfHistoryDetail("PAYMENT-INV #     12"), 0);
  EXPECT_EQ(receiptOfHistoryDetail("FIN CHG   REF# 5"), 0);
}

// --- Tax codes --------------------------------------------------------------

struct TaxFixture : InvoiceRun {
  // Code 14 combines codes 1 and 2: its 8 is 5 + 3, and the breakdown must split it that way. The
  // other receipts each test one rule: cash sale, code 0, G.S.T., date range and a code outside
  // the table.
  TaxFixture() {
    addCustomer("tax customer");  // 2
    setTax(1, "STATE TAX", "5");
    setTax(2, "CITY TAX", "3");
    setTax(14, "COMBINED TAX", "8");
    ReceiptSpec combined;  // 1: code 14, tax 8
    combined.customer = 2;
    combined.taxCode = 14;
    combined.tax = 8;
    combined.total = 108;
    addReceipt(combined);
    ReceiptSpec cash;  // 2: a cash sale on code 1
    cash.taxCode = 1;
    cash.tax = 1;
    cash.total = 21;
    addReceipt(cash);
    ReceiptSpec zero;  // 3: code 0
    zero.taxCode = 0;
    zero.customer = 2;
    addReceipt(zero);
    ReceiptSpec gst;  // 4: code 1 with 2.00 of G.S.T. in its tax of 7
    gst.customer = 2;
    gst.taxCode = 1;
    gst.tax = 7;
    // The 2.00 is part of the tax of 7, so 5.00 is left for code 1.
    gst.gst = 2;
    gst.total = 107;
    addReceipt(gst);
    ReceiptSpec late;  // 5: code 2, outside the dates
    late.taxCode = 2;
    late.year = 1992;
    addReceipt(late);
    ReceiptSpec odd;  // 6: a code outside the table
    odd.taxCode = 2000;
    addReceipt(odd);
  }
  std::vector<std::string> report() {
    script().keys({key::kRight, key::kEnter}).type("010191\t1231").key(key::kEnter);
    EXPECT_TRUE(run().inputEnded) << dump();
    return printedLines(printed());
  }
};

TEST(TaxCodes, CodesBreakdownGstAndRecap) {
  TaxFixture run;
  const auto lines = run.report();
  EXPECT_TRUE(hasLine(lines, "INVOICES BY SALES TAX CODES"));
  EXPECT_EQ(lineStarting(lines, "TAX CODE 1"), "TAX CODE 1   STATE TAX           ");
  // The blank after the 2 keeps the prefix from matching longer codes that begin with 2.
  EXPECT_EQ(lineStarting(lines, "TAX CODE 2 "), "") << "no receipt in the range";
  EXPECT_EQ(lineStarting(lines, "TAX CODE 0"), "");
  EXPECT_EQ(lineStarting(lines, "00002"), "") << "a cash sale has no line";
  // The G.S.T. is taken out here: tax 7 - 2 = 5 and total 107 - 2 = 105.
  EXPECT_EQ(lineStarting(lines, "00004"),
            "00004   01-10-1991   TAX CUSTOMER            100.00          5.00        105.00");
  // The cash sale has no line of its own but still counts, together with receipt 4.
  EXPECT_TRUE(hasLine(lines, " 2 Invoices Totalling"));
  EXPECT_EQ(lineStarting(lines, "TAX CODE 14"), "TAX CODE 14   COMBINED TAX        ");
  EXPECT_EQ(lineStarting(lines, "STATE TAX"), "STATE TAX                      5.00");
  EXPECT_EQ(lineStarting(lines, "CITY TAX"), "CITY TAX                       3.00");
  EXPECT_EQ(lineStarting(lines, "COMBINED TAX        "), "COMBINED TAX                   8.00");
  EXPECT_EQ(lineStarting(lines, "TAX CODE GST"), "TAX CODE GST   CANADIAN G.S.T.");
  int gstLines = 0;
  // Lines are counted because a single lookup could not show that receipt 4 is printed in two
  // sections.
  for (const auto& l : lines) gstLines += l.starts_with("00004") ? 1 : 0;
  EXPECT_EQ(gstLines, 2) << "under its code and in the G.S.T. section";
  // Three receipts make four entries, since receipt 4 enters under code 1 and again under G.S.T.
  // Code 0, the late date and the code outside the table are left out.
  EXPECT_TRUE(hasLine(lines, "RECAP OF ALL 4 INVOICES"));
  // Taxes 1 + 5 + 8 + 2, totals with tax 21 + 105 + 108 + 107.
  EXPECT_EQ(lineStarting(lines, "Sales Tax Charged"), "Sales Tax Charged $      16.00");
  EXPECT_EQ(lineStarting(lines, "Total W/Sales Tax"), "Total W/Sales Tax $     341.00");
  EXPECT_EQ(lineStarting(lines, "Total W/O Tax"), "Total W/O Tax     $     325.00");
  EXPECT_TRUE(hasLine(lines, "1 Invoices with a tax code outside the table"));
  // The work file must be gone once the report is over, whatever station number its name carried.
  for (const auto& e : std::filesystem::directory_iterator(run.dir.path())) {
    EXPECT_FALSE(e.path().filename().string().starts_with("KORVUTAX")) << e.path();
  }
}

TEST(TaxCodes, EscStopsAndRemovesTheWorkFile) {
  TaxFixture run;
  run.script().keys({key::kRight, key::kEnter}).type("010191\t1231").key(key::kEnter);
  // The stop leaves the report body by an exception, and the work file has to be removed on that
  // way out too.
  run.script().key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded);
  const auto lines = printedLines(run.printed());
  EXPECT_TRUE(hasLine(lines, "REPORT TERMINATED AT OPERATOR'S REQUEST -------"));
  EXPECT_FALSE(hasLine(lines, "RECAP OF ALL"));
  EXPECT_TRUE(hasLine(lines, "End Report ----"));
  for (const auto& e : std::filesystem::directory_iterator(run.dir.path())) {
    EXPECT_FALSE(e.path().filename().string().starts_with("KORVUTAX")) << e.path();
  }
}

TEST(TaxCodes, TwoStationsBuildTheirChainsAtOnce) {
  FrameRun one;
  TestPlatform tp2(one.dir.path());
  // A second platform on the same directory acts as another station sharing the data.
  Context c2 = startContext();
  Frame two(tp2.platform, c2, programTraits(39));
  // Both slots are taken before the chains are built, because the station number goes into the
  // work file's name.
  STATSLOT(*one.frame);
  STATSLOT(two);
  ASSERT_NE(one.frame->station, two.station);
  // A leftover of station two's last run is its own: it is made new.
  writeBytes(one.dir.path() / TaxChains::fileName(two.station), std::string(16, 'x'));
  {
    // The inner block ends the life of both chains before the files are looked for below.
    TaxChains a(*one.frame, one.frame->station);
    TaxChains b(two, two.station);
    // Numbers are added from high to low and come back ascending. The two stations take turns, so
    // entries landing in the wrong file would show.
    for (long r = 3; r >= 1; --r) {
      a.add(r, 5);
      b.add(r * 10, 5);
      b.add(r * 100, 7);
    }
    // A code below the table is kept aside in outside() rather than dropped.
    a.add(9, -1);
    EXPECT_EQ(a.chain(5), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(b.chain(5), (std::vector<long>{10, 20, 30}));
    EXPECT_EQ(b.chain(7), (std::vector<long>{100, 200, 300}));
    EXPECT_TRUE(a.chain(7).empty());
    EXPECT_EQ(a.outside(), std::vector<long>{9});
    EXPECT_NE(a.path(), b.path());
  }
  // Each chain removes its own file when it goes out of scope.
  EXPECT_FALSE(std::filesystem::exists(one.dir.path() / TaxChains::fileName(one.frame->station)));
  EXPECT_FALSE(std::filesystem::exists(one.dir.path() / TaxChains::fileName(two.station)));
}

// --- Line items and returns -------------------------------------------------

struct ItemFixture : InvoiceRun {
  // Three item lines over two receipts. Only the second has a negative quantity, and it is not its
  // receipt's first line, which matters to the returns report.
  ItemFixture() {
    ReceiptSpec a;
    a.lines = {itemLine("00001", "Brass Lamp", "     2", "  1,250.00", "2500", "600"),
               itemLine("00002", "shade", "    -1", "     10.00", "-10", "4")};
    addReceipt(a);
    ReceiptSpec b;
    b.lines = {itemLine("00003", "bulb", "     3", "      2.00", "6", "1")};
    addReceipt(b);
  }
};

TEST(LineItems, EveryLineOfTheRange) {
  ItemFixture run;
  run.script().keys({key::kUp, key::kUp, key::kEnter, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const auto lines = printedLines(run.printed());
  EXPECT_TRUE(hasLine(lines, "INVOICES SHOWING LINE ITEM DETAILS"));
  EXPECT_TRUE(hasLine(lines, "REFLECTING INVOICES 1 THRU 2"));
  // The invoice number stands on the receipt's first line only; the next line has blanks in its
  // place.
  EXPECT_EQ(lineStarting(lines, "     1"),
            "     1  00001  CLS BRASS LAMP        01       2  EA      1,250.00      2,500.00");
  EXPECT_EQ(lineStarting(lines, std::string(8, ' ') + "00002"),
            "        00002  CLS SHADE             01      -1  EA         10.00        -10.00");
  EXPECT_NE(lineStarting(lines, "     2  00003"), "");
  EXPECT_FALSE(hasLine(lines, "Invoices on this report"));
}

TEST(LineItems, LinesPastTheItemFileGetALine) {
  ItemFixture run;
  RecordFile receipts(run.data(kReceiptFile), RCPTREC::kLength);
  // The record is read, changed and written back whole, so only its last line number differs from
  // what the fixture stored.
  RCPTREC r = RCPTREC::decode(receipts.read(2));
  r.lastLine = 9;  // the item file holds 3 lines
  receipts.write(2, r.encode());
  run.script().keys({key::kUp, key::kUp, key::kEnter, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const auto lines = printedLines(run.printed());
  // The line that exists is still printed; one notice then stands for all the numbers from 4 to 9,
  // and the report runs to its end.
  EXPECT_NE(lineStarting(lines, "     2  00003"), "");
  EXPECT_EQ(lineStarting(lines, "     2  ITEM"),
            "     2  ITEM LINES PAST THE END OF THE ITEM FILE");
  EXPECT_TRUE(hasLine(lines, "End Report ----"));
}

TEST(LineItems, ReturnsOnlyNegativeQuantities) {
  ItemFixture run;
  run.script().keys({key::kRight, key::kDown, key::kEnter, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const auto lines = printedLines(run.printed());
  EXPECT_TRUE(hasLine(lines, "INVOICES WITH NEGATIVE QUANTITIES SOLD"));
  // The number goes with the first line printed, not the first line sold: the lamp is skipped, so
  // the shade carries it.
  EXPECT_EQ(lineStarting(lines, "     1"),
            "     1  00002  CLS SHADE             01      -1  EA         10.00        -10.00");
  EXPECT_FALSE(hasLine(lines, "BRASS LAMP"));
  // Receipt 2 has no negative quantity and so gets no line at all.
  EXPECT_FALSE(hasLine(lines, "     2  "));
}

}  // namespace
}  // namespace korvu::testing
