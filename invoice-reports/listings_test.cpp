/*
 * Runs the listings through the whole menu: a scripted keyboard picks a choice and fills the
 * prompts, and the checks read the printed lines. The fixture adds receipts 1 to 3 before a test
 * starts, so receipts added by a test are numbered from 4. Settings, extra receipts and keys have
 * to be in place before the run. Expected lines are compared in full where column positions
 * matter, and by their leading receipt number where only presence counts.
 */
#include "invoice-reports/listings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invoice-reports/invoice_reports_test_support.h"

namespace korvu::testing {
namespace {

// Three receipts: a cash sale, an account sale with a balance, and a
// voided one sold by clerks 2 and 1.
struct Fixture : InvoiceRun {
  // Between them the receipts give one settled sale, one with 112 still open and one voided, so a
  // filter that fails shows up as an extra or missing line. Receipt 3 names both clerks, yet must
  // stay out of either clerk's report.
  Fixture() {
    addCustomer("smith hardware");  // account 2
    setClerk(1, "ANNE");
    setClerk(2, "BOB");
    ReceiptSpec a;
    a.total = 10;
    a.subTotal = 10;
    a.lines = {itemLine("00001", "nails", "     2", "      4.00", "8", "1.5")};
    addReceipt(a);
    ReceiptSpec b;
    b.customer = 2;
    b.day = 12;
    b.time = 1405;
    b.subTotal = 200;
    b.tax = 12;
    b.total = 212;
    b.balance = 112;
    b.clerk1 = 2;
    b.lines = {itemLine("00002", "hammer", "     4", "     50.00", "200", "30")};
    addReceipt(b);
    ReceiptSpec c;
    c.soldTo = "INVOICE WAS VOIDED";
    c.day = 20;
    c.clerk1 = 2;
    c.clerk2 = 1;
    c.total = 5;
    c.subTotal = 5;
    addReceipt(c);
  }
  // Keys move to the choice, Enter opens it, and the typed text answers the prompts, with a tab
  // going to the next field. The last Enter accepts them all. Empty text leaves the fields blank,
  // so the prompts fill in their defaults.
  std::vector<std::string> report(std::initializer_list<int> choiceKeys, const std::string& typed) {
    for (int k : choiceKeys) script().key(k);
    script().key(key::kEnter);
    if (!typed.empty()) script().type(typed);
    script().key(key::kEnter);
    EXPECT_TRUE(run().inputEnded) << dump();
    return printedLines(printed());
  }
};

TEST(InvoiceListings, ByNumberAllReceiptsWithTotals) {
  Fixture run;
  // Blank fields stand for the first and the last receipt, here 1 and 3.
  const auto lines = run.report({}, "");
  EXPECT_EQ(lines[0],
            std::string(25, ' ') + "YOUR STORE NAME" + std::string(30, ' ') + "PAGE    1");
  EXPECT_TRUE(hasLine(lines, "SELECTED INVOICES"));
  EXPECT_TRUE(hasLine(lines, "INVOICES 1 THRU 3"));
  EXPECT_EQ(lineStarting(lines, "00001"),
            "00001 01-10-1991 09:30 CASH SALE        01        10.00       10.00        0.00");
  EXPECT_EQ(lineStarting(lines, "00002"),
            "00002 01-12-1991 14:05 SMITH HARDWARE   02       212.00      100.00      112.00");
  EXPECT_NE(lineStarting(lines, "00003"), "") << "a voided receipt is still listed by number";
  const std::string totals = lineStarting(lines, std::string(36, ' ') + "TOTALS");
  // The total is 10 + 212 + 5 = 227, voided receipt included; paid is 10 + 100 + 5 = 115. Position
  // 44 is column 45, where the first amount begins.
  EXPECT_EQ(totals.substr(44), "     227.00      115.00      112.00");
  EXPECT_TRUE(hasLine(lines, " 3 Invoices on this report"));
  EXPECT_TRUE(hasLine(lines, "End Report ---- 14:03:00"));
  EXPECT_EQ(lines.back(), "\f");
}

TEST(InvoiceListings, ByNumberOneReceiptCountsOneInvoice) {
  Fixture run;
  const auto lines = run.report({}, std::string("2") + "\t2");
  EXPECT_TRUE(hasLine(lines, "INVOICES 2 THRU 2"));
  EXPECT_EQ(lineStarting(lines, "00001"), "");
  EXPECT_TRUE(hasLine(lines, " 1 Invoice on this report"));
}

TEST(InvoiceListings, ByDateSelectsTheRange) {
  Fixture run;
  // Six digits make the start date; the end date takes month and day alone and borrows 1991 from
  // the start. Receipt 3, dated the 20th, shows that the last day belongs to the range.
  const auto lines = run.report({key::kTab, key::kTab}, std::string("011191") + "\t0120");
  EXPECT_TRUE(hasLine(lines, "FROM 01-11-1991 THRU 01-20-1991"));
  EXPECT_EQ(lineStarting(lines, "00001"), "");
  EXPECT_NE(lineStarting(lines, "00002"), "");
  EXPECT_NE(lineStarting(lines, "00003"), "") << "voided receipts are listed by date";
  EXPECT_TRUE(hasLine(lines, " 2 Invoices on this report"));
}

TEST(InvoiceListings, ByClerkWithAndWithoutTax) {
  for (const char* answer : {"Y", "N"}) {
    SCOPED_TRACE(answer);
    Fixture run;
    run.script().keys({key::kTab, key::kTab, key::kTab, key::kEnter});
    // The tax question takes a single key without Enter, so the clerk number follows the answer
    // directly.
    run.script().type(answer).type("2\t010191\t1231").key(key::kEnter);
    ASSERT_TRUE(run.run().inputEnded) << run.dump();
    const auto lines = printedLines(run.printed());
    EXPECT_TRUE(hasLine(lines, "SALES MADE BY 2 BOB"));
    // Cost 4 x 30 = 120, plus the tax when it is included.
    const std::string line = lineStarting(lines, "00002");
    if (std::string(answer) == "Y") {
      EXPECT_EQ(line,
                "00002  01-12-1991      132.00        80.00       212.00      100.00      112.00");
    } else {
      EXPECT_EQ(line,
                "00002  01-12-1991      120.00        80.00       200.00      100.00      112.00");
    }
    EXPECT_EQ(lineStarting(lines, "00003"), "") << "voided";
    // Clerk 2 has receipts 2 and 3, and the voided one is neither listed nor counted.
    EXPECT_TRUE(hasLine(lines, " 1 Invoice on this report"));
  }
}

TEST(InvoiceListings, ByClerkListsASecondSalesperson) {
  Fixture run;
  ReceiptSpec d;
  // Clerk 1 is second here on a receipt that is not voided, which receipt 3 cannot show.
  d.clerk1 = 2;
  d.clerk2 = 1;
  d.day = 21;
  run.addReceipt(d);
  run.script().keys({key::kTab, key::kTab, key::kTab, key::kEnter});
  run.script().type("N1\t010191\t1231").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const auto lines = printedLines(run.printed());
  EXPECT_NE(lineStarting(lines, "00004"), "");
  EXPECT_NE(lineStarting(lines, "00001"), "");
}

TEST(InvoiceListings, BalancesAndUnpaidCod) {
  Fixture run;
  // These settings must not matter to this report: it lists open balances whatever the payment
  // basis.
  run.setSetting(1001, "C.O.D. CASH ON DELIVERY");
  run.setSetting(1002, "COD TERMS");
  ReceiptSpec cents;
  cents.balance = 0.01;
  cents.basis = 2;
  run.addReceipt(cents);  // 4: not open
  ReceiptSpec owed;
  owed.balance = -0.02;
  owed.basis = 2;
  run.addReceipt(owed);  // 5: open, C.O.D. basis
  ReceiptSpec basisOne;
  basisOne.balance = 50;
  basisOne.basis = 1;
  run.addReceipt(basisOne);  // 6: basis 1 is never C.O.D.

  // Left crosses to the right column, level with the first choice, and two tabs go down to the
  // balances.
  auto lines = run.report({key::kLeft, key::kTab, key::kTab}, "");
  EXPECT_TRUE(hasLine(lines, "INVOICES WITH BALANCES"));
  EXPECT_TRUE(hasLine(lines, "AS OF 01-15-1991"));
  EXPECT_EQ(lineStarting(lines, "00002"),
            "00002 01-12-91 00002 SMITH HARDWARE       (555) 123-4567     212.00      112.00");
  EXPECT_EQ(lineStarting(lines, "00004"), "");
  EXPECT_EQ(lineStarting(lines, "00005"),
            "00005 01-10-91 00000 CASH SALE            (000) 000-0000     100.00       -0.02");
  EXPECT_NE(lineStarting(lines, "00006"), "");
  // Receipts 2, 5 and 6 are open; 1 and 3 are settled and 4 is within a cent.
  EXPECT_TRUE(hasLine(lines, " 3 Invoices on this report"));
}

TEST(InvoiceListings, UnpaidCodOnlyOnACodBasis) {
  Fixture run;
  run.setSetting(1002, "COD TERMS");
  ReceiptSpec owed;
  owed.balance = 5;
  owed.basis = 2;
  run.addReceipt(owed);  // 4
  // This choice asks nothing, so the Enter that picks it also starts the report.
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const auto lines = printedLines(run.printed());
  EXPECT_TRUE(hasLine(lines, "UNPAID C.O.D. INVOICES"));
  EXPECT_EQ(lineStarting(lines, "00002"), "") << "basis 1";
  EXPECT_NE(lineStarting(lines, "00004"), "");
  EXPECT_TRUE(hasLine(lines, " 1 Invoice on this report"));
}

}  // namespace
}  // namespace korvu::testing
