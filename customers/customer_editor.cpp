/*
 * Runs a data-entry form whose field text lives on the screen itself. run() opens the files,
 * paints the form and enters keyLoop(), which lifts the cursor mark, hands one key to onKey() and
 * marks the new position, so handlers see plain field text. row_ and col_ say where a key lands:
 * type() picks the rule for the row, and leaving the credit or discount row reformats it. What the
 * screen cannot hold is kept in members: vdf_ for the discount, newFinance_ for a new account's
 * finance parameters, current_ and isNew_ for the account shown.
 */
#include "customers/customer_editor.h"

#include <string>

#include "customers/customer_editor_program.h"
#include "customers/customer_form_layout.h"
#include "customers/discount_box.h"
#include "customers/query_titles.h"
#include "frame/frame.h"
#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/station_slot.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kProgramNumber = 43;
constexpr const char* kSetUpMenu = "KORVU056";

// Message records.
constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
// Answers a non-digit in the account, telephone, credit and discount fields; a wrong letter on the
// finance row gets kInvalidKey instead.
constexpr int kInvalidCharacter = 4;

constexpr const char* kAccountKeyOnlyText = "SYSXXX:Key only valid in account field";

using namespace cform;

bool isDigit(int k) {
  return k >= '0' && k <= '9';
}

// The last column of the row's field as Del and the cursor know it.
int fieldEnd(int row) {
  if (row == kAccountRow) return kAccountLastCol - 1;
  if (row == kCreditRow) return kNumberLastCol;
  // Comments 2 counts as long here although typing stops at column 38: Del also pulls in the
  // stored text of columns 39 to 48.
  return row <= kComments2Row ? kLongLastCol : kShortLastCol;
}

}  // namespace

// vdf_ starts as a no-discount record, so the discount row has a basis to work from before any
// account is loaded.
CustomerEditor::CustomerEditor(Frame& frame)
    : ProgramShell(frame),
      desk_(frame, watch_, deskPlacesOf(kProgramNumber)),
      vdf_(noVolumeDiscount()) {}

void CustomerEditor::run() {
  const int depth = frame_.context.depth();
  // The depth test comes first so that the index cannot fall below 0 when nothing lies beneath
  // this program.
  setUp_ = depth >= 1 && frame_.context.prgstack[static_cast<std::size_t>(depth - 1)] == kSetUpMenu;
  defaultFinance_ = financeDefaultFlag(frame_);
  openFiles();
  paint();
  mark();
  p_.sound.tone(2000, 1);
  keyLoop();
}

// --- Start-up -----------------------------------------------------------

void CustomerEditor::openFiles() {
  frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
  STATSLOT(frame_);
  frame_.guard([&] {
    customers_.emplace(p_.data(kCustomerFile), CUSREC::kLength, OpenMode::Existing, p_.sys);
  });
  frame_.guard([&] {
    discounts_.emplace(p_.data(kVolumeDiscountFile), VDFREC::kLength, OpenMode::Random, p_.sys);
  });
  {
    // The customers are counted and the discount file is sized to that count under one lock, which
    // ends with this block, before the form is painted.
    MessageLock lock(frame_, mesrec::kUpdateLock);
    count_ = customerCount();
    VDFSIZE(frame_, *discounts_, count_);
  }
}

void CustomerEditor::paint() {
  paintScreen([&] {
    s_.color(7, 0);
    s_.cls();
    paintHeader(s_, frame_.context, date_, "Module 43");
    s_.color(0, 7);
    s_.printAt(header::kRow, header::kTitleCol, kTitle);
    paintCustomerLabels(s_, frame_.context);
    showQueryTitles(frame_);
  });
  KEYSTAT(frame_);
}

void CustomerEditor::keyLoop() {
  for (;;) {
    s_.locate(row_, col_);
    s_.setCursorVisible(true);
    const auto k = nextKey();
    if (!k) continue;
    s_.color(7, 0);
    // The old message is wiped before the key is handled, so a message from the handler stays
    // until the next key. An empty nextKey() leaves it alone.
    s_.printAt(25, 1, std::string(59, ' '));
    // Handlers read fields back from the screen, so the drawn "_" must be gone first or it would
    // be taken as text.
    unmark();
    onKey(*k);
    mark();
  }
}

