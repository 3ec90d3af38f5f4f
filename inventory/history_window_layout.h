// The Edit Item Purchase History window's screen: a box from row 5 to 23,
// columns 1 to 79 (77 inside), black on white.
//
//   row  5      top border
//   row  6      title: the item number (five digits) and its description
//   row  7      separator
//   row  8      column headings
//   row  9      rules under the headings
//   rows 10-17  eight entries, each from column 4 (73 characters)
//   row 18      rules under the three numeric columns
//   row 19      totals from column 14; the clipboard count at column 62
//   row 20      separator
//   rows 21-22  key help (two versions, F1 switches)
//   row 23      bottom border
//
// An entry's columns and the six fields typed into them:
//
//   columns  content         format                       field  columns
//    4-13    purchase date   mm-dd-yyyy, blanks for none     1    4-13
//   14-24    bought          "  #####.##-"                   2   16-24
//   25-35    in stock        " #####.###-"                   3   26-35
//   36-46    unit cost       " ##,###.##-"                   4   37-46
//   47-54    purchase order  " -----  " or " nnnnn  "        5   48-52
//   55-61    vendor number   "nnnnn  "                       6   55-59
//   62-76    vendor name     15 characters
//
// The pointer (character 16) stands in the column before the field.
#pragma once

#include <array>
#include <string>

#include "records/purchase_history.h"

namespace korvu::history_layout {

inline constexpr int kTop = 5;
inline constexpr int kLeft = 1;
inline constexpr int kInside = 77;
inline constexpr int kBottom = 23;
inline constexpr int kFirstEntryRow = 10;
inline constexpr int kRows = 8;
inline constexpr int kEntryCol = 4;
inline constexpr int kEntryWidth = 73;
inline constexpr int kTotalsRow = 19;
inline constexpr int kTotalsCol = 14;
inline constexpr int kClipboardCol = 62;
inline constexpr int kHelpRow = 21;
inline constexpr int kFg = 0;  // black on white
inline constexpr int kBg = 7;

// The columns of the purchase-order number and the vendor name, which
// typing into fields 5 and 6 blanks or fills.
inline constexpr int kVendorNumberCol = 53;  // "  00000" when field 5 is typed into
inline constexpr int kOrderCol = 48;
inline constexpr int kNameCol = 62;
inline constexpr int kNameWidth = 15;
// The purchase-order columns (47-54) of an entry without an order.
inline constexpr const char* kNoOrder = " -----  ";

struct FieldPlace {
  int first;
  int last;
};
inline constexpr std::array<FieldPlace, 6> kFields{
    {{4, 13}, {16, 24}, {26, 35}, {37, 46}, {48, 52}, {55, 59}}};

inline int entryRow(int row) {
  return kFirstEntryRow + row - 1;
}

// The texts of the box, each of kInside characters.
std::string title(long item, const std::string& description);
std::string headings();
std::string headingRules();
std::string totalsRules();
std::string totalsLabel();
std::array<std::string, 2> help(bool second);

// The three numeric columns, 11 characters each; asterisks when the value
// is above 99999.99 either way.
std::string bought(double v);
std::string inStock(double v);
std::string cost(double v);
// The average cost of the totals: value / stock, "      0.00 " for no stock.
std::string average(double value, double stock);
// "Clipboard:" and the count, or blanks when it is empty; 15 characters.
std::string clipboard(std::size_t count);

// What the row shows for an entry, given the vendor its source names
// (the order's vendor for a purchase order) and that vendor's name.
std::string entryText(const IPHREC& e, long vendor, const std::string& vendorName);
inline std::string noEntry() {
  return std::string(kEntryWidth, ' ');
}

// n as exactly five digits with leading zeros ("*****" when it has more).
std::string fiveDigits(long n);

}  // namespace korvu::history_layout
