#include "records/field_codec.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/run_error.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FieldCodec, TextReadsNulAsBlankAndWritesLset) {
  Bytes rec = {'A', 0, 'B', 'C', 0, 0};
  EXPECT_EQ(field::text(rec, 0, 6), "A BC  ");
  field::putText(rec, 1, 3, "XYZW");  // cut to the width
  EXPECT_EQ(rec, (Bytes{'A', 'X', 'Y', 'Z', 0, 0}));
  field::putText(rec, 3, 3, "Q");  // blank-padded
  EXPECT_EQ(rec, (Bytes{'A', 'X', 'Y', 'Q', ' ', ' '}));
}

TEST(FieldCodec, UnchangedValuesKeepTheirBytes) {
  // NULs that read as blanks stay NULs when the same text is written back.
  Bytes rec(12, 0);
  field::putText(rec, 0, 4, "    ");
  EXPECT_EQ(rec, Bytes(12, 0));

  // An MBF double with its two lowest mantissa bits set: IEEE cannot hold
  // them, so the value read differs from the bytes in those bits, yet
  // writing the value read back must not touch the bytes.
  const Bytes pattern = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x84};
  std::copy(pattern.begin(), pattern.end(), rec.begin() + 4);
  const double v = field::dbl(rec, 4);
  field::putDouble(rec, 4, v);
  EXPECT_EQ(Bytes(rec.begin() + 4, rec.end()), pattern);
  // A real change is written.
  field::putDouble(rec, 4, 1.0);
  EXPECT_EQ(Bytes(rec.begin() + 4, rec.end()),
            (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81}));
}

TEST(FieldCodec, NumbersAtOffsets) {
  Bytes rec(14, 0);
  field::putInt16(rec, 0, -2);
  field::putSingle(rec, 2, 10.0f);
  field::putDouble(rec, 6, -0.5);
  EXPECT_EQ(rec, (Bytes{0xFE, 0xFF, 0x00, 0x00, 0x20, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x80, 0x80}));
  EXPECT_EQ(field::int16(rec, 0), -2);
  EXPECT_EQ(field::single(rec, 2), 10.0f);
  EXPECT_EQ(field::dbl(rec, 6), -0.5);
}

TEST(FieldCodec, AccessPastTheRecordThrows) {
  Bytes rec(8, 0);
  EXPECT_THROW(field::text(rec, 5, 4), std::out_of_range);
  EXPECT_THROW(field::int16(rec, 7), std::out_of_range);
  EXPECT_THROW(field::dbl(rec, 1), std::out_of_range);
  EXPECT_THROW(field::putText(rec, 9, 0, ""), std::out_of_range);
}

TEST(FieldCodec, UnrepresentableValueIsRefusedAndBytesStay) {
  Bytes rec(8, 0x11);
  EXPECT_THROW(field::putDouble(rec, 0, 1e300), RunError);
  EXPECT_EQ(rec, Bytes(8, 0x11));
}

}  // namespace
}  // namespace korvu
