/*
 * Checks the payables records byte by byte, then the append that keeps the header in step with the
 * items. The record tests encode and decode in memory. The fixture tests run postPayablesItem on
 * files in a temporary directory and read the header back to see what moved. Each of them gets its
 * own directory, so record numbers start afresh.
 */
#include "records/payables.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/message_file.h"
#include "platform/record_file.h"
#include "records/numeric_text.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

std::string text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(PayeeKey, KeepsTheLeadingBlankBelowOneThousand) {
  EXPECT_EQ(payeeKey('P', 12), "P 12");
  EXPECT_EQ(payeeKey('V', 1234), "V1234");
  EXPECT_EQ(payeeKey('V', 123), "V 123");
  // Only the last four digits survive, so accounts 2345 and 12345 share one key.
  EXPECT_EQ(payeeKey('P', 12345), "P2345");
}

TEST(PayablesRecords, ItemFieldsAtTheirOffsets) {
  APFREC item;
  item.amountDue = "150.00";
  item.invoiceDate = "03-01-1990";
  item.invoiceNumber = "0";
  item.payee = "P 12";
  item.ledgerAccount = " 2120";
  item.dueDate = "03-01-1990";
  item.discountDate = "03-01-1990";
  item.discountAccount = "8000";
  item.discountAmount = "150.00";
  const std::string bytes = text(item.encode());
  ASSERT_EQ(bytes.size(), 74u);
  // The two blanks before 2120 come from two fields: the payee padded to five characters, and the
  // ledger account's own leading blank.
  EXPECT_EQ(bytes, "150.00    03-01-19900         P 12  212003-01-199003-01-19908000150.00    ");
  const APFREC back = APFREC::decode(item.encode());
  EXPECT_EQ(back.payee, "P 12 ");
  EXPECT_DOUBLE_EQ(back.amountValue(), 150.0);
}

TEST(PayablesRecords, HeadAndExpenseAccountsAreBinary) {
  PHHEAD head;
  EXPECT_EQ(head.encode(), std::vector<std::uint8_t>(8, 0));
  head.first = 3;
  head.last = 7;
  const PHHEAD back = PHHEAD::decode(head.encode());
  EXPECT_EQ(back.first, 3);
  EXPECT_EQ(back.last, 7);

  VEAREC v;
  v.accounts = {1205, 0, 0, 0, 0, 8990};
  const std::vector<std::uint8_t> bytes = v.encode();
  ASSERT_EQ(bytes.size(), 12u);
  // 1205 is 04B5 hex and is stored low byte first, as B5 04.
  EXPECT_EQ(bytes[0], 1205 & 0xFF);
  EXPECT_EQ(bytes[1], 1205 >> 8);
  EXPECT_EQ(VEAREC::decode(bytes).accounts, v.accounts);
  // Past the end: six zero accounts.
  EXPECT_EQ(VEAREC::decode({}).accounts, (std::array<std::int16_t, 6>{}));
}

struct PayablesFile : ::testing::Test {
  // Declared first because both file paths are built from it; it is also destroyed last, after the
  // files.
  testing::TempDir dir;
  RecordFile messages{dir / mesrec::kFileName, mesrec::kRecordLength};
  RecordFile file{dir / kPayablesFile, APFREC::kLength};

  APFREC item(const std::string& amount) {
    APFREC r;
    r.amountDue = amount;
    r.payee = payeeKey('V', 1234);
    return r;
  }
};

TEST_F(PayablesFile, FirstItemWritesTheHeaderAsRecordOne) {
  EXPECT_EQ(postPayablesItem(file, messages, true, item("150.00")), 2);
  const APFHEAD head = APFHEAD::decode(file.read(1));
  EXPECT_EQ(head.total, " 150      ");
  EXPECT_EQ(head.count, " 1        ");
  EXPECT_EQ(APFREC::decode(file.read(2)).payee, "V1234");
}

TEST_F(PayablesFile, TotalsMoveWithEveryItem) {
  postPayablesItem(file, messages, true, item(".1"));
  EXPECT_EQ(postPayablesItem(file, messages, true, item(".2")), 3);
  EXPECT_EQ(postPayablesItem(file, messages, true, item("-25.50")), 4);
  const APFHEAD head = APFHEAD::decode(file.read(1));
  // 0.1 + 0.2 - 25.50 gives -25.2. The minus sign takes the place of the blank that a positive
  // total starts with.
  EXPECT_EQ(head.total, "-25.2     ");
  EXPECT_EQ(head.countValue(), 3);
}

TEST_F(PayablesFile, ADamagedHeaderStopsBeforeAnythingIsWritten) {
  APFHEAD head;
  head.total = "12X4";
  file.write(1, head.encode());
  EXPECT_THROW(postPayablesItem(file, messages, true, item("1")), RecordDamaged);
  // The header is still the only record, so no item was appended before the throw.
  EXPECT_EQ(file.count(), 1);
}

}  // namespace
}  // namespace korvu
