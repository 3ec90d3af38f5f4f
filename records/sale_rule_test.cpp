#include "records/sale_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvu {
namespace {

TEST(SaleRule, PackedDatesBothWays) {
  struct Case {
    const char* text;
    std::int16_t packed;
  };
  const std::vector<Case> cases = {
      {"12-01-1990", 10 * 512 + 12 * 32 + 1},
      {"01-05-1991", 11 * 512 + 1 * 32 + 5},
      {"02-29-2043", 63 * 512 + 2 * 32 + 29},
      {"01-01-2044", static_cast<std::int16_t>(64 * 512 + 32 + 1 - 65536)},
      {"12-31-2079", static_cast<std::int16_t>(99 * 512 + 12 * 32 + 31 - 65536)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FNPACKDATE(c.text), c.packed);
    EXPECT_EQ(FNUNPACKDATE(c.packed), c.text);
  }
  EXPECT_EQ(FNPACKDATE("12-31-1979"), 0);
  // Packed dates order as signed integers up to 2043; from 2044 the values
  // run on below zero, as the files hold them.
  EXPECT_LT(FNPACKDATE("12-31-1990"), FNPACKDATE("01-01-1991"));
}

TEST(SaleRule, DecodesItsFields) {
  std::vector<std::uint8_t> rec(17, 0);
  rec[3] = 0x88;  // 250 as MBF single: 0x7A 0x00 0x00 0x88
  rec[0] = 0x00;
  rec[1] = 0x00;
  rec[2] = 0x7A;
  rec[4] = 0x81;  // first day 0x1581
  rec[5] = 0x15;
  rec[6] = 0x9F;
  rec[7] = 0x15;
  rec[12] = 'A';
  rec[13] = '?';
  rec[14] = 'C';
  const SDAREC r = SDAREC::decode(rec);
  EXPECT_EQ(r.item, 250);
  EXPECT_EQ(r.firstDay, 0x1581);
  EXPECT_EQ(r.lastDay, 0x159F);
  EXPECT_EQ(r.amount, 0);
  EXPECT_EQ(r.classPattern, "A?C");
}

}  // namespace
}  // namespace korvu
