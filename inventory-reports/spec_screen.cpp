/*
 * Runs the form on which the ranges, masks and sort order of an item report are typed. The screen
 * itself stores the field texts and sort numbers: leaveField tidies the field the cursor is
 * leaving, and readCriteria reads them all back. Only the report kind and the three masks are kept
 * in members. enter sets the defaults and paints the form, edit then handles keys until Enter or
 * Esc, and readCriteria must run while the form is still on the screen.
 */
#include "inventory-reports/spec_screen.h"

#include <cctype>

#include "frame/frame.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "frame/typing_cell.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace ss = spec_screen;

namespace {

using namespace spec_form;

constexpr int kSortFirst = ss::kSortBase + 2;  // 74
constexpr int kDateLine = 2;
constexpr int kLocationRow = 18;
constexpr int kSupplierRow = 16;
constexpr int kStatusRow = 22;
constexpr int kTypeRow = 23;
constexpr const char* kMaxAmount = "99,999.99+";
constexpr const char* kAmountMask = "##,###.##+";

// Indexed by form line, which starts at 1; entry 0 is a filler here and in the two tables below.
const std::array<int, 15> kWidths = {0, 14, 10, 10, 10, 10, 8, 5, 5, 4, 3, 30, 30, 30, 30};
const std::array<int, 17> kLineCrit = {0, 1, 5, 6, 7, 8, 2, 12, 13, 9, 3, 4, 14, 15, 16, 10, 11};
const std::array<const char*, 17> kLineTexts = {
    "",
    "Item Key ............. [              ] thru [              ]       [  ] ",
    "Date Last Sold ....... [          ]     thru [          ]   End     [  ] ",
    "Item Cost ............ [          ]     thru [          ]   End     [  ] ",
    "Selling Price ........ [          ]     thru [          ]   End     [  ] ",
    "Markup Percentage .... [          ]     thru [          ]   End     [  ] ",
    "Cross Reference ...... [        ]       thru [        ]             [  ] ",
    "Quantity On Hand ..... [     ]          thru [     ]        End     [  ] ",
    "Item Number .......... [     ]          thru [     ]        End     [  ] ",
    "Consignor/Vendor # ... [    ]           thru [    ]     PgUp/Dn     [  ] ",
    "Classification ....... [   ]            thru [   ]                  [  ] ",
    "Item Location ........ [                              ]    Home     [  ] ",
    "Item Description ..... [                              ]             [  ] ",
    "Item Detail (1) ...... [                              ]             [  ] ",
    "Item Detail (2) ...... [                              ]             [  ] ",
    "Item Status .......... [                              ] PgUp/Dn     [  ] ",
    "Inventory Type ....... [                              ] PgUp/Dn     [  ] ",
};

// The first name belongs to bit 1, the next to bit 2, then 4 and 8. A cleared bit leaves blanks as
// wide as its name, so the text keeps its length and a repaint covers the old one: supplier mask 2
// gives three blanks and "/CON".
std::string maskText(int mask, std::initializer_list<const char*> names) {
  std::string t;
  int bit = 1;
  for (const char* n : names) {
    if (!t.empty()) t += "/";
    const std::string name(n);
    t += (mask & bit) ? name : std::string(name.size(), ' ');
    bit *= 2;
  }
  return t;
}

std::string reportName(ItemReportKind k) {
  switch (k) {
    case ItemReportKind::Analysis:
      return "Analysis";
    case ItemReportKind::Cost:
      return "( Cost )";
    case ItemReportKind::List:
      return "( List )";
    case ItemReportKind::Detail:
      return "(Detail)";
    case ItemReportKind::Reorder:
      return "Re-Order";
    default:
      return "On Order";
  }
}

// The lines from 11 on have a single wide field and no upper end; tab, upDown and readCriteria
// rely on this.
bool hasThru(int line) {
  return line <= 10;
}

}  // namespace

int ss::fieldWidth(int line) {
  return line >= 1 && line <= 14 ? kWidths[static_cast<std::size_t>(line)] : 30;
}

int ss::lineCriterion(int line) {
  return kLineCrit[static_cast<std::size_t>(line)];
}

std::string_view ss::lineText(int line) {
  return kLineTexts[static_cast<std::size_t>(line)];
}

std::string ss::statusMaskText(int mask) {
  return maskText(mask, {"On Hand", "Sold", "BackOrder", "Deleted"});
}

std::string ss::typeMaskText(int mask) {
  return maskText(mask, {"Perpet'l", "Unique", "Service", "Matrix"});
}

std::string ss::supplierMaskText(int mask) {
  return maskText(mask, {"VEN", "CON"});
}

