/*
 * Pins how both kinds of stock key fill fourteen characters: a number is padded on the left, a
 * text on the right or cut at the end.
 */
#include "records/stock_key.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(StockKey, DefaultKeyIsTheNumberRightJustified) {
  struct Case {
    long item;
    const char* key;
  };
  for (const Case c :
       {Case{1, "             1"}, Case{12, "            12"}, Case{99998, "         99998"}}) {
    EXPECT_EQ(defaultStockKey(c.item), c.key) << c.item;
  }
}

TEST(StockKey, KeysAreFourteenCharacters) {
  EXPECT_EQ(stockKeyText("ABC"), "ABC           ");
  EXPECT_EQ(stockKeyText("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMN");
}

}  // namespace
}  // namespace korvu
