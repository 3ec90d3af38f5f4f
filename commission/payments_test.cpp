// Commissions by payments received: invoices and payments of the journal
// per employee, the commission of a payment from its invoice's group, and
// the scan of the journal through the month index.
#include "commission/payments.h"

#include <gtest/gtest.h>

#include "commission/commission_test_support.h"
#include "platform/basic_numbers.h"

namespace korvu::testing {
namespace {

// The reference for lines that belong to no employee.
const Reference kBlank = Reference::blank();

// Employee 1 (sales-person number 7) sold invoice 1 of 200.00 on 01-15,
// with 20.00 commission and 50.00 paid at the sale; 150.00 came in on
// 02-10. Invoice 2 was voided; invoice 3 is employee 2's (sales-person
// number 1).
void invoicesAndPayments(CommissionRun& run) {
  // Employee 2 has sales-person number 1, the record number of employee 1, so a report matching by
  // the wrong number would put lines under the wrong name.
  run.addEmployee(1, "ANN ADAMS", " 7", "10", "20");
  run.addEmployee(2, "BOB BROWN", " 1", "10", "20");
  run.addReceipt({1, 91, 1, 15, 1, 100, 0, 0, 200, 200, 0, {}});
  run.addReceipt({2, 91, 1, 16, 1, 100, 0, 0, 80, 80, 80, {}});
  run.addReceipt({3, 91, 1, 20, 2, 100, 0, 0, 100, 100, 60, {}});
  const std::string jan = "01-15-1991", feb = "02-10-1991";
  // The groups take records 1 to 8, 9 to 12, 13 to 19 and 20 to 23. The first has two lines on
  // 6020, 7.00 for employee 2 and 20.00 for employee 1, so the walk has to choose by the reference
  // and not take the first line it meets.
  run.addJournal({
      headerLine(jan, marker::kInvoiceRegister, "1"),
      accountLine(jan, 1000, kBlank, 50),
      accountLine(jan, 1200, kBlank, 150),
      accountLine(jan, 4000, kBlank, -200),
      accountLine(jan, 6020, Reference::numbered('E', 2), 7),
      accountLine(jan, 6020, Reference::numbered('E', 1), 20),
      accountLine(jan, 2100, kBlank, -27),
      trailerLine(jan),
      headerLine("01-16-1991", marker::kInvoiceRegister, "VOID 2"),
      accountLine("01-16-1991", 1000, kBlank, 80),
      accountLine("01-16-1991", 4000, kBlank, -80),
      trailerLine("01-16-1991"),
      headerLine("01-20-1991", marker::kInvoiceRegister, "3"),
      accountLine("01-20-1991", 1000, kBlank, 40),
      accountLine("01-20-1991", 1200, kBlank, 60),
      accountLine("01-20-1991", 4000, kBlank, -100),
      accountLine("01-20-1991", 6020, Reference::numbered('E', 2), 10),
      accountLine("01-20-1991", 2100, kBlank, -10),
      trailerLine("01-20-1991"),
      headerLine(feb, marker::kReceivables, "1"),
      accountLine(feb, 1000, kBlank, 150),
      accountLine(feb, 1200, kBlank, -150),
      trailerLine(feb),
  });
}

// The payments report of 01-01 to `end` of 1991 on LPT1, the box as it
// comes.
void runPaid(CommissionRun& run, const std::string& end = "0228") {
  // Two Tabs lead from the first menu choice to the third, the paid report; the start date and
  // then the end date are typed after it.
  run.script().keys({key::kTab, key::kTab, key::kEnter}).type("010191").key(key::kTab).type(end);
  run.script().keys({key::kEnter, key::kEnter});
  run.run();
}

std::string amount(double v) {
  return basic::printUsing("##,###.##", v);
}
// Spells out the columns with their gaps instead of using the report's own mask, so a shifted
// column in that mask fails the comparison.
std::string detail(long n, const char* invoiceDate, double total, double comm, double paid,
                   const char* paidDate, double balance, double earned) {
  return basic::printUsing("#####", static_cast<double>(n)) + " " + invoiceDate + "  " +
         amount(total) + "  " + amount(comm) + "  " + amount(paid) + "  " + paidDate + "  " +
         amount(balance) + "  " + amount(earned);
}

// Gives the nine heading lines for a fixed clock and a fixed date range. The name is filled up to
// 30 characters, because the mask prints the whole field even for a short name.
std::vector<std::string> pageHead(int page, int employee, const std::string& name) {
  const std::string rule(79, static_cast<char>(196));
  return {
      std::string(24, ' ') + "YOUR STORE NAME" + std::string(30, ' ') +
          "Page:" + basic::printUsing(" ###", page),
      "                       COMMISSIONS BY PAYMENTS RECEIVED",
      std::string(20, ' ') + "Employee Number:" + basic::printUsing(" ##", employee) +
          "  Name: " + name + std::string(30 - name.size(), ' '),
      std::string(24, ' ') + "FROM 01-01-1991 THRU 02-28-1991",
      std::string(27, ' ') + "AS OF 01-15-1991 AT 14:03",
      "",
      "Inv # Invoice     Total      Total     Payment   Payment    Invoice    Comm. on",
      "       Date       Amount     Comm.      Amount    Date      Balance    Payment ",
      rule,
  };
}

// The count comes as text with its leading blanks, and the label is filled to 17 characters, the
// length of "Payments/Invoices", so the amounts stay in place for the singular label too.
std::vector<std::string> totals(const std::string& count, const char* label, double comm,
                                double paid, double earned) {
  return {
      std::string(79, static_cast<char>(196)),
      count + " " + label + std::string(17 - std::string(label).size(), ' ') + "    " +
          basic::printUsing("###,###.##", comm) + " " + basic::printUsing("###,###.##", paid) +
          std::string(22, ' ') + basic::printUsing("###,###.##", earned),
      std::string(79, static_cast<char>(205)),
  };
}

// Compares the whole printout, form feeds included, so a missing, extra or misplaced line fails
// it. The voided invoice 2 must not show up anywhere.
TEST(CommissionsByPayments, GoldenPages) {
  CommissionRun run;
  invoicesAndPayments(run);
  runPaid(run);
  std::vector<std::string> expected = pageHead(1, 1, "ANN ADAMS");
  // The earned amounts are 20 / 200 x 50 = 5 and 20 / 200 x 150 = 15. Both lines show the
  // commission of 20.
  for (const std::string& l : {detail(1, "01-15-91", 200, 20, 50, "01-15-91", 0, 5),
                               detail(1, "01-15-91", 200, 20, 150, "02-10-91", 0, 15)}) {
    expected.push_back(l);
  }
  // Commission stays at 20 for two lines, since only the invoice adds it; the money is 50 + 150 =
  // 200.
  for (const std::string& l : totals("   2", "Payments/Invoices", 20, 200, 20))
    expected.push_back(l);
  expected.push_back("\f");
  // The page number runs on from one employee to the next.
  for (const std::string& l : pageHead(2, 2, "BOB BROWN")) expected.push_back(l);
  // 10 / 100 x 40 = 4 is earned by the part paid at the sale.
  expected.push_back(detail(3, "01-20-91", 100, 10, 40, "01-20-91", 60, 4));
  for (const std::string& l : totals("   1", "Payment/Invoice", 10, 40, 4)) expected.push_back(l);
  expected.push_back("\f");
  expected.push_back("                             G R A N D   T O T A L S");
  // The sums of both employees: 20 + 10 commission, 200 + 40 received and 20 + 4 earned, on three
  // lines.
  for (const std::string& l : totals("   3", "Payments/Invoices", 30, 240, 24))
    expected.push_back(l);
  for (const char* l : {"End Report ----", " 14:03:00", "\f"}) expected.push_back(l);
  EXPECT_EQ(run.printed(), expected) << run.dump();
}

TEST(CommissionsByPayments, MonthsWithoutLines) {
  {
    // Lines in March only: nothing in January or February; the report
    // says so and prints nothing.
    CommissionRun run;
    invoicesAndPayments(run);
    // Empties only the journal, so employees and receipts stay and the missing lines alone decide
    // the outcome.
    RecordFile(run.data(kJournalFile), GLAREC::kLength).truncate(0);
    run.addJournal({headerLine("03-01-1991", marker::kInvoiceRegister, "1"),
                    accountLine("03-01-1991", 1000, kBlank, 1),
                    accountLine("03-01-1991", 4000, kBlank, -1), trailerLine("03-01-1991")});
    runPaid(run);
    EXPECT_NE(run.row(25).find(kNoJournalLinesText), std::string::npos) << run.dump();
    EXPECT_EQ(run.printed(), std::vector<std::string>{});
    EXPECT_EQ(run.span(12, 29, 52), "Commission Report Review") << "the menu is painted again";
  }
  {
    // Lines in January only, the range running into March: the invoices
    // of January are still reported.
    CommissionRun run;
    invoicesAndPayments(run);
    // The line looked for is the February payment at record 20, behind January's last record, 19.
    // March has no lines, so the scan must run on to the journal's end to reach it.
    runPaid(run, "0331");
    EXPECT_NE(lineWith(run.printed(), detail(1, "01-15-91", 200, 20, 150, "02-10-91", 0, 15)), "");
  }
}

// No key is scripted for the prompt, so the screen is caught at the end of the first employee's
// page, before the second one's heading is painted.
TEST(CommissionsByPayments, OnTheScreenEachEmployeeWaitsForAKey) {
  CommissionRun run;
  run.context.outdev = "SCRN:";
  invoicesAndPayments(run);
  runPaid(run);
  const std::string screen = run.dump();
  EXPECT_NE(screen.find("Employee Number:  1  Name: ANN ADAMS"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Press any key to continue....."), std::string::npos) << screen;
  EXPECT_EQ(screen.find("BOB BROWN"), std::string::npos) << screen;
}

// The receipt is dated December 1990, a month without journal lines, so the index answers an empty
// range. The payment of 100.00 is still listed, with 0 for both commission and earnings.
TEST(CommissionsByPayments, PaymentWithoutItsInvoiceEarnsNothing) {
  CommissionRun run;
  run.addEmployee(1, "ANN ADAMS", " 7", "10", "20");
  run.addReceipt({1, 90, 12, 20, 1, 100, 0, 0, 200, 200, 0, {}});
  run.addJournal({headerLine("01-10-1991", marker::kReceivables, "1"),
                  accountLine("01-10-1991", 1000, kBlank, 100),
                  accountLine("01-10-1991", 1200, kBlank, -100), trailerLine("01-10-1991")});
  runPaid(run);
  EXPECT_NE(lineWith(run.printed(), detail(1, "12-20-90", 200, 0, 100, "01-10-91", 0, 0)), "")
      << run.dump();
}

}  // namespace
}  // namespace korvu::testing
