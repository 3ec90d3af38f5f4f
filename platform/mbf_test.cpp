#include "platform/mbf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "platform/run_error.h"

namespace korvu {
namespace {

using mbf::Double;
using mbf::Single;

// How the bytes read back when a case fails: "CD CC 4C 7D".
template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& bytes) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    char cell[4];
    std::snprintf(cell, sizeof cell, i ? " %02X" : "%02X", bytes[i]);
    out += cell;
  }
  return out;
}

// value = 0.1mmm (binary) * 2^(exp-128); the exponent is the last byte and
// the sign is the top bit of the byte before it.
struct SingleCase {
  Single bytes;
  float value;
  const char* why;
};

constexpr SingleCase kSingleBothWays[] = {
    {{0x00, 0x00, 0x00, 0x81}, 1.0f, "0.1b * 2^1"},
    {{0x00, 0x00, 0x80, 0x81}, -1.0f, "sign bit set"},
    {{0x00, 0x00, 0x00, 0x80}, 0.5f, "0.1b * 2^0"},
    {{0x00, 0x00, 0x40, 0x80}, 0.75f, "0.11b * 2^0"},
    {{0x00, 0x00, 0x40, 0x82}, 3.0f, "0.11b * 2^2"},
    {{0x00, 0x00, 0x20, 0x84}, 10.0f, "0.101b * 2^4"},
    {{0x00, 0x00, 0xA0, 0x82}, -2.5f, "-0.101b * 2^2"},
    {{0x00, 0x00, 0x48, 0x87}, 100.0f, "0.11001b * 2^7"},
    // 0.1f is 0x3DCCCCCD: IEEE exponent 123 (0x7B) + 2 = 0x7D, the 23
    // fraction bits 0x4CCCCD carry over unchanged.
    {{0xCD, 0xCC, 0x4C, 0x7D}, 0.1f, "0.1 rounded to 24 bits"},
    {{0xCD, 0xCC, 0xCC, 0x7D}, -0.1f, "-0.1"},
    // 1/3f is 0x3EAAAAAB: exponent 125 + 2 = 0x7F.
    {{0xAB, 0xAA, 0x2A, 0x7F}, 1.0f / 3.0f, "1/3"},
    {{0x00, 0x00, 0x00, 0x00}, 0.0f, "zero"},
    // All mantissa bits at the top exponent: (2^24-1) * 2^(255-128-24)
    // = (2 - 2^-23) * 2^126, the largest single; IEEE bits 0x7EFFFFFF.
    {{0xFF, 0xFF, 0x7F, 0xFF}, 0x1.fffffep126f, "largest single"},
    {{0xFF, 0xFF, 0xFF, 0xFF}, -0x1.fffffep126f, "most negative single"},
    // 0.1b * 2^(3-128) = 2^-126, IEEE's smallest normal float.
    {{0x00, 0x00, 0x00, 0x03}, 0x1p-126f, "smallest normal float"},
};

TEST(MbfSingle, KnownPatternsBothWays) {
  for (const auto& c : kSingleBothWays) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(mbf::toFloat(c.bytes)),
              std::bit_cast<std::uint32_t>(c.value));
    const auto bytes = mbf::fromFloat(c.value);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(hex(*bytes), hex(c.bytes));
  }
}