void CustomerEditor::onKey(int k) {
  switch (k) {
    case key::kEsc:
      // Control does not come back from goBack(); if it did, it would run on into the Ctrl-Home
      // case.
      frame_.goBack();
    case key::kCtrlHome:
      frame_.ctrlHome();
      return;
    case key::kEnter:
      if (row_ == kAccountRow) return enterOnAccountRow();
      return save();
    case key::kTab:
      return row_ == kAccountRow ? accountEntry(true) : tab();
    case key::kDown:
      return row_ == kAccountRow ? accountEntry(true) : down();
    case key::kShiftTab:
      return row_ == kAccountRow ? accountEntry(false) : shiftTab();
    case key::kUp:
      return row_ == kAccountRow ? accountEntry(false) : up();
    case key::kLeft:
      return left();
    case key::kRight:
      return right();
    case key::kBackspace:
      return backspace();
    case key::kDel:
      return del();
    case key::kCtrlEnd:
      return ctrlEnd();
    // Accepted without a message; type() looks at frame_.insflag when the next character comes.
    case key::kIns:
      return;
    case key::kF1:
    case key::kF2: {
      HelpCall call;
      // Field topics follow the rows: the account row 6 gives topic 1, the last query row 23 gives
      // 18.
      call.topic = k == key::kF1 ? row_ - 5 : kFunctionKeyTopic;
      FKEYNOTES(frame_, HelpBox::Older, call);
      return;
    }
    case key::kF3:
    case key::kHome:
    case key::kPgUp:
    case key::kEnd:
    case key::kPgDn:
      return accountKeyOnly(k);
    case key::kF6:
    case key::kF7:
    case key::kF8:
      desk_.offer(k);
      return;
    case key::kF4:
      editQueryTitles(frame_);
      showQueryTitles(frame_);
      return;
    default:
      break;
  }
  if (k >= 32 && k <= 126) return type(static_cast<char>(k));
  MSGLINE(frame_, kInvalidKey);
}

void CustomerEditor::accountKeyOnly(int k) {
  if (row_ != kAccountRow) {
    showMessageText(frame_, kAccountKeyOnlyText);
    return;
  }
  if (k == key::kF3) return pickList();
  browse(k);
}

// --- The cursor ------------------------------------------------------------

void CustomerEditor::mark() {
  // The pointer stands on the label's colon, so the colon is put back when the row changes.
  // pointerRow_ 0 means no pointer is drawn yet.
  if (pointerRow_ != row_) {
    if (pointerRow_ != 0) PTRERASE(frame_, pointerRow_, kColonCol, ':');
    PTRMARK(frame_, row_, kColonCol);
    pointerRow_ = row_;
  }
  const char ch = static_cast<char>(s_.charAt(row_, col_));
  // Blanks are marked up to column 22 on the account row and up to 48 elsewhere; a blank beyond
  // that gets no underscore.
  const int blankLimit = row_ == kAccountRow ? kAccountLastCol : kLongLastCol + 1;
  markRow_ = row_;
  markCol_ = col_;
  markBlank_ = false;
  if (ch == ' ' && col_ < blankLimit) {
    s_.color(23, 0);
    s_.printAt(row_, col_, "_");
    markBlank_ = true;
  } else if (ch != ' ') {
    s_.color(15, 0);
    s_.printAt(row_, col_, std::string(1, ch));
  }
  s_.locate(row_, col_);
}

void CustomerEditor::unmark() {
  if (markRow_ == 0) return;
  char ch = static_cast<char>(s_.charAt(markRow_, markCol_));
  // markBlank_ tells the drawn underscore from one the operator typed, which has to stay. The cell
  // is read again so that its present character is the one repainted.
  if (markBlank_ && ch == '_') ch = ' ';
  s_.color(7, 0);
  s_.printAt(markRow_, markCol_, std::string(1, ch));
  markRow_ = 0;
}

void CustomerEditor::moveTo(int row, int col) {
  row_ = row;
  col_ = col;
}

