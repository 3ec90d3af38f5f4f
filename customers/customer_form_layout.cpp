/*
 * Draws the fixed parts of the customer form and turns stored values into the texts it shows. The
 * paint routines place labels by table position, and the text routines return strings of set
 * width, so that a new value printed over an old one covers it. The history routines fill or blank
 * a panel that is display only. Nothing is kept between calls except the colour set on the screen.
 */
#include "customers/customer_form_layout.h"

#include <algorithm>
#include <array>

#include "frame/context.h"
#include "platform/basic_numbers.h"
#include "platform/screen.h"

namespace korvu {

namespace {

// In row order: entry k is printed on row 6 + k, so a label added or moved here shifts those after
// it.
constexpr std::array<const char*, 10> kLabels = {
    "Customer   No.:", "Customer  Name:", "Street Address:", "City/State/Zip:", "Telephone  No.:",
    "Credit / Limit:", "Discount ( % ):", "Finance Charge:", "Other Comments:", "Other Comments:",
};

constexpr std::array<const char*, 6> kHistoryLabels = {
    "First Activity:", "Last  Activity:", "Invoice Number:",
    "Invoice Amount:", "Total $ Volume:", "Total  Balance:",
};

constexpr const char* kMoneyMask = "###,###.##";

std::string amountText(std::string_view text) {
  return basic::printUsing(kMoneyMask, basic::val(text));
}

// Blanks at both ends go first, then the text is filled from the left: "417" in 10 columns gets
// seven blanks before it. Text that is too long keeps its left part.
std::string rightAligned(std::string_view text, std::size_t width) {
  std::string t(text);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  if (t.size() >= width) return t.substr(0, width);
  return std::string(width - t.size(), ' ') + t;
}

}  // namespace

void paintCustomerLabels(Screen& s, const Context& context) {
  s.color(context.screenColor(), 0);
  for (std::size_t k = 0; k < kLabels.size(); ++k) {
    s.printAt(cform::kAccountRow + static_cast<int>(k), cform::kLabelCol, kLabels[k]);
  }
  paintHistoryLabels(s, context);
}

void paintHistoryLabels(Screen& s, const Context& context) {
  s.color(context.screenColor(), 0);
  s.printAt(6, cform::kHistoryLabelCol, "Customer/Account  History");
  s.printAt(7, cform::kHistoryLabelCol, std::string(25, '\xC4'));
  for (std::size_t k = 0; k < kHistoryLabels.size(); ++k) {
    s.printAt(cform::kHistoryFirstRow + static_cast<int>(k), cform::kHistoryLabelCol,
              kHistoryLabels[k]);
  }
}

std::string creditLimitText(double limit) {
  if (limit > 1000000) limit = 999999.99;
  return basic::printUsing(kMoneyMask, limit);
}

std::string straightDiscountText(double percent) {
  // Limited before printing so that the number fits the mask: 150 shows as 99.99. With its blanks
  // the text fills columns 19 to 48, and the number ends on column 28, the last one read back.
  percent = std::clamp(percent, -99.99, 99.99);
  return std::string(5, ' ') + basic::printUsing("##.##", percent) + std::string(20, ' ');
}

std::string discountText(std::string_view kind, double straight) {
  if (kind == "1" || kind == "2") return cform::kPerSchedule;
  if (kind == "3") return cform::kMinimumPricing;
  return straightDiscountText(straight);
}

// Each word is eight columns wide, so "None" wipes out "Defaults". Any flag other than D or Y
// shows as "None".
std::string financeWord(char flag) {
  switch (flag) {
    case 'D':
      return "Defaults";
    case 'Y':
      return "Yes     ";
    default:
      return "None    ";
  }
}

void showHistory(Screen& s, const CUSREC& c) {
  s.color(7, 0);
  const int col = cform::kHistoryValueCol;
  s.printAt(8, col, c.firstActivity);
  s.printAt(9, col, c.lastActivity);
  s.printAt(10, col, rightAligned(c.lastInvoice, 10));
  s.printAt(11, col, amountText(c.lastInvoiceAmount));
  s.printAt(12, col, amountText(c.totalVolume));
  s.printAt(13, col, amountText(c.totalBalance));
}

void clearHistory(Screen& s) {
  s.color(7, 0);
  for (int r = cform::kHistoryFirstRow; r <= cform::kHistoryLastRow; ++r) {
    // Twelve blanks reach column 78, past the ten columns of the money mask.
    s.printAt(r, cform::kHistoryValueCol, std::string(12, ' '));
  }
}

}  // namespace korvu
