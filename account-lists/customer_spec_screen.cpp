/*
 * Draws and edits the criteria form, whose typed values live only in the screen's cells. paint()
 * lays out the form and its defaults and comes first, edit() passes keys to onKey() until Enter or
 * Esc, and readCriteria() turns the cells into criteria. The cursor is held in row_, base_ and
 * col_; tab(), upDown() and readCriteria() call leaveField() first, so a value is put in its final
 * form before the cursor moves or the cells are read. The line table drives drawing, tabbing and
 * reading, while fixed row numbers pick out dates, amounts and the account.
 */
#include "account-lists/customer_spec_screen.h"

#include <array>

#include "frame/box_drawing.h"
#include "frame/clock12.h"
#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/printer_panel.h"
#include "frame/text_functions.h"
#include "frame/typing_cell.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace cs = customer_spec;
namespace cq = customer_query;

namespace {

using namespace spec_form;

// Every field is laid out from its base: the pointer on it, the bracket one column on and the
// first cell two on. The sort field thus has its pointer at 68 and its cells at 70 and 71.
constexpr int kSortFirst = cs::kSortBase + 2;  // 70
// These two limits must agree with the thru and sort flags in kLines: row 20 is the last with a
// thru field and row 19 the last with a sort field.
constexpr int kLastThruRow = 20;
constexpr int kLastSortRow = 19;
constexpr int kKindRow = 6;
constexpr int kKindCol = 6;
constexpr const char* kModuleText = "Module 37";
// Both limits and the mask are ten characters, the width of an amount field. The minus sign takes
// one of them, so the low limit has a digit less.
constexpr const char* kLowAmount = "-99,999.99";
constexpr const char* kHighAmount = "999,999.99";
constexpr const char* kAmountMask = "###,###.##";

// The position in the table is the screen row less 8, so the order matters. Rows 13 and 14 must
// stay the dates, 15 to 17 the amounts and 18 the account, because other code tests those row
// numbers directly; a line inserted above them would shift them all.
const std::array<cs::Line, 16> kLines = {{
    {"Name ( First Word ) .. ", 14, true, true, cq::kFirstWord},
    {"Name ( Last  Word ) .. ", 14, true, true, cq::kLastWord},
    {"City ................. ", 14, true, true, cq::kCity},
    {"State ................ ", 14, true, true, cq::kState},
    {"Zip .................. ", 14, true, true, cq::kZip},
    {"First Activity ....... ", 10, true, true, cq::kFirstActivity},
    {"Last Activity ........ ", 10, true, true, cq::kLastActivity},
    {"Credit Limit ......... ", 10, true, true, cq::kCreditLimit},
    {"Account Balance ...... ", 10, true, true, cq::kBalance},
    {"Sales Volume ......... ", 10, true, true, cq::kVolume},
    {"Account Number ....... ", 5, true, true, cq::kAccount},
    {"Telephone Prefix ..... ", 3, true, true, cq::kPhone},
    {"Purchases (Class) .... ", 3, true, false, cq::kClass},
    {"Purchases (Desc.) .... ", 30, false, false, cq::kDescription},
    {"Comments  ( 1-2 ) .... ", 30, false, false, cq::kComments},
    {"Queries   ( 1-8 ) .... ", 30, false, false, cq::kQueries},
}};

// Each name is padded to seven characters, so printing one fully covers the one before it between
// the brackets.
const std::array<const char*, 5> kKinds = {" Brief ", "Detail ", "History", "Rolodex", "Labels "};

bool isMoneyRow(int row) {
  return row >= 15 && row <= 17;
}

bool hasEnd(int row) {
  return row >= 13 && row <= 18;
}

}  // namespace

// The row must be from 8 to 23, as the index is not checked. Row 18 gives entry 10, the account
// number.
const cs::Line& cs::lineAt(int row) {
  return kLines[static_cast<std::size_t>(row - kFirstRow)];
}

// The kinds count from 1 and the table from 0, so Detail, kind 2, is entry 1.
std::string_view cs::reportName(CustomerReportKind kind) {
  return kKinds[static_cast<std::size_t>(static_cast<int>(kind) - 1)];
}

