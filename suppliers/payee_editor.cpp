/*
 * Runs a full-screen form for the accounts of one master file, with the vendor and consignor
 * differences taken from a PayeeKind. The typed text lives in the screen cells; the object keeps
 * the cursor, the current account and the count, and methods read the cells back when they need a
 * value. run() opens the files, takes the count and paints before keyLoop hands each key to onKey.
 * Leaving the account field loads an account or starts a new one, and save() passes the form to
 * savePayee. In set-up mode it asks for an opening balance before the save and posts it after.
 */
#include "suppliers/payee_editor.h"

#include <optional>
#include <string>

#include "account-select/account_menu.h"
#include "frame/box_drawing.h"
#include "frame/clock12.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "suppliers/account_look.h"
#include "suppliers/opening_balance.h"
#include "suppliers/payee_kind.h"
#include "suppliers/payee_save.h"
#include "suppliers/telephone_mask.h"

namespace korvu {

namespace {

constexpr const char* kSetUpMenu = "KORVU056";

// The form: labels at column 4, fields from column 19, the pointer at 18.
constexpr int kAccountRow = 8, kNameRow = 9, kPhoneRow = 12, kLastCommentRow = 14;
constexpr int kFirstExpenseRow = 15, kLastExpenseRow = 20;
constexpr int kLabelCol = 4, kPointerCol = 18, kFieldCol = 19, kFieldEnd = 48;
constexpr int kAccountEnd = 22, kExpenseEnd = 22;
constexpr int kPanelCol = 52, kValueCol = 67;
constexpr long kExpenseRangeRecord = 501;

constexpr int kStartOfField = 1, kEndOfField = 2, kInvalidKey = 3, kNotNumeric = 4;
constexpr int kConfirm = 6, kNameMissing = 8, kBadExpense = 9, kBeyondNext = 15;
constexpr int kSaved = 42, kNoneBefore = 46, kNoneAfter = 47;

constexpr const char* kAccountFieldOnly = "SYSXXX:Key only valid in account field";
constexpr const char* kF10NotHere = "SYSXXX:F10 Key not valid from this field.";
constexpr const char* kAssigned = "SYS142:Transaction complete.  Account #";

constexpr const char* kLabels[] = {
    "Account Number:", nullptr,           "Street Address:", "City/State/Zip:",
    "Telephone  No.:", "Other Comments:", "Other Comments:"};
constexpr const char* kHistoryLabels[] = {"First Activity:", "Last  Activity:", "Invoice Number:",
                                          "Invoice Amount:", "Total $ Volume:", "Total  Balance:"};

class PayeeEditor : public ProgramShell {
 public:
  PayeeEditor(Frame& frame, const PayeeKind& kind) : ProgramShell(frame), kind_(kind) {}

  void run() {
    const Context& c = frame_.context;
    setUp_ = c.depth() >= 1 && c.prgstack[c.depth() - 1] == kSetUpMenu;
    openFiles();
    takeCount();
    paint();
    row_ = kAccountRow;
    col_ = kFieldCol;
    frame_.insflag = false;
    KEYSTAT(frame_);
    PTRMARK(frame_, row_, kPointerCol);
    p_.sound.tone(2000, 1);
    keyLoop();
  }

 private:
  // --- Start ---------------------------------------------------------------

  void openFiles() {
    frame_.guard([&] {
      master_.emplace(p_.data(kind_.masterFile), SUPREC::kLength, OpenMode::Random, p_.sys);
    });
    frame_.guard([&] {
      payables_.emplace(p_.data(kPayablesFile), APFREC::kLength, OpenMode::Random, p_.sys);
    });
    if (kind_.expenseAccounts) {
      frame_.guard(
          [&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength, OpenMode::Random, p_.sys); });
      frame_.guard([&] {
        expense_.emplace(p_.data(kExpenseAccountFile), VEAREC::kLength, OpenMode::Random, p_.sys);
      });
    }
  }

