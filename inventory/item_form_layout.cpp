/*
 * Paints the fixed parts of the item form and answers lookups about its fields and side help from
 * constant tables. paintForm clears the screen and then draws the header, frame, labels,
 * separators, notes, supplier panel and help box, each from the column constants in the header.
 * The date, help text, separators and notes can also be redrawn alone while the form is in use. No
 * state is kept here apart from the tables: each routine sets its own colours before printing, and
 * the field table gives the editing code the column limits it works within.
 */
#include "inventory/item_form_layout.h"

#include <algorithm>
#include <stdexcept>

#include "platform/box_chars.h"

namespace korvu::item_form {

namespace {

// Side help, one topic a row: the panel topic of each field (row - 4,
// rows above 8 row - 5; the key part 0, the supplier entry panel 19, the
// save question 20, the conversion factor 21, the percentage 22, the tax
// code 23).
constexpr std::array<std::string_view, 4> kSideHelp[kHelpTopics] = {
    {"Type the stock item", "reference key or leave", "blank for stock number", "reference only."},
    {"Type a preassigned", "item number to edit", "perpetual or unique", "items."},
    {"Type a three letter", "item classification.", "Lower case entries", "will be converted."},
    {"Describe the item ex-", "actly as you wish for", "it to appear on the", "customer invoice."},
    {"Describe any optional", "information you feel", "would be helpful for", "future reference."},
    {"Type any applicable", "cross ref. number.", "Your inventory can", "be sorted by these."},
    {"Type the stock item", "location. Leave blank", "to default to company", "name."},
    {"Type the invoice or", "receipt number that", "was presented by the", "Vendor or Consignor."},
    {"Type any 2 letter", "unit of measurement.", "Examples; EA, LB, OZ,", "GL, QT, IN, FT, etc."},
    {"Type the min. / max.", "quantities to stock.", " (00000 thru 99999)", ""},
    {"Type the number of", "identical items you", "currently have on hand",
     "( maximum 99999.9999 )"},
    {"Type the No., press V,", "C or 0 to toggle from", "Vendor/Consign/Create",
     "*PgUp/PgDn Scans File"},
    {"Type a schedule #;", "1) Flat Rate", "2) Percent of Sale", "3) Cost + % of Profit"},
    {"Type a commission code", "0-Non commissionable", "1-Percent of sale", "2-Percent of profit"},
    {"Type the amount paid", "for this item. The", "selling price will be", "calculated for you."},
    {"Type the markup amt.", "Selling price will be", "calculated based on",
     "cost + markup for you"},
    {"Type the margin amt.", "Selling price will be", "calculated based on",
     "cost + margin for you"},
    {"If you are unsure of", "the markup to use,", "enter a selling price", "to calculate markup."},
    {"Type the minimum you", "will allow the system", "to accept at the time", "of sale."},
    {"Type all appropriate", "data. When finished", "press Enter. You can",
     "then Save/Abort/Cont."},
    {"If all data is correct", "press Y or the Enter", "key. If data is not", "correct press N"},
    {"Type the unit measure", "conversion.  Examples;", "LB / OZ /00016", "YD / FT /00003 etc."},
    {"Type the percentage.", "Only applicable for", "consignment agreement", "two or three."},
    {"Type the tax code;", "0,1=Taxable,Tax Exempt", "2-5=Tables 995 - 998",
     "6,7=(Taxed,Exempt)+GST"},
};

// Every field: row, start, first, last, blank-to (0: overwritten in place).
constexpr Field kFields[] = {
    {5, 23, 24, 37, 48, Entry::ItemNumber},
    {5, 33, 34, 47, 48, Entry::StockKey},
    {6, 23, 24, 26, 47, Entry::Class},
    {7, 23, 24, 53, 0, Entry::Text},
    {8, 23, 24, 53, 0, Entry::Text},
    {9, 23, 24, 53, 0, Entry::Text},
    {10, 23, 24, 31, 31, Entry::CrossReference},
    {11, 23, 24, 53, 0, Entry::Text},
    {12, 23, 24, 33, 0, Entry::Text},
    {13, 23, 24, 25, 25, Entry::Unit},
    {13, 26, 27, 28, 28, Entry::Unit},
    {13, 29, 30, 34, 34, Entry::Conversion},
    {14, 23, 24, 28, 28, Entry::MinMax},
    {14, 29, 30, 34, 34, Entry::MinMax},
    {15, 23, 24, 34, 35, Entry::Quantity},
    {16, 23, 24, 27, 33, Entry::Supplier},
    {17, 23, 24, 24, 0, Entry::Agreement},
    {17, 32, 33, 34, 0, Entry::Percentage},
    {18, 23, 24, 24, 24, Entry::CommissionCode},
    {18, 32, 33, 33, 33, Entry::TaxCode},
    {19, 23, 24, 31, 31, Entry::Cost},
    {20, 32, 33, 43, 43, Entry::OutAmount},
    {21, 32, 33, 43, 43, Entry::OutAmount},
    {22, 32, 33, 43, 43, Entry::OutAmount},
    {23, 32, 33, 43, 43, Entry::OutAmount},
    {17, 52, 53, 75, 0, Entry::SupplierLine},
    {18, 52, 53, 75, 0, Entry::SupplierLine},
    {19, 52, 53, 75, 0, Entry::SupplierLine},
    {20, 52, 53, 75, 0, Entry::SupplierLine},
};

// Builds the three box rows as strings in memory and prints each in one go, then fills the cells
// between the dividers on row 3.
void paintHeaderBox(Screen& s, const Context& c, const HeaderDate& date) {
  const int colour = c.screenColor();
  s.color(colour, 0);
  s.printAt(1, 1, std::string(79, box::kLowerHalfBlock));

  s.color(7, 0);
  const int left = kHeaderDividers[0];
  const int right = kHeaderDividers[std::size(kHeaderDividers) - 1];
  std::string top(static_cast<std::size_t>(right - left + 1), box::kDoubleHorizontal);
  // The header's bottom edge is also the form frame's top edge.
  std::string bottom = top;
  std::string middle(top.size(), ' ');
  for (const int d : kHeaderDividers) {
    // Dividers are screen columns and the strings start at column 2, so the divider at 12 becomes
    // index 10.
    const auto i = static_cast<std::size_t>(d - left);
    top[i] = box::kDoubleDownTee;
    middle[i] = box::kDoubleVertical;
    bottom[i] = box::kDoubleUpTee;
  }
  // The loop has put tees at both ends too, so the corners must be set after it.
  top.front() = box::kDoubleTopLeft;
  top.back() = box::kDoubleTopRight;
  bottom.front() = box::kDoubleLeftTee;
  bottom.back() = box::kDoubleRightTee;
  s.printAt(2, left, top);
  s.printAt(3, left, middle);
  s.printAt(4, left, bottom);

  // The cells between the dividers: 0 on SCRCOLOR, the title box 0 on 7.
  for (std::size_t i = 0; i + 1 < std::size(kHeaderDividers); ++i) {
    const int first = kHeaderDividers[i] + 1;
    const int last = kHeaderDividers[i + 1] - 1;
    // The title cell is recognised by its first column, so kTitleCol must stay one right of a
    // divider: 25 + 1 = 26. The title's own padding makes it 30 characters, exactly filling
    // columns 26 to 55.
    if (first == kTitleCol) {
      s.color(0, 7);
      s.printAt(3, first, kTitle);
    } else {
      s.color(0, colour);
      s.printAt(3, first, std::string(static_cast<std::size_t>(last - first + 1), ' '));
    }
  }
  // The date and module text come after the loop, whose blanks would erase them. The clock cell is
  // left blank here.
  showFormDate(s, c, date);
  s.color(0, colour);
  s.printAt(3, kModuleCol, kModuleText);
}

// Draws only the sides and bottom; the top edge is the header's row 4, so the outer header
// dividers must match kFrameLeft and kFrameRight.
void paintFrame(Screen& s) {
  s.color(7, 0);
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    s.printAt(row, kFrameLeft, std::string(1, box::kDoubleVertical));
    s.printAt(row, kFrameRight, std::string(1, box::kDoubleVertical));
  }
  s.printAt(kFrameBottom, kFrameLeft,
            box::kDoubleBottomLeft +
                std::string(static_cast<std::size_t>(kFrameRight - kFrameLeft - 1),
                            box::kDoubleHorizontal) +
                box::kDoubleBottomRight);
}

void paintSupplierPanelFrame(Screen& s, const Context& c) {
  const auto inner = static_cast<std::size_t>(kPanelRight - kPanelLeft - 1);
  s.color(7, 0);
  s.printAt(kPanelTop, kPanelLeft,
            box::kTopLeft + std::string(inner, box::kHorizontal) + box::kTopRight);
  // The side rows are printed with 31 blanks between the edges, which clears whatever the panel
  // area held.
  for (int row = kPanelTop + 1; row < kPanelBottom; ++row) {
    s.printAt(row, kPanelLeft, box::kVertical + std::string(inner, ' ') + box::kVertical);
  }
  s.printAt(kPanelBottom, kPanelLeft,
            box::kBottomLeft + std::string(inner, box::kHorizontal) + box::kBottomRight);
  s.color(c.screenColor(), 0);
  int row = kPanelTop + 1;
  // Labels are placed by position alone. The five take rows 16 to 20; a sixth would land on the
  // bottom edge at row 21 unless the panel grew too.
  for (const char* label : kPanelLabels) s.printAt(row++, kPanelLabelCol, label);
}

void paintSideHelpBox(Screen& s) {
  s.color(8, 8);
  // The shadow is the box moved one column right: its top strip covers columns 55 to 78 on row 5,
  // while the box covers 54 to 77.
  s.printAt(kHelpBoxTop - 1, kHelpBoxLeft + 1,
            std::string(static_cast<std::size_t>(kHelpBoxWidth), box::kLowerHalfBlock));
  // The right-hand strip in column 78 stops at row 11, one above the box's last row.
  for (int row = kHelpBoxTop; row < kHelpBoxBottom; ++row) {
    s.printAt(row, kHelpBoxLeft + kHelpBoxWidth, std::string(1, box::kRightHalfBlock));
  }
  s.color(0, 7);
  for (int row = kHelpBoxTop; row <= kHelpBoxBottom; ++row) {
    s.printAt(row, kHelpBoxLeft, std::string(static_cast<std::size_t>(kHelpBoxWidth), ' '));
  }
}

}  // namespace

