/*
 * Checks the history records byte for byte and the append against real files in a temporary
 * directory. The plain tests cover decoding, file names and the two headers; the fixture tests add
 * a message file for the lock and follow a history from a missing folder through its first lines
 * to a damaged balance.
 */
#include "records/customer_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/numeric_text.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::errorOf;
using testing::put;

TEST(CustomerHistory, LineRoundTrips) {
  // Filled with blanks because encode pads short text with blanks; the byte comparison at the end
  // depends on it.
  Bytes rec(CHSREC::kLength, ' ');
  put(rec, 0, "03-07-1991");
  put(rec, 10, "INVOICE #       1207");
  put(rec, 30, "150.25");
  put(rec, 40, "0");
  put(rec, 50, "225.5");
  const CHSREC r = CHSREC::decode(rec);
  EXPECT_EQ(r.detail, "INVOICE #       1207");
  EXPECT_DOUBLE_EQ(r.chargesValue(), 150.25);
  EXPECT_DOUBLE_EQ(r.paymentsValue(), 0);
  EXPECT_DOUBLE_EQ(r.balanceValue(), 225.5);
  EXPECT_EQ(r.encode(), rec);
  // Past the end: blank, and nothing owed.
  EXPECT_DOUBLE_EQ(CHSREC::decode(Bytes{}).balanceValue(), 0);
}

TEST(CustomerHistory, FileNameComesFromTheAccountNumberOnly) {
  EXPECT_EQ(historyFileName(12), "CUSTOMER/C12.DTA");
  EXPECT_EQ(historyFileName(1), "CUSTOMER/C1.DTA");
  EXPECT_EQ(historyFileName(40000), "CUSTOMER/C40000.DTA");
  // Zero is the boundary: account 1 is the lowest that has a file.
  EXPECT_EQ(errorOf([] { historyFileName(0); }), rterr::kBadFileName);
  EXPECT_EQ(errorOf([] { historyFileName(-5); }), rterr::kBadFileName);
}

TEST(CustomerHistory, HeadersAsTheirWritersLeaveThem) {
  const CHSREC open = newAccountHeader("01-15-1991");
  const Bytes o = open.encode();
  // The fields have no separators: 10 bytes of date, 20 of detail, then three figures of 10, each
  // padded with blanks to its full width.
  EXPECT_EQ(std::string(o.begin(), o.end()),
            "01-15-1991OPEN NEW ACCOUNT    0         0         0         ");
  const CHSREC forward = balanceForwardHeader("02-01-1991", 14, "225.5");
  const Bytes b = forward.encode();
  // The number 14 is stored with a leading blank, so "START AT #" fills its ten bytes and " 14"
  // opens the payments column.
  EXPECT_EQ(std::string(b.begin(), b.end()),
            "02-01-1991BALANCE FORWARD     START AT # 14       225.5     ");
}

class HistoryAppend : public ::testing::Test {
 protected:
  // Declared before the message file, which is created inside it. Members are destroyed in reverse
  // order, so the record file goes before its directory.
  testing::TempDir dir;
  RecordFile messages{dir / "KORVUMES.DTA", 50};
};

TEST_F(HistoryAppend, MissingFolderIsSaidClearly) {
  EXPECT_FALSE(hasHistoryFolder(dir.path()));
  // Keeps the text within 80 characters; a longer wording would fail here.
  EXPECT_LE(std::string(kHistoryFolderMissing).size(), 80u);
  EXPECT_EQ(errorOf([&] { requireHistoryFolder(dir.path()); }), rterr::kPathNotFound);
  // Opening creates a missing file but not a missing folder, so it fails with the same error as
  // the explicit check.
  EXPECT_EQ(errorOf([&] { openHistory(dir.path(), 12); }), rterr::kPathNotFound);
  // Data copied from DOS media may name the folder in lower case.
  std::filesystem::create_directory(dir / "customer");
  EXPECT_TRUE(hasHistoryFolder(dir.path()));
  EXPECT_EQ(errorOf([&] { requireHistoryFolder(dir.path()); }), 0);
  RecordFile history = openHistory(dir.path(), 12);
  // The balance is left empty because the append works it out and does not read the caller's
  // value.
  CHSREC sale{"01-15-1991", "INVOICE #         17", "1", "0", ""};
  appendHistoryLine(history, messages, true, "01-15-1991", sale);
  // The new file must land in the existing lower-case folder, which shows that the folder's name
  // on disk was used and not the constant's spelling.
  EXPECT_TRUE(std::filesystem::exists(dir / "customer" / "C12.DTA"));
}

TEST_F(HistoryAppend, FirstLineFollowsTheNewAccountHeaderAndCarriesTheBalance) {
  std::filesystem::create_directory(dir / "CUSTOMER");
  RecordFile history = openHistory(dir.path(), 12);
  CHSREC sale{"01-15-1991", "INVOICE #         17", "150.25", "0", ""};
  // The file starts empty, so the header takes record 1 and the sale becomes record 2.
  EXPECT_EQ(appendHistoryLine(history, messages, true, "01-15-1991", sale), 2);
  EXPECT_EQ(sale.balance, "150.25");
  CHSREC payment{"01-20-1991", "PAYMENT-INV #     17", "0", "100.008", ""};
  EXPECT_EQ(appendHistoryLine(history, messages, true, "01-20-1991", payment), 3);
  // 150.25 - 100.008 is 50.242, rounded to 50.24. Decoding keeps the blanks that pad the field to
  // ten bytes, so the expected text has them too.
  EXPECT_EQ(CHSREC::decode(history.read(3)).balance, "50.24     ");
  EXPECT_EQ(CHSREC::decode(history.read(1)).detail, "OPEN NEW ACCOUNT    ");
  EXPECT_TRUE(std::filesystem::exists(dir / "CUSTOMER" / "C12.DTA"));
  // The lock must be free again once the appends have returned.
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(HistoryAppend, DamagedLastBalanceStopsTheLine) {
  std::filesystem::create_directory(dir / "CUSTOMER");
  RecordFile history = openHistory(dir.path(), 3);
  // A header whose balance is not a number stands in as the last record. Since the file is not
  // empty, the append writes no header of its own and goes straight to this balance.
  CHSREC bad = newAccountHeader("01-15-1991");
  bad.balance = "**ERR**";
  history.write(1, bad.encode());
  CHSREC sale{"01-15-1991", "INVOICE #         17", "10", "0", ""};
  EXPECT_THROW(appendHistoryLine(history, messages, true, "01-15-1991", sale), RecordDamaged);
  // Still one record: the exception came before the sale was written.
  EXPECT_EQ(history.count(), 1);
}

}  // namespace
}  // namespace korvu