  // The count under lock 100; the expense file then holds a record more
  // than there are vendors.
  void takeCount() {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    frame_.guard([&] { count_ = master_->count(); });
    if (expense_) {
      frame_.guard([&] {
        // With 12 accounts in the master and 9 expense records, records 10 to 13 are written; a
        // file that is already long enough gets none.
        for (long r = expense_->count() + 1; r <= count_ + 1; ++r) {
          expense_->write(r, VEAREC{}.encode());
        }
      });
    }
    lock.release();
  }

  void paint() {
    paintScreen([&] { drawScreen(); });
  }

  void drawScreen() {
    const int colour = frame_.context.screenColor();
    s_.color(7, 0);
    s_.cls();
    paintHeader(s_, frame_.context, date_, kind_.moduleText);
    s_.color(0, 7);
    s_.printAt(header::kRow, header::kTitleCol, kind_.title);
    s_.color(7, 0);
    drawBox(s_, 5, 2, 22, 80, BoxLine::Double);
    s_.color(colour, 0);
    for (int r = kAccountRow; r <= kLastCommentRow; ++r) {
      const char* label = kLabels[r - kAccountRow];
      s_.printAt(r, kLabelCol, label ? label : kind_.nameLabel);
    }
    if (kind_.expenseAccounts) {
      for (int r = kFirstExpenseRow; r <= kLastExpenseRow; ++r) {
        s_.printAt(r, kLabelCol, "GL Exp Account:");
      }
    }
    drawHistoryLabels(kind_.historyHeading);
  }

  // The heading is a parameter because save() draws the panel a second time after a posting, with
  // another heading, once the A/P total box has overwritten rows 6 to 10.
  void drawHistoryLabels(const char* heading) {
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(6, kPanelCol, heading);
    s_.printAt(7, kPanelCol, std::string(25, '\xC4'));
    for (int i = 0; i < 6; ++i) s_.printAt(8 + i, kPanelCol, kHistoryLabels[i]);
  }

  // --- Keys ----------------------------------------------------------------

  int lastCol() const {
    if (row_ == kAccountRow) return kAccountEnd;
    if (isExpenseRow()) return kExpenseEnd;
    return kFieldEnd;
  }
  bool isExpenseRow() const { return row_ >= kFirstExpenseRow && row_ <= kLastExpenseRow; }

  // The cursor mark: a blinking "_" on a blank cell, else the character
  // bright; only within the field.
  void markCursor() {
    marked_ = col_ >= kFieldCol && col_ <= (row_ == kAccountRow ? kAccountEnd : kFieldEnd);
    if (marked_) {
      const char c = static_cast<char>(s_.charAt(row_, col_));
      if (c == ' ') {
        s_.color(23, 0);
        s_.printAt(row_, col_, "_");
      } else {
        s_.color(15, 0);
        s_.printAt(row_, col_, std::string(1, c));
      }
    }
    s_.color(7, 0);
    s_.locate(row_, col_);
  }
  void unmarkCursor() {
    if (!marked_) return;
    marked_ = false;
    char c = static_cast<char>(s_.charAt(row_, col_));
    // An underscore the user typed is redrawn by markCursor in attribute 15, so only the one in
    // attribute 23 is the cursor's own and turns back into a blank.
    if (c == '_' && s_.attrAt(row_, col_) == attrOf(23, 0)) c = ' ';
    s_.color(7, 0);
    s_.printAt(row_, col_, std::string(1, c));
  }

  // The pointer is moved only when the row changes. Code that sets row_ directly, as save() and
  // startNewDay() do, has to draw the pointer itself.
  void moveTo(int row, int col) {
    if (row != row_) {
      PTRERASE(frame_, row_, kPointerCol, ':');
      PTRMARK(frame_, row, kPointerCol);
    }
    row_ = row;
    col_ = col;
  }

  void keyLoop() {
    for (;;) {
      markCursor();
      const std::optional<int> k = waitKeyOrNewDay(p_, watch_, [this] { idle(); });
      // The mark comes off before any handler runs, because the handlers read the fields from the
      // screen.
      unmarkCursor();
      if (!k) {
        startNewDay();
        continue;
      }
      s_.color(7, 0);
      s_.printAt(kind_.messageRow, 1, std::string(59, ' '));
      onKey(*k);
    }
  }