SpecScreen::SpecScreen(Frame& frame, std::string companyName, Hooks hooks)
    : SpecForm(frame, ss::kFirstRow, {ss::kFromBase, ss::kThruBase, ss::kSortBase, fullYear}),
      company_(std::move(companyName)),
      hooks_(std::move(hooks)) {}

int SpecScreen::width() const {
  return inSort() ? 2 : ss::fieldWidth(line());
}

// Every mask starts with all its bits set, so nothing is excluded by status, type or supplier kind
// until the user pages to another mask.
void SpecScreen::enter(ItemReportKind kind) {
  kind_ = kind;
  row_ = ss::kFirstRow;
  base_ = ss::kFromBase;
  col_ = first();
  statMask_ = 15;
  typeMask_ = 15;
  supMask_ = 3;
  cell_.forget();
  paint();
}

void SpecScreen::paint() {
  Screen& s = frame_.platform.screen;
  const int colour = frame_.context.screenColor();
  s.setCursorVisible(false);
  s.color(7, 0);
  s.printAt(5, 2,
            std::string(1, box::kDoubleTopLeft) + std::string(76, box::kDoubleHorizontal) +
                std::string(1, box::kDoubleTopRight));
  for (int r = 6; r <= 7; ++r) {
    s.printAt(r, 2,
              std::string(1, box::kDoubleVertical) + std::string(76, ' ') +
                  std::string(1, box::kDoubleVertical));
  }
  s.color(colour, 0);
  s.printAt(6, 5, "Type Report [        ] Search/Match/Range - Item Specifications     Sort ");
  const char rule = box::kHorizontal;
  s.printAt(7, 28, std::string(40, rule));
  s.printAt(7, 73, std::string(4, rule));
  // The line texts go first, because the defaults below are written between their brackets. The
  // from fields start at column 29 and the thru fields at 51, the columns readCriteria reads.
  for (int l = 1; l <= ss::kLines; ++l) s.printAt(7 + l, 5, ss::lineText(l));
  s.color(7, 0);
  s.printAt(6, 18, reportName(kind_));
  for (int l = 3; l <= 5; ++l) s.printAt(7 + l, 51, kMaxAmount);
  for (int l = 7; l <= 8; ++l) s.printAt(7 + l, 51, "99999");
  for (int l = 1; l <= ss::kLines; ++l) s.printAt(7 + l, kSortFirst, " 0");
  // Row 16 is the consignor/vendor line, so a re-order report is sorted by supplier first unless
  // the user changes it.
  if (kind_ == ItemReportKind::Reorder) s.printAt(16, kSortFirst, " 1");
  paintMasks();
  showPrompt();
  frame_.platform.sound.tone(kTone, 1);
}

void SpecScreen::paintMasks() {
  Screen& s = frame_.platform.screen;
  s.color(7, 0);
  s.printAt(kStatusRow, 29, ss::statusMaskText(statMask_));
  s.printAt(kTypeRow, 29, ss::typeMaskText(typeMask_));
  s.printAt(kSupplierRow, 36, ss::supplierMaskText(supMask_));
}

std::string SpecScreen::field(int row, int base, int w) const {
  return FNSCRSTR(frame_.platform.screen, row, base + 2, base + 1 + w);
}

// Rewrites the field under the cursor in its settled form. tab, upDown and readCriteria call it
// before they move or read, since the text on the screen is the only copy of what was typed.
void SpecScreen::leaveField() {
  Screen& s = frame_.platform.screen;
  PTRERASE(frame_, row_, base_);
  hideCursor();
  s.color(7, 0);
  const int l = line();
  if (inSort()) {
    settleSort(ss::kFirstRow, ss::kLastRow,
               [&](int r) { return basic::val(FNSCRSTR(s, r, kSortFirst, kSortFirst + 1)); });
    return;
  }
  const int w = width();
  const std::string text = field(row_, base_, w);
  const double value = basic::val(FNSCRNUM(s, row_, first(), last()));
  if (l == kDateLine) {
    // A date with a blank anywhere in it is incomplete and is cleared as a whole.
    if (text.find(' ') != std::string::npos) putField(row_, base_, w, "");
  } else if (l >= 3 && l <= 5) {
    // A thru amount of 0 or above 99999.99 becomes the maximum, so an emptied upper end does not
    // shut out every item. Other amounts are reformatted: 1234.5 becomes " 1,234.50+".
    if (inThru() && (value == 0 || value > 99999.99)) {
      putField(row_, base_, w, kMaxAmount);
    } else {
      putField(row_, base_, w, basic::printUsing(kAmountMask, value));
    }
  } else if (l == 7) {
    if (text[0] != ' ') putField(row_, base_, w, basic::printUsing("#####", value));
  } else if (l == 8) {
    putField(row_, base_, w, basic::printUsing("#####", value));
  } else if (l == 9) {
    // A number range needs one kind of supplier. With both selected, the from and thru fields are
    // cleared together, and readCriteria supplies a fixed range.
    if (supMask_ == 3) {
      putField(row_, ss::kFromBase, w, "");
      putField(row_, ss::kThruBase, w, "");
    } else {
      putField(row_, base_, w, basic::printUsing("####", value));
    }
  }
}

