/*
 * Checks the computed offsets against a list written out by hand, then the vendor number for a
 * normal, a damaged and an unwritten order.
 */
#include "records/purchase_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PurchaseOrder, FieldsSitAtTheirOffsets) {
  const std::size_t expected[POFREC::kFields] = {0,   30,  60,  90,  120, 150, 180, 210, 240,
                                                 275, 310, 345, 380, 415, 450, 460, 470, 480,
                                                 490, 500, 510, 520, 525, 530, 540};
  for (std::size_t k = 0; k < POFREC::kFields; ++k) {
    EXPECT_EQ(POFREC::kOffsets[k], expected[k]) << "field " << k + 1;
  }
}

TEST(PurchaseOrder, PayeeFieldGivesTheVendorNumber) {
  // The filler x would show up in the payee if field 23 were read from the wrong place or with the
  // wrong width.
  Bytes rec(POFREC::kLength, 'x');
  const std::string payee = "V0042";
  std::copy(payee.begin(), payee.end(), rec.begin() + 525);
  const POFREC r = POFREC::decode(rec);
  EXPECT_EQ(r.payee(), "V0042");
  EXPECT_EQ(r.vendorNumber(), 42);
  // fields counts from 0, so index 21 is field 22, which ends just before the payee.
  EXPECT_EQ(r.fields[21], "xxxxx");  // field 22 untouched
  EXPECT_EQ(r.encode(), rec);
}

// A damaged payee in exponent form names a vendor beyond every record,
// never a wrapped-around (negative) number.
TEST(PurchaseOrder, PayeeBeyondAnyVendorStaysBeyond) {
  Bytes rec(POFREC::kLength, ' ');
  const std::string payee = "V9E99";
  std::copy(payee.begin(), payee.end(), rec.begin() + 525);
  EXPECT_GT(POFREC::decode(rec).vendorNumber(), 9999);
}

TEST(PurchaseOrder, UnwrittenOrderHasVendorZero) {
  const POFREC r = POFREC::decode(Bytes{});
  // The zero bytes of a missing record come back as blanks, and VAL of blanks is 0.
  EXPECT_EQ(r.payee(), "     ");
  EXPECT_EQ(r.vendorNumber(), 0);
}

}  // namespace
}  // namespace korvu