  // Midnight: the whole screen painted anew (not only the header's date)
  // with an empty form; the account stays.
  void startNewDay() {
    paint();
    row_ = kAccountRow;
    col_ = kFieldCol;
    PTRMARK(frame_, row_, kPointerCol);
  }

  void onKey(int k) {
    switch (k) {
      case key::kEsc:
        frame_.goBack();
      case key::kCtrlHome:
        frame_.ctrlHome();
        return;
      case key::kEnter:
        save();
        return;
      case key::kTab:
      case key::kDown:
        forward(k == key::kTab);
        return;
      case key::kShiftTab:
      case key::kUp:
        backward(k == key::kShiftTab);
        return;
      case key::kLeft:
        if (col_ == kFieldCol) {
          MSGLINE(frame_, kStartOfField);
        } else {
          --col_;
        }
        return;
      case key::kRight:
        if (row_ == kAccountRow) {
          MSGLINE(frame_, kInvalidKey);
        } else if (col_ >= kFieldEnd || (isExpenseRow() && col_ >= 23)) {
          MSGLINE(frame_, kEndOfField);
        } else {
          ++col_;
        }
        return;
      case key::kBackspace:
        if (col_ == kFieldCol) {
          MSGLINE(frame_, kStartOfField);
        } else {
          --col_;
          put(row_, col_, " ");
        }
        return;
      case key::kDel:
        deleteKey();
        return;
      case key::kCtrlEnd:
        if (col_ <= kFieldEnd) put(row_, col_, std::string(kFieldEnd - col_ + 1, ' '));
        return;
      case key::kIns:
        // The keyboard keeps the Insert state; the key-state text and
        // INSFLAG follow it at once.
        KEYSTAT(frame_);
        return;
      case key::kF1: {
        HelpCall call;
        // Rows 8 to 13 give topics 1 to 6. Row 14, the second comment line, shares topic 6 with
        // row 13, and the expense rows share topic 7.
        call.topic = row_ <= 13 ? row_ - 7 : (row_ == 14 ? 6 : 7);
        FKEYNOTES(frame_, HelpBox::Older, call);
        return;
      }
      case key::kF2: {
        HelpCall call;
        call.topic = kFunctionKeyTopic;
        FKEYNOTES(frame_, HelpBox::Older, call);
        return;
      }
      case key::kF3:
        if (row_ != kAccountRow) {
          showMessageText(frame_, kAccountFieldOnly);
        } else {
          pickList();
        }
        return;
      case key::kHome:
      case key::kEnd:
      case key::kPgUp:
      case key::kPgDn:
        if (row_ != kAccountRow) {
          showMessageText(frame_, kAccountFieldOnly);
        } else {
          stepAccount(k);
        }
        return;
      case key::kF10:
        f10();
        return;
      default:
        break;
    }
    if (k >= 32 && k <= 126) {
      type(static_cast<char>(k));
    } else {
      MSGLINE(frame_, kInvalidKey);
    }
  }

  void f10() {
    if (!kind_.expenseAccounts) {
      MSGLINE(frame_, kInvalidKey);
    } else if (!isExpenseRow()) {
      showMessageText(frame_, kF10NotHere);
    } else {
      // The expense range of the ledger accounts; a number printed into
      // the row counts as Tab there.
      AccountMenuCall call;
      call.row = row_;
      call.col = kPointerCol;
      call.start = kExpenseRangeRecord;
      call.mode = acctmenu::kLedger;
      // forward() runs expenseCheck on the number the menu has put in the row, so a picked account
      // passes the same test as a typed one.
      if (ACCTMENU(frame_, watch_, call).chosen) forward(true);
    }
  }

  void put(int row, int col, const std::string& text) {
    s_.color(7, 0);
    s_.printAt(row, col, text);
  }

  // The way down wraps from the last row of the form to the name row, not to the account row.
  // Leaving the account row loads or starts an account, and leaving an expense row needs a valid
  // number or a blank one.
  void forward(bool tab) {
    if (row_ == kAccountRow) {
      accountEntry(true);
    } else if (isExpenseRow()) {
      if (expenseCheck()) moveTo(row_ == kLastExpenseRow ? kNameRow : row_ + 1, kFieldCol);
    } else {
      const int next = row_ == kind_.lastFormRow ? kNameRow : row_ + 1;
      moveTo(next, tab ? kFieldCol : col_);
    }
  }