// --- Typing ----------------------------------------------------------------

void CustomerEditor::type(char c) {
  switch (row_) {
    case kAccountRow:
      return typeAccountDigit(c);
    case kPhoneRow:
      // Past column 32 the mask is complete, and the rest of the row takes free text under the
      // general rule below.
      if (col_ <= kPhoneMaskLastCol) return typePhone(c);
      break;
    case kCreditRow:
      if (c != '.' && !isDigit(c)) return MSGLINE(frame_, kInvalidCharacter);
      if (col_ > kNumberLastCol) return MSGLINE(frame_, kEndOfField);
      // A character in the first column starts a new amount, so the old formatted one is blanked
      // first and none of its digits trail the new number.
      if (col_ == kFieldCol) {
        s_.color(7, 0);
        s_.printAt(row_, kFieldCol, std::string(15, ' '));
      }
      return place(c);
    case kDiscountRow:
      return typeDiscount(c);
    case kFinanceRow:
      return typeFinance(c);
    case kNameRow:
    case kStreetRow:
    case kCityRow:
      // A letter is raised at the start of the field or after a blank: "oak st" becomes "Oak St".
      if (c >= 'a' && c <= 'z' && (col_ == kFieldCol || s_.charAt(row_, col_ - 1) == ' ')) {
        c = static_cast<char>(c - 32);
      }
      break;
    default:
      break;
  }
  if (col_ > lastTypedCol()) return MSGLINE(frame_, kEndOfField);
  if (frame_.insflag) {
    // The shift stops one column early so that its copy, printed one to the right, ends on the
    // field's last column; a character standing there is lost. With "Ac" and the cursor on "c",
    // typing "b" moves "c" to column 21 and gives "Abc".
    const int shiftEnd = row_ <= kComments2Row ? kLongLastCol - 1 : kShortLastCol - 1;
    if (col_ <= shiftEnd) {
      const std::string rest = FNSCRSTR(s_, row_, col_, shiftEnd);
      s_.color(7, 0);
      s_.printAt(row_, col_ + 1, rest);
    }
  }
  place(c);
}

int CustomerEditor::lastTypedCol() const {
  return row_ <= kComments1Row ? kLongLastCol : kShortLastCol;
}

void CustomerEditor::place(char c) {
  s_.color(7, 0);
  s_.printAt(row_, col_, std::string(1, c));
  ++col_;
}

void CustomerEditor::typeAccountDigit(char c) {
  if (!isDigit(c)) return MSGLINE(frame_, kInvalidCharacter);
  if (col_ > kAccountLastCol) return MSGLINE(frame_, kEndOfField);
  // The first digit begins another choice of account, so the form is cleared and current_ and
  // isNew_ are reset; the old account must not stay current under a new number.
  if (col_ == kFieldCol) {
    clearForm();
    current_ = 0;
    isNew_ = false;
  }
  place(c);
}

// The telephone mask: "(" in front of the area code, ") " after it, a
// hyphen after the exchange and a blank after the number, so that ten
// digits give "(123) 456-7890 ".
void CustomerEditor::typePhone(char c) {
  const bool paren = c == '(' && col_ == kFieldCol;
  if (!paren && c != '.' && c != '/' && !isDigit(c)) return MSGLINE(frame_, kInvalidCharacter);
  s_.color(7, 0);
  if (col_ == kFieldCol && c != '(') {
    s_.printAt(row_, col_, "(");
    ++col_;
  }
  // Covers a cursor that was moved onto a mask column: the punctuation is printed and skipped, so
  // the digit goes into the next digit column.
  switch (col_) {
    case 23:
      s_.printAt(row_, col_, ") ");
      col_ += 2;
      break;
    case 24:
    case 33:
      s_.printAt(row_, col_, " ");
      ++col_;
      break;
    case 28:
      s_.printAt(row_, col_, "-");
      ++col_;
      break;
    default:
      break;
  }
  // The column is kept before place() advances it. In 5551234567 the third digit lands on 22 and
  // brings ") ", the sixth on 27 brings "-", and the tenth on 32 brings the blank.
  const int at = col_;
  place(c);
  if (at == 22) {
    s_.printAt(row_, col_, ") ");
    col_ += 2;
  } else if (at == 27) {
    s_.printAt(row_, col_, "-");
    ++col_;
  } else if (at == 32) {
    s_.printAt(row_, col_, " ");
    ++col_;
  }
}

