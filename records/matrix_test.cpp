/*
 * Checks the matrix record codecs against records built byte by byte, so a wrong offset shows up
 * even if decode and encode share it. The fixtures place known values at literal positions; the
 * tests decode them, compare the fields, then encode again and compare whole records. Changing one
 * field and patching the same bytes in the expected copy shows that an edit touches nothing else.
 */
#include "records/matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "testing/test_helpers.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing::put;

// MBF singles used below.
constexpr std::initializer_list<std::uint8_t> kOne = {0x00, 0x00, 0x00, 0x81};
constexpr std::initializer_list<std::uint8_t> kThree = {0x00, 0x00, 0x40, 0x82};
constexpr std::initializer_list<std::uint8_t> kFive = {0x00, 0x00, 0x20, 0x83};
constexpr std::initializer_list<std::uint8_t> kHalf = {0x00, 0x00, 0x00, 0x80};
// The last byte is the exponent with a bias of 128 and the top bit of the third byte is the sign:
// 0.5 * 2^2 = 2, made negative.
constexpr std::initializer_list<std::uint8_t> kMinusTwo = {0x00, 0x00, 0x80, 0x82};

// The head of item 5 with dimension setting 2: heading 1 "RED" linked to
// list 3, the title "COLOUR" linked to the directory at record 5.
Bytes headFixture() {
  // Entries 3 to 16 stay NUL on purpose, so the tests can see how never-written text is treated.
  Bytes rec(GRDREC::kLength, 0);
  put(rec, 0, kFive);
  put(rec, 4, {0xEA, 0x03});  // 1002
  put(rec, 6, "RED            ");
  put(rec, 21, kThree);
  put(rec, 6 + 19, " - - - - - - - ");
  // The title is entry 17, index 16, at 6 + 304 = 310.
  put(rec, 6 + 19 * 16, "COLOUR         ");
  put(rec, 21 + 19 * 16, kFive);
  return rec;
}

TEST(MatrixHeading, DecodesAHead) {
  const GRDREC r = GRDREC::decode(headFixture());
  EXPECT_EQ(r.item, 5.0f);
  EXPECT_EQ(r.kind, 1002);
  EXPECT_TRUE(r.isHead());
  EXPECT_EQ(r.dimension(), 2);
  EXPECT_EQ(r.entries[0], "RED            ");
  EXPECT_EQ(r.links[0], 3.0f);
  EXPECT_EQ(r.entries[1], matrix::kUnnamed);
  EXPECT_EQ(r.entries[2], std::string(15, ' '));  // NULs read as blanks
  EXPECT_EQ(r.entries[16], "COLOUR         ");
  EXPECT_EQ(r.links[16], 5.0f);
}

TEST(MatrixHeading, EncodesBackByteForByteAndChangesOnlyTheField) {
  const Bytes bytes = headFixture();
  GRDREC r = GRDREC::decode(bytes);
  // The NUL entries decode as blanks, yet the result must hold NULs again, so an unchanged text
  // field may not be rewritten with blanks.
  EXPECT_EQ(r.encode(), bytes);

  // Shorter than the field: the expected bytes require blank padding to 15 characters.
  r.entries[1] = "BLUE";
  Bytes want = bytes;
  put(want, 6 + 19, "BLUE           ");
  EXPECT_EQ(r.encode(), want);
}

TEST(MatrixHeading, KindsThatAreNotAHead) {
  // 1000 and 1004 lie just outside the accepted 1001 to 1003, which pins both bounds.
  for (std::int16_t kind : {0, 1000, 1004, 2001, 3001}) {
    GRDREC r;
    r.kind = kind;
    EXPECT_FALSE(r.isHead()) << kind;
  }
}

TEST(MatrixHeading, FreshListIsUnnamedWithNoLinks) {
  const GRDREC r = GRDREC::fresh(7, matrix::kColumn3List);
  const Bytes bytes = r.encode();
  ASSERT_EQ(bytes.size(), GRDREC::kLength);
  // The low byte comes first: 0x0BB9 is 3001.
  EXPECT_EQ(bytes[4], 0xB9);  // 3001
  EXPECT_EQ(bytes[5], 0x0B);
  for (int k = 0; k < matrix::kEntries; ++k) {
    // The end is exclusive, so the range 6 to 21 covers the 15 text characters and stops before
    // the link.
    EXPECT_EQ(std::string(bytes.begin() + 6 + 19 * k, bytes.begin() + 21 + 19 * k),
              matrix::kUnnamed)
        << k;
    EXPECT_EQ(GRDREC::decode(bytes).links[k], 0.0f);
  }
}