  void backward(bool shiftTab) {
    if (row_ == kAccountRow) {
      accountEntry(false);
    } else if (isExpenseRow()) {
      if (expenseCheck()) moveTo(row_ - 1, kFieldCol);
    } else if (row_ == kNameRow) {
      moveTo(kAccountRow, kFieldCol);
    } else {
      moveTo(row_ - 1, shiftTab ? kFieldCol : col_);
    }
  }

  void deleteKey() {
    if (row_ == kAccountRow) {
      if (col_ == kFieldCol) {
        put(row_, kFieldCol, std::string(5, ' '));
      } else if (col_ < kAccountEnd) {
        // Closes the gap within the number: with 1234 shown and the cursor on the 2, the
        // characters 34 and a blank are written and 134 remains.
        put(row_, col_, s_.span(row_, col_ + 1, kAccountEnd) + " ");
      } else {
        put(row_, kAccountEnd, " ");
      }
    } else if (!isExpenseRow()) {
      if (col_ < kFieldEnd) {
        put(row_, col_, s_.span(row_, col_ + 1, kFieldEnd) + " ");
      } else if (col_ == kFieldEnd) {
        put(row_, kFieldEnd, " ");
      }
    }
  }

  // --- Typing ----------------------------------------------------------------

  void type(char c) {
    if (row_ == kAccountRow) {
      typeAccount(c);
    } else if (isExpenseRow()) {
      typeExpense(c);
    } else {
      typeField(c);
    }
  }

  void typeAccount(char c) {
    if (col_ == kFieldCol) blankFormFields();
    if (col_ >= 23) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    if (c < '0' || c > '9') {
      MSGLINE(frame_, kNotNumeric);
      return;
    }
    put(row_, col_, std::string(1, c));
    ++col_;
  }

  void insertOrReplace(char c, int last) {
    // In insert mode the rest moves right and the last character is lost: typing 9 on the 2 of
    // 1234 in columns 19 to 22 writes 923 from column 20, leaving 1923. On the last column the
    // character is replaced.
    if (frame_.insflag && col_ < last) {
      put(row_, col_, std::string(1, c) + s_.span(row_, col_, last - 1));
    } else {
      put(row_, col_, std::string(1, c));
    }
    ++col_;
  }

  void typeExpense(char c) {
    if (col_ >= 23) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    if (c < 46 || c > 57) {
      MSGLINE(frame_, kNotNumeric);
      return;
    }
    // The chart name is cleared with the old number, since it would not belong to the new one.
    if (col_ == kFieldCol) put(row_, kFieldCol, std::string(30, ' '));
    insertOrReplace(c, kExpenseEnd);
  }

  void typeField(char c) {
    if (col_ > kFieldEnd) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    // Rows up to 11 are name, street and city; a small letter that begins a word is made a
    // capital, so main st becomes Main St. Other letters stay as typed.
    if (row_ <= 11 && c >= 'a' && c <= 'z' &&
        (col_ == kFieldCol || s_.charAt(row_, col_ - 1) == ' ')) {
      c = static_cast<char>(c - 32);
    }
    // Columns 19 to 32 of the telephone go through the mask, which says what to write and where
    // the cursor goes next; insert mode has no effect there. An opening parenthesis is taken only
    // in the first column. From column 33 on the field is free text.
    if (row_ == kPhoneRow && col_ <= 32) {
      if (c < 46 || c > 57) {
        if (c != '(' || col_ != kFieldCol) {
          MSGLINE(frame_, kNotNumeric);
          return;
        }
      }
      MaskStep step;
      if (telephoneMaskStep(col_, c, step)) {
        for (const MaskWrite& w : step.writes) put(row_, w.col, w.text);
        col_ = step.cursor;
        return;
      }
      put(row_, col_, std::string(1, c));
      ++col_;
      return;
    }
    insertOrReplace(c, kFieldEnd);
  }

  // --- The form ---------------------------------------------------------------