void CustomerEditor::typeDiscount(char c) {
  if (c == 'V' || c == 'v') {
    s_.color(7, 0);
    s_.printAt(row_, kFieldCol, kPerSchedule);
    col_ = kFieldCol;
    return openSchedule();
  }
  if (c == 'M' || c == 'm') {
    s_.color(7, 0);
    s_.printAt(row_, kFieldCol, kMinimumPricing);
    vdf_.basis = "3";
    col_ = kFieldCol;
    return;
  }
  if (c != '.' && !isDigit(c)) return MSGLINE(frame_, kInvalidCharacter);
  if (col_ > kNumberLastCol) return MSGLINE(frame_, kEndOfField);
  // Set after both checks, so a refused character leaves a schedule or minimum pricing in force.
  vdf_.basis = "0";
  if (col_ == kFieldCol) {
    s_.color(7, 0);
    s_.printAt(row_, kFieldCol, std::string(30, ' '));
  }
  place(c);
}

// V on the discount row: the schedule box. A schedule the account has
// keeps its basis (and gets it back on Esc); any other discount starts a
// new schedule of basis "0".
void CustomerEditor::openSchedule() {
  // Minimum pricing, basis "3", is dropped here as well, before the box opens.
  if (vdf_.basis != "1" && vdf_.basis != "2") vdf_.basis = "0";
  const bool stored = DISCBOX(frame_, vdf_, true);
  if (vdf_.basis == "1" || vdf_.basis == "2") {
    // Esc: the schedule as it was.
    if (!stored) DISCBOX(frame_, vdf_, false);
    s_.color(7, 0);
    s_.printAt(row_, kFieldCol, kPerSchedule);
  } else {
    clearScheduleDisplay(frame_);
    s_.color(7, 0);
    s_.printAt(row_, kFieldCol, discountText(vdf_.basis, vdf_.straight));
  }
}

void CustomerEditor::typeFinance(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  if (c != 'D' && c != 'N' && c != 'Y') return MSGLINE(frame_, kInvalidKey);
  s_.color(7, 0);
  // The word is printed before the box opens and openFinanceBox() does not take it back. col_
  // stays put, since one letter sets the whole row.
  s_.printAt(row_, kFieldCol, financeWord(c));
  if (c == 'Y') openFinanceBox();
}

// Y on the finance row: the account's own parameters. A new account's are
// kept until its save fixes its number.
void CustomerEditor::openFinanceBox() {
  if (isNew_ || current_ == 0) {
    // A second Y on the same new account goes on from the parameters entered before, not from the
    // defaults.
    const FinanceParams start = newFinance_ ? *newFinance_ : financeDefaultParams(frame_);
    if (auto edited = financeParamsBox(frame_, start)) newFinance_ = edited;
    return;
  }
  const FinanceParams start = financeParams(frame_, current_);
  if (auto edited = financeParamsBox(frame_, start)) {
    // An existing account's parameters are stored at once, with the flag already on file rather
    // than the one just typed. An empty result stores nothing.
    storeFinance(frame_, current_, financeFlag(frame_, current_), edited);
  }
}

// --- Moving ----------------------------------------------------------------

void CustomerEditor::left() {
  if (col_ == kFieldCol) return MSGLINE(frame_, kStartOfField);
  --col_;
}

void CustomerEditor::right() {
  if (row_ == kAccountRow) return MSGLINE(frame_, kInvalidKey);
  // The arrow stops at column 47 on the long rows and 37 on the query rows, though typing itself
  // can go further; credit and discount stop at 28.
  int limit = row_ <= kComments2Row ? kLongLastCol - 1 : kShortLastCol - 1;
  if (row_ == kCreditRow || row_ == kDiscountRow) limit = kNumberLastCol;
  if (row_ == kFinanceRow || col_ + 1 > limit) return MSGLINE(frame_, kEndOfField);
  ++col_;
}

