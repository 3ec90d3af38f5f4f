/*
 * Draws the deposit screen by writing text at fixed rows and columns. paintDepositScreen lays down
 * the parts that stay, and the other functions then write values over them, at positions the
 * caller passes or, for the totals, at constants. Each function sets its own colour before it
 * writes, so none depends on the colour the last one left.
 */
#include "receipts/deposit_screen.h"

#include <algorithm>
#include <string>

#include "frame/box_drawing.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"

namespace korvu {

namespace ds = deposit_screen;

namespace {

constexpr int kFrameTop = 6;
constexpr int kFrameBottom = 24;
constexpr int kFrameLeft = 2;
constexpr int kFrameRight = 79;
constexpr int kTitleWidth = 22;

constexpr const char* kHeading1 = "Cash Coming From:              Cash Deposited To:";
constexpr const char* kHeading2 =
    "G/L #  Name of G/L  Account    G/L #  Name of G/L  Account        Amount";
constexpr const char* kCountLabel = "Number of Batch Entries -";
constexpr const char* kTotalLabel = "Batch Total";
constexpr int kHeadingCol = 5;
constexpr int kRuleRow = 22;
constexpr int kRuleCol = 68;
constexpr int kRuleWidth = 9;
constexpr int kTotalLabelCol = 53;

}  // namespace

void paintDepositScreen(Screen& s, const Context& c, const HeaderDate& date) {
  const int colour = c.screenColor();
  paintTitledHeader(s, c, date, ds::kModuleText);

  s.color(7, 0);
  drawTitledFrame(s, kFrameTop, kFrameLeft, kFrameBottom, kFrameRight, ds::kTitleCol, kTitleWidth);
  s.color(0, colour);
  putText(s, ds::kTitleRow, ds::kTitleCol, ds::kTitle);

  s.color(colour, 0);
  putText(s, 9, kHeadingCol, kHeading1);
  putText(s, 10, kHeadingCol, kHeading2);
  // Nine cells from column 68 end at 76, level with the last character of the ten-wide total that
  // starts at 67.
  putText(s, kRuleRow, kRuleCol, std::string(kRuleWidth, box::kHorizontal));
  putText(s, ds::kTotalsRow, kHeadingCol, kCountLabel);
  putText(s, ds::kTotalsRow, kTotalLabelCol, kTotalLabel);

  s.color(15, 0);
  // Blanking the row first keeps a shorter status text from leaving the tail of an older one. The
  // seven-character prefix counts toward the cut at 59, so 52 characters of stattext fit.
  putText(s, ds::kMessageRow, 1, std::string(80, ' '));
  // The key-state text begins at column 61.
  putText(s, ds::kMessageRow, ds::kMessageCol, (std::string("SYSXXX:") + c.stattext).substr(0, 59));
}

void drawAccount(Screen& s, int row, int col, int nameCol, long account, std::string_view name) {
  s.color(7, 0);
  putText(s, row, col, basic::printUsing(ds::kAccountMask, static_cast<double>(account)));
  // A source name cut to 20 characters runs from column 12 to 31, short of the destination field.
  // A shorter name is not padded.
  putText(s, row, nameCol, std::string(name).substr(0, 20));
}

void drawCheckLabel(Screen& s, const Context& c, int row) {
  s.color(c.screenColor(), 0);
  putText(s, row, ds::kCheckLabel, "Check # ");
}

void drawAmount(Screen& s, int row, int col, double amount) {
  s.color(7, 0);
  putText(s, row, col, basic::printUsing(ds::kAmountMask, amount));
}

void drawTotals(Screen& s, int count, double total) {
  s.color(15, 0);
  // The space wipes the old last digit when the count loses one, as from 10 to 9.
  putText(s, ds::kTotalsRow, ds::kCountCol, std::to_string(count) + " ");
  // The count comes first because drawAmount switches the colour to 7 on 0.
  drawAmount(s, ds::kTotalsRow, ds::kTotalCol, total);
}

}  // namespace korvu