  void blankFormFields() {
    for (int r = kAccountRow; r <= kind_.lastFormRow; ++r) {
      put(r, kFieldCol, std::string(kFieldEnd - kFieldCol + 1, ' '));
    }
  }

  void clearForm() {
    blankFormFields();
    if (kind_.clearsHistory) {
      for (int r = kAccountRow; r <= kLastExpenseRow; ++r) put(r, kValueCol, std::string(11, ' '));
    }
  }

  // Six blanks put the N in column 25, the cell that accountEntry and load test for a new account,
  // so text and tests must move together. Columns 19 to 23 stay blank and shownAccount reads 0.
  void showNewFile() { put(kAccountRow, kFieldCol, "      New File"); }

  long shownAccount() const {
    return static_cast<long>(basic::val(s_.span(kAccountRow, kFieldCol, 23)));
  }

  void refuseAccount() {
    MSGLINE(frame_, kBeyondNext);
    clearForm();
    put(kAccountRow, kFieldCol, std::string(5, ' '));
    moveTo(kAccountRow, kFieldCol);
  }

  // Decides what the number means. With 12 accounts, a blank or 0 starts a new one as number 13,
  // 12 is loaded, 14 is refused, and 13 is refused unless New File stands on the row.
  void accountEntry(bool forwardKey) {
    const long v = shownAccount();
    const int target = forwardKey ? kNameRow : kind_.lastFormRow;
    if (v == 0) {
      clearForm();
      current_ = count_ + 1;
      showNewFile();
      moveTo(target, kFieldCol);
      return;
    }
    if (v > count_ + 1 || (v == count_ + 1 && s_.charAt(kAccountRow, 25) != 'N')) {
      refuseAccount();
      return;
    }
    current_ = v;
    moveTo(target, kFieldCol);
    load();
  }

  std::string fourDigits(long n) const { return basic::printUsing("####", static_cast<double>(n)); }

  void showExpense(int row, long account) {
    std::optional<std::string> name = chartName(account);
    if (!name) {
      put(row, kFieldCol, std::string(30, ' '));
      return;
    }
    put(row, kFieldCol, fourDigits(account) + " " + *name);
  }

  // The chart name of an expense account, or nothing when the account is
  // outside 1200 to 8999 or unassigned.
  std::optional<std::string> chartName(long account) {
    if (account < 1200 || account > 8999) return std::nullopt;
    COAREC rec;
    // Ten account numbers share one record, by whole division: 1200 to 1209 are record 120 - 99 =
    // 21, and 8999 is record 899 - 99 = 800. The range test above keeps the record number within
    // 21 to 800.
    frame_.guard([&] { rec = readChartRecord(*chart_, account / 10 - 99); });
    if (rec.name.starts_with("***")) return std::nullopt;
    return fitField(rec.name, 20);
  }

  void showHistory(const SUPREC& a) {
    auto amount = [](const std::string& t) {
      return basic::printUsing("###,###.##", basic::val(t));
    };
    put(8, kValueCol, fitField(a.firstActivity, 10));
    put(9, kValueCol, fitField(a.lastActivity, 10));
    std::string invoice;
    if (kind_.invoiceAsNumber) {
      invoice = basic::printUsing("##########", basic::val(a.lastInvoice));
    } else {
      invoice = FNRTRIM(a.lastInvoice);
      // Right-aligns the text in ten cells: a 4-character number gets six blanks. The minimum
      // keeps the unsigned subtraction from wrapping when the text is longer than ten.
      invoice = std::string(10 - std::min<std::size_t>(10, invoice.size()), ' ') + invoice;
    }
    put(10, kValueCol, invoice);
    put(11, kValueCol, amount(a.lastAmount));
    put(12, kValueCol, amount(a.volume));
    put(13, kValueCol, amount(a.balanceDue));
  }