void CustomerEditor::backspace() {
  if (col_ == kFieldCol) return MSGLINE(frame_, kStartOfField);
  // Blanks the character to the left without closing the gap, in insert mode too; Del is the key
  // that pulls text in.
  --col_;
  s_.color(7, 0);
  s_.printAt(row_, col_, " ");
}

void CustomerEditor::del() {
  s_.color(7, 0);
  // On the first column of the account row Del wipes the whole number at once.
  if (row_ == kAccountRow && col_ == kFieldCol) {
    s_.printAt(row_, kFieldCol, std::string(5, ' '));
    return;
  }
  const int end = fieldEnd(row_);
  if (col_ > end) return;
  // The added blank fills the column freed at the end: "Abc" with the cursor on "b" becomes "Ac ".
  const std::string rest = FNSCRSTR(s_, row_, col_ + 1, end) + " ";
  s_.printAt(row_, col_, rest);
}

void CustomerEditor::ctrlEnd() {
  // Stops at column 38 on comments 2, so its stored columns 39 to 48 survive, unlike with Del.
  const int end = row_ <= kComments1Row ? kLongLastCol : kShortLastCol;
  if (col_ > end) return;
  s_.color(7, 0);
  s_.printAt(row_, col_, std::string(static_cast<std::size_t>(end - col_ + 1), ' '));
}

// Must run before moveTo(), while row_ still names the row being left.
void CustomerEditor::leaveRow() {
  if (row_ == kCreditRow) reformatCredit();
  if (row_ == kDiscountRow) reformatDiscount();
}

void CustomerEditor::reformatCredit() {
  const double limit = basic::val(FNSCRNUM(s_, kCreditRow, kFieldCol, kNumberLastCol));
  s_.color(7, 0);
  s_.printAt(kCreditRow, kFieldCol, creditLimitText(limit));
}

void CustomerEditor::reformatDiscount() {
  const double straight = basic::val(FNSCRNUM(s_, kDiscountRow, kFieldCol, kNumberLastCol));
  s_.color(7, 0);
  // The number read above matters for a straight discount alone; for a schedule or minimum pricing
  // discountText() ignores it.
  s_.printAt(kDiscountRow, kFieldCol, discountText(vdf_.basis, straight));
  if (vdf_.basis != "1" && vdf_.basis != "2") clearScheduleDisplay(frame_);
}

void CustomerEditor::tab() {
  // While saveAfterLoad_ is set, Tab saves instead of moving.
  if (saveAfterLoad_) return save();
  leaveRow();
  // Wraps from row 23 to the name row, so moving down never reaches the account row.
  moveTo(row_ == kLastRow ? kNameRow : row_ + 1, kFieldCol);
}

void CustomerEditor::down() {
  leaveRow();
  int col = col_;
  // Keeps the column within the row below: 28 on the credit row, 38 from comments 2 on, and the
  // first column on the finance row.
  if (row_ == kPhoneRow) col = std::min(col, kNumberLastCol);
  if (row_ == kComments1Row) col = std::min(col, kShortLastCol);
  const int next = row_ == kLastRow ? kNameRow : row_ + 1;
  if (next == kFinanceRow) col = kFieldCol;
  if (next >= kFirstQueryRow) col = std::min(col, kShortLastCol);
  moveTo(next, col);
}

void CustomerEditor::shiftTab() {
  leaveRow();
  // onKey() sends the account row's Shift-Tab to accountEntry(), so row_ is at least 7 here and
  // cannot drop above the form. The same holds for up().
  moveTo(row_ - 1, kFieldCol);
}

void CustomerEditor::up() {
  leaveRow();
  const int col = (row_ == kNameRow || row_ == kFinanceRow) ? kFieldCol : col_;
  moveTo(row_ - 1, row_ - 1 == kAccountRow ? kFieldCol : col);
}

// --- The program -----------------------------------------------------------

void runCustomerEditor(Platform& platform, Context& context) {
  runShell<CustomerEditor>(platform, context, kProgramNumber);
}

}  // namespace korvu
