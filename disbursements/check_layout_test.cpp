/*
 * Checks the layout file through real records in a temporary directory, comparing both the decoded
 * positions and the raw bytes left on disk. The fixture starts with an empty file, and what a test
 * writes before openLayout decides which of its branches runs: defaults, completion of a short
 * file, or a plain read. The stub choice is tested on arrays in memory, without a file.
 */
#include "disbursements/check_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/field_codec.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

class CheckLayoutTest : public ::testing::Test {
 protected:
  // Must stay ahead of file, whose initialiser builds its path from this directory.
  testing::TempDir dir;
  RecordFile file{dir / "KORVURCK.DTA", kLayoutRecordLength};
};

TEST_F(CheckLayoutTest, AnEmptyFileGetsTheDefaultItems) {
  const CheckLayout layout = openLayout(file);
  EXPECT_EQ(file.count(), 21);
  const std::pair<int, std::pair<int, int>> expected[] = {
      {1, {3, 56}},  {2, {8, 54}},  {4, {8, 68}}, {5, {5, 8}},
      {6, {11, 10}}, {7, {12, 10}}, {8, {13, 10}}};
  int placed = 0;
  for (const CheckPosition& p : layout) placed += p.placed() ? 1 : 0;
  EXPECT_EQ(placed, 7);
  for (const auto& [record, at] : expected) {
    EXPECT_EQ(layout[record - 1].line, at.first) << record;
    EXPECT_EQ(layout[record - 1].column, at.second) << record;
  }
  // The bytes: record 1 is line 3, column 56 little-endian.
  EXPECT_EQ(file.read(1), (Bytes{3, 0, 56, 0}));
}

TEST_F(CheckLayoutTest, OutOfRangeRecordsAreReadAsUnplacedAndRepaired) {
  // A full count of 21 keeps openLayout from adding defaults or clearing record 21, so only the
  // repair in readLayout is at work.
  for (int n = 1; n <= 21; ++n) writePosition(file, n, {});
  writePosition(file, 2, {30, 10});
  writePosition(file, 3, {5, 133});
  // Exactly on both limits, so it must be kept; records 2 and 3 each break just one limit and
  // still lose both numbers.
  writePosition(file, 4, {25, 132});
  const CheckLayout layout = openLayout(file);
  EXPECT_FALSE(layout[1].placed());
  EXPECT_FALSE(layout[2].placed());
  EXPECT_EQ(layout[3].line, 25);
  EXPECT_EQ(file.read(2), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(file.read(3), (Bytes{0, 0, 0, 0}));
}

TEST_F(CheckLayoutTest, AShortFileGetsItsLastRecord) {
  // One record is enough to avoid the defaults, so item 1 must keep (4, 20) rather than become (3,
  // 56).
  writePosition(file, 1, {4, 20});
  const CheckLayout layout = openLayout(file);
  EXPECT_EQ(file.count(), 21);
  EXPECT_EQ(layout[0].line, 4);
  EXPECT_EQ(layout[0].column, 20);
}

// Saving keeps lines 1 to 17 and columns 2 to 79; anything else is (0, 0).
TEST_F(CheckLayoutTest, SavingKeepsOnlyPositionsOnTheForm) {
  struct Case {
    CheckPosition given;
    Bytes saved;
  };
  // The first two cases are the corners of the allowed area, and the next four each step over one
  // edge. The last is the mark of a chosen stub option, which has to survive a save.
  const Case cases[] = {
      {{1, 2}, {1, 0, 2, 0}}, {{17, 79}, {17, 0, 79, 0}}, {{18, 10}, {0, 0, 0, 0}},
      {{5, 1}, {0, 0, 0, 0}}, {{5, 80}, {0, 0, 0, 0}},    {{0, 10}, {0, 0, 0, 0}},
      {{1, 9}, {1, 0, 9, 0}},
  };
  CheckLayout layout{};
  for (std::size_t i = 0; i < std::size(cases); ++i) layout[i] = cases[i].given;
  saveLayout(file, layout);
  EXPECT_EQ(file.count(), 21);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(file.read(static_cast<long>(i + 1)), cases[i].saved) << i;
  }
  // This item was never set, so its record shows that the save runs to the end of the layout.
  EXPECT_EQ(file.read(21), (Bytes{0, 0, 0, 0}));
}

TEST(StubChoice, FromTheFlagFileThenTheOptionRecords) {
  struct Case {
    const char* name;
    bool flag;
    std::vector<int> onLine1;  // option records holding line 1
    StubChoice expected;
  };
  const Case cases[] = {
      {"nothing", false, {}, StubChoice::Top},
      {"the flag alone", true, {}, StubChoice::Bottom},
      {"top despite the flag", true, {kStubOnTop}, StubChoice::Top},
      {"bottom", false, {kStubOnBottom}, StubChoice::Bottom},
      {"no stub", false, {kNoStub}, StubChoice::None},
      {"the last one wins", false, {kStubOnTop, kStubOnBottom, kNoStub}, StubChoice::None},
      {"the laser is no choice", false, {kLaserStubs}, StubChoice::Top},
  };
  for (const Case& c : cases) {
    CheckLayout layout{};
    // The array starts out all (0, 0), so the listed records alone can override the flag.
    for (int record : c.onLine1) layout[static_cast<std::size_t>(record - 1)] = kOptionOn;
    EXPECT_EQ(stubChoiceOf(layout, c.flag), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace korvu