  void load() {
    const long n = current_;
    SUPREC a;
    frame_.guard([&] { a = SUPREC::decode(master_->read(n)); });
    VEAREC e;
    if (expense_) frame_.guard([&] { e = VEAREC::decode(expense_->read(n)); });
    // With New File on the row only the four number cells are replaced and the text stays;
    // otherwise 15 blanks follow the number.
    const bool newFile = s_.charAt(kAccountRow, 25) == 'N';
    put(kAccountRow, kFieldCol, fourDigits(n) + (newFile ? "" : std::string(15, ' ')));
    const std::string fields[] = {a.name,      a.street,   a.cityStateZip,
                                  a.telephone, a.comment1, a.comment2};
    for (int i = 0; i < 6; ++i) put(kNameRow + i, kFieldCol, fitField(fields[i], 30));
    if (expense_) {
      for (int k = 0; k < VEAREC::kAccounts; ++k) showExpense(kFirstExpenseRow + k, e.accounts[k]);
    }
    showHistory(a);
  }

  // Moves current_ and then loads it; a step past either end gives a message and leaves the shown
  // account as it is. After a new account was started among 12, current_ is 13 and PgUp shows 12.
  // The number row is blanked before load(), or a New File text would stay beside an existing
  // number.
  void stepAccount(int k) {
    const auto blankNumber = [&] { put(kAccountRow, kFieldCol, std::string(20, ' ')); };
    if (k == key::kHome) {
      blankNumber();
      current_ = 1;
    } else if (k == key::kEnd) {
      if (count_ == 0) {
        MSGLINE(frame_, kNoneAfter);
        return;
      }
      blankNumber();
      current_ = count_;
    } else if (k == key::kPgUp) {
      if (current_ <= 1) {
        MSGLINE(frame_, kNoneBefore);
        return;
      }
      --current_;
      blankNumber();
    } else if (current_ == 0) {
      current_ = 1;
    } else {
      if (current_ + 1 > count_) {
        MSGLINE(frame_, kNoneAfter);
        return;
      }
      ++current_;
      blankNumber();
    }
    load();
  }

  void pickList() {
    AccountIndex index(p_.dataDir, frame_.messages(), frame_.network(), p_.sys);
    const AccountMaster m = supplierMaster(*master_);
    ACCTLOOK(frame_, index, acctlook::kOpen, "", 0, m);
    const long chosen = ACCTLOOK(frame_, index, kind_.nameKeyType, " ", 0, m);
    ACCTLOOK(frame_, index, acctlook::kClose, "", 0, m);
    if (chosen >= 1) {
      current_ = chosen;
      load();
    }
  }

  // The expense check of the row: true when the cursor may leave it.
  bool expenseCheck() {
    // Only the four number cells are read, not the name beside them. A blank row passes, as the
    // account is optional; a bad number is wiped and the cursor put back to the first column.
    const std::string typed = s_.span(row_, kFieldCol, kExpenseEnd);
    if (typed == "    ") {
      put(row_, kFieldCol, std::string(30, ' '));
      return true;
    }
    const long n = static_cast<long>(basic::cint(basic::val(typed)));
    std::optional<std::string> name = chartName(n);
    if (!name) {
      put(row_, kFieldCol, std::string(30, ' '));
      MSGLINE(frame_, kBadExpense);
      col_ = kFieldCol;
      return false;
    }
    put(row_, kFieldCol, fourDigits(n) + " " + *name);
    return true;
  }

  // --- Save ------------------------------------------------------------------

