/*
 * Posts small check transactions into a temporary journal, runs PAYHIST() on them and checks the
 * entries and heads it leaves. check() appends a transaction and returns its header record, which
 * the tests hand to PAYHIST(). The history member and the history PAYHIST() opens are the same
 * file on disk, so entry() and count() show the result.
 */
#include "disbursements/payment_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/journal.h"
#include "records/payables.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

class PaymentHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The installation keeps a history: its first record is in place.
    history.write(1, VPHREC{}.encode());
    APFREC item;
    item.amountDue = "0";
    // Item 5 belongs to consignor 7; the 2120 line of a later test refers to it.
    item.payee = "P0007";
    payables.write(5, item.encode());
  }
  PostingFiles files() {
    return {journal, messages, recap, true,
            [this](const std::string& n, std::size_t l) { return RecordFile(dir / n, l); }};
  }
  // A check transaction: its checking line with `payee`, then one line per
  // (account, control number, amount).
  long check(const std::string& number, Reference payee,
             const std::vector<std::tuple<long, long, double>>& paid) {
    // The checking line takes the negative sum, so the lines of the transaction balance.
    double total = 0;
    for (const auto& [a, c, amount] : paid) total += amount;
    std::vector<GLAREC> lines{headerLine("06-15-2026", marker::kDisbursements, number),
                              accountLine("06-15-2026", 1100, payee, -total)};
    for (const auto& [account, control, amount] : paid) {
      lines.push_back(accountLine("06-15-2026", account,
                                  Reference::linked('Z', static_cast<float>(control)), amount));
    }
    lines.push_back(trailerLine("06-15-2026"));
    return appendTransaction(journal, messages, true, lines);
  }
  PHHEAD head(const char* file, long n) {
    // Opened for each call, so the head is read from the file as PAYHIST() left it.
    RecordFile heads(dir / file, PHHEAD::kLength);
    return PHHEAD::decode(heads.read(n));
  }
  VPHREC entry(long n) { return VPHREC::decode(history.read(n)); }

  // Declared first because members are initialised in this order and the files below are opened
  // inside it.
  testing::TempDir dir;
  RecordFile journal{dir / kJournalFile, GLAREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};
  RecordFile recap{dir / "KORVUROA.DTA", 20};
  RecordFile payables{dir / kPayablesFile, APFREC::kLength};
  RecordFile history{dir / kPaymentHistoryFile, VPHREC::kLength};
};

TEST_F(PaymentHistory, ThreeItemsOfAVendorChainBackwards) {
  // The 6000 line lies outside 2100 to 2129 and is passed over, so four lines make three entries.
  const long h = check("   1234", Reference::numbered('V', 12),
                       {{2100, 2, 10}, {2100, 3, 20}, {6000, 0, 5}, {2110, 4, 30}});
  auto f = files();
  EXPECT_EQ(PAYHIST(f, payables, h), 3);
  // The record from SetUp() plus the three entries, which therefore take 2 to 4.
  ASSERT_EQ(history.count(), 4);
  const PHHEAD v = head(kVendorHeadFile, 12);
  EXPECT_EQ(v.first, 2);
  EXPECT_EQ(v.last, 4);
  EXPECT_EQ(entry(4).previous, 3);
  EXPECT_EQ(entry(3).previous, 2);
  EXPECT_EQ(entry(2).previous, 0);
  const VPHREC e = entry(3);
  EXPECT_EQ(e.header, static_cast<float>(h));
  EXPECT_EQ(e.account, 2100);
  EXPECT_EQ(e.date, "06-15-2026");
  EXPECT_EQ(e.paid, 20);
  EXPECT_EQ(e.invoiced, 0);
  EXPECT_EQ(e.letter, "V");
  EXPECT_EQ(e.source, "4");
  // The stored item is the linked reference without its letter byte.
  const Reference z = Reference::linked('Z', 3);
  EXPECT_TRUE(std::equal(e.item.begin(), e.item.end(), z.bytes.begin() + 1));
  // A second check of the vendor links behind the third entry.
  const long h2 = check("   1235", Reference::numbered('V', 12), {{2100, 6, 1}});
  // The head's last entry was 4, so the new entry 5 points back to it, while first stays 2.
  EXPECT_EQ(PAYHIST(f, payables, h2), 1);
  EXPECT_EQ(entry(5).previous, 4);
  EXPECT_EQ(head(kVendorHeadFile, 12).first, 2);
  EXPECT_EQ(head(kVendorHeadFile, 12).last, 5);
}

// Consignor lines take their payee from the item; without a check number
// the vendor payables lines are left out.
TEST_F(PaymentHistory, ConsignorLinesAndABlankCheckNumber) {
  // The blank number counts as 0, which drops the 2100 line. The 2120 line stays, and its payee is
  // P0007 from item 5, not the check's vendor.
  const long h = check("       ", Reference::numbered('V', 12), {{2100, 2, 10}, {2120, 5, 7}});
  auto f = files();
  EXPECT_EQ(PAYHIST(f, payables, h), 1);
  const VPHREC e = entry(2);
  EXPECT_EQ(e.letter, "P");
  EXPECT_EQ(e.account, 2120);
  EXPECT_EQ(e.previous, 0);
  EXPECT_EQ(head(kConsignorHeadFile, 7).first, 2);
  EXPECT_EQ(head(kConsignorHeadFile, 7).last, 2);
}

TEST_F(PaymentHistory, NothingIsRecorded) {
  auto f = files();
  // Distribution lines only, and a void check.
  EXPECT_EQ(PAYHIST(f, payables, check("      1", Reference::numbered('V', 12), {{6000, 0, 5}})),
            0);
  // Without paid lines the trailer is the third line, and the loop stops at once.
  EXPECT_EQ(PAYHIST(f, payables, check("      2", Reference::text('0', "2"), {})), 0);
  EXPECT_EQ(history.count(), 1);
  // An empty history file stays empty.
  history.truncate(0);
  // This 2100 line would be recorded if a history were kept; the empty file makes PAYHIST() return
  // before it reads the journal.
  EXPECT_EQ(PAYHIST(f, payables, check("      3", Reference::numbered('V', 12), {{2100, 2, 1}})),
            0);
  EXPECT_EQ(history.count(), 0);
}

}  // namespace
}  // namespace korvu
