/*
 * Builds the fixed-width strings that the purchase history box shows, without touching the screen
 * or a file. An entry row is joined left to right from pieces of known width, so a piece that is
 * too long or short shifts every column after it. Numbers that do not fit therefore become
 * asterisks of the same width.
 */
#include "inventory/history_window_layout.h"

#include <cmath>

#include "platform/basic_numbers.h"
#include "records/date_key.h"
#include "records/field_codec.h"

namespace korvu::history_layout {

namespace {

constexpr char kLine = '\xC4';
// One limit serves the three columns, so 99999.995 in stock shows asterisks although its mask has
// three decimals.
constexpr double kLargest = 99999.99;

std::string inside(std::string_view text) {
  return fitField(text, kInside);
}

// Line characters under columns first..last (screen columns) of a row
// whose text starts at column 2.
void rule(std::string& row, int first, int last) {
  // Column 16 is row[14]; callers keep to columns 2 to 78, the 77 characters of the row.
  for (int c = first; c <= last; ++c) row[static_cast<std::size_t>(c - 2)] = kLine;
}

std::string using11(const char* lead, const char* mask, const char* stars, double v) {
  if (std::fabs(v) > kLargest) return stars;
  const std::string text = basic::printUsing(mask, v);
  // PRINT USING puts a percent sign before a number too big for its mask, which would widen the
  // column.
  if (text.find('%') != std::string::npos) return stars;
  return lead + text;
}

}  // namespace

std::string title(long item, const std::string& description) {
  return inside("  Edit Item Purchase History - " + fiveDigits(item) + " " + description);
}

std::string headings() {
  return inside("  Purchased   Quantity   In Stock  Unit Cost  P/O #  Ven #  Vendor Name    ");
}

std::string headingRules() {
  std::string row(kInside, ' ');
  rule(row, 4, 12);   // Purchased
  rule(row, 16, 23);  // Quantity
  rule(row, 27, 34);  // In Stock
  rule(row, 37, 45);  // Unit Cost
  rule(row, 48, 52);  // P/O #
  rule(row, 55, 59);  // Ven #
  rule(row, 62, 72);  // Vendor Name
  return row;
}

std::string totalsRules() {
  std::string row(kInside, ' ');
  // Each rule also covers the trailing minus sign, so it ends one column beyond the heading's
  // rule.
  rule(row, 16, 24);
  rule(row, 26, 35);
  rule(row, 37, 46);
  return row;
}

std::string totalsLabel() {
  return inside("  **Totals**  -----.--  -----.---  --,---.--  *Avg*");
}

std::array<std::string, 2> help(bool second) {
  if (!second) {
    return {inside(" \x18\x19 = Select                                              PgUp/PgDn = "
                   "Scroll"),
            inside(" Esc = Quit                                               \x1A\x1B = Change "
                   "Fields")};
  }
  return {inside(" Ctrl+Y = Delete to Clipboard            \x11\xC4\xD9 Enter = Insert a new "
                 "blank line"),
          inside(" Ctrl+N = Insert from Clipboard       Ctrl+A = Insert Clipboard on next line")};
}

std::string bought(double v) {
  return using11("  ", "#####.##-", "  *****.** ", v);
}
std::string inStock(double v) {
  return using11(" ", "#####.###-", " *****.*** ", v);
}
std::string cost(double v) {
  return using11(" ", "##,###.##-", " **,***.** ", v);
}

std::string average(double value, double stock) {
  // A zero stock must not reach the division; 28 over 10 gives 2.80.
  return stock == 0 ? std::string("      0.00 ") : cost(value / stock);
}

std::string clipboard(std::size_t count) {
  if (count == 0) return std::string(15, ' ');
  return fitField("Clipboard:" + std::to_string(count), 15);
}

std::string fiveDigits(long n) {
  // The range is tested before the sign is dropped, so the smallest long is never negated; -42
  // gives 00042.
  if (n <= -100000 || n >= 100000) return "*****";
  std::string digits = std::to_string(n < 0 ? -n : n);
  return std::string(5 - digits.size(), '0') + digits;
}

std::string entryText(const IPHREC& e, long vendor, const std::string& vendorName) {
  // The widths add up to 73: date 10, three numbers of 11, order 8, vendor number 7, name 15.
  std::string row = e.date == 0 ? std::string(10, ' ') : SERIALDATE(e.date);
  row += bought(e.purchased);
  row += inStock(e.inStock);
  row += cost(e.unitCost);
  row += e.fromPurchaseOrder() ? " " + fiveDigits(basic::recordNumberOf(-e.source)) + "  "
                               : std::string(kNoOrder);
  row += fiveDigits(vendor) + "  ";
  row += vendor == 0 ? std::string(kNameWidth, ' ') : fitField(vendorName, kNameWidth);
  return fitField(row, kEntryWidth);
}

}  // namespace korvu::history_layout
