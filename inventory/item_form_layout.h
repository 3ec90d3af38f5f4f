// The item form's screen, in one place: what stands on each row and
// column, in which colour, and which field takes which columns.
//
//   row  1      banner line, SCRCOLOR on 0
//   rows 2-4    header box, 7 on 0, dividers at columns 2, 12, 25, 56, 69, 79;
//               on row 3 in 0 on SCRCOLOR: weekday (3), month and day (13),
//               comma and year (19), clock (57, suffix 66), "Module 46" (70);
//               the title at column 26 in 0 on 7
//   rows 5-23   double-line frame, columns 2 and 79, bottom edge on row 24;
//               labels at column 4 in SCRCOLOR on 0, values in 7 on 0
//   rows 6-12   side help box, columns 54-77, 0 on 7, shadow 8 on 8
//   rows 15-21  supplier panel box, columns 45-77
//   row 25      message line (column 2) and key-state text (column 61)
//
// The form is its own edit buffer: the typed values are read back from
// these columns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu::item_form {

// Header.
inline constexpr int kHeaderDividers[] = {2, 12, 25, 56, 69, 79};
inline constexpr int kWeekdayCol = 3;
inline constexpr int kMonthDayCol = 13;
inline constexpr int kYearCol = 19;
inline constexpr int kTitleCol = 26;
inline constexpr int kClockCol = 57;
inline constexpr int kClockSuffixCol = 66;
inline constexpr int kModuleCol = 70;
inline constexpr const char* kTitle = "        Edit Inventory        ";
inline constexpr const char* kModuleText = "Module 46";

// The form's frame and rows.
inline constexpr int kFirstRow = 5;
inline constexpr int kLastRow = 23;
inline constexpr int kFrameLeft = 2;
inline constexpr int kFrameRight = 79;
inline constexpr int kFrameBottom = 24;
inline constexpr int kLabelCol = 4;
inline constexpr int kValueCol = 24;

// Labels at column 4, one per row from row 5; rows 13 and 14 carry their
// field separators.
inline constexpr const char* kLabels[] = {
    "Item Number / SKU #:",        // 5
    "Item Class/Category:",        // 6
    "Invoice Description:",        // 7
    "Product/Item Detail:",        // 8
    "Product/Item Detail:",        // 9
    "Cross Reference No.:",        // 10
    "Bin Number/Location:",        // 11
    "Invoice / Receipt #:",        // 12
    "In/Out / Conversion:  /  /",  // 13: "/" at 26 and 29
    "Min/Max Item Qty In:     /",  // 14: "/" at 29
    "In Qty to Inventory:",        // 15
    "Vendor/Consignor No:",        // 16
    "Consign Agreement/%:",        // 17
    "Com Code / Tax Code:",        // 18
    "In/Out Cost of Item:",        // 19
    "In/Out Item Mark Up:",        // 20
    "In/Out Item Margin.:",        // 21
    "In/Out Reg Price At:",        // 22
    "In/Out Min Price At:",        // 23
};
// "/" between the two parts of rows 17 to 23.
inline constexpr int kSlashCol = 32;
inline constexpr int kFirstSlashRow = 17;

// Row 5 after a selection: the item number in 24-28, "Key:" at 30
// (SCRCOLOR on 0) and the key in 34-47.
inline constexpr const char* kKeyLabel = "Key:";
inline constexpr int kKeyLabelCol = 30;

// Row 14's hint, bright white.
inline constexpr int kHintRow = 14;
inline constexpr int kHintCol = 46;
inline constexpr const char* kHint = "Shift+Home/Home-Set/Ins Bin/Loc";
// The rounding note beside rows 22 and 23.
inline constexpr int kNoteCol = 44;
inline constexpr const char* kNotes[] = {"Fractional amounts (pennies) will",
                                         "round up for accounting purposes."};

// The supplier panel's frame and labels (its values are the supplier
// panel's own).
inline constexpr int kPanelTop = 15;
inline constexpr int kPanelBottom = 21;
inline constexpr int kPanelLeft = 45;
inline constexpr int kPanelRight = 77;
inline constexpr int kPanelLabelCol = 47;
inline constexpr const char* kPanelLabels[] = {"File#:", "Busns:", "Addrs:", "C/S/Z:", "Phone:"};

// The side help box.
inline constexpr int kHelpBoxTop = 6;
inline constexpr int kHelpBoxBottom = 12;
inline constexpr int kHelpBoxLeft = 54;
inline constexpr int kHelpBoxWidth = 24;
inline constexpr int kHelpFirstLine = 7;
inline constexpr int kHelpTextCol = 55;
inline constexpr int kHelpTextWidth = 22;
inline constexpr int kHelpTopics = 24;  // 0 to 23

// Colours.
inline constexpr int kValueColour = 7;     // on 0
inline constexpr int kMessageColour = 15;  // on 0
inline constexpr int kCursorBlank = 23;    // "_" blinking, on 0
inline constexpr int kCursorChar = 15;     // a character under the cursor, on 0

// The pointer on the current row (character 16) and the cursor mark.
inline constexpr char kCursorMark = '_';

// The four 22-character lines of side help topic t (0 to 23).
const std::array<std::string_view, 4>& sideHelpLines(int topic);

// Paints the whole form: header, frame, labels, hint, notes, the supplier
// panel's frame and the side help box (empty).
void paintForm(Screen& screen, const Context& context, const HeaderDate& date);
// The weekday and date on row 3 (start-of-day).
void showFormDate(Screen& screen, const Context& context, const HeaderDate& date);
// Rows 7-10 of the side help box: topic t's lines.
void showSideHelp(Screen& screen, int topic);
// The separators of rows 13, 14 and 17-23 drawn again (after blanking).
void drawSeparators(Screen& screen, const Context& context);
// The rounding notes beside rows 22 and 23 (a clear 21 columns wide from
// column 24 reaches their first column).
void drawNotes(Screen& screen);

// One field of the form: its row, the column just left of it (where the
// pointer stands), its columns, and how typing at its first column treats
// what is there.
enum class Entry {
  ItemNumber,  // row 5: an item number or key to look up
  StockKey,    // row 5: the item's stock key
  Class,
  Text,  // description, detail lines, location, invoice number: overwritten in place
  CrossReference,
  Unit,
  Conversion,
  MinMax,
  Quantity,
  Supplier,
  Agreement,
  Percentage,
  CommissionCode,
  TaxCode,
  Cost,         // row 19, IN column
  OutAmount,    // rows 20-23, OUT column
  SupplierLine  // the new-supplier panel's text lines
};

struct Field {
  int row;
  int start;    // the column left of the field: the pointer's place
  int first;    // first column
  int last;     // last column
  int blankTo;  // typing at the first column first blanks first..blankTo; 0: overwrite
  Entry entry;
};

// The field at `row` whose start column is `start`; nothing when none.
std::optional<Field> fieldAt(int row, int start);

// The character put back where the pointer stood at `start`: ":" after a
// label, "/" between the two parts of a row.
char pointerRestore(int start);

}  // namespace korvu::item_form
