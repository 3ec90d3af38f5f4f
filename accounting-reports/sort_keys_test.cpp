#include "accounting-reports/sort_keys.h"

#include <gtest/gtest.h>

#include "accounting-reports/aging.h"
#include "accounting-reports/payables_ledger.h"

namespace korvu {
namespace {

std::string name30(const std::string& n) {
  std::string t = n;
  t.resize(30, ' ');
  return t;
}

TEST(SortKeys, CustomerNamesRearrangedByTheSortChoice) {
  struct Case {
    const char* name;
    CustomerSort sort;
    const char* key;
  };
  const Case cases[] = {
      {"john smith", CustomerSort::None, "JOHN SM"},
      // Last word: the text after the first blank comes first.
      {"JOHN SMITH", CustomerSort::LastWord, "SMITH  "},
      {"SMITH, JOHN", CustomerSort::LastWord, "SMITH, "},
      {"ACME", CustomerSort::LastWord, "ACME   "},
      // First word: the text after the first comma, leading blanks gone.
      {"SMITH, JOHN", CustomerSort::FirstWord, "JOHN   "},
      {"JOHN SMITH", CustomerSort::FirstWord, "JOHN SM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(customerSortKey(name30(c.name), c.sort), c.key) << c.name;
  }
  EXPECT_EQ(customerSortText(name30("SMITH, JOHN"), CustomerSort::FirstWord).size(), 30u);
}

TEST(SortKeys, PayeeSecondWordKeepsItsLeadingText) {
  EXPECT_EQ(sortKey(payeeSortText(name30("ACME SUPPLY"), 2), 6), "SUPPLY");
  EXPECT_EQ(sortKey(payeeSortText(name30("ACME SUPPLY"), 1), 6), "ACME S");
  EXPECT_EQ(payeeSortText("ZENITH", 2), "ZENITH");
  EXPECT_EQ(sortKey("AB", 6), "AB    ");
}

// Bytes above 127 (the code page's accented letters) sort after every
// plain letter; a signed compare or the two-bytes-a-number keys put them
// before "A" or overflowed.
TEST(SortKeys, BytesCompareUnsignedAndEqualKeysKeepRecordOrder) {
  const std::string high = std::string(1, static_cast<char>(0x90)) + "CLAIR";  // CP437 E acute
  EXPECT_TRUE(keyBefore("ZZZZZZ", high));
  EXPECT_FALSE(keyBefore(high, "AAAAAA"));
  EXPECT_TRUE(keyBefore(std::string(1, static_cast<char>(0x7F)), std::string(1, '\x80')));
  EXPECT_TRUE(keyBefore(std::string(6, '\xFF').substr(0, 5), std::string(6, '\xFF')));
  const std::vector<std::string> keys = {"SMITH ", high, "ADAMS ", "SMITH ", "BAKER "};
  EXPECT_EQ(orderByKeys(keys), (std::vector<std::size_t>{2, 4, 0, 3, 1}));
}

}  // namespace
}  // namespace korvu
