/*
 * Draws the delete and restore screen at fixed places, each function setting its colours before it
 * prints. paintDeleteScreen comes first and lays down the frame and labels; the others then
 * overwrite their own parts of rows 10 to 16, 20 and 25. No function keeps state: what is on the
 * screen is the only record, and old text goes away only where new text or blanks cover it.
 */
#include "item-delete/item_delete_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/box_drawing.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"

namespace korvu {

namespace ds = delete_screen;

namespace {

constexpr char kPointer = box::kPointer;
constexpr int kBlink = 16;  // added to a foreground colour

// The title box sits on the frame's top line, under the header's title box:
// its sides at columns 29 and 52 around the title's 22 columns.
constexpr int kTitleWidth = 22;

struct Label {
  int row;
  const char* text;
};
constexpr Label kLabels[] = {
    {10, "ITM / SKU #:"}, {11, "PLU / UPC #:"}, {12, "CLS / CR  #:"}, {13, "Item Detail:"},
    {14, "Item Detail:"}, {15, "Item Detail:"}, {16, "Item Status:"},
};

// These three texts are each 33 characters long, so from column 4 they end at column 36 and the
// pointer or the "?" lands on column 37. A changed text must keep that length.
constexpr const char* kPromptText = "Enter Item to Delete / Restore   ";
constexpr const char* kRestoreText = "Restore this Item to Inventory   ";
constexpr const char* kDeleteText = "Delete this Item from Inventory  ";
constexpr const char* kYesNo = "  [ Y / N ]";
constexpr const char* kReceiptText = "Print Consignor Receipt?  [ Y / N ]";
// As long as kYesNo, so the prompt wipes columns 38 to 48, both an old "[ Y / N ]" and the digits
// typed before.
constexpr int kPromptTail = 11;    // blanks after the pointer
constexpr int kQuantityTail = 20;  // blanks after a quantity or status

// Prints text at a position, cut to the room left on the row: column 79 leaves 2 characters. A
// column beyond the row gives 0, not a negative number that would turn into a huge size.
void at(Screen& s, int row, int col, std::string_view text) {
  s.locate(row, col);
  // Never past column 80: nothing wraps or scrolls.
  const auto room = static_cast<std::size_t>(std::max(0, Screen::kCols - col + 1));
  s.print(text.substr(0, room));
}

void drawFrame(Screen& s) {
  s.color(7, 0);
  drawTitledFrame(s, ds::kFrameTop, ds::kFrameLeft, ds::kFrameBottom, ds::kFrameRight,
                  ds::kTitleCol, kTitleWidth);
}

// Pads to at least five digits: 42 becomes "00042", while a longer number keeps all its digits.
std::string fiveDigits(long n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05ld", n);
  return buf;
}

}  // namespace

void paintDeleteScreen(Screen& s, const Context& c, const HeaderDate& date) {
  const int colour = c.screenColor();
  paintTitledHeader(s, c, date, ds::kModuleText);

  drawFrame(s);
  // The title goes on after the frame, which would otherwise be drawn over its place.
  s.color(0, colour);
  at(s, ds::kTitleRow, ds::kTitleCol, ds::kTitle);

  s.color(colour, 0);
  for (const Label& l : kLabels) at(s, l.row, ds::kLabelCol, l.text);

  s.color(15, 0);
  at(s, ds::kMessageRow, 1, std::string(80, ' '));
  const std::string status = "SYSXXX:" + c.stattext;
  // Cut to 59 columns, which leaves 52 for the status text after "SYSXXX:" and keeps it clear of
  // the key-state text.
  at(s, ds::kMessageRow, ds::kMessageCol,
     std::string_view(status).substr(0, ds::kMessageLastCol - ds::kMessageCol + 1));
}

void drawPrompt(Screen& s) {
  s.color(15, 0);
  at(s, ds::kPromptRow, ds::kPromptCol, kPromptText);
  s.color(15 + kBlink, 0);
  at(s, ds::kPromptRow, ds::kPointerCol, std::string(1, kPointer));
  s.color(15, 0);
  s.print(std::string(kPromptTail, ' '));
  s.locate(ds::kPromptRow, ds::kEntryFirstCol);
}

void drawQuestion(Screen& s, bool restore) {
  s.color(15, 0);
  at(s, ds::kPromptRow, ds::kPromptCol, restore ? kRestoreText : kDeleteText);
  s.color(15 + kBlink, 0);
  s.print("?");
  s.color(15, 0);
  s.print(kYesNo);
}

void drawReceiptQuestion(Screen& s) {
  s.color(15, 0);
  // The receipt question ends at column 38, short of the "[ Y / N ]" of the question before it, so
  // the row is blanked first.
  at(s, ds::kPromptRow, ds::kPromptCol, std::string(56, ' '));
  at(s, ds::kPromptRow, ds::kPromptCol, kReceiptText);
}

void blankEntry(Screen& s) {
  s.color(15, 0);
  at(s, ds::kPromptRow, ds::kEntryFirstCol,
     std::string(ds::kEntryLastCol - ds::kEntryFirstCol + 1, ' '));
  s.locate(ds::kPromptRow, ds::kEntryFirstCol);
}

// The screen is also the entry's buffer: the program reads the item number back from these
// columns. A blank drawn here therefore erases a digit, and anything else drawn here would become
// part of the number.
void drawEntryDigit(Screen& s, int col, char ch) {
  s.color(15, 0);
  at(s, ds::kPromptRow, col, std::string(1, ch));
}

// The view's item must be set, as it is read without a check.
void drawItem(Screen& s, const Context& c, const ItemView& view) {
  const INVREC& item = *view.item;
  const int colour = c.screenColor();
  s.color(7, 0);
  at(s, ds::kNumberRow, ds::kValueCol, fiveDigits(view.number));
  // A key that starts with a blank counts as none; 14 blanks then cover the key of the item shown
  // before.
  const bool defaultKey = view.stockKey.empty() || view.stockKey.front() == ' ';
  at(s, ds::kStockKeyRow, ds::kValueCol, defaultKey ? std::string(14, ' ') : view.stockKey);

  at(s, ds::kClassRow, ds::kValueCol, item.classNumber);
  s.color(colour, 0);
  s.print(" / ");
  s.color(7, 0);
  s.print(item.crossReference);

  at(s, ds::kDescriptionRow, ds::kValueCol, item.description);
  at(s, ds::kDescriptionRow + 1, ds::kValueCol, item.detail1);
  at(s, ds::kDescriptionRow + 2, ds::kValueCol, item.detail2);

  const std::string tail(kQuantityTail, ' ');
  if (view.perpetual) {
    at(s, ds::kStatusRow, ds::kValueCol, "QTY ");
    s.color(colour, 0);
    s.print("-");
    s.color(7, 0);
    s.print(basic::strDouble(item.onHand) + tail);
  } else {
    // The blanks clear what a longer quantity line left on the row.
    at(s, ds::kStatusRow, ds::kValueCol, FNUCASE(item.status) + tail);
  }
}

void blankMessageArea(Screen& s) {
  s.color(7, 0);
  at(s, ds::kMessageRow, ds::kMessageCol,
     std::string(ds::kMessageLastCol - ds::kMessageCol + 1, ' '));
}

// Does not blank the row first; the key loop has done so by then. The text should fit in 59
// columns, since the cut comes only at column 80.
void drawPlainMessage(Screen& s, std::string_view text) {
  s.color(15, 0);
  at(s, ds::kMessageRow, ds::kMessageCol, text);
}

}  // namespace korvu
