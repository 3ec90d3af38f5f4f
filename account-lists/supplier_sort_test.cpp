#include "account-lists/supplier_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text_functions.h"

namespace korvu::testing {
namespace {

std::string name30(const std::string& n) {
  std::string t = n;
  t.resize(30, ' ');
  return t;
}

TEST(SupplierSort, SortTextAndDisplayName) {
  struct Case {
    const char* name;
    SortBy by;
    const char* sortStart;  // the first six characters of the sort text
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"JOHN SMITH", SortBy::SecondWord, "SMITH ", "SMITH, JOHN"},
      {"SMITH, JOHN", SortBy::SecondWord, "JOHN  ", "JOHN, SMITH"},
      {"ACME TOOLS, INC", SortBy::SecondWord, "ACME T", "ACME TOOLS, INC"},
      {"ACME TOOLS,inc", SortBy::SecondWord, "ACME T", "ACME TOOLS,inc"},
      {"JOHN SMITH", SortBy::FirstWord, "JOHN S", "JOHN SMITH"},
      {"MARY ANN JONES", SortBy::SecondWord, "ANN JO", "ANN, MARY"},
      // No blank at all: the name as it stands.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", SortBy::SecondWord, "ABCDEF",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
      // A second word longer than 17 characters is cut to 17.
      {"AL BARTHOLOMEWSONSWORTHY", SortBy::SecondWord, "BARTHO", "BARTHOLOMEWSONSWO, AL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string stored = name30(c.name);
    EXPECT_EQ(sortText(stored, c.by).substr(0, 6), c.sortStart);
    EXPECT_EQ(sortText(stored, c.by).size(), 30u);
    EXPECT_EQ(FNRTRIM(displayName(stored, c.by)), c.shown);
  }
}

TEST(SupplierSort, KeysArePairsOfCharactersComparedUnsigned) {
  EXPECT_EQ(sortKeys("ABCDEF"), (std::array<std::uint16_t, 3>{0x4142, 0x4344, 0x4546}));
  // Character 142 (an accented capital) makes a key above 32767: it sorts
  // after every plain letter instead of before them.
  const std::string accented = std::string(1, static_cast<char>(142)) + "NGSTROM";
  EXPECT_GT(sortKeys(accented)[0], sortKeys("ZZZZZZ")[0]);
  const std::vector<std::string> names = {name30(accented), name30("ZEBRA"), name30("ALPHA")};
  EXPECT_EQ(alphabeticalOrder(names, SortBy::FirstWord), (std::vector<long>{3, 2, 1}));
}

TEST(SupplierSort, EqualKeysKeepTheirAccountOrder) {
  const std::vector<std::string> names = {name30("HOLBERT LUMBER"), name30("ACME"),
                                          name30("HOLBERG & SON"), name30("HOLBERA")};
  // HOLBERT, HOLBERG and HOLBERA share HOLBER: only six characters count.
  EXPECT_EQ(alphabeticalOrder(names, SortBy::FirstWord), (std::vector<long>{2, 1, 3, 4}));
  const std::vector<std::string> people = {name30("JOHN SMITH"), name30("SMITH, JOHN"),
                                           name30("ANNE BAKER")};
  EXPECT_EQ(alphabeticalOrder(people, SortBy::SecondWord), (std::vector<long>{3, 2, 1}));
}

}  // namespace
}  // namespace korvu::testing