  void save() {
    // Each return below draws the pointer again, because it is erased here before anything is
    // checked.
    PTRERASE(frame_, row_, kPointerCol, ':');
    if (s_.charAt(kNameRow, kFieldCol) == ' ') {
      row_ = kNameRow;
      col_ = kFieldCol;
      PTRMARK(frame_, row_, kPointerCol);
      MSGLINE(frame_, kNameMissing);
      return;
    }
    long v = shownAccount();
    // While New File is shown the number cells are blank and read 0; current_ holds the number the
    // account would get.
    if (v == 0 && current_ == count_ + 1) v = current_;
    if (v == 0) {
      // A blank number without a new account started: this Enter only starts one and moves down a
      // row, and it takes another Enter to save.
      current_ = count_ + 1;
      showNewFile();
      row_ = row_ == kind_.lastFormRow ? kNameRow : row_ + 1;
      col_ = kFieldCol;
      PTRMARK(frame_, row_, kPointerCol);
      return;
    }
    if (v > count_ + 1) {
      refuseAccount();
      PTRMARK(frame_, row_, kPointerCol);
      return;
    }
    current_ = v;
    std::optional<PayeeOpeningBalance> balance;
    // Asked before the confirmation and kept aside, since the account record to post into may not
    // exist until savePayee has run.
    if (setUp_) {
      balance = askPayeeOpeningBalance(frame_, kind_, [this] { idle(); });
      row_ = kNameRow;
      col_ = kFieldCol;
    }
    s_.color(15, 0);
    p_.sound.tone(2000, 1);
    s_.printAt(kind_.messageRow, 2, fitField(messageRecordText(frame_.messages(), kConfirm), 50));
    int k;
    do {
      // Insert is passed over and does not count as an answer. Of the other keys, Y, y and Enter
      // confirm, and the rest cancel with the form left as typed.
      k = waitKey();
    } while (k == key::kIns);
    put(kind_.messageRow, 1, std::string(59, ' '));
    if (k != 'Y' && k != 'y' && k != key::kEnter) {
      PTRMARK(frame_, row_, kPointerCol);
      return;
    }

    PayeeForm form;
    // The opening balance box covers columns 41 and up from row 15 down, so the text fields on
    // rows 9 to 14 and the expense numbers in columns 19 to 22 can still be read from the screen.
    for (int i = 0; i < 6; ++i) form.fields[i] = s_.span(kNameRow + i, kFieldCol, kFieldEnd);
    if (expense_) {
      for (int k2 = 0; k2 < VEAREC::kAccounts; ++k2) {
        const std::string t = s_.span(kFirstExpenseRow + k2, kFieldCol, kExpenseEnd);
        form.expense.accounts[k2] = basic::cint(basic::val(t));
      }
    }
    const PayeeSaved saved = savePayee(frame_, kind_, *master_, expense_ ? &*expense_ : nullptr,
                                       current_, count_, form, p_.clock.dateText());
    // Both numbers come from the save and must be taken over before the posting, which writes to
    // record current_.
    current_ = saved.account;
    count_ = saved.count;
    if (balance) {
      postPayeeOpeningBalance(frame_, kind_, *master_, *payables_, current_, *balance,
                              [this](const SUPREC& a) { showHistory(a); });
      drawHistoryLabels(kind_.postedHeading);
    }
    s_.color(15, 0);
    p_.sound.tone(2000, 1);
    // The account with the highest number gets the assigned text, with its number: 13 of 13 does,
    // while 5 of 13 gets the saved message.
    if (current_ != count_) {
      s_.printAt(kind_.messageRow, 2, fitField(messageRecordText(frame_.messages(), kSaved), 50));
    } else {
      s_.printAt(kind_.messageRow, 2, kAssigned);
      s_.color(frame_.context.screenColor(), 0);
      s_.print(basic::strSingle(static_cast<float>(current_)) + " ");
      s_.color(15, 0);
      s_.print("assigned.");
    }
    // current_ keeps the saved account, so PgUp and PgDn go on from it although the form is empty.
    row_ = kAccountRow;
    col_ = kFieldCol;
    clearForm();
    PTRMARK(frame_, row_, kPointerCol);
  }

  const PayeeKind& kind_;
  std::optional<RecordFile> master_, payables_, chart_, expense_;
  bool setUp_ = false;
  long count_ = 0;
  // 0 until an account is chosen, then 1 to count_ for an existing account or count_ + 1 for a new
  // one.
  long current_ = 0;
  int row_ = kAccountRow;
  int col_ = kFieldCol;
  bool marked_ = false;
};

// One class serves both programs; it keeps a reference to the kind, which must last as long as the
// editor runs.
void runEditor(Platform& platform, Context& context, const PayeeKind& kind) {
  runShell<PayeeEditor>(platform, context, kind.programNumber, kind);
}

}  // namespace

void runVendorEditor(Platform& platform, Context& context) {
  runEditor(platform, context, kVendorKind);
}

void runConsignorEditor(Platform& platform, Context& context) {
  runEditor(platform, context, kConsignorKind);
}

}  // namespace korvu
