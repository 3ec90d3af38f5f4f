/*
 * Compares the layout functions' results with exact strings, blanks included, because a shift of
 * one character would misplace the fields typed over a row. The functions are called directly with
 * values and entries made up here, so no window, data file or key input is involved. The cases
 * cover the numeric limit, rows with and without an order, oversized numbers and the width of the
 * box texts.
 */
#include "inventory/history_window_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/basic_numbers.h"

namespace korvu {
namespace {

namespace L = history_layout;

TEST(HistoryWindowLayout, NumericColumnsAndTheirOverflow) {
  struct Case {
    const char* name;
    std::string (*format)(double);
    double value;
    const char* text;
  };
  // The limit itself still prints, while 100000 turns to asterisks; a minus sign stands behind the
  // digits.
  const Case kCases[] = {
      {"bought", L::bought, 15, "     15.00 "},
      {"bought negative", L::bought, -3, "      3.00-"},
      {"bought largest", L::bought, 99999.99, "  99999.99 "},
      {"bought over", L::bought, 100000, "  *****.** "},
      {"bought under", L::bought, -123456, "  *****.** "},
      {"in stock", L::inStock, 7.125, "     7.125 "},
      {"in stock over", L::inStock, -100000, " *****.*** "},
      {"cost", L::cost, 12345.5, " 12,345.50 "},
      {"cost small", L::cost, 2.8, "      2.80 "},
      {"cost over", L::cost, 123456, " **,***.** "},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.format(c.value), c.text) << c.name;
  }
  EXPECT_EQ(L::average(28, 10), "      2.80 ");
  EXPECT_EQ(L::average(5, 0), "      0.00 ");
  EXPECT_EQ(L::clipboard(0), std::string(15, ' '));
  EXPECT_EQ(L::clipboard(12), "Clipboard:12   ");
}

TEST(HistoryWindowLayout, EntryRowFromVendorOrPurchaseOrder) {
  IPHREC e;
  e.date = 1667;  // 03-05-2024
  e.purchased = 10;
  e.inStock = 4;
  e.unitCost = 2.5f;
  e.source = -2;  // purchase order 2
  // The caller supplies vendor 42, since the formatter does not look up who order 2 belongs to.
  const std::string order = L::entryText(e, 42, "ACME SUPPLY COMPANY           ");
  EXPECT_EQ(order, "03-05-2024     10.00      4.000       2.50  00002  00042  ACME SUPPLY COM");
  ASSERT_EQ(order.size(), 73u);

  e.date = 0;
  e.source = 0;
  // Without a date, order or vendor the blanks and dashes still fill the full row.
  EXPECT_EQ(L::entryText(e, 0, ""),
            "               10.00      4.000       2.50  -----  00000                 ");
}

// A damaged entry's source far beyond any order or vendor number shows as
// an overflowed column, never as a wrapped-around number.
TEST(HistoryWindowLayout, SourceBeyondAnyNumberShowsAsOverflow) {
  IPHREC e;
  e.source = -1e30f;
  // Index 44 is screen column 48, the first digit of the order number.
  EXPECT_EQ(L::entryText(e, 0, "").substr(44, 5), "*****");
  EXPECT_EQ(L::fiveDigits(basic::recordNumberOf(1e30f)), "*****");
  EXPECT_EQ(L::fiveDigits(basic::recordNumberOf(-1e30f)), "*****");
  EXPECT_EQ(basic::recordNumberOf(-7.0f), -7);
  // The smallest long has no positive counterpart, so it must be refused before negation.
  EXPECT_EQ(L::fiveDigits(std::numeric_limits<long>::min()), "*****");
}

TEST(HistoryWindowLayout, BoxTextsFillTheInside) {
  EXPECT_EQ(L::title(12, "BRASS LAMP"),
            std::string("  Edit Item Purchase History - 00012 BRASS LAMP").append(30, ' '));
  for (const std::string& s : {L::headings(), L::headingRules(), L::totalsRules(), L::totalsLabel(),
                               L::help(false)[0], L::help(true)[1]}) {
    EXPECT_EQ(s.size(), 77u) << s;
  }
  // The rules stand under the headings, a single blank inside one included.
  const std::string h = L::headings(), r = L::headingRules();
  // Both end characters are skipped because the check reads a neighbour on each side.
  for (std::size_t i = 1; i + 1 < h.size(); ++i) {
    // The blank in "In Stock" at column 29 needs a line; the wider gaps between headings must have
    // none.
    const bool inHeading = h[i] != ' ' || (h[i - 1] != ' ' && h[i + 1] != ' ');
    EXPECT_EQ(r[i] == '\xC4', inHeading) << "column " << i + 2;
  }
}

}  // namespace
}  // namespace korvu
