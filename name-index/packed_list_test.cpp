#include "name-index/packed_list.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/test_helpers.h"

namespace korvu {
namespace {

using std::string_literals::operator""s;

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

struct PackCase {
  std::string text;
  std::string packed;
};

TEST(PackBlanks, RunsBecomeOneByteEachWayAndBack) {
  const PackCase cases[] = {
      {"A" + blanks(40) + "B",
       "A\x01\x19"
       "B"},               // 32 blanks as 1, the other 8 as 25
      {"SMITH", "SMITH"},  // no runs: unchanged
      {"A B", "A B"},      // a single blank stays a blank
      {"A  B",
       "A\x1F"
       "B"},  // two blanks: 31
      {blanks(32), "\x01"},
      {blanks(33), "\x01 "},  // the one left over is a plain blank
      {blanks(64), "\x01\x01"},
      {"JONES" + blanks(25), "JONES\x08"},  // a name field's trailing blanks
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text of " + std::to_string(c.text.size()) + " bytes: " + c.text);
    EXPECT_EQ(PACKBLANKS(c.text), c.packed);
    EXPECT_EQ(UNPACKBLANKS(c.packed), c.text);
  }
}

TEST(PackBlanks, UnpackCopiesEveryByteOutsideOneToThirtyOne) {
  EXPECT_EQ(UNPACKBLANKS("\x1F"), "  ");
  EXPECT_EQ(UNPACKBLANKS("\xC8"), "\xC8");
  EXPECT_EQ(UNPACKBLANKS("\0\xFF"s), "\0\xFF"s);
  EXPECT_EQ(FNPACK(""), "");
  // The work area of FNUNPACK holds 128 characters.
  EXPECT_EQ(FNUNPACK(std::string(5, '\x01')), blanks(128));
}

TEST(Pointers, MostSignificantByteFirst) {
  const struct {
    std::uint32_t x;
    std::string bytes;
  } cases[] = {
      {258, "\0\0\x01\x02"s},
      {0, "\0\0\0\0"s},
      {4294967295u, "\xFF\xFF\xFF\xFF"},
      {0x12345678, "\x12\x34\x56\x78"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(FNPTR(c.x), c.bytes);
    EXPECT_EQ(FNPTRVAL("any text" + c.bytes), c.x);
  }
  EXPECT_EQ(FNPTRVAL("abc"), 0u);
}

TEST(MacEntry, LengthChildTypeKeyRecord) {
  EXPECT_EQ(FNMACENTRY("AB  C", 7, 2, 258),
            "\x09\0\0\0\x07\x02"
            "AB\x1F"
            "C\0\0\x01\x02"s);
  // A key that packs to more than 250 bytes cannot have its length byte.
  EXPECT_EQ(testing::errorOf([] { FNMACENTRY(std::string(251, 'X'), 0, 2, 1); }), 50);
  EXPECT_EQ(FNMACENTRY(std::string(250, 'X'), 0, 2, 1).size(), 260u);
}

// A list of the entries for these (type, key, record), ended by a zero byte
// and zero filler.
std::string listOf(std::initializer_list<std::tuple<int, std::string, std::uint32_t>> entries,
                   std::size_t filler = 8) {
  std::string list;
  for (const auto& [type, key, record] : entries) {
    list += FNMACENTRY(key, 99, static_cast<std::uint8_t>(type), record);
  }
  return list + std::string(filler, '\0');
}

TEST(ListFind, StopsAtTheLastEntryPassedOrTheEqualOne) {
  // Entries of 11, 12 and 11 bytes at positions 1, 12 and 24.
  const std::string list = listOf({{2, "B", 5}, {2, "DD", 1}, {3, "A", 1}});
  const struct {
    std::string search;
    std::size_t start;
    std::size_t position;
    bool found;
  } cases[] = {
      {FNMACENTRY("A", 0, 2, 1), 1, 1, false},  // below all: the start entry
      {FNMACENTRY("B", 0, 2, 5), 1, 1, true},   // equal, child ignored
      {FNMACENTRY("B", 0, 2, 6), 1, 1, false},  // between: the one passed
      {FNMACENTRY("C", 0, 2, 0), 1, 1, false},
      {FNMACENTRY("DD", 0, 2, 1), 1, 12, true},
      {FNMACENTRY("D", 0, 2, 1), 1, 1, false},  // a prefix is smaller
      {FNMACENTRY("DDD", 0, 2, 1), 1, 12, false},
      {FNMACENTRY("A", 0, 3, 1), 1, 24, true},
      {FNMACENTRY("Z", 0, 9, 1), 1, 24, false},  // past the end: the last
      {FNMACENTRY("Z", 0, 9, 1), 12, 24, false},
      {FNMACENTRY("A", 0, 2, 1), 12, 12, false},  // from the start position on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.start) + ", expected " + std::to_string(c.position));
    const ListPosition p = LISTFIND(c.search, list, c.start);
    EXPECT_EQ(p.position, c.position);
    EXPECT_EQ(p.found, c.found);
  }
  const ListPosition empty = LISTFIND(FNMACENTRY("A", 0, 2, 1), std::string(10, '\0'), 1);
  EXPECT_EQ(empty.position, 1u);
  EXPECT_FALSE(empty.found);
}

TEST(ListFind, AnEntryReachingPastTheListEndsIt) {
  std::string list = listOf({{2, "B", 5}}, 0) + "\x40\x01";
  const ListPosition p = LISTFIND(FNMACENTRY("Z", 0, 2, 1), list, 1);
  EXPECT_EQ(p.position, 1u);
  EXPECT_FALSE(p.found);
}

TEST(ListInsert, ShiftsTheRestRightAndDropsTheFiller) {
  std::string list = listOf({{2, "B", 5}, {2, "DD", 1}}, 12);
  const std::size_t length = list.size();
  const std::string entry = FNMACENTRY("C", 0, 2, 1);
  LISTINSERT(entry, list, 12);
  EXPECT_EQ(list.size(), length);
  EXPECT_EQ(list, listOf({{2, "B", 5}}, 0) + entry + listOf({{2, "DD", 1}}, 1));
  std::string front = listOf({{2, "B", 5}}, 11);
  LISTINSERT(entry, front, 1);
  EXPECT_EQ(front, entry + listOf({{2, "B", 5}}, 0));
}

}  // namespace
}  // namespace korvu
