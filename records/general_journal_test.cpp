/*
 * Builds one journal line with each field at its offset and checks the decoded texts, the two
 * numeric values and the round trip, then reads an all-zero record.
 */
#include "records/general_journal.h"

#include <gtest/gtest.h>

#include "testing/test_helpers.h"

namespace korvu {
namespace {

TEST(GeneralJournalRecord, FieldsAtTheirOffsets) {
  std::vector<std::uint8_t> rec(JNLREC::kLength, ' ');
  testing::put(rec, 0, "03-05-1991");
  testing::put(rec, 10, "4010");
  testing::put(rec, 14, "Owner's cash");
  testing::put(rec, 44, "-25.5");
  testing::put(rec, 54, "12");
  const JNLREC r = JNLREC::decode(rec);
  EXPECT_EQ(r.date, "03-05-1991");
  EXPECT_EQ(r.account, "4010");
  EXPECT_EQ(r.explanation, "Owner's cash" + std::string(18, ' '));
  // The minus sign marks a credit and has to survive the conversion from text.
  EXPECT_EQ(r.amountValue(), -25.5);
  EXPECT_EQ(r.accountValue(), 4010);
  EXPECT_EQ(r.entry, "12    ");
  EXPECT_EQ(r.encode(), rec);
  // An unwritten record reads as blanks and zero.
  const JNLREC empty = JNLREC::decode(std::vector<std::uint8_t>(JNLREC::kLength, 0));
  // The NULs must come out as 30 blanks, not as an empty string.
  EXPECT_EQ(empty.explanation, std::string(30, ' '));
  EXPECT_EQ(empty.amountValue(), 0);
}

}  // namespace
}  // namespace korvu