// Patterns only read: exponents 1 and 2 lie below IEEE's normal range and
// are rounded (halves to even) to a float denormal, in units of 2^-149.
constexpr SingleCase kSingleReadOnly[] = {
    {{0xFF, 0xFF, 0xFF, 0x00}, 0.0f, "exponent 0 is zero whatever the mantissa"},
    {{0x00, 0x00, 0x00, 0x02}, 0x1p-127f, "2^-127, exact"},
    {{0x00, 0x00, 0x00, 0x01}, 0x1p-128f, "smallest MBF single 2^-128, exact"},
    // (2^23 + 1) * 2^-151 = (2^21 + 0.25) units: down.
    {{0x01, 0x00, 0x00, 0x01}, 0x1p-128f, "quarter unit rounds down"},
    // (2^23 + 2) * 2^-151 = (2^21 + 0.5) units: tie, to the even 2^21.
    {{0x02, 0x00, 0x00, 0x01}, 0x1p-128f, "tie rounds to even (down)"},
    // (2^23 + 6) * 2^-151 = (2^21 + 1.5) units: tie, to the even 2^21 + 2,
    // which is 2^-128 * (1 + 2^-20).
    {{0x06, 0x00, 0x00, 0x01}, 0x1.00001p-128f, "tie rounds to even (up)"},
    {{0x06, 0x00, 0x80, 0x01}, -0x1.00001p-128f, "the same, negative"},
};

TEST(MbfSingle, ReadsZeroAndTheExponentsBelowFloatRange) {
  for (const auto& c : kSingleReadOnly) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(mbf::toFloat(c.bytes)),
              std::bit_cast<std::uint32_t>(c.value));
  }
}

TEST(MbfSingle, RefusesWhatItCannotHold) {
  const float refused[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           0x1p127f,  // exponent byte would be 256
                           FLT_MAX,
                           -FLT_MAX};
  for (float f : refused) {
    SCOPED_TRACE(f);
    EXPECT_FALSE(mbf::fromFloat(f).has_value());
  }
}

TEST(MbfSingle, DenormalsAndNegativeZeroBecomeZero) {
  const float tiny[] = {0x1p-149f, 0x1p-128f, -0x1p-127f, FLT_MIN / 2, -0.0f};
  for (float f : tiny) {
    SCOPED_TRACE(f);
    const auto bytes = mbf::fromFloat(f);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(hex(*bytes), "00 00 00 00");
  }
}

TEST(MbfSingle, RandomFloatsRoundTripExactly) {
  std::mt19937 rng(20240521);
  int checked = 0;
  while (checked < 20000) {
    const std::uint32_t bits = rng();
    const unsigned biased = (bits >> 23) & 0xFF;
    if (biased == 0 || biased >= 254) continue;  // denormal, too large, NaN/inf
    const float f = std::bit_cast<float>(bits);
    const auto bytes = mbf::fromFloat(f);
    ASSERT_TRUE(bytes.has_value()) << f;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(mbf::toFloat(*bytes)), bits) << hex(*bytes);
    ++checked;
  }
}

TEST(MbfSingle, RandomPatternsRoundTripExactly) {
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t r = rng();
    // Exponents 3 to 255: the whole range shared with IEEE normal floats.
    const Single bytes{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(r >> 8),
                       static_cast<std::uint8_t>(r >> 16),
                       static_cast<std::uint8_t>(3 + (r >> 24) % 253)};
    const auto back = mbf::fromFloat(mbf::toFloat(bytes));
    ASSERT_TRUE(back.has_value()) << hex(bytes);
    ASSERT_EQ(hex(*back), hex(bytes));
  }
}

struct DoubleCase {
  Double bytes;
  double value;
  const char* why;
};

