/*
 * Checks the item record codec and the item number rules. Most cases start from one hand-built
 * record whose unused areas hold recognizable bytes, so a codec that clears or shifts anything
 * shows up in a byte comparison. The last case replaces it with random bytes of random length.
 */
#include "records/inventory_item.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>
#include "testing/test_helpers.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing::put;

// A consigned item as the point of sale might have left it: every kind of
// field, the unused areas holding bytes of their own.
Bytes fixture() {
  Bytes rec(INVREC::kLength, 0);
  put(rec, 0, "012");
  put(rec, 3, "BRASS LAMP                    ");
  put(rec, 33, "DETAIL ONE");
  put(rec, 93, "EA");
  put(rec, 95, "00001234");
  put(rec, 103, "DZ  ");
  put(rec, 107, "1");
  put(rec, 108, "     12.50");
  put(rec, 118, {0xAB, 0xCD});  // not used
  put(rec, 120, {0x02, 0x00});
  put(rec, 122, "@");
  // An MBF number has its exponent in the last byte, biased by 128, and a mantissa with an implied
  // leading 1 after the binary point. Here 0x84 gives 2^4 and 0x20 gives binary 0.101, or 0.625;
  // 0.625 x 16 = 10.
  put(rec, 183, {0x00, 0x00, 0x20, 0x84});                          // 10
  put(rec, 191, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x82});  // 3
  // The top bit of the byte before the exponent is the sign: 0x80 makes 0.5 x 2 negative.
  put(rec, 207, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x81});  // -1
  put(rec, 239, "SPARE!!!");                                        // not used
  put(rec, 247, "03-15-95");
  put(rec, 279, {0, 0, 0, 0, 0, 0, 0, 0});
  put(rec, 287, {0x00, 0x00, 0x00, 0x81});  // matrix at record 1
  // Low byte first, so 0x1E6F: as a packed DOS date, year 15 after 1980, month 3, day 15, or March
  // 15, 1995.
  put(rec, 295, {0x6F, 0x1E});
  put(rec, 303, "2");
  put(rec, 304, "0042  ");
  put(rec, 310, "2");
  put(rec, 311, "35");
  put(rec, 313, "Inventory ");
  put(rec, 333, "      5.25");
  put(rec, 379, "3");
  put(rec, 380, "KEEP THESE");  // not used
  put(rec, 390, "R-000017  ");
  put(rec, 400, {0xFF, 0xFE});  // not used
  return rec;
}

TEST(InventoryItem, DecodesEveryKindOfField) {
  const INVREC r = INVREC::decode(fixture());
  EXPECT_EQ(r.classNumber, "012");
  EXPECT_EQ(r.description, "BRASS LAMP                    ");
  EXPECT_EQ(r.detail1, "DETAIL ONE                    ");  // NULs read as blanks
  EXPECT_EQ(r.detail2, std::string(30, ' '));
  EXPECT_EQ(r.unitOut, "DZ  ");
  EXPECT_EQ(r.minimumPrice, "     12.50");
  EXPECT_EQ(r.blueprintFlag, 2);
  EXPECT_TRUE(r.inUse());
  EXPECT_EQ(r.lastCustomer, 10.0f);
  EXPECT_EQ(r.onHand, 3.0);
  EXPECT_EQ(r.committed, -1.0);
  EXPECT_EQ(r.dateEntered, "03-15-95");
  EXPECT_EQ(r.conversion, 0.0);
  // The stored 0 stays visible in the field; only the accessor turns it into 1.
  EXPECT_EQ(r.conversionFactor(), 1.0);
  EXPECT_TRUE(r.isMatrix());
  EXPECT_EQ(r.saleStart, 0x1E6F);
  EXPECT_TRUE(r.isConsignment());
  EXPECT_EQ(r.supplierNumber, "0042  ");
  EXPECT_EQ(r.status, kStatusInventory);
  EXPECT_EQ(r.taxCode, "3");
  EXPECT_EQ(r.acquiredUnder, "R-000017  ");
}

TEST(InventoryItem, EncodeGivesBackTheBytesItRead) {
  const Bytes in = fixture();
  EXPECT_EQ(INVREC::decode(in).encode(), in);
}

TEST(InventoryItem, ChangingFieldsTouchesOnlyTheirBytes) {
  const Bytes in = fixture();
  INVREC r = INVREC::decode(in);
  r.onHand = 0;
  r.status = kStatusDeleted;
  r.location = "BACK ROOM";
  const Bytes out = r.encode();
  ASSERT_EQ(out.size(), INVREC::kLength);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The byte ranges of the three changed fields: on hand, status and location. A difference
    // anywhere else fails.
    const bool owned = (i >= 191 && i < 199) || (i >= 313 && i < 323) || (i >= 153 && i < 183);
    if (!owned) {
      EXPECT_EQ(out[i], in[i]) << "byte " << i;
    }
  }
  const INVREC back = INVREC::decode(out);
  EXPECT_EQ(back.onHand, 0.0);
  EXPECT_EQ(back.status, "* DELETED ");
  EXPECT_EQ(back.location, "BACK ROOM" + std::string(21, ' '));
}

TEST(InventoryItem, RecordPastTheEndIsAnEmptyItem) {
  // Ten bytes fill the class number and the first seven characters of the description; everything
  // after reads as NUL padding.
  const INVREC r = INVREC::decode(Bytes(10, 'x'));
  EXPECT_FALSE(r.inUse());
  EXPECT_EQ(r.onHand, 0.0);
  EXPECT_EQ(r.status, std::string(10, ' '));
  EXPECT_EQ(r.classNumber, "xxx");
  EXPECT_EQ(r.encode().size(), INVREC::kLength);
}

TEST(InventoryItem, KindsAndItemNumbers) {
  EXPECT_EQ(itemKind(500, 500), ItemKind::Perpetual);
  EXPECT_EQ(itemKind(501, 500), ItemKind::Unique);
  // With a limit of 0 even the lowest item number is above it.
  EXPECT_EQ(itemKind(1, 0), ItemKind::Unique);  // a blank perpetual limit
  struct Case {
    long item, count;
    bool ok;
  };
  for (const Case c : {Case{0, 10, false}, Case{1, 10, true}, Case{10, 10, true},
                       Case{11, 10, false}, Case{99999, 100000, false}, Case{99998, 99998, true}}) {
    EXPECT_EQ(isItemRecord(c.item, c.count), c.ok) << c.item << " of " << c.count;
  }
}

// Any bytes at all decode, and go back unchanged: damaged records are shown
// as they are and never rewritten by accident.
TEST(InventoryItem, RandomBytesDecodeAndEncodeUnchanged) {
  // The fixed seed gives the same records on each run, so a failing round can be repeated.
  std::mt19937 rng(410);
  for (int round = 0; round < 500; ++round) {
    // The modulus is 411, so lengths run from 0 to the full 410.
    Bytes in(rng() % (INVREC::kLength + 1));
    for (auto& b : in) b = static_cast<std::uint8_t>(rng());
    Bytes padded = in;
    padded.resize(INVREC::kLength, 0);
    // Random MBF fields can have exponent byte 0 with other bytes set. They read as zero, yet
    // those other bytes must come back too.
    ASSERT_EQ(INVREC::decode(in).encode(), padded);
  }
}

}  // namespace
}  // namespace korvu
