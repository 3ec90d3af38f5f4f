// The payables ledger and merchandise purchased of the Accounting Reports
// program run from its menu, each against a small fixture.
#include <gtest/gtest.h>

#include <filesystem>

#include "accounting-reports/accounting_run_test_support.h"
#include "frame/message_texts.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu::testing {
namespace {

// Fills text with blanks to a fixed width, as stored fields and printed name columns hold it. Text
// longer than the width is cut.
std::string padded(const std::string& t, std::size_t width = 30) {
  std::string s = t;
  s.resize(width, ' ');
  return s;
}

// Unlike a record with a zero discounted amount, the defaults here leave both discount fields
// blank. The account is the same for every item.
APFREC item(const char* payee, const char* amount, const char* invoice, const char* invoiceDate,
            const char* due, const char* discount = "", const char* discounted = "") {
  APFREC r;
  r.amountDue = amount;
  r.invoiceNumber = invoice;
  r.invoiceDate = invoiceDate;
  r.payee = payee;
  r.ledgerAccount = " 2100";
  r.dueDate = due;
  r.discountDate = discount;
  r.discountAmount = discounted;
  return r;
}

// Today is 06-30-1991. The header's scan start (4) lies past the open
// item of record 2; record 3 is paid. Vendor 1 is an account like any
// other (the vendor editor gives a store's first vendor number 1): its
// item is listed.
void ledgerFixture(AccountingRun& run) {
  // The vendor names are out of alphabetical order by number, so the sort choices can be told
  // apart. The mixed-case name must print in capitals, and BOB ROE has no item and so must not
  // print at all.
  run.addPayee(kVendorFile, 1, "HOUSE VENDOR");
  run.addPayee(kVendorFile, 2, "ZETA SUPPLY");
  run.addPayee(kVendorFile, 3, "Acme Widgets");
  run.addPayee(kConsignorFile, 1, "JANE DOE");
  run.addPayee(kConsignorFile, 2, "BOB ROE");
  // Five items are open: 2, 4, 5, 6 and 7. A scan from record 4 meets four of them, so the fifth
  // has to be looked for before the start.
  run.payablesHeader("5", "4");
  // The discount date is today: shown, and the discounted net.
  run.payablesItem(2, item("V 2", "100", "Z-1", "06-01-1991", "07-01-1991", "06-30-1991", "98"));
  run.payablesItem(3, item("V 3", "0", "PAID", "05-01-1991", "06-01-1991"));
  // The discount date has passed.
  run.payablesItem(4, item("V 3", "50", "A-7", "05-15-1991", "06-15-1991", "06-01-1991", "45"));
  // No due or discount date: ordered by its invoice date.
  run.payablesItem(5, item("P 1", "30", "C1", "06-20-1991", ""));
  run.payablesItem(6, item("V 1", "5", "H-1", "06-01-1991", "06-25-1991"));
  // The zero-filled payee belongs to the same vendor as "V 2" in record 2. Its due date 06-20
  // comes before that item's discount date 06-30, so record 7 prints first.
  run.payablesItem(7, item("V0002", "12.34", "Z-2", "06-10-1991", "06-20-1991"));
}

const std::string kColumns =
    "          Ctl #  Invoice No  Disc. Date  Due Date    Gross Amount  (Net) Amount";
const std::string kRules =
    "                                                       ==========    ==========";

TEST(PayablesLedger, GoldenPageByFirstWord) {
  AccountingRun run;
  ledgerFixture(run);
  // Down and Enter pick the ledger from the menu, and '1' answers the sort question. The run is
  // expected to end when these keys are used up.
  run.keys().keys({key::kDown, key::kEnter, '1'});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  // Vendors come by first word, then the consignor. The gross total is 50 + 5 + 112.34 + 30 =
  // 197.34. The net is 2 lower, from the discount on Z-1 alone; A-7 lost its discounted amount of
  // 45 when its date passed.
  const std::vector<std::string> golden = {
      FNCENTER("YOUR STORE NAME", 79),
      FNCENTER("Accounts Payable Ledger", 79),
      " ",
      "AS OF 06/30/91                                                        PAGE    1",
      "V/P # Vendor/Payee",
      kColumns,
      std::string(79, '-'),
      " ",
      // The first name line of the page stands without a blank line.
      "V0003 " + padded("ACME WIDGETS"),
      "          00004         A-7  00-00-0000  06-15-1991   $     50.00   $     50.00",
      kRules,
      "                                               TOTAL  $     50.00   $     50.00",
      "",
      "V0001 " + padded("HOUSE VENDOR"),
      " ",
      "          00006         H-1  00-00-0000  06-25-1991   $      5.00   $      5.00",
      kRules,
      "                                               TOTAL  $      5.00   $      5.00",
      "",
      "V0002 " + padded("ZETA SUPPLY"),
      " ",
      "          00007         Z-2  00-00-0000  06-20-1991   $     12.34   $     12.34",
      "          00002         Z-1  06-30-1991  07-01-1991   $    100.00   $     98.00",
      kRules,
      "                                               TOTAL  $    112.34   $    110.34",
      "",
      "P0001 " + padded("JANE DOE"),
      " ",
      "          00005          C1  00-00-0000               $     30.00   $     30.00",
      kRules,
      "                                               TOTAL  $     30.00   $     30.00",
      "",
      " ",
      kRules,
      "                                         GRAND TOTAL  $    197.34   $    195.34",
      " ",
      "\nEnd Report -------",
      " 10:00:00",
  };
  expectPage(golden, run.page(1));
  // Moved back to the first open item, the rest of the header kept.
  const APFHEAD head = run.payablesHead();
  // The scan start is written with a blank before the number, unlike the "4" of the fixture, so
  // the comparison includes it.
  EXPECT_EQ(head.scanStart, padded(" 2", 10));
  EXPECT_EQ(head.count, padded("5", 10));
  EXPECT_EQ(run.span(13, 10, 24), "Accounts / Pay.");
}

TEST(PayablesLedger, SortChoicesOrderThePayees) {
  struct Case {
    int key;
    const char* first;
    const char* second;
    const char* third;
  };
  // Without sorting the vendors keep their number order, and Enter alone means the same as '0'.
  const Case cases[] = {
      {'0', "V0001 HOUS", "V0002 ZETA", "V0003 ACME"},
      {key::kEnter, "V0001 HOUS", "V0002 ZETA", "V0003 ACME"},
      {'1', "V0003 ACME", "V0001 HOUS", "V0002 ZETA"},
      // "SUPPLY ZETA", "VENDOR HOUSE", "WIDGETS ACME".
      {'2', "V0002 ZETA", "V0001 HOUS", "V0003 ACME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    AccountingRun run;
    ledgerFixture(run);
    // Vendor 3 now has two open items, and its name must still print once.
    run.payablesItem(8, item("V 3", "1", "A-8", "06-01-1991", "06-01-1991"));
    // With the name in capitals, this test does not depend on how case is treated in sorting.
    run.addPayee(kVendorFile, 3, "ACME WIDGETS");
    run.keys().keys({key::kDown, key::kEnter, c.key});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    std::vector<std::string> names;
    // Item lines begin with blanks, so the prefix picks out the vendor name lines and leaves out
    // the consignor's. Ten characters hold the number, a blank and the first four letters.
    for (const std::string& l : run.page(1))
      if (l.starts_with("V0")) names.push_back(l.substr(0, 10));
    EXPECT_EQ(names, (std::vector<std::string>{c.first, c.second, c.third}));
  }
}

TEST(PayablesLedger, SortQuestionRefusesOtherKeysAndEscOpensNothing) {
  // With output going to a spool file, the presence of SPOOL1.SPL tells whether the report was
  // ever opened.
  AccountingRun run("SPOOL");
  ledgerFixture(run);
  run.keys().keys({key::kDown, key::kEnter, 'x'});
  ASSERT_TRUE(run.run().inputEnded);
  // The refused key leaves the question standing, with its answer cell still empty.
  EXPECT_EQ(run.span(23, 6, 72),
            "Specify Sort Routine: [0] None  [1] First Word  [2] Second Word  [_");
  EXPECT_EQ(run.span(25, 2, 33), std::string(messageText(3)));
  EXPECT_FALSE(std::filesystem::exists(run.data("SPOOL1.SPL")));

  AccountingRun esc("SPOOL");
  ledgerFixture(esc);
  esc.keys().keys({key::kDown, key::kEnter, key::kEsc});
  ASSERT_TRUE(esc.run().inputEnded);
  EXPECT_FALSE(std::filesystem::exists(esc.data("SPOOL1.SPL")));
  // Nothing was scanned: the scan start stands.
  EXPECT_EQ(esc.payablesHead().scanStart, padded("4", 10));
}

TEST(PayablesLedger, NoOpenItemWritesZeroAndPrintsOnlyTheTotals) {
  AccountingRun run;
  run.addPayee(kVendorFile, 2, "ZETA SUPPLY");
  run.payablesHeader("0", "2");
  run.payablesItem(2, item("V 2", "0", "Z-1", "06-01-1991", "07-01-1991"));
  run.keys().keys({key::kDown, key::kEnter, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  const auto page = run.page(1);
  // Eight heading lines, a blank, the rule, the grand total, another blank and the two closing
  // lines make 14. The vendor has no open item and gets no name line.
  ASSERT_EQ(page.size(), 14u);
  EXPECT_EQ(page[9], kRules);
  EXPECT_EQ(page[10],
            "                                         GRAND TOTAL  $      0.00   $      0.00");
  EXPECT_EQ(run.payablesHead().scanStart, padded(" 0", 10));
}

TEST(PayablesLedger, PageBreakRepeatsTheLedgerHeading) {
  AccountingRun run;
  run.addPayee(kVendorFile, 2, "ZETA SUPPLY");
  // The count of 60 matches records 2 to 61, so the whole list is collected from the stored start.
  run.payablesHeader("60", "2");
  for (long n = 2; n <= 61; ++n) {
    run.payablesItem(n, item("V 2", "1", "Z", "06-01-1991", "07-01-1991"));
  }
  run.keys().keys({key::kDown, key::kEnter, '0'});
  ASSERT_TRUE(run.run().inputEnded);
  const auto one = run.page(1);
  // Eight heading lines, then lines until the count reaches 58.
  ASSERT_EQ(one.size(), 8u + 49u);
  const auto two = run.page(2);
  ASSERT_GT(two.size(), 9u);
  // The indents of later pages are written out as blanks here; the first page's golden text
  // centres the same titles with FNCENTER.
  EXPECT_EQ(two[0], std::string(25, ' ') + "YOUR STORE NAME");
  EXPECT_EQ(two[1], std::string(29, ' ') + "Accounts Payable Ledger");
  EXPECT_EQ(two[3],
            "AS OF 06/30/91                                                        PAGE    2");
  // On later pages the column titles stand one line lower than on page one, at index 5 instead of
  // 4.
  EXPECT_EQ(two[5], "V/P # Vendor/Payee");
  EXPECT_EQ(two[6], kColumns);
  // Page one takes the name line and items 2 to 49, which make its 49 lines. Page two goes on with
  // item 50 directly, without repeating the vendor's name.
  EXPECT_TRUE(two[9].starts_with("          00050")) << two[9];
}

TEST(MerchandisePurchased, GoldenPage) {
  AccountingRun run;
  // The two amounts of 999 lie one day outside either end of the period, so a slip at a boundary
  // would show in the total. The purchase on 06-30, the last day, counts: 150.50 + 49.50 = 200.00.
  run.addMerchandise("06-05-1991", "00012", "ACME WIDGETS", "150.5");
  run.addMerchandise("05-31-1991", "00012", "ACME WIDGETS", "999");
  run.addMerchandise("06-30-1991", "00007", "ZETA SUPPLY", "49.5");
  run.addMerchandise("07-01-1991", "00007", "ZETA SUPPLY", "999");
  run.keys().keys({key::kRight, key::kDown, key::kDown, key::kDown, key::kEnter});
  // The six digits fill the starting date alone. The ending date keeps today's 06-30-91, as the
  // heading shows.
  run.keys().type("060191").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> golden = {
      FNCENTER("YOUR STORE NAME", 79),
      FNCENTER("Merchandise Purchased", 79),
      " ",
      "AS OF 06/30/91",
      "",
      "FROM 06-01-91 THRU 06-30-91                                           PAGE    1",
      " ",
      "   DATE           VEN #        VENDOR NAME                               AMOUNT",
      std::string(79, '-'),
      " ",
      "06-05-1991        00012        " + padded("ACME WIDGETS") + "       $    150.50",
      "06-30-1991        00007        " + padded("ZETA SUPPLY") + "       $     49.50",
      std::string(69, ' ') + "==========",
      std::string(61, ' ') + "TOTAL  $    200.00",
      "\nEnd Report -------",
      " 10:00:00",
  };
  expectPage(golden, run.page(1));
  EXPECT_EQ(run.span(17, 34, 48), "Merch. Purchase");
}

}  // namespace
}  // namespace korvu::testing