TEST(MatrixHeading, ShortBufferReadsAsPadded) {
  const GRDREC r = GRDREC::decode(Bytes{});
  EXPECT_EQ(r.kind, 0);
  EXPECT_EQ(r.entries[0], std::string(15, ' '));
  // A record decoded from nothing must still encode to full length, or writing it would leave a
  // short record.
  EXPECT_EQ(r.encode().size(), GRDREC::kLength);
}

TEST(MatrixDirectory, DecodesSlotsAndNextKeepingTheUnreadBytes) {
  Bytes rec(GridDirectory::kLength, 0);
  put(rec, 0, "LEFT!!");  // not read, kept
  put(rec, 6, kOne);
  // Slot 64 sits at 6 + 252 = 258, directly before the next link at 262, so an overlap of the two
  // would show.
  put(rec, 6 + 4 * 63, kThree);
  put(rec, 262, kFive);
  put(rec, 300, "TAIL");
  const GridDirectory d = GridDirectory::decode(rec);
  EXPECT_EQ(d.cells[0], 1.0f);
  EXPECT_EQ(d.cells[1], 0.0f);
  EXPECT_EQ(d.cells[63], 3.0f);
  EXPECT_EQ(d.next, 5.0f);
  EXPECT_EQ(d.encode(), rec);
}

Bytes cellFixture() {
  Bytes rec(MATREC::kLength, 0);
  put(rec, 0, kFive);
  // Slot 18 is 16 * (2 - 1) + 2, that is h1 = 2 and h2 = 2.
  put(rec, 4, {0x12, 0x00});  // slot 18
  put(rec, 6, kThree);        // cell 1 on hand
  put(rec, 10, kOne);         // committed
  put(rec, 14, kHalf);        // on order
  put(rec, 18, kMinusTwo);    // sold
  put(rec, 22, "BACK ROOM   ");
  // The last cell, at 426, catches a wrong stride that cell 1 alone would hide.
  put(rec, 6 + 28 * 15, kOne);  // cell 16 on hand
  put(rec, 454, "UNUSED");
  return rec;
}

TEST(MatrixCells, DecodesEveryField) {
  const MATREC r = MATREC::decode(cellFixture());
  EXPECT_EQ(r.item, 5.0f);
  EXPECT_EQ(r.slot, 18);
  EXPECT_EQ(r.cells[0].onHand, 3.0f);
  EXPECT_EQ(r.cells[0].committed, 1.0f);
  EXPECT_EQ(r.cells[0].onOrder, 0.5f);
  EXPECT_EQ(r.cells[0].sold, -2.0f);
  EXPECT_EQ(r.cells[0].comment, "BACK ROOM   ");
  EXPECT_EQ(r.cells[1].comment, std::string(12, ' '));
  EXPECT_EQ(r.cells[15].onHand, 1.0f);
  EXPECT_FALSE(r.holdsNothing());
}

TEST(MatrixCells, EncodesBackAndChangesOnlyOneCell) {
  const Bytes bytes = cellFixture();
  MATREC r = MATREC::decode(bytes);
  EXPECT_EQ(r.encode(), bytes);
  r.cells[15].onHand = 5;
  Bytes want = bytes;
  put(want, 6 + 28 * 15, kFive);
  EXPECT_EQ(r.encode(), want);
}

TEST(MatrixCells, BlankRecordHoldsNothingUntilACellIsSet) {
  struct Case {
    const char* what;
    float onHand;
    std::string comment;
    bool holdsNothing;
  };
  const Case cases[] = {
      {"zero and blank", 0, "            ", true},
      {"a quantity", 0.5f, "            ", false},
      {"a negative quantity", -1, "            ", false},
      {"a comment", 0, "  X         ", false},
  };
  for (const Case& c : cases) {
    // A new record per case keeps one case's cell from affecting the next. Slot 200 has a low byte
    // of 0xC8, which would come back as -56 if it were read as a signed byte.
    MATREC r = MATREC::blank(9, 200);
    EXPECT_TRUE(r.holdsNothing()) << c.what;
    r.cells[7].onHand = c.onHand;
    r.cells[7].comment = c.comment;
    EXPECT_EQ(r.holdsNothing(), c.holdsNothing) << c.what;
    const MATREC back = MATREC::decode(r.encode());
    EXPECT_EQ(back.item, 9.0f) << c.what;
    EXPECT_EQ(back.slot, 200) << c.what;
    EXPECT_EQ(back.cells[7].comment, c.comment) << c.what;
  }
}

}  // namespace
}  // namespace korvu
