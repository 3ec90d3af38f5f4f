/*
 * Checks the page and map records against bytes written out by hand. pageFixture gives a page with
 * marked bytes in its unused areas, so the tests can tell whether a field moved and whether encode
 * disturbed anything it does not own. The remaining tests compare a new page and the map records
 * with their exact stored form.
 */
#include "records/blueprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "testing/test_helpers.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing::put;

// A page of item 250 with every field set, and bytes in the unused areas.
Bytes pageFixture() {
  Bytes rec(BLUREC::kLength, 0);
  put(rec, 0, "ARCH D BOND                   ");
  put(rec, 30, "              ");
  // The last byte is the exponent plus 128, and the top mantissa bit is implied: 0x88 gives 2 to
  // the 8th, 0x7A stands for 0xFA / 256, and the product is 250.
  put(rec, 44, {0x00, 0x00, 0x7A, 0x88});                          // 250
  put(rec, 48, {0x39, 0x30});                                      // 12345
  put(rec, 50, {0x11, 0x22, 0x33, 0x44});                          // not used
  put(rec, 54, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x48, 0x84});  // 12.5
  put(rec, 62, {0x00, 0x00, 0x40, 0x81});                          // 1.5
  put(rec, 66, {0x00, 0x00, 0x00, 0x81});                          // 1
  put(rec, 70, {0, 0, 0, 0, 0, 0, 0x00, 0x80});                    // factor 1: 0.5
  // Index 13 puts factor 14 at 70 + 104 = 174, the last slot before the custom sizes.
  put(rec, 70 + 8 * 13, {0, 0, 0, 0, 0, 0, 0x40, 0x81});           // factor 14: 1.5
  put(rec, 186, {0x00, 0x00, 0x48, 0x84});                         // custom 2: 12.5
  // Six characters fill bytes 250 to 255, right up to the end of the page.
  put(rec, 250, "SPARE!");                                         // not used
  return rec;
}

TEST(Blueprint, PageDecodesAtItsOffsetsAndKeepsTheUnusedBytes) {
  const Bytes in = pageFixture();
  const BLUREC r = BLUREC::decode(in);
  EXPECT_EQ(r.title, "ARCH D BOND                   ");
  EXPECT_EQ(r.itemNumber, 250.0f);
  EXPECT_EQ(r.saleType, 12345);
  EXPECT_EQ(r.setupAmount, 12.5);
  EXPECT_EQ(r.minimumWidth, 1.5f);
  EXPECT_EQ(r.screenAmount, 1.0f);
  EXPECT_EQ(r.factors[0], 0.5);
  // The fixture leaves factor 2 at zero bytes, which must decode as 0 and not pick up its
  // neighbour's value.
  EXPECT_EQ(r.factors[1], 0.0);
  EXPECT_EQ(r.factors[13], 1.5);
  EXPECT_EQ(r.custom[0], 0.0f);
  EXPECT_EQ(r.custom[1], 12.5f);
  // Equality over the whole page also covers the unused bytes at 50 and 250.
  EXPECT_EQ(r.encode(), in);
}

TEST(Blueprint, ChangedFieldsLandAtTheirOffsetsOnly) {
  const Bytes in = pageFixture();
  BLUREC r = BLUREC::decode(in);
  // A negative value checks the sign: -2 is stored as 0xFFFE, low byte first.
  r.saleType = -2;
  r.factors[13] = 0.5;
  const Bytes out = r.encode();
  Bytes want = in;
  put(want, 48, {0xFE, 0xFF});
  put(want, 70 + 8 * 13, {0, 0, 0, 0, 0, 0, 0x00, 0x80});
  EXPECT_EQ(out, want);
}

TEST(Blueprint, NewPageIsZeroButTitleBlankAndItem) {
  Bytes want(BLUREC::kLength, 0);
  // 44 blanks cover the 30 of the title and the 14 of the blank field.
  put(want, 0, std::string(44, ' '));
  put(want, 44, {0x00, 0x00, 0x7A, 0x88});
  EXPECT_EQ(BLUREC::newPage(250).encode(), want);
}

TEST(Blueprint, MapRecordsAreOneSingle) {
  const Bytes page250 = {0x00, 0x00, 0x7A, 0x88};
  EXPECT_EQ(BLBREC::decode(page250).value, 250.0f);
  // Both map names stand for the same type, so one byte pattern serves as page number and as item
  // number.
  EXPECT_EQ(BLTREC{250}.encode(), page250);
  EXPECT_EQ(BLBREC::decode(Bytes{}).value, 0.0f);  // past the end: no page
}

}  // namespace
}  // namespace korvu
