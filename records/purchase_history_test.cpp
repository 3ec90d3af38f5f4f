/*
 * Checks the purchase history entry against bytes written out by hand, so that an error made alike
 * in decode and encode still shows. The same fixture serves the full decode and the cut entry, and
 * an empty buffer stands for a record past the end.
 */
#include "records/purchase_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Entry 7 of item 12: up 3, down 0, bought 10 at 0.5, 3 left, from
// purchase order 1; dated 01-15-1991 (key -11585) at 14:03 (843).
Bytes fixture() {
  // In an MBF single the last byte is the exponent plus 128, and the byte before it holds the sign
  // in its top bit. 3 is 0.75 times 2 to the 2nd, hence 82 with 40 before it; -1 is 0.5 times 2
  // with the sign bit set, hence 81 and 80.
  return Bytes{
      0x00, 0x00, 0x40, 0x82,  // 0: link up 3
      0x00, 0x00, 0x00, 0x00,  // 4: link down 0
      0x00, 0x00, 0x20, 0x84,  // 8: purchased 10
      0x00, 0x00, 0x40, 0x82,  // 12: in stock 3
      0x00, 0x00, 0x00, 0x80,  // 16: unit cost 0.5
      0xBF, 0xD2,              // 20: date key -11585
      0x4B, 0x03,              // 22: 843 minutes
      0xBF, 0xD2,              // 24: updated -11585
      0x4B, 0x03,              // 26: 843
      0x00, 0x00, 0x00, 0x00,  // 28, 30
      0x00, 0x00, 0x40, 0x84,  // 32: item 12
      0x00, 0x00, 0x80, 0x81,  // 36: source -1 (purchase order 1)
  };
}

TEST(PurchaseHistory, DecodesEveryFieldAtItsOffset) {
  const Bytes in = fixture();
  ASSERT_EQ(in.size(), IPHREC::kLength);
  const IPHREC r = IPHREC::decode(in);
  EXPECT_EQ(r.linkUp, 3);
  EXPECT_EQ(r.linkDown, 0);
  EXPECT_EQ(r.purchased, 10);
  EXPECT_EQ(r.inStock, 3);
  EXPECT_EQ(r.unitCost, 0.5f);
  EXPECT_EQ(r.date, -11585);
  EXPECT_EQ(r.time, 843);
  EXPECT_EQ(r.updated, -11585);
  EXPECT_EQ(r.updatedTime, 843);
  EXPECT_EQ(r.item, 12);
  EXPECT_EQ(r.source, -1);
  EXPECT_TRUE(r.fromPurchaseOrder());
  // The source is -1 too, but only the link up decides whether an entry is cut.
  EXPECT_FALSE(r.isCut());
  EXPECT_EQ(r.encode(), in);
}

TEST(PurchaseHistory, CutEntryWritesMinusOneInBothLinks) {
  const Bytes in = fixture();
  IPHREC r = IPHREC::decode(in);
  r.linkUp = IPHREC::kCut;
  r.linkDown = IPHREC::kCut;
  const Bytes out = r.encode();
  const Bytes minusOne{0x00, 0x00, 0x80, 0x81};
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), minusOne);
  EXPECT_EQ(Bytes(out.begin() + 4, out.begin() + 8), minusOne);
  EXPECT_EQ(Bytes(out.begin() + 8, out.end()), Bytes(in.begin() + 8, in.end()));
  EXPECT_TRUE(IPHREC::decode(out).isCut());
}

TEST(PurchaseHistory, RecordPastTheEndReadsAsAnEmptyEntry) {
  const IPHREC r = IPHREC::decode(Bytes{});
  EXPECT_EQ(r.linkUp, 0);
  EXPECT_EQ(r.item, 0);
  EXPECT_EQ(r.date, 0);
  EXPECT_EQ(r.encode(), Bytes(IPHREC::kLength, 0));
}

}  // namespace
}  // namespace korvu