// Goes from, thru, sort, then on to the next row, and backwards in the reverse order. Lines
// without a thru field skip it, and the form wraps between its last and first rows.
void SpecScreen::tab(int step) {
  leaveField();
  const int l = line();
  if (step > 0) {
    if (base_ == ss::kFromBase) return moveTo(row_, hasThru(l) ? ss::kThruBase : ss::kSortBase);
    if (base_ == ss::kThruBase) return moveTo(row_, ss::kSortBase);
    return moveTo(row_ == ss::kLastRow ? ss::kFirstRow : row_ + 1, ss::kFromBase);
  }
  if (base_ == ss::kSortBase) return moveTo(row_, hasThru(l) ? ss::kThruBase : ss::kFromBase);
  if (base_ == ss::kThruBase) return moveTo(row_, ss::kFromBase);
  return moveTo(row_ == ss::kFirstRow ? ss::kLastRow : row_ - 1, ss::kSortBase);
}

void SpecScreen::upDown(int step) {
  leaveField();
  moveRows(step, ss::kFirstRow, inThru() ? 17 : ss::kLastRow);
}

// Steps the mask through 1 to its maximum and wraps, passing over 0, so at least one choice stays
// selected. From status mask 15, PgDn gives 1 and PgUp gives 14.
void SpecScreen::pageMask(int step) {
  if (row_ == kSupplierRow) {
    supMask_ = step < 0 ? (supMask_ == 1 ? 3 : supMask_ - 1) : (supMask_ == 3 ? 1 : supMask_ + 1);
  } else if (row_ == kStatusRow) {
    statMask_ =
        step < 0 ? (statMask_ == 1 ? 15 : statMask_ - 1) : (statMask_ == 15 ? 1 : statMask_ + 1);
  } else if (row_ == kTypeRow) {
    typeMask_ =
        step < 0 ? (typeMask_ == 1 ? 15 : typeMask_ - 1) : (typeMask_ == 15 ? 1 : typeMask_ + 1);
  } else {
    return message(kMsgKey);
  }
  hideCursor();
  paintMasks();
  showCursor();
}

void SpecScreen::writeChar(int ch) {
  putTyped(ch, !inSort() && line() != kDateLine);
}

void SpecScreen::typeChar(int k) {
  Screen& s = frame_.platform.screen;
  const bool digit = k >= '0' && k <= '9';
  if (inSort()) {
    if (col_ == kSortFirst + 2) return message(kMsgFull);
    if (!digit) return message(kMsgChar);
    // The second digit is checked together with the first one on the screen, because there are 16
    // criteria to rank: 1 then 6 is taken, 1 then 7 makes 17 and is refused.
    if (col_ == kSortFirst + 1) {
      const int n =
          static_cast<int>(basic::val(FNSCRSTR(s, row_, kSortFirst, kSortFirst)) * 10) + (k - '0');
      if (s.charAt(row_, kSortFirst) != ' ' && n > 16) return message(kMsgRange);
    }
    clearOnFirstKey();
    return writeChar(k);
  }
  // The status and type rows show masks, which change by PgUp and PgDn and not by typing.
  if (row_ >= kStatusRow) return message(kMsgKey);
  if (col_ > last()) return message(kMsgFull);
  const int l = line();
  int ch = k;
  // The line's check first: a refused key leaves the field as it was.
  if (l == kDateLine) return typeDate(k);
  if (l == 3 || l == 4 || l == 5 || l == 7 || l == 8 || l == 9) {
    if (k == '.' && !(l >= 3 && l <= 5)) return message(kMsgChar);
    if (k == '-' && l != 7) return message(kMsgChar);
  } else if (l == 10) {
    // Classification letters are stored as capitals: code 97, "a", becomes 65, "A".
    if (k >= 'a' && k <= 'z') ch = k - 32;
    if (!std::isdigit(ch) && !(ch >= 'A' && ch <= 'Z')) return message(kMsgKey);
  }
  clearOnFirstKey();
  writeChar(ch);
}

