// The opening balance of set-up mode: the age date, the posting on the
// bytes of every file it writes, and the balance-forward invoice.
#include "customers/opening_balance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "customers/customer_editor_test_support.h"
#include "platform/keys.h"
#include "records/customer_history.h"
#include "records/field_codec.h"
#include "records/receipt.h"
#include "records/receivables.h"

namespace korvu::testing {
namespace {

constexpr int kEnter = key::kEnter;
constexpr int kTab = key::kTab;

// Calls checkAgeDate directly, without the screen. The cases sit on both sides of each limit: 1969
// and 1970, 02-29 in a leap year and in a common one, month 00 and 13. The last four are
// incomplete fields filled from today, 01-15-1991, or by the two-digit-year rule.
TEST(OpeningBalance, AgeDates) {
  const DateTime today{1991, 1, 15, 14, 3, 0, 0};
  struct Case {
    const char* field;
    int message;
    const char* date;
  };
  const std::vector<Case> cases = {
      {"02-30-1990", 15, ""},     {"02-29-1988", 0, "02-29-1988"}, {"02-29-1990", 15, ""},
      {"13-01-1990", 15, ""},     {"00-10-1990", 16, ""},          {"10-00-1990", 16, ""},
      {"01-01-1969", 16, ""},     {"01-01-1970", 0, "01-01-1970"}, {"01-01-2000", 0, "01-01-2000"},
      {"01-01-2080", 15, ""},     {"01-15-1991", 0, "01-15-1991"}, {"", 0, "01-15-1991"},
      {"03-04", 0, "03-04-1991"}, {"03-04-88", 0, "03-04-1988"},   {"03-04-25", 0, "03-04-2025"},
  };
  for (const Case& c : cases) {
    const AgeDateCheck got = checkAgeDate(c.field, today);
    // The field text is shown on failure, as it alone tells the cases apart.
    EXPECT_EQ(got.message, c.message) << c.field;
    EXPECT_EQ(got.date, c.date) << c.field;
  }
}

// The editor started from the set-up menu, on a store whose invoices go to
// printer 2.
struct SetUpRun : EditorRun {
  SetUpRun() {
    context.prgstack[1] = "KORVU056";
    RecordFile f(file(kConfigFile), static_cast<std::size_t>(ConfigView::Full));
    // The record is read and patched, so settings other than these fields keep the values the
    // store came with.
    std::vector<std::uint8_t> rec = f.read(1);
    const std::vector<std::pair<std::size_t, std::string>> fields = {{0, "HARBOR LIGHT RESALE"},
                                                                     {30, "118 WATER STREET"},
                                                                     {60, "SUITE 4"},
                                                                     {90, "PORT ELLIS, ME 04101"},
                                                                     {120, "(207) 555-0143"},
                                                                     {150, "OPEN SUNDAYS"},
                                                                     {180, "THANK YOU"}};
    // Each text takes 30 bytes and the offsets are 30 apart, so no field runs into the next.
    for (const auto& [offset, text] : fields) field::putText(rec, offset, 30, text);
    field::putText(rec, 225, 1, "2");
    f.write(1, rec);
  }
  // A new customer typed and saved, with `amount` and `date` in the box,
  // and `after` (the answers to the questions that follow).
  void newCustomer(const std::string& amount, const std::string& date, std::vector<int> after) {
    // The order follows the screens: name and street, then Enter to open the box; amount, Tab,
    // date and Enter to close it; then y to save. An empty `amount` or `date` types nothing and
    // leaves what the box shows at the start, 0.00 or today.
    script().key(kTab).type("ann lee").key(kTab).type("1 main st").key(kEnter);
    script().type(amount).key(kTab).type(date).key(kEnter).key('y');
    for (int k : after) script().key(k);
  }
  long count(const char* name, std::size_t length) const {
    // A file that does not exist counts as 0, so a test can ask whether anything was posted
    // without caring whether the file was created.
    if (!std::filesystem::exists(file(name))) return 0;
    RecordFile f(file(name), length, OpenMode::ReadOnly);
    return f.count();
  }
};

// Follows one balance of 1,234.50 into each file it reaches. The date is typed as 020190, without
// hyphens, so the box's own hyphens and the two-digit year are tested too; the final n declines
// the invoice.
TEST(OpeningBalance, PostsReceiptItemLineHistoryAndReceivables) {
  SetUpRun run;
  run.newCustomer("1234.5", "020190", {'n'});
  ASSERT_TRUE(run.run().inputEnded) << run.dump();

  ASSERT_EQ(run.customerCount(), 2);
  // The new customer is account 2, which also names the history file C2.DTA below.
  const CUSREC c = run.customer(2);
  EXPECT_EQ(c.firstActivity, "02-01-1990");  // earlier than today's
  EXPECT_EQ(c.lastActivity, "02-01-1990");
  EXPECT_EQ(c.lastInvoice, padded("1", 10));
  EXPECT_EQ(c.lastInvoiceAmount, padded("1234.5", 10));
  EXPECT_EQ(c.totalVolume, padded("1234.5", 10));
  EXPECT_EQ(c.totalBalance, padded("1234.5", 10));

  ASSERT_EQ(run.count(kReceiptFile, RCPTREC::kLength), 1);
  RecordFile receipts(run.file(kReceiptFile), RCPTREC::kLength, OpenMode::ReadOnly);
  const RCPTREC r = RCPTREC::decode(receipts.read(1));
  EXPECT_EQ(r.customer, 2.0F);
  EXPECT_EQ(r.soldTo, padded("SAME", 30));
  EXPECT_EQ(r.address[0], padded("", 30));
  // The receipt points at its item lines by record number, and its single line is record 1.
  EXPECT_EQ(r.firstLine, 1.0F);
  EXPECT_EQ(r.lastLine, 1.0F);
  EXPECT_EQ(r.subTotal, 1234.5);
  EXPECT_EQ(r.total, 1234.5);
  EXPECT_EQ(r.balanceDue, 1234.5);
  EXPECT_EQ(r.received, 0.0);
  // 02-01-1990 as yymmdd: the age date, not the day of the posting.
  EXPECT_EQ(r.date, 900201.0F);
  EXPECT_EQ(r.time, 1403);

  ASSERT_EQ(run.count(kItemLineFile, ITMREC::kLength), 1);
  RecordFile items(run.file(kItemLineFile), ITMREC::kLength, OpenMode::ReadOnly);
  const ITMREC line = ITMREC::decode(items.read(1));
  // The literal is split after some separators because a hex escape takes in every hex digit that
  // follows: "\xBA99" or "\xBAEA" in one piece would be read as a single longer escape.
  EXPECT_EQ(line.lineText,
            "99999\xBAXXX\xBA ACCOUNT BAL FWD\xBA"
            "99\xBA 00001\xBA"
            "EA\xBA  1,234.50");
  EXPECT_EQ(line.extendedAmount, padded("1234.5", 10));

  RecordFile hist(run.file("CUSTOMER/C2.DTA"), CHSREC::kLength, OpenMode::ReadOnly);
  // The line for opening the account comes first, then the balance.
  ASSERT_EQ(hist.count(), 2);
  EXPECT_EQ(CHSREC::decode(hist.read(1)).detail, padded("OPEN NEW ACCOUNT", 20));
  const CHSREC h = CHSREC::decode(hist.read(2));
  EXPECT_EQ(h.date, "02-01-1990");
  EXPECT_EQ(h.detail, padded("BAL FWD   REF# 1", 20));
  EXPECT_EQ(h.charges, padded("1234.5", 10));
  EXPECT_EQ(h.payments, padded("0", 10));
  // The running balance after the line: nothing before it, plus 1234.5.
  EXPECT_EQ(h.balanceValue(), 1234.5);

  RecordFile arf(run.file(kReceivablesFile), ARFREC::kLength, OpenMode::ReadOnly);
  // Record 1 is the header with the total and the count, so the first entry is record 2.
  ASSERT_EQ(arf.count(), 2);
  const ARFHEAD head = ARFHEAD::decode(arf.read(1));
  EXPECT_EQ(head.totalValue(), 1234.5);
  EXPECT_EQ(head.countValue(), 1);
  const ARFREC e = ARFREC::decode(arf.read(2));
  EXPECT_EQ(e.openAmount, padded("1234.5", 10));
  EXPECT_EQ(e.invoiceDate, "02-01-1990");
  EXPECT_EQ(e.invoiceNumber, padded("1", 10));
  EXPECT_EQ(e.customerAccount(), 2);
  EXPECT_NE(run.message().find("Account #2 assigned."), std::string::npos) << run.dump();
}

TEST(OpeningBalance, AmountZeroPostsNothingAndShowsTheReceivablesTotal) {
  SetUpRun run;
  run.newCustomer("0", "", {});
  std::string box, message;
  // Read while the program still waits for a key, because finishOpeningBalance blanks both the box
  // and the message line once it gets one.
  run.keys.at(0, [&] {
    box = run.span(9, 51, 55);
    message = run.message();
  });
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(box, "$0.00");
  EXPECT_EQ(message, "SYSXXX:Transaction complete.  Press any key to con");
  EXPECT_EQ(run.customerCount(), 2);
  EXPECT_EQ(run.count(kReceiptFile, RCPTREC::kLength), 0);
  EXPECT_EQ(run.count(kItemLineFile, ITMREC::kLength), 0);
  EXPECT_EQ(run.count("CUSTOMER/C2.DTA", CHSREC::kLength), 0);
  // The header alone: the total is read from it even when nothing is posted.
  EXPECT_EQ(run.count(kReceivablesFile, ARFREC::kLength), 1);
  // Still blank, not "0": the posting leaves the customer record alone when the amount is 0.
  EXPECT_EQ(run.customer(2).totalBalance, std::string(10, ' '));
}

// The box comes before the save, so leaving it with Esc must leave the customer file at the one
// record it had.
TEST(OpeningBalance, EscInTheBoxLeavesWithoutSaving) {
  SetUpRun run;
  run.script().key(kTab).type("ann lee").key(kEnter).key(key::kEsc);
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.passed.has_value());
  EXPECT_EQ(run.customerCount(), 1);
}

// The folder is checked before the first append, so a balance of 50 must leave no receipt or item
// line behind, and the receivables with just their header.
TEST(OpeningBalance, MissingHistoryFolderWritesNothing) {
  SetUpRun run;
  std::filesystem::remove_all(run.file("CUSTOMER"));
  run.newCustomer("50", "", {});
  run.run();
  EXPECT_EQ(run.count(kReceiptFile, RCPTREC::kLength), 0);
  EXPECT_EQ(run.count(kItemLineFile, ITMREC::kLength), 0);
  EXPECT_EQ(run.count(kReceivablesFile, ARFREC::kLength), 1);
}

TEST(OpeningBalance, InvoicePrintsToTheConfiguredPrinter) {
  SetUpRun run;
  // A negative balance shows that a credit is posted and printed too. The first y asks for the
  // print, the second confirms that it came out.
  run.newCustomer("-25", "120590", {'y', 'y'});
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const std::string printed = printerOutput(run.dir.path(), 2);
  // The golden print beside this file: CP437, CR LF line ends, a form feed
  // after the last line.
  const std::filesystem::path golden =
      std::filesystem::path(__FILE__).parent_path() / "testdata/balance_forward_invoice.prn";
  // Opened as binary so that the CR LF ends and the form feed are compared as they are.
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  const std::string expected((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  EXPECT_EQ(lineDiff(expected, printed), "");
  // The credit lowers the blank starting balance to -25.
  EXPECT_EQ(run.customer(2).totalBalance, padded("-25", 10));
}

}  // namespace
}  // namespace korvu::testing