constexpr DoubleCase kDoubleBothWays[] = {
    {{0, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0, "0.1b * 2^1"},
    {{0, 0, 0, 0, 0, 0, 0x80, 0x81}, -1.0, "sign bit set"},
    {{0, 0, 0, 0, 0, 0, 0x00, 0x80}, 0.5, "0.1b * 2^0"},
    {{0, 0, 0, 0, 0, 0, 0x40, 0x82}, 3.0, "0.11b * 2^2"},
    {{0, 0, 0, 0, 0, 0, 0x20, 0x84}, 10.0, "0.101b * 2^4"},
    {{0, 0, 0, 0, 0, 0, 0x48, 0x87}, 100.0, "0.11001b * 2^7"},
    // IEEE 0.1 is 0x3FB999999999999A: exponent 1019 - 894 = 125 (0x7D);
    // the fraction 0x999999999999A shifted left 3 into MBF's 55 bits is
    // 0x4CCCCCCCCCCCCD0, stored low byte first.
    {{0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x4C, 0x7D}, 0.1, "IEEE 0.1"},
    {{0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x7D}, -0.1, "IEEE -0.1"},
    // A float widened to double keeps the single's bytes in the top four:
    // 0.1f is CD CC 4C 7D as a single.
    {{0, 0, 0, 0, 0xCD, 0xCC, 0x4C, 0x7D}, static_cast<double>(0.1f), "0.1f widened"},
    {{0, 0, 0, 0, 0, 0, 0, 0}, 0.0, "zero"},
    // The largest IEEE double below 2^127: fraction all ones (52 bits),
    // shifted left 3 = 0x7FFFFFFFFFFFF8.
    {{0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF},
     0x1.fffffffffffffp126,
     "largest double that fits"},
    {{0, 0, 0, 0, 0, 0, 0x00, 0x01}, 0x1p-128, "smallest MBF double"},
};

TEST(MbfDouble, KnownPatternsBothWays) {
  for (const auto& c : kDoubleBothWays) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(mbf::toDouble(c.bytes)),
              std::bit_cast<std::uint64_t>(c.value));
    const auto bytes = mbf::fromDouble(c.value);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(hex(*bytes), hex(c.bytes));
  }
}

// MBF doubles carry 56 mantissa bits, IEEE 53: reading drops the lowest 3
// stored bits, rounding halves to even. In the 1.x cases below a stored
// unit is 2^-55 and an IEEE unit (ulp of 1.0) is 2^-52 = 8 stored units.
constexpr DoubleCase kDoubleRead[] = {
    // The run-time's own 0.1: 0.1 to 56 bits is 0xCCCCCCCCCCCCCD (the
    // 57th bit onwards is 1100..., so it rounded up). Dropping 3 bits:
    // ...CD = ...1100 1101, the dropped 101 is more than half: up, which
    // gives IEEE 0.1.
    {{0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x4C, 0x7D}, 0.1, "MBF 0.1 reads as IEEE 0.1"},
    {{0x03, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0, "3 units: down"},
    {{0x04, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0, "4 units: tie, to even (down)"},
    {{0x05, 0, 0, 0, 0, 0, 0x00, 0x81}, 0x1.0000000000001p0, "5 units: up"},
    {{0x0C, 0, 0, 0, 0, 0, 0x00, 0x81}, 0x1.0000000000002p0, "12 units: tie, to even (up)"},
    {{0x04, 0, 0, 0, 0, 0, 0x80, 0x81}, -1.0, "negative tie"},
    // 2 - 2^-55 rounds up across the power of two.
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x81}, 2.0, "carry into the exponent"},
    // The same at the top exponent gives 2^127, which MBF cannot store
    // again (see RefusesWhatItCannotHold).
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, 0x1p127, "largest MBF double"},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, 0.0, "exponent 0 is zero"},
};

TEST(MbfDouble, ReadingRoundsHalfToEven) {
  for (const auto& c : kDoubleRead) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(mbf::toDouble(c.bytes)),
              std::bit_cast<std::uint64_t>(c.value));
  }
}

TEST(MbfDouble, RefusesWhatItCannotHold) {
  const double refused[] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            0x1p127,
                            -0x1p127,
                            1e39,
                            DBL_MAX};
  for (double d : refused) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(mbf::fromDouble(d).has_value());
  }
}

TEST(MbfDouble, ValuesBelowTheRangeBecomeZero) {
  const double tiny[] = {0x1p-129,
                         std::nextafter(0x1p-128, 0.0),
                         -1e-40,
                         DBL_MIN,
                         std::numeric_limits<double>::denorm_min(),
                         -0.0};
  for (double d : tiny) {
    SCOPED_TRACE(d);
    const auto bytes = mbf::fromDouble(d);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(hex(*bytes), "00 00 00 00 00 00 00 00");
  }
}

