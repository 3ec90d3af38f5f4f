/*
 * Exercises the ledger's helper functions without printing a report: the sort key, the gross and
 * net of one item, the payee match and the collection of open items. The first tests build records
 * in memory with item(). The later ones write a header to record 1 and items from record 2 of a
 * temporary file, call collectOpenItems and read the header back, because that call both returns
 * items and rewrites the stored scan start. Today is passed in as a day key.
 */
#include "accounting-reports/payables_ledger.h"

#include <gtest/gtest.h>

#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/date_key.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

// Arguments run amount, invoice date, due date, discount date. The last two may be left out, which
// gives a zero discounted amount and payee "V 12".
APFREC item(const char* amount, const char* invoice, const char* due, const char* discount,
            const char* discounted = "0", const char* payee = "V 12") {
  APFREC r;
  r.amountDue = amount;
  r.invoiceDate = invoice;
  r.invoiceNumber = "A-100";
  r.payee = payee;
  r.dueDate = due;
  r.discountDate = discount;
  r.discountAmount = discounted;
  return r;
}

// The first two cases lie one day apart: a discount date equal to today still gives the key, while
// 03-09 against today's 03-10 falls back to the due date 04-01.
TEST(PayablesLedger, ItemsSortByDiscountThenDueThenInvoiceDate) {
  const std::int16_t today = DATESERIAL("03-10-1992");
  struct Case {
    const char* name;
    APFREC item;
    const char* keyDate;
  };
  const Case cases[] = {
      {"discount today", item("10", "03-01-1992", "04-01-1992", "03-10-1992"), "03-10-1992"},
      {"discount passed", item("10", "03-01-1992", "04-01-1992", "03-09-1992"), "04-01-1992"},
      {"no discount", item("10", "03-01-1992", "04-01-1992", ""), "04-01-1992"},
      {"no discount or due date", item("10", "02-15-1992", "", ""), "02-15-1992"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(openItemKey(c.item, today), DATESERIAL(c.keyDate)) << c.name;
  }
}

// The discount date is shown, and the discounted amount is the net, up to
// and including the discount date; from the day after, "00-00-0000" and
// net equal to gross.
TEST(PayablesLedger, DiscountHoldsThroughItsDate) {
  const APFREC r = item("100", "03-01-1992", "04-01-1992", "03-10-1992", "98");
  const std::int16_t today = DATESERIAL("03-10-1992");
  const LedgerAmounts on = ledgerAmounts(r, 7, today);
  EXPECT_EQ(on.net, 98);
  EXPECT_EQ(ledgerItemLine(7, r, today, on),
            "          00007       A-100  03-10-1992  04-01-1992   $    100.00   $     98.00");
  const std::int16_t tomorrow = DATESERIAL("03-11-1992");
  const LedgerAmounts after = ledgerAmounts(r, 7, tomorrow);
  EXPECT_EQ(after.net, 100);
  EXPECT_EQ(ledgerItemLine(7, r, tomorrow, after),
            "          00007       A-100  00-00-0000  04-01-1992   $    100.00   $    100.00");
  // Part paid inside the discount period: 60 left of 100, whose discounted
  // amount was 98. What is payable today is never more than what is due.
  const APFREC partPaid = item("60", "03-01-1992", "04-01-1992", "03-10-1992", "98");
  EXPECT_EQ(ledgerAmounts(partPaid, 7, today).net, 60);
  // No discount date at all: no discount, even on a day whose key is
  // below 0.
  const APFREC none = item("100", "01-01-1991", "02-01-1991", "", "0");
  // Were a blank date taken as key 0, a day with a negative key would seem to come before it and
  // the discount would appear to hold.
  EXPECT_FALSE(discountHolds(none, DATESERIAL("01-15-1991")));
}

TEST(PayablesLedger, PayeeNumberInCharactersTwoToFive) {
  // The number may be filled with blanks or zeros, so "V 12" and "V0012" both match 12. Letter and
  // number must both agree.
  EXPECT_TRUE(payeeMatches(item("1", "", "", "", "0", "V 12"), 'V', 12));
  EXPECT_TRUE(payeeMatches(item("1", "", "", "", "0", "V0012"), 'V', 12));
  EXPECT_TRUE(payeeMatches(item("1", "", "", "", "0", "P1234"), 'P', 1234));
  EXPECT_FALSE(payeeMatches(item("1", "", "", "", "0", "P 12"), 'V', 12));
  EXPECT_FALSE(payeeMatches(item("1", "", "", "", "0", "V 13"), 'V', 12));
  // A payee with no digits must not be read as number 0.
  EXPECT_FALSE(payeeMatches(item("1", "", "", "", "0", "V"), 'V', 0));
}

// A payables file in a temporary directory: the header and items 2 on.
struct PayablesFile {
  // Members are built in the order declared, so dir must stay ahead of the two files whose paths
  // come from it.
  testing::TempDir dir;
  RecordFile file{dir / "KORVUAPF.DTA", APFREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};

  void header(const std::string& count, const std::string& scanStart) {
    APFHEAD h;
    h.total = "123.45";
    h.count = count;
    h.scanStart = scanStart;
    file.write(1, h.encode());
  }
  // Items 2 on: "0" for a paid one.
  void items(std::initializer_list<const char*> amounts) {
    // Record 1 belongs to the header, so the first amount lands in record 2.
    long n = 2;
    for (const char* a : amounts) file.write(n++, item(a, "01-10-1991", "", "").encode());
  }
  APFHEAD head() { return APFHEAD::decode(file.read(1)); }
  std::vector<long> collect() {
    std::vector<long> records;
    for (const OpenItem& o :
         collectOpenItems(file, messages, true, head(), file.count(), DATESERIAL("01-15-1991")))
      records.push_back(o.record);
    return records;
  }
};

TEST(PayablesLedger, ScanStartMovesToTheFirstOpenItem) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> amounts;  // records 2 on
    const char* count;                           // the header's open count
    const char* start;                           // the header's scan start
    std::vector<long> open;
    long written;
  };
  // In the third case the scan from record 4 finds items 4 and 5, two of the three the header
  // counts, so the search goes on before the start and finds record 2. In the last case the count
  // of 5 is never reached, and the search still ends with record 3 alone.
  const Case cases[] = {
      {"start on the first open item", {"0", "5", "6"}, "2", "3", {3, 4}, 3},
      {"start before the paid items", {"0", "0", "6"}, "1", "2", {4}, 4},
      {"start past open items moves back", {"5", "0", "6", "7"}, "3", "4", {4, 5, 2}, 2},
      {"blank start counts as 2", {"5"}, "1", "", {2}, 2},
      {"no open item writes 0", {"0", "0"}, "0", "3", {}, 0},
      {"an open count too high finds none before", {"0", "7"}, "5", "3", {3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayablesFile f;
    f.header(c.count, c.start);
    f.items(c.amounts);
    std::vector<long> open = f.collect();
    // Both lists are sorted because this test asks which items are found; their order has its own
    // test.
    std::sort(open.begin(), open.end());
    std::vector<long> want = c.open;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(open, want);
    EXPECT_EQ(static_cast<long>(basic::val(f.head().scanStart)), c.written);
    // Only the scan start changed.
    EXPECT_EQ(f.head().total.substr(0, 6), "123.45");
    EXPECT_EQ(f.head().count.substr(0, std::string(c.count).size()), c.count);
  }
}

TEST(PayablesLedger, ScanStartRewriteKeepsWhatAnotherStationWrote) {
  PayablesFile f;
  f.header("1", "2");
  f.items({"5"});
  // This copy is stale by the time it is passed on. If it were written back whole, the total of
  // 200 and the count of 2 would be lost.
  const APFHEAD seen = f.head();
  // Another station posts an item after the header was read.
  APFHEAD moved = seen;
  moved.total = "200";
  moved.count = "2";
  f.file.write(1, moved.encode());
  f.file.write(3, item("75", "01-12-1991", "", "").encode());
  // The file count of 3 takes in the newly posted record although the old header counts one open
  // item.
  const auto open = collectOpenItems(f.file, f.messages, true, seen, 3, DATESERIAL("01-15-1991"));
  EXPECT_EQ(open.size(), 2u);
  const APFHEAD after = f.head();
  EXPECT_EQ(after.total.substr(0, 3), "200");
  EXPECT_EQ(after.count.substr(0, 1), "2");
  EXPECT_EQ(static_cast<long>(basic::val(after.scanStart)), 2);
}

TEST(PayablesLedger, OpenItemsInKeyOrderEqualKeysInRecordOrder) {
  PayablesFile f;
  f.header("3", "2");
  f.file.write(2, item("1", "01-12-1991", "", "").encode());
  f.file.write(3, item("1", "01-11-1991", "", "").encode());
  f.file.write(4, item("1", "01-12-1991", "", "").encode());
  // With no due or discount date the invoice date decides: record 3 is a day earlier, and records
  // 2 and 4 tie and keep their file order.
  EXPECT_EQ(f.collect(), (std::vector<long>{3, 2, 4}));
}

}  // namespace
}  // namespace korvu
