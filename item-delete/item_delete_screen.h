// The screen of Delete / Restore Items, in one place: every row, column,
// text and colour the program draws.
//
//   row  1      banner line                      (header, colour SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 33"
//   rows 6-24   double-line frame, columns 2-79; title box on rows 6-8 with
//               "Delete / Restore Items" at row 7, column 30 (0 on SCRCOLOR)
//   rows 10-16  labels at column 4 (SCRCOLOR on 0), the item from column 16
//               (7 on 0)
//   row 20      the prompt; the item number is typed at columns 39-43
//   row 25      "SYSXXX:" and STATTEXT at start, then the message line and
//               the key-state text
#pragma once

#include <string>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"
#include "records/inventory_item.h"

namespace korvu {

namespace delete_screen {
inline constexpr const char* kModuleText = "Module 33";
inline constexpr const char* kTitle = "Delete / Restore Items";

inline constexpr int kFrameTop = 6;
inline constexpr int kFrameBottom = 24;
inline constexpr int kFrameLeft = 2;
inline constexpr int kFrameRight = 79;
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;

inline constexpr int kLabelCol = 4;
inline constexpr int kValueCol = 16;
inline constexpr int kNumberRow = 10;
inline constexpr int kStockKeyRow = 11;
inline constexpr int kClassRow = 12;
inline constexpr int kDescriptionRow = 13;  // then the two detail lines
inline constexpr int kStatusRow = 16;

inline constexpr int kPromptRow = 20;
inline constexpr int kPromptCol = 4;
inline constexpr int kPointerCol = 37;
inline constexpr int kEntryFirstCol = 39;
inline constexpr int kEntryLastCol = 43;

inline constexpr int kMessageRow = 25;
inline constexpr int kMessageCol = 2;
inline constexpr int kMessageLastCol = 60;  // the key-state text begins at 61
}  // namespace delete_screen

// What the item rows show of item `number`.
struct ItemView {
  long number = 0;
  std::string stockKey;  // IDKREC record n, 14 characters
  bool perpetual = false;
  const INVREC* item = nullptr;
};

// Rows 1 to 25 as the program starts: header, frame, title box, labels
// and "SYSXXX:" with STATTEXT on row 25. The caller runs the clock.
void paintDeleteScreen(Screen& s, const Context& c, const HeaderDate& date);

// Row 20: "Enter Item to Delete / Restore   ", the blinking pointer and 11
// blanks; the cursor at column 39.
void drawPrompt(Screen& s);
// Row 20: the delete or restore question with a blinking "?" and
// "  [ Y / N ]".
void drawQuestion(Screen& s, bool restore);
// Row 20 blanked (56 columns from column 4), then "Print Consignor
// Receipt?  [ Y / N ]".
void drawReceiptQuestion(Screen& s);
// Columns 39-43 of row 20 blanked; the cursor at column 39.
void blankEntry(Screen& s);
// Digit `ch` typed at `col` of row 20.
void drawEntryDigit(Screen& s, int col, char ch);

// Rows 10 to 16 from column 16: the number with leading zeros, the stock
// key (blanks for a default key), class " / " cross-reference, description
// and detail lines, and the quantity (perpetual) or the status in capitals
// (unique).
void drawItem(Screen& s, const Context& c, const ItemView& view);

// Row 25, columns 2 to 60, blanked (every key does this first).
void blankMessageArea(Screen& s);
// `text` at row 25, column 2, in 15 on 0, with no tone.
void drawPlainMessage(Screen& s, std::string_view text);

}  // namespace korvu
