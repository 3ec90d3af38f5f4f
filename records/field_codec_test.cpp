#include "records/field_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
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

// The whole-record pass gives what the per-field reads give: for records
// of every length up to and past a 16-byte lane, with NULs, blanks and
// bytes of 128 and above at every position.
TEST(FieldCodec, WholeRecordPassMatchesTheFieldReads) {
  constexpr std::size_t kN = 37;
  for (std::size_t length = 0; length <= kN + 3; ++length) {
    Bytes rec(length);
    for (std::size_t i = 0; i < length; ++i) {
      const std::uint8_t pattern[] = {0, 'A', ' ', 0xB0, 0, 0x80, 'z', 0xFF, 1};
      rec[i] = pattern[(i * 5 + length) % 9];
    }
    std::array<std::uint8_t, kN> raw;
    raw.fill(0x55);
    std::array<char, kN> texts;
    field::copyAndBlankNuls(rec, raw, texts);
    Bytes expectedRaw(rec.begin(), rec.begin() + std::min(length, kN));
    expectedRaw.resize(kN, 0);
    EXPECT_EQ(Bytes(raw.begin(), raw.end()), expectedRaw) << length;
    std::string copied;
    field::copyText(texts, 0, kN, copied);
    EXPECT_EQ(copied, field::text(expectedRaw, 0, kN)) << length;
    field::copyText(texts, 3, 20, copied);
    EXPECT_EQ(copied, field::text(expectedRaw, 3, 20)) << length;
  }
  std::array<char, kN> texts{};
  std::string into;
  EXPECT_THROW(field::copyText(texts, 30, 8, into), std::out_of_range);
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