void SpecScreen::onKey(int k) {
  const int l = line();
  // Printable keys are taken before the moves and the switch, so the cases below see only control
  // and function keys.
  if (k >= 32 && k <= 123) return typeChar(k);
  if (offerMove(k)) return;
  switch (k) {
    case key::kBackspace:
      // On the status and type rows the sort number can be erased, the mask text cannot.
      if (!inSort() && row_ >= kStatusRow) return message(kMsgKey);
      return backspace();
    case key::kDel:
      if (row_ > 21 || inSort()) return message(kMsgKey);
      return deleteChar();
    case key::kCtrlEnd:
      if (row_ > 21) return message(kMsgKey);
      return clearToEnd();
    case key::kLeft:
      if (row_ > kLocationRow) return message(kMsgKey);
      return cursorLeft();
    case key::kRight:
      if (row_ > kLocationRow) return message(kMsgKey);
      if (inSort()) return message(kMsgFull);
      return cursorRight();
    case key::kEnd: {
      if (!((l >= 2 && l <= 5) || l == 7 || l == 8)) return message(kMsgKey);
      hideCursor();
      const std::string today = frame_.platform.clock.dateText();
      putField(row_, ss::kThruBase, width(), l == 2 ? today : (l <= 5 ? kMaxAmount : "99999"));
      col_ = first();
      return showCursor();
    }
    case key::kHome:
      if (row_ != kLocationRow || inSort()) return message(kMsgKey);
      hideCursor();
      putField(row_, ss::kFromBase, 30, company_);
      col_ = first();
      return showCursor();
    case key::kPgUp:
      return pageMask(-1);
    case key::kPgDn:
      return pageMask(1);
    case key::kEnter:
      done_ = true;
      action_ = Action::Start;
      return;
    case key::kEsc:
      done_ = true;
      action_ = Action::Leave;
      return;
    case key::kF1:
      return help(inSort() ? 8 : (inThru() ? 7 : 6));
    case key::kF2:
      if (hooks_.editingKeys) hooks_.editingKeys();
      return;
    case key::kF4:
      if (hooks_.printerPanel) hooks_.printerPanel();
      return;
    case key::kIns:
      return;
    case key::kCtrlHome:
      return frame_.ctrlHome();
    default:
      return message(kMsgKey);
  }
}

// Returns once Enter or Esc has set done_ and action_. Nothing is repainted or reset here, so a
// second call goes on with the form as it stands.
SpecScreen::Action SpecScreen::edit() {
  Platform& p = frame_.platform;
  done_ = false;
  while (!done_) {
    const int k = p.keyboard.wait([this] { idle(); });
    onKey(k);
  }
  return action_;
}

CriteriaInput SpecScreen::readCriteria() {
  Screen& s = frame_.platform.screen;
  // The field still under the cursor has not been settled yet; without this its raw text would be
  // read.
  leaveField();
  col_ = first();
  CriteriaInput in;
  for (int l = 1; l <= ss::kLines; ++l) {
    const int c = ss::lineCriterion(l);
    const int r = 7 + l;
    if (l <= 14) {
      const int w = ss::fieldWidth(l);
      const bool number = c == 6 || c == 7 || c == 8;
      auto read = [&](int from) {
        return number ? FNSCRNUM(s, r, from, from + w - 1) : FNSCRSTR(s, r, from, from + w - 1);
      };
      in.from[static_cast<std::size_t>(c)] = read(29);
      if (hasThru(l)) in.thru[static_cast<std::size_t>(c)] = read(51);
    }
    const int n = static_cast<int>(basic::val(FNSCRSTR(s, r, kSortFirst, kSortFirst + 1)));
    if (n >= 1 && n <= kCriteria) in.sortCrit[static_cast<std::size_t>(n)] = c;
  }
  // Puts the supplier mask in front of the number, so that vendors and consignors with equal
  // numbers stay apart: number 12 gives "112" under mask 1 and "212" under mask 2.
  auto supplier = [&](const std::string& number) {
    return std::to_string(supMask_) + FNLTRIM(number);
  };
  in.from[9] = supplier(in.from[9]);
  in.thru[9] = supplier(in.thru[9]);
  // With both kinds selected the fields are blank, so this pair replaces what supplier built from
  // them.
  if (supMask_ == 3) {
    in.from[9] = "0";
    in.thru[9] = "1";
  }
  // Criteria 4, 10 and 11 have no upper end. The last two are the status and type lines, which the
  // loop does not read as text; their masks are passed as numbers in the from slots.
  in.thru[4] = "";
  in.thru[10] = "";
  in.thru[11] = "";
  in.from[10] = std::to_string(statMask_);
  in.from[11] = std::to_string(typeMask_);
  in.statMask = statMask_;
  in.typeMask = typeMask_;
  in.analysis = kind_ == ItemReportKind::Analysis;
  return in;
}

}  // namespace korvu