// The count is capped so that it fits the five-column account field: with 120000 customers the
// highest account offered is 99999.
CustomerSpecScreen::CustomerSpecScreen(Frame& frame, ReportChannel& channel5, long customerCount)
    : SpecForm(frame, cs::kFirstRow, {cs::kFromBase, cs::kThruBase, cs::kSortBase, fullYear}),
      channel5_(channel5),
      count_(std::min(customerCount, kLastAccount)) {}

void CustomerSpecScreen::paint() {
  Screen& s = frame_.platform.screen;
  const Context& c = frame_.context;
  const std::string today = frame_.platform.clock.dateText();
  paintHidden(s, c, [&] {
    paintTitledHeader(s, c, headerDate(today), kModuleText);
    s.color(7, 0);
    drawBox(s, 5, 2, 24, 79, BoxLine::Double);
    s.color(c.screenColor(), 0);
    s.printAt(kKindRow, 5, "[       ] PgUp / PgDn  Search / Match / Range  Specifications   Sort ");
    s.printAt(7, 3, std::string(76, box::kHorizontal));
    for (int r = cs::kFirstRow; r <= cs::kLastRow; ++r) {
      const cs::Line& l = cs::lineAt(r);
      s.color(c.screenColor(), 0);
      s.printAt(r, 5, l.label);
      // For base 27 and width 14 the brackets land on 28 and 43, leaving cells 29 to 42 for
      // typing.
      const auto bracket = [&](int base, int w) {
        s.printAt(r, base + 1, "[");
        s.printAt(r, base + 2 + w, "]");
      };
      bracket(cs::kFromBase, l.width);
      if (l.thru) bracket(cs::kThruBase, l.width);
      if (hasEnd(r)) s.printAt(r, cs::kThruBase + 4 + l.width, "End");
      if (l.sort) bracket(cs::kSortBase, 2);
    }
    s.color(7, 0);
    // Dates and the account get only an upper default, and their from fields stay blank. The
    // amounts get both limits, so at first they span everything the fields can hold.
    s.printAt(13, 51, today);
    s.printAt(14, 51, today);
    for (int r = 15; r <= 17; ++r) {
      s.printAt(r, 29, kLowAmount);
      s.printAt(r, 51, kHighAmount);
    }
    s.printAt(18, 51, basic::printUsing("#####", static_cast<double>(count_)));
  });
  kind_ = CustomerReportKind::Brief;
  showKind();
  row_ = cs::kFirstRow;
  base_ = cs::kFromBase;
  col_ = first();
  cell_.forget();
  showPrompt();
  frame_.platform.sound.tone(kTone, 1);
}

void CustomerSpecScreen::showKind() {
  Screen& s = frame_.platform.screen;
  s.color(15, 0);
  s.printAt(kKindRow, kKindCol, cs::reportName(kind_));
}

std::string CustomerSpecScreen::sortText(int row) const {
  return FNSCRSTR(frame_.platform.screen, row, kSortFirst, kSortFirst + 1);
}

// Puts the field under the cursor in its final form. Names, places, telephone, class and free text
// stay as typed; sort numbers, dates, amounts and the account may be rewritten.
void CustomerSpecScreen::leaveField() {
  Screen& s = frame_.platform.screen;
  PTRERASE(frame_, row_, base_);
  hideCursor();
  if (inSort()) {
    // The letter is moved to the second cell and the settling of numbers is skipped for this
    // field.
    if (row_ == cs::kFirstRow && FNLTRIM(sortText(row_)) == "A") {
      putField(row_, base_, 2, " A");
      return;
    }
    settleSort(cs::kFirstRow, kLastSortRow, [&](int r) {
      const std::string t = FNLTRIM(sortText(r));
      // Seen from another row, the letter counts as priority 1. A blank field counts as 0.
      if (r == cs::kFirstRow && t == "A") return 1;
      return static_cast<int>(basic::val(t));
    });
    return;
  }
  const int w = width();
  const std::string text = FNSCRSTR(s, row_, first(), last());
  if (isDateRow()) {
    // One blank is enough to make a date unfinished, and the whole field is then emptied.
    if (text.find(' ') != std::string::npos) putField(row_, base_, w, "");
  } else if (isMoneyRow(row_)) {
    // Limiting the value before formatting keeps it within ten columns: 1000000 becomes 999,999.99
    // and 1234.5 becomes 1,234.50. A blank amount reads as 0 and turns into 0.00.
    const double v = basic::val(FNSCRNUM(s, row_, first(), last()));
    if (v > 999999.99) {
      putField(row_, base_, w, kHighAmount);
    } else if (v < -99999.99) {
      putField(row_, base_, w, kLowAmount);
    } else {
      putField(row_, base_, w, basic::printUsing(kAmountMask, v));
    }
  } else if (row_ == 18) {
    double v = basic::val(FNSCRNUM(s, row_, first(), last()));
    // Applies to the from and the thru field alike: with 250 customers, 300 becomes 250.
    if (v > static_cast<double>(count_)) v = static_cast<double>(count_);
    putField(row_, base_, w, basic::printUsing("#####", v));
  }
}

