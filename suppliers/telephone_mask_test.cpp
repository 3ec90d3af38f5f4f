#include "suppliers/telephone_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace korvu {
namespace {

// The telephone row as typed from `col`, each key through the mask (or,
// where it has no rule, written at the cursor).
std::string typed(std::string row, int col, const std::string& keys, int* end = nullptr) {
  for (const char k : keys) {
    MaskStep step;
    if (telephoneMaskStep(col, k, step)) {
      for (const MaskWrite& w : step.writes) row.replace(w.col - 19, w.text.size(), w.text);
      col = step.cursor;
    } else {
      row[col - 19] = k;
      ++col;
    }
  }
  if (end) *end = col;
  return row;
}

TEST(TelephoneMask, StepsByColumn) {
  struct Case {
    int col;
    char key;
    std::string writes;  // "col:text|..."
    int cursor;
  };
  const Case cases[] = {
      {19, '5', "19:(|20:5", 21}, {19, '(', "", 0},       {22, '3', "22:3) ", 25},
      {27, '5', "27:5-", 29},     {32, '9', "32:9 ", 34}, {23, '5', "23:) 5", 26},
      {24, '5', "24: 5", 26},     {33, '1', "33: 1", 35}, {28, '0', "28:-0", 30},
      {20, '5', "", 0},           {29, '0', "", 0},
  };
  for (const Case& c : cases) {
    MaskStep step;
    const bool ruled = telephoneMaskStep(c.col, c.key, step);
    std::string writes;
    for (const MaskWrite& w : step.writes) {
      writes += (writes.empty() ? "" : "|") + std::to_string(w.col) + ":" + w.text;
    }
    EXPECT_EQ(ruled, !c.writes.empty()) << c.col;
    EXPECT_EQ(writes, c.writes) << c.col;
    if (ruled) {
      EXPECT_EQ(step.cursor, c.cursor) << c.col;
    }
  }
}

TEST(TelephoneMask, TenDigitsReadAsANumber) {
  int end = 0;
  EXPECT_EQ(typed(std::string(30, ' '), 19, "5035550199", &end),
            "(503) 555-0199" + std::string(16, ' '));
  EXPECT_EQ(end, 34);
  // Typed with its own parenthesis and separators the same number comes out.
  EXPECT_EQ(typed(std::string(30, ' '), 19, "(503", &end).substr(0, 6), "(503) ");
  EXPECT_EQ(end, 25);
}

}  // namespace
}  // namespace korvu
