/*
 * Tests the customer record as bytes, as fields and as text holding numbers: a hand-built record
 * must decode into the expected fields and encode back to the same bytes, while zeros, random
 * bytes and a damaged balance try the edges. The last test appends through record files in a
 * temporary directory.
 */
#include "records/customer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/numeric_text.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::put;

Bytes fixture() {
  Bytes rec(CUSREC::kLength, ' ');
  put(rec, 0, "JONES HARDWARE");
  put(rec, 30, "12 MAIN ST");
  put(rec, 60, "SPRINGFIELD IL 62701");
  put(rec, 90, "(217) 555-0100");
  put(rec, 120, "NET 30");
  // These NULs read as blanks, so the round trip would fail if encode wrote blanks over them.
  put(rec, 150, std::string(30, '\0'));
  put(rec, 180, "01-02-1991");
  put(rec, 190, "03-04-1991");
  put(rec, 200, "1207");
  put(rec, 210, " 125.5");
  put(rec, 220, "1200");
  put(rec, 230, "75.25");
  put(rec, 240, "500");
  put(rec, 250, "WHOLESALE");
  // The query texts take 20 bytes each from offset 250, so index 6 starts at 250 + 6 x 20 = 370
  // and index 7 at 390.
  put(rec, 370, "CLOSED 1990");
  put(rec, 390, "(alternate) letter");
  return rec;
}

TEST(Customer, DecodesEveryFieldAndEncodesTheSameBytes) {
  const Bytes in = fixture();
  const CUSREC r = CUSREC::decode(in);
  EXPECT_EQ(r.name, "JONES HARDWARE" + std::string(16, ' '));
  EXPECT_EQ(r.city, "SPRINGFIELD IL 62701" + std::string(10, ' '));
  EXPECT_EQ(r.comments2, std::string(30, ' '));
  EXPECT_EQ(r.lastActivity, "03-04-1991");
  EXPECT_EQ(r.lastInvoice, "1207      ");
  EXPECT_EQ(r.query[0], "WHOLESALE" + std::string(11, ' '));
  EXPECT_EQ(r.query[6], "CLOSED 1990" + std::string(9, ' '));
  EXPECT_DOUBLE_EQ(r.totalBalanceValue(), 75.25);
  EXPECT_DOUBLE_EQ(r.lastInvoiceAmountValue(), 125.5);
  EXPECT_DOUBLE_EQ(r.creditLimitValue(), 500);
  EXPECT_FALSE(r.owesNothing());
  EXPECT_EQ(r.encode(), in);

  CUSREC changed = r;
  changed.query[7] = "X";
  const Bytes out = changed.encode();
  // Changing one text may touch that text's bytes alone; all before 390, NULs included, must stay.
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 390), Bytes(in.begin(), in.begin() + 390));
  EXPECT_EQ(std::string(out.begin() + 390, out.end()), "X" + std::string(19, ' '));
}

TEST(Customer, QueryFieldConventions) {
  const CUSREC r = CUSREC::decode(fixture());
  // closedBy counts from 1, so 7 finds the CLOSED text in query[6]; 0 and 9 must give false.
  EXPECT_TRUE(r.closedBy(7));
  EXPECT_FALSE(r.closedBy(1));
  EXPECT_FALSE(r.closedBy(0));
  EXPECT_FALSE(r.closedBy(9));
  EXPECT_TRUE(r.alternateLetterhead());
}

TEST(Customer, RecordPastTheEndReadsBlankAndOwesNothing) {
  const CUSREC r = CUSREC::decode(Bytes(CUSREC::kLength, 0));
  EXPECT_EQ(r.name, std::string(30, ' '));
  EXPECT_TRUE(r.owesNothing());
  EXPECT_EQ(r.encode(), Bytes(CUSREC::kLength, 0));
}

TEST(Customer, DamagedBalanceIsAnErrorNotAFigure) {
  Bytes rec = fixture();
  put(rec, 230, "7#.25     ");
  const CUSREC r = CUSREC::decode(rec);
  EXPECT_THROW(r.totalBalanceValue(), RecordDamaged);
  // A balance taken as zero here would pass a damaged account off as paid up.
  EXPECT_THROW(r.owesNothing(), RecordDamaged);
}

TEST(Customer, RandomBytesDecodeAndEncodeUnchanged) {
  // The fixed seed gives the same 200 records on each run.
  std::mt19937 rng(410);
  for (int round = 0; round < 200; ++round) {
    Bytes in(CUSREC::kLength);
    for (auto& b : in) b = static_cast<std::uint8_t>(rng());
    ASSERT_EQ(CUSREC::decode(in).encode(), in);
  }
}

TEST(Customer, AppendedAtCountPlusOneAfterTheCashSale) {
  testing::TempDir dir;
  RecordFile customers(dir / kCustomerFile, CUSREC::kLength);
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  // The cash sale customer fills its record first, so the append lands on record 2.
  customers.write(kCashSaleAccount, cashSaleCustomer().encode());
  CUSREC a;
  a.name = "NEW ACCOUNT";
  EXPECT_EQ(appendCustomer(customers, messages, true, a), 2);
  EXPECT_EQ(CUSREC::decode(customers.read(2)).name, "NEW ACCOUNT" + std::string(19, ' '));
  EXPECT_TRUE(CUSREC::decode(customers.read(1)).owesNothing());
  EXPECT_FALSE(messages.holds(100));
}

}  // namespace
}  // namespace korvu