void CustomerSpecScreen::tab(int step) {
  leaveField();
  // The fields of the screen in reading order.
  auto fields = [](int row) {
    const cs::Line& l = cs::lineAt(row);
    std::vector<int> f{cs::kFromBase};
    if (l.thru) f.push_back(cs::kThruBase);
    if (l.sort) f.push_back(cs::kSortBase);
    return f;
  };
  std::vector<int> here = fields(row_);
  // The steps below rely on base_ being one of this row's fields.
  auto at = std::find(here.begin(), here.end(), base_);
  if (step > 0) {
    if (at + 1 != here.end()) return moveTo(row_, *(at + 1));
    return moveTo(row_ == cs::kLastRow ? cs::kFirstRow : row_ + 1, cs::kFromBase);
  }
  if (at != here.begin()) return moveTo(row_, *(at - 1));
  const int r = row_ == cs::kFirstRow ? cs::kLastRow : row_ - 1;
  // Going back enters the row above at its last field: from row 21 that is the thru field of row
  // 20, from row 20 the sort field of row 19.
  return moveTo(r, fields(r).back());
}

void CustomerSpecScreen::upDown(int step) {
  leaveField();
  // The move stays in its column, so the lowest row depends on how far down that column has
  // fields.
  moveRows(step, cs::kFirstRow, inSort() ? kLastSortRow : (inThru() ? kLastThruRow : cs::kLastRow));
}

// Fills the thru field even when the cursor is in another field of the row, and leaves the cursor
// where it was.
void CustomerSpecScreen::endValue() {
  if (!hasEnd(row_)) return MSGLINE(frame_, kMsgKey);
  hideCursor();
  const int w = cs::lineAt(row_).width;
  if (isDateRow()) {
    putField(row_, cs::kThruBase, w, frame_.platform.clock.dateText());
  } else if (isMoneyRow(row_)) {
    putField(row_, cs::kThruBase, w, kHighAmount);
  } else {
    putField(row_, cs::kThruBase, w, basic::printUsing("#####", static_cast<double>(count_)));
  }
  showCursor();
}

void CustomerSpecScreen::writeChar(int ch) {
  putTyped(ch, !inSort() && !isDateRow() && col_ < last());
}

void CustomerSpecScreen::typeSort(int k) {
  Screen& s = frame_.platform.screen;
  int ch = k >= 'a' && k <= 'z' ? k - 32 : k;
  if (col_ > kSortFirst + 1) return MSGLINE(frame_, kMsgFull);
  // The letter is taken in either cell, but only on the first name line. It replaces the whole
  // field and goes into the second cell, the same form leaveField() writes.
  if (ch == 'A' && row_ == cs::kFirstRow) {
    hideCursor();
    putField(row_, base_, 2, "");
    col_ = kSortFirst + 1;
    return writeChar(ch);
  }
  if (ch < '0' || ch > '9') return MSGLINE(frame_, kMsgChar);
  // The first cell supplies the tens: after a 1, typing 5 makes 15, which is refused if it exceeds
  // kPriorities. A blank first cell counts as 0.
  if (col_ == kSortFirst + 1) {
    const std::string t = FNSCRSTR(s, row_, kSortFirst, kSortFirst);
    const int n = static_cast<int>(basic::val(t)) * 10 + (ch - '0');
    if (n > cq::kPriorities) return MSGLINE(frame_, kMsgRange);
  }
  clearOnFirstKey();
  writeChar(ch);
}

