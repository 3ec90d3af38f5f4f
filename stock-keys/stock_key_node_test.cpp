/*
 * Checks the node against its exact byte layout as well as through its accessors. Most cases start
 * from leafOf, which fills a fresh leaf with ascending keys whose pointers equal their entry
 * numbers, so a shifted or split entry can be recognised by either. bytesOf then shows what the
 * accessors hide, such as blanks left behind and the justification of pointers.
 */
#include "stock-keys/stock_key_node.h"

#include <gtest/gtest.h>

#include <string>

namespace korvu {
namespace {

std::string key(int n) {
  // Adding 1000 keeps the numbers used here at four digits, so byte order matches number order:
  // K1009 sorts before K1010. The padding gives position() its full 14 bytes.
  std::string k = "K" + std::to_string(1000 + n);
  k.resize(IDXNODE::kKeyLength, ' ');
  return k;
}

std::string bytesOf(const IDXNODE& node) {
  const auto b = node.encode();
  return std::string(b.begin(), b.end());
}

// A leaf holding key(1..n) for items 1..n.
IDXNODE leafOf(int n) {
  // The "0" pointer counts as empty, so leafOf(0) would have no entries.
  IDXNODE leaf = IDXNODE::fresh('3', "0");
  for (int i = 1; i <= n; ++i) leaf.setEntry(i, key(i), i);
  return leaf;
}

TEST(StockKeyNode, FreshNodeLayout) {
  const std::string b = bytesOf(IDXNODE::fresh('2', "3"));
  ASSERT_EQ(b.size(), 2048u);
  EXPECT_EQ(b.substr(0, 8), "    0214");
  EXPECT_EQ(b.substr(8, 40), std::string(40, ' '));
  EXPECT_EQ(b.substr(48, 20), std::string(14, ' ') + "3     ");
  EXPECT_EQ(b.substr(68), std::string(99 * 20, ' '));
}

TEST(StockKeyNode, PointerForms) {
  struct Case {
    std::string text;
    long value;
  };
  for (const Case& c :
       {Case{"     7", 7}, Case{"7     ", 7}, Case{"  1234", 1234}, Case{"      ", 0},
        Case{"0     ", 0}, Case{std::string(6, '\0'), 0}, Case{" 12.0 ", 12}, Case{"  -3  ", -3},
        // Damaged pointers beyond any long stay beyond every record.
        Case{"  9E98", 1000000000}, Case{"-9E98 ", -1000000000}}) {
    // fresh stores the text unchanged, so each spelling reaches pointer() as written; setEntry
    // would reformat it.
    IDXNODE n = IDXNODE::fresh('3', c.text);
    EXPECT_EQ(n.pointer(1), c.value) << "'" << c.text << "'";
    EXPECT_EQ(n.used(1), c.value != 0);
  }
  IDXNODE n = IDXNODE::fresh('3', "");
  n.setEntry(1, key(1), 99998);
  EXPECT_EQ(bytesOf(n).substr(48 + 14, 6), " 99998");  // STR$ right-justified
}

TEST(StockKeyNode, SearchPositionPerLevel) {
  const IDXNODE leaf = leafOf(5);
  struct Case {
    std::string key;
    bool compareFirst;
    int position;
  };
  for (const Case& c : {Case{key(3), false, 3}, Case{key(5), false, 5}, Case{key(9), false, 5},
                        Case{"A", false, 1},  // entry 1 is never compared above the leaves
                        Case{"A", true, 0},   // in a leaf a key below entry 1 goes first
                        Case{key(1), true, 1}, Case{key(2) + "", true, 2}}) {
    std::string k = c.key;
    k.resize(14, ' ');
    EXPECT_EQ(leaf.position(k, c.compareFirst), c.position) << c.key;
  }
  EXPECT_EQ(IDXNODE::fresh('3', "0").position(key(1), true), 0);
  // In a full node the search range ends at 101, one past the last entry, and the answer is still
  // 100.
  EXPECT_EQ(leafOf(100).position(key(200), false), 100);
}

TEST(StockKeyNode, InsertAndRemoveShiftWholeEntries) {
  IDXNODE leaf = leafOf(3);
  // key(0) sorts below key(1), yet it goes in at entry 2: insertAt takes the place it is told, and
  // count() looks at pointers only.
  leaf.insertAt(2, key(0), 77);
  EXPECT_EQ(leaf.count(), 4);
  EXPECT_EQ(leaf.keyText(2), key(0));
  EXPECT_EQ(leaf.pointer(2), 77);
  EXPECT_EQ(leaf.keyText(3), key(2));
  leaf.removeAt(1);
  EXPECT_EQ(leaf.count(), 3);
  EXPECT_EQ(leaf.keyText(1), key(0));
  EXPECT_EQ(bytesOf(leaf).substr(48 + 99 * 20), std::string(20, ' '));

  IDXNODE full = leafOf(100);
  EXPECT_TRUE(full.full());
  // Removing the last entry shifts nothing and only blanks its 20 bytes.
  full.removeAt(100);
  EXPECT_FALSE(full.full());
  EXPECT_EQ(full.count(), 99);
}

TEST(StockKeyNode, SplitMovesTheUpperHalfWithTheHeader) {
  IDXNODE lower = leafOf(100);
  const IDXNODE upper = lower.splitUpper();
  EXPECT_EQ(lower.count(), 50);
  EXPECT_EQ(upper.count(), 50);
  EXPECT_EQ(upper.level(), '3');
  EXPECT_EQ(bytesOf(upper).substr(0, 48), bytesOf(lower).substr(0, 48));
  EXPECT_EQ(upper.keyText(1), key(51));
  EXPECT_EQ(upper.pointer(50), 100);
  // The lower node's entries 51..100, from byte 1048 to the end, must be blank or count() would
  // still find them used.
  EXPECT_EQ(bytesOf(lower).substr(48 + 50 * 20), std::string(50 * 20, ' '));
}

}  // namespace
}  // namespace korvu