// Throws std::out_of_range for a topic outside 0 to 23. The result refers to the constant table,
// so it stays valid for the whole run.
const std::array<std::string_view, 4>& sideHelpLines(int topic) {
  if (topic < 0 || topic >= kHelpTopics) throw std::out_of_range("side help topic");
  return kSideHelp[topic];
}

void showFormDate(Screen& s, const Context& c, const HeaderDate& date) {
  s.color(0, c.screenColor());
  s.printAt(3, kWeekdayCol, date.dayName);
  // Clears columns 13 to 24, up to the divider at 25, so a shorter date leaves nothing of the
  // previous one. The year is printed last and would overwrite month text reaching column 19.
  s.printAt(3, kMonthDayCol,
            std::string(static_cast<std::size_t>(kHeaderDividers[2] - kMonthDayCol), ' '));
  s.printAt(3, kMonthDayCol, date.monthDay);
  s.printAt(3, kYearCol, date.year);
}

void showSideHelp(Screen& s, int topic) {
  s.color(0, 7);
  int row = kHelpFirstLine;
  for (std::string_view line : sideHelpLines(topic)) {
    std::string text(line.substr(0, kHelpTextWidth));
    // Each line is cut or padded to exactly 22 characters, so it fully covers the previous topic's
    // line; the empty fourth line of the min/max topic blanks row 10 this way.
    text.resize(kHelpTextWidth, ' ');
    s.printAt(row++, kHelpTextCol, text);
  }
}