void CustomerSpecScreen::typeChar(int k) {
  if (inSort()) return typeSort(k);
  if (col_ > last()) return MSGLINE(frame_, kMsgFull);
  if (isDateRow()) return typeDate(k);
  // Tested before clearOnFirstKey(), so a refused key leaves the field's present value alone.
  if (isNumberRow() && !((k >= '0' && k <= '9') || k == '-' || k == '.')) {
    return MSGLINE(frame_, kMsgChar);
  }
  clearOnFirstKey();
  writeChar(k);
}

void CustomerSpecScreen::onKey(int k) {
  if (k >= 32 && k <= 123) return typeChar(k);
  // Movement keys are offered first; the switch sees only those not taken here.
  if (offerMove(k)) return;
  switch (k) {
    case key::kBackspace:
      return backspace();
    case key::kDel:
      return deleteChar();
    case key::kCtrlEnd:
      return clearToEnd();
    case key::kLeft:
      return cursorLeft();
    case key::kRight:
      return cursorRight();
    case key::kHome:
      return toFieldStart();
    case key::kEnd:
      return endValue();
    case key::kPgUp:
    case key::kPgDn: {
      // The five kinds form a ring: PgDn on Labels gives 6 and wraps to Brief, PgUp on Brief gives
      // 0 and wraps to Labels.
      int n = static_cast<int>(kind_) + (k == key::kPgDn ? 1 : -1);
      if (n > 5) n = 1;
      if (n < 1) n = 5;
      kind_ = static_cast<CustomerReportKind>(n);
      return showKind();
    }
    case key::kIns:
      return;
    case key::kF1:
      return help(inSort() ? 3 : (inThru() ? 2 : 1));
    case key::kF2:
      return help(kFunctionKeyTopic);
    case key::kF4:
      return PRNPANEL(frame_, channel5_);
    case key::kEnter:
      // The current field is not tidied here; readCriteria() does that before it reads.
      done_ = true;
      action_ = Action::Run;
      return;
    case key::kEsc:
      done_ = true;
      action_ = Action::Leave;
      return;
    case key::kCtrlHome:
      return frame_.ctrlHome();
    default:
      return MSGLINE(frame_, kMsgKey);
  }
}

// Nothing is repainted or reset on entry, so a later call carries on with the fields and cursor as
// they were left.
CustomerSpecScreen::Action CustomerSpecScreen::edit(DayWatch& watch) {
  Platform& p = frame_.platform;
  done_ = false;
  while (!done_) {
    const std::optional<int> k = waitKeyOrNewDay(p, watch, [this] { idle(); });
    if (!k) {
      // A new day: the header shows it; the fields keep what was typed.
      showNewDayDate(p.screen, frame_.context, headerDate(p.clock.dateText()));
      continue;
    }
    onKey(*k);
  }
  return action_;
}

CustomerCriteriaInput CustomerSpecScreen::readCriteria() {
  Screen& s = frame_.platform.screen;
  // Without this, the field typed last would be read before its limits were applied.
  leaveField();
  col_ = first();
  CustomerCriteriaInput in;
  for (int r = cs::kFirstRow; r <= cs::kLastRow; ++r) {
    const cs::Line& l = cs::lineAt(r);
    const auto id = static_cast<std::size_t>(l.field);
    const bool number = isMoneyRow(r);
    auto read = [&](int from) {
      return number ? FNSCRNUM(s, r, from, from + l.width - 1)
                    : FNSCRSTR(s, r, from, from + l.width - 1);
    };
    in.from[id] = read(cs::kFromBase + 2);
    if (l.thru) in.thru[id] = read(cs::kThruBase + 2);
    if (!l.sort) continue;
    const std::string t = FNLTRIM(sortText(r));
    if (r == cs::kFirstRow && t == "A") {
      in.priority[1] = cq::kFirstWord;
      // Only the letter switches this off; a plain 1 on the same line sorts by the same field but
      // leaves it at its default.
      in.nameTurning = false;
      continue;
    }
    const int n = static_cast<int>(basic::val(t));
    // Rows are read from the top and a taken priority is not overwritten, so if rows 8 and 10 both
    // say 3, row 8 keeps it. Blank fields give 0 and are skipped.
    if (n >= 1 && n <= cq::kPriorities && in.priority[static_cast<std::size_t>(n)] == 0) {
      in.priority[static_cast<std::size_t>(n)] = l.field;
    }
  }
  return in;
}

}  // namespace korvu