TEST(MbfDouble, RandomDoublesRoundTripExactly) {
  std::mt19937_64 rng(99);
  int checked = 0;
  while (checked < 20000) {
    const std::uint64_t bits = rng();
    const unsigned biased = (bits >> 52) & 0x7FF;
    if (biased < 895 || biased > 1149) continue;  // outside MBF's exponents
    const double d = std::bit_cast<double>(bits);
    const auto bytes = mbf::fromDouble(d);
    ASSERT_TRUE(bytes.has_value()) << d;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(mbf::toDouble(*bytes)), bits) << hex(*bytes);
    ++checked;
  }
}

TEST(MbfDouble, FloatsWidenToTheSingleBytes) {
  std::mt19937 rng(3);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = rng();
    const unsigned biased = (bits >> 23) & 0xFF;
    if (biased == 0 || biased >= 254) continue;
    const float f = std::bit_cast<float>(bits);
    const auto single = mbf::fromFloat(f);
    const auto wide = mbf::fromDouble(f);
    ASSERT_TRUE(single && wide);
    const Double expected{0, 0, 0, 0, (*single)[0], (*single)[1], (*single)[2], (*single)[3]};
    ASSERT_EQ(hex(*wide), hex(expected)) << f;
  }
}

// Against an independent reading: a long double holds MBF's 56 bits
// exactly, and narrowing it to double rounds to nearest, halves to even.
TEST(MbfDouble, RandomPatternsReadAsTheNearestDouble) {
  if (std::numeric_limits<long double>::digits < 56) GTEST_SKIP() << "long double too narrow";
  std::mt19937_64 rng(11);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t r = rng();
    Double bytes{};
    for (int b = 0; b < 7; ++b) bytes[b] = static_cast<std::uint8_t>(r >> (8 * b));
    bytes[7] = static_cast<std::uint8_t>(1 + (r >> 56) % 255);
    const std::uint64_t mantissa = (r & ((std::uint64_t{1} << 55) - 1)) | (std::uint64_t{1} << 55);
    long double exact = std::ldexp(static_cast<long double>(mantissa), bytes[7] - 184);
    if (bytes[6] & 0x80) exact = -exact;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(mbf::toDouble(bytes)),
              std::bit_cast<std::uint64_t>(static_cast<double>(exact)))
        << hex(bytes);
    // With the 3 lowest bits clear the pattern is exactly a double.
    bytes[0] &= 0xF8;
    const auto back = mbf::fromDouble(mbf::toDouble(bytes));
    ASSERT_TRUE(back.has_value()) << hex(bytes);
    ASSERT_EQ(hex(*back), hex(bytes));
  }
}

TEST(MbfStore, ConvertsOrThrowsOverflow) {
  EXPECT_EQ(hex(mbf::singleOf(0.1)), "CD CC 4C 7D");  // rounded to float first
  EXPECT_EQ(hex(mbf::singleOf(-2.5)), "00 00 A0 82");
  EXPECT_EQ(hex(mbf::singleOf(1e-50)), "00 00 00 00");
  EXPECT_EQ(hex(mbf::doubleOf(0.1)), "D0 CC CC CC CC CC 4C 7D");
  EXPECT_EQ(hex(mbf::doubleOf(-1e-50)), "00 00 00 00 00 00 00 00");

  const double tooLarge[] = {1e39, -0x1p127, 1e300, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
  for (double d : tooLarge) {
    SCOPED_TRACE(d);
    try {
      mbf::singleOf(d);
      ADD_FAILURE() << "singleOf did not throw";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), 6);
    }
    try {
      mbf::doubleOf(d);
      ADD_FAILURE() << "doubleOf did not throw";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), 6);
    }
  }
}

}  // namespace
}  // namespace korvu