void drawSeparators(Screen& s, const Context& c) {
  s.color(c.screenColor(), 0);
  // One string sets the slashes at columns 26 and 29, and its two spaces also blank columns 27 and
  // 28, the second unit field. A value there has to be written after this call.
  s.printAt(13, 26, "/  /");
  s.printAt(14, 29, "/");
  for (int row = kFirstSlashRow; row <= kLastRow; ++row) s.printAt(row, kSlashCol, "/");
}

void drawNotes(Screen& s) {
  s.color(7, 0);
  s.printAt(22, kNoteCol, kNotes[0]);
  s.printAt(23, kNoteCol, kNotes[1]);
}

// Clearing must come first. The values are not painted here, and the help box stays empty until
// showSideHelp fills it.
void paintForm(Screen& s, const Context& c, const HeaderDate& date) {
  s.color(7, 0);
  s.cls();
  paintHeaderBox(s, c, date);
  paintFrame(s);
  s.color(c.screenColor(), 0);
  int row = kFirstRow;
  // The order of kLabels decides the row: 19 labels fill rows 5 to 23, so inserting one shifts all
  // those below it away from their fields.
  for (const char* label : kLabels) s.printAt(row++, kLabelCol, label);
  drawSeparators(s, c);
  s.color(15, 0);
  s.printAt(kHintRow, kHintCol, kHint);
  drawNotes(s);
  paintSupplierPanelFrame(s, c);
  paintSideHelpBox(s);
}

// Both numbers are needed, since a row can hold several fields: row 13 has starts 23, 26 and 29.
// The start must match exactly; a column inside a field finds nothing. The caller gets a copy of
// the entry.
std::optional<Field> fieldAt(int row, int start) {
  for (const Field& f : kFields) {
    if (f.row == row && f.start == start) return f;
  }
  return std::nullopt;
}

char pointerRestore(int start) {
  // The row is not needed, because the field table uses starts 26, 29 and 32 only where a slash
  // stands. The other starts, 23, 33 and 52, are the columns where labels end in a colon, such as
  // "Key:" in 30 to 33.
  return (start == 26 || start == 29 || start == 32) ? '/' : ':';
}

}  // namespace korvu::item_form
