/*
 * Runs the screen where a clerk enters, prints and posts a check. Keys from the shell's loop reach
 * onKey, which edits the current field or leaves it; the leave methods check the field and choose
 * the next one. The screen cells are part of the data: numbers, dates and names are read back from
 * them, while four arrays keep each line's accepted values. Enter runs complete, which checks the
 * lines, asks, prints and calls post; C or V on the first line runs payOpenItems instead. Both
 * write the payment history after posting and then clear the screen.
 */
#include "disbursements/cash_disbursements.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account-select/account_menu.h"
#include "account-select/menu_frame.h"
#include "cash-journal/journal_messages.h"
#include "cash-journal/journal_screen.h"
#include "cash-journal/journal_shell.h"
#include "default-accounts/default_accounts.h"
#include "desk/desk_accessories.h"
#include "disbursements/check_designer.h"
#include "disbursements/check_layout.h"
#include "disbursements/check_posting.h"
#include "disbursements/check_print.h"
#include "disbursements/check_printer.h"
#include "disbursements/check_screen.h"
#include "disbursements/control_box.h"
#include "disbursements/flag_file.h"
#include "disbursements/payment_history.h"
#include "frame/clock12.h"
#include "frame/error_trap.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/money.h"
#include "frame/program_traits.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/date_key.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

namespace cs = check_screen;

using namespace journal_messages;

constexpr int kProgramNumber = 48;
constexpr double kLineLimit = 99999.99;
// A total that reaches this is refused, so the largest check is 999,999.99; amountInWords has no
// words from here on.
constexpr double kCheckLimit = 1000000.00;

constexpr const char* kInvalidDate = "SYS175:Invalid Date";
constexpr const char* kPayeeMismatch = "SYS176:Payee does not match previous entries  ";
constexpr const char* kVoidQuestion = "SYS179:Void Check ?  Y / N ";
constexpr const char* kNegative = "SYS180:Cannot post a negative check amount ";
constexpr const char* kOverdrawn = "SYS181:Checking Account Overdrawn ... Continue ?  Y / N";
constexpr const char* kOverInvoice = "SYS182:Amount Paid Cannot Exceed Invoice Balance";
constexpr const char* kPrintQuestion = "SYSXXX:Print Check ?  [ Y / N ]             ";
constexpr const char* kSending = "SYSXXX:Sending data to printer..... stand by";
constexpr const char* kPrintedOk = "SYSXXX:Did the check print O.K. ?  [ Y / N ]";
constexpr const char* kIncrement = "SYSXXX:Increment the Check Number ?  [ Y / N ]       ";

constexpr const char* kVendorFile = "KORVUVEN.DTA";
constexpr const char* kConsignorFile = "KORVUCON.DTA";

bool isLineRow(int row) {
  return row >= cs::kFirstLine && row <= cs::kLastLine;
}
// The row must be a check line: one above kFirstLine would give a negative difference, which turns
// into a huge index in the cast.
std::size_t slotOf(int row) {
  return static_cast<std::size_t>(row - cs::kFirstLine);
}
// The lines form a ring: after the last one the cursor goes back to the first, so a line left
// blank earlier can still be reached going forward.
int nextLine(int row) {
  return row == cs::kLastLine ? cs::kFirstLine : row + 1;
}

// Pads with zeros to four figures, so 7 becomes "0007"; a longer number is left whole. Payee keys
// are compared as text and depend on this one form.
std::string fourDigits(long n) {
  std::string t = std::to_string(n);
  return std::string(t.size() < 4 ? 4 - t.size() : 0, '0') + t;
}

// A check date mm-dd-yyyy that names a day: month 01 to 12, the day within
// its month, the year within the entered years.
bool validCheckDate(std::string_view d) {
  // The shape is tested first, so that val below sees nothing but digits and daysInMonth gets a
  // month from 1 to 12.
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (d[i] < '0' || d[i] > '9') return false;
  const int month = static_cast<int>(basic::val(d.substr(0, 2)));
  const int day = static_cast<int>(basic::val(d.substr(3, 2)));
  const int year = static_cast<int>(basic::val(d.substr(6, 4)));
  if (year < kFirstEnteredYear || year > kLastEnteredYear) return false;
  if (month < 1 || month > 12) return false;
  return day >= 1 && day <= daysInMonth(year, month);
}

// The cursor cell is marked while the loop waits: a blinking "_" on a
// blank, bright white on anything else; the check's frame side stays.
class CashDisbursementsProgram : public JournalShell {
 public:
  explicit CashDisbursementsProgram(Frame& frame)
      : JournalShell(frame, kProgramNumber, CursorMark{7, true}) {}

  void run() {
    openFiles();
    paintScreen([&] { cs::paintCheckScreen(s_, frame_.context, date_); });
    // enterField erases the pointer at the old position first; row_ and field_ already name the
    // account field here, so that erasure falls on the same place.
    enterField(cs::kAccountRow, cs::kAccountField);
    p_.sound.tone(2000, 1);
    keyLoop();
  }

 private:
  // --- Start ---------------------------------------------------------------

  void openFiles() {
    // The files are held in optionals because they are opened here, after construction, and some
    // are closed and opened again around the menus. Code that dereferences one relies on this
    // method having run first.
    secondPrinter_ = flagFileSet(frame_, p_.data(kSecondPrinterFlag));
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    frame_.guard(
        [&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength, OpenMode::Random, p_.sys); });
    frame_.guard(
        [&] { vendors_.emplace(p_.data(kVendorFile), SUPREC::kLength, OpenMode::Random, p_.sys); });
    frame_.guard([&] {
      consignors_.emplace(p_.data(kConsignorFile), SUPREC::kLength, OpenMode::Random, p_.sys);
    });
    frame_.guard([&] {
      payables_.emplace(p_.data(kPayablesFile), APFREC::kLength, OpenMode::Random, p_.sys);
    });
    frame_.guard([&] {
      journal_.emplace(p_.data(kJournalFile), GLAREC::kLength, OpenMode::Random, p_.sys);
    });
    frame_.guard([&] {
      recap_.emplace(p_.data(kCheckingRecapFile), ROAREC::kLength, OpenMode::Random, p_.sys);
    });
  }

  // --- The key loop ----------------------------------------------------------

  int cursorRow() const override { return row_; }
  int cursorCol() const override { return col_; }

  void onKey(int k) override {
    switch (k) {
      case key::kEsc:
        // No break follows, so this relies on goBack not returning; control would otherwise fall
        // into ctrlHome.
        frame_.goBack();
      case key::kCtrlHome:
        frame_.ctrlHome();
        return;
      case key::kEnter:
        return complete();
      case key::kTab:
      case key::kDown:
        return leave(true);
      case key::kShiftTab:
      case key::kUp:
        return leave(false);
      case key::kLeft:
        return left(false);
      case key::kBackspace:
        return left(true);
      case key::kIns:
        return;
      case key::kF1:
        return help(helpTopic());
      case key::kF2:
        return help(kFunctionKeyTopic);
      case key::kF10:
        return selectionBox();
      case key::kF12:
        // The choice outlasts the check: leaveAccount passes it on when it draws the balance of
        // the next account. Without an account there is no balance to redraw.
        balanceHidden_ = !balanceHidden_;
        if (account_ != 0) cs::drawBalance(s_, balance_, balanceHidden_);
        return;
      default:
        break;
    }
    if (k == key::alt('G')) return saveDefault();
    if (k == key::alt('D')) return designLayout();
    // The desk accessories are offered the key before it counts as text, and after Alt-G and
    // Alt-D, which this screen keeps for itself.
    if (desk_.offer(k)) return;
    if (k >= 32 && k <= 255) return type(static_cast<char>(k));
    // A key with no use here is no character refused by a number field.
    MSGLINE(frame_, kInvalidResponse);
  }

  int helpTopic() const {
    if (row_ == cs::kAccountRow) {
      return field_ == cs::kAccountField ? 1 : field_ == cs::kDateField ? 4 : 5;
    }
    if (row_ == cs::kPayeeRow) return 7;
    return field_ == cs::kControlField ? 2 : field_ == cs::kLineAccountField ? 3 : 6;
  }

  // --- Fields ----------------------------------------------------------------

  void enterField(int row, int field) {
    // The pointer must be erased while row_ and field_ still name the old field. Typing starts one
    // column right of the pointer, and typed_ goes back to false so that the first character
    // clears what the field shows.
    PTRERASE(frame_, row_, field_);
    row_ = row;
    field_ = field;
    col_ = field + 1;
    typed_ = false;
    PTRMARK(frame_, row_, field_);
  }

  // Gives the first column in which typing is refused. The payee name, for example, fills columns
  // 26 to 55, thirty characters, and is full at 56.
  int fullAt() const {
    if (row_ == cs::kAccountRow) {
      return field_ == cs::kAccountField ? 9 : field_ == cs::kDateField ? 46 : 56;
    }
    if (row_ == cs::kPayeeRow) return 56;
    return field_ == cs::kControlField ? 10 : field_ == cs::kLineAccountField ? 38 : 75;
  }

  std::string text(int row, int first, int last) const { return FNSCRSTR(s_, row, first, last); }
  // A cell holding character 0 counts as blank, just as a space does.
  bool blankAt(int row, int col) const {
    const std::uint8_t ch = s_.charAt(row, col);
    return ch == ' ' || ch == 0;
  }
  void put(int row, int col, std::string_view t, int fg = 7) {
    s_.color(fg, 0);
    putText(s_, row, col, t);
  }

  bool isNumericField() const {
    return !(row_ == cs::kPayeeRow || (row_ == cs::kAccountRow && field_ == cs::kDateField));
  }

  void type(char ch) {
    if (row_ == cs::kPayeeRow) {
      // The name takes text: message 4 would ask for a number.
      if (static_cast<unsigned char>(ch) > 122) return MSGLINE(frame_, kInvalidResponse);
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    } else if (row_ == cs::kAccountRow && field_ == cs::kDateField) {
      if (ch < '0' || ch > '9') return MSGLINE(frame_, kNotAccepted);
    } else if (!((ch >= '0' && ch <= '9') || ch == '-' || ch == '.')) {
      // On the first line, before anything is typed, C or V is a command and not a refused
      // character. C is turned into P, the letter that marks a consignor in the payables records.
      if (isLineRow(row_) && field_ == cs::kControlField && row_ == cs::kFirstLine && !typed_ &&
          (ch == 'C' || ch == 'c' || ch == 'V' || ch == 'v')) {
        return payOpenItems(ch == 'C' || ch == 'c' ? 'P' : 'V');
      }
      return MSGLINE(frame_, kNotAccepted);
    }
    // This test comes before the field is cleared, so a character that is refused leaves the
    // field's contents as they were.
    if (col_ >= fullAt()) return MSGLINE(frame_, kEndOfField);
    if (!typed_) clearForTyping();
    // A new number or account makes the line's stored values stale, so they go. In the amount
    // field they stay, because leaveAmount needs control_ to find the item being paid.
    if (isLineRow(row_) && field_ != cs::kAmountField) emptySlots(row_);
    typed_ = true;
    if (row_ == cs::kAccountRow && field_ == cs::kDateField) return typeDate(ch);
    put(row_, col_, std::string(1, ch));
    ++col_;
  }

  void typeDate(char ch) {
    // The cursor can stand on a dash after stepping left from column 39 to 38. The dash is written
    // again and the digit goes one cell further.
    if (col_ == 38 || col_ == 41) {
      put(row_, col_, "-");
      ++col_;
    }
    put(row_, col_, std::string(1, ch));
    ++col_;
    // The separators follow as soon as a part is complete: after the month a dash in column 38,
    // after the day "-19" in columns 41 to 43. The cursor then waits at 39 or 44 for the next
    // digit.
    if (col_ == 38) {
      put(row_, 38, "-");
      col_ = 39;
    } else if (col_ == 41) {
      put(row_, 41, "-19");
      col_ = 44;
    } else if (col_ == 46) {
      // The century by the two-digit-year rule.
      const int yy = static_cast<int>(basic::val(text(row_, 44, 45)));
      // Overwrites the provisional "19" in columns 42 and 43 with the first two figures of the
      // full year.
      put(row_, 42, std::to_string(fullYear(yy)).substr(0, 2));
    }
  }

  void clearForTyping() {
    if (row_ == cs::kAccountRow) {
      // The whole row goes, since the name, date and check number on it were filled in for the old
      // account.
      if (field_ == cs::kAccountField) blankCells(s_, row_, 5, 72);
      if (field_ == cs::kDateField) blankCells(s_, row_, 36, 10);
      if (field_ == cs::kCheckField) blankCells(s_, row_, 49, 12);
    } else if (row_ == cs::kPayeeRow) {
      blankCells(s_, row_, 26, 30);
    } else if (field_ == cs::kControlField) {
      blankCells(s_, row_, 5, 72);
      // A line below that shows account 8000 is cleared with this one, so that a discount put
      // there by leaveControl does not outlive its item and stay in the total. The row test keeps
      // emptySlots from running past the last line.
      const int below = row_ + 1;
      if (isLineRow(below) && text(below, 35, 39) == "8000 ") {
        blankCells(s_, below, 5, 72);
        emptySlots(below);
      }
    } else if (field_ == cs::kLineAccountField) {
      blankCells(s_, row_, 34, 43);
    } else {
      // The item's amount due as read stays with the line: the posting
      // checks it again, whatever part of it is paid.
      blankCells(s_, row_, 66, 11);
      amount_[slotOf(row_)].clear();
    }
    redrawTotal();
  }

  void emptySlots(int row) {
    // The four values describe one line and are emptied together. The total and the payee key
    // follow at once through redrawTotal, so callers need not do it; the cells on the screen are
    // left to them.
    const std::size_t i = slotOf(row);
    amount_[i].clear();
    control_[i].clear();
    payee_[i].clear();
    dueRead_[i].clear();
    redrawTotal();
  }

  void left(bool blank) {
    if (col_ == field_ + 1) return MSGLINE(frame_, kStartOfField);
    // In the date, the step back from the first year digit at 44 jumps over the "-19" to the
    // second day digit at 40. Typing that digit again writes the "-19" anew.
    if (row_ == cs::kAccountRow && field_ == cs::kDateField && col_ == 44) {
      col_ = 40;
    } else {
      --col_;
    }
    if (blank) blankCells(s_, row_, col_, 1);
  }

  double total() const {
    double sum = 0;
    // An emptied slot reads as 0. The sum is rounded because cents are not exact in binary and
    // small errors would otherwise build up and upset comparisons with the limits.
    for (const std::string& a : amount_) sum += basic::val(a);
    return roundCents(sum);
  }

  void redrawTotal() {
    bool anyPayee = false;
    for (const std::string& p : payee_) anyPayee = anyPayee || !p.empty();
    // With the last line that came from a payables item the check loses its payee, so the next
    // control number may belong to another one.
    if (!anyPayee) payeeKey_.clear();
    cs::drawCheckTotal(s_, total());
  }

  void leave(bool forward) {
    if (row_ == cs::kAccountRow) {
      if (field_ == cs::kAccountField) return leaveAccount(forward);
      if (field_ == cs::kDateField) return leaveDate(forward);
      return leaveCheckNumber(forward);
    }
    // The payee name leads to the first line in both directions.
    if (row_ == cs::kPayeeRow) return enterField(cs::kFirstLine, cs::kControlField);
    if (field_ == cs::kControlField) return leaveControl(forward);
    if (field_ == cs::kLineAccountField) return leaveLineAccount(forward);
    return leaveAmount(forward);
  }

  std::string chartName(long account) {
    COAREC name;
    // The chart holds one record for each ten accounts: 1100 gives 110 - 99 = record 11, and 2120
    // gives record 113.
    frame_.guard([&] { name = readChartRecord(*chart_, account / 10 - 99); });
    return name.name;
  }

  // --- The checking account, date and check number ---------------------------

  void leaveAccount(bool forward) {
    std::string t = text(row_, 5, 9);
    // A blank field gets a proposal: going forward, the saved default account, cut to four
    // characters; going back, 1100.
    if (FNLTRIM(t).empty()) {
      if (forward) {
        DEFACCT(frame_, kProgramNumber, row_, field_, kRecall, cs::kMessageRow, cs::kMessageCol, t);
        t = t.substr(0, 4);
      } else {
        t = "1100";
      }
    }
    long account = static_cast<long>(basic::val(t));
    // Going back, 1195 is refused as too high; going forward it passes this limit and is refused
    // below as unassigned.
    const long high = forward ? 1199 : 1190;
    std::string name;
    // Looks for a usable account from the one entered upwards in steps of ten. If 1120 has no name
    // and 1130 has one, 1120 becomes 1130. An account that is not a multiple of ten is refused,
    // not moved. The search ends at 1190, and the chart is read only within the limits.
    for (;;) {
      int refusal = 0;
      if (account < 1100) refusal = kTooLow;
      if (account > high) refusal = kTooHigh;
      if (refusal == 0) {
        name = chartName(account - account % 10);
        if (account % 10 != 0 || account > 1190) {
          refusal = kUnassigned;
        } else if (!isAssignedName(name)) {
          if (account < 1190) {
            account += 10;
            continue;
          }
          refusal = kUnassigned;
        }
      }
      if (refusal != 0) {
        blankCells(s_, row_, col_, 28);
        MSGLINE(frame_, refusal);
        return;
      }
      break;
    }
    blankCells(s_, row_, 5, 72);
    // The mask is five wide, so a four-digit account ends at column 9, the cell that complete
    // tests to see whether an account was accepted.
    put(row_, 5, basic::printUsing("#####", static_cast<double>(account)));
    put(row_, cs::kAccountName, std::string(name).substr(0, 20) + "   ");
    put(row_, cs::kDateFirst, p_.clock.dateText());
    account_ = account;
    ROAREC recap;
    // The recap file has one record for each checking account: 1100 gives 110 - 109 = record 1 and
    // 1190 gives record 10. The check number proposed is one above the last one recorded there.
    frame_.guard([&] { recap = ROAREC::decode(recap_->read(account / 10 - 109)); });
    balance_ = recap.balance;
    showCheckNumber(static_cast<long>(basic::val(recap.lastCheck)) + 1);
    cs::drawBalance(s_, balance_, balanceHidden_);
    if (forward) return enterField(cs::kFirstLine, cs::kControlField);
    // Going back leads to the first line without an accepted account, or to the last line when
    // none is free.
    for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) {
      if (blankAt(r, 38)) return enterField(r, cs::kControlField);
    }
    enterField(cs::kLastLine, cs::kControlField);
  }

  void showCheckNumber(long number) {
    // The old number is blanked first; the new one is right-aligned in thirteen cells, and other
    // methods count on where its last digits stand.
    blankCells(s_, cs::kAccountRow, cs::kCheckShown, 13);
    put(cs::kAccountRow, cs::kCheckShown, basic::printUsing("#############", number));
  }

  bool acceptDate() {
    // On refusal only the column is moved, not the row or field: leaveDate is in the date field
    // already, and payOpenItems goes there itself.
    if (validCheckDate(text(cs::kAccountRow, cs::kDateFirst, cs::kDateLast))) return true;
    blankCells(s_, cs::kAccountRow, cs::kDateFirst, 10);
    col_ = cs::kDateFirst;
    showMessageText(frame_, kInvalidDate);
    return false;
  }

  void leaveDate(bool forward) {
    if (!acceptDate()) return;
    enterField(cs::kAccountRow, forward ? cs::kCheckField : cs::kAccountField);
  }

  void leaveCheckNumber(bool forward) {
    // A number just typed starts at the left of the field, while a shown one is right-aligned.
    // Reading the whole width and showing it again brings both to the same form.
    showCheckNumber(static_cast<long>(basic::val(text(cs::kAccountRow, 49, 61))));
    if (forward) return enterField(cs::kFirstLine, cs::kControlField);
    enterField(cs::kAccountRow, cs::kDateField);
  }

  // --- Check lines -------------------------------------------------------------

  // The amount field of the nearest row above with an account, or the check
  // number from row 13.
  void toFilledRowAbove() {
    for (int r = row_ - 1; r >= cs::kFirstLine; --r) {
      if (!blankAt(r, 38)) return enterField(r, cs::kAmountField);
    }
    enterField(cs::kAccountRow, cs::kCheckField);
  }

  // The number msg counts only when no text is given, so callers with a text of their own pass 0.
  void refuseControl(int msg, std::string_view textMsg = {}) {
    blankCells(s_, row_, col_, 13);
    col_ = 5;
    if (textMsg.empty()) {
      MSGLINE(frame_, msg);
    } else {
      showMessageText(frame_, textMsg);
    }
  }

  void leaveControl(bool forward) {
    const std::string t = text(row_, 5, 17);
    const bool blankField = FNLTRIM(t).empty();
    if (!forward && (!typed_ || blankField)) return toFilledRowAbove();
    // The end cells tell typed from accepted numbers. Typed 123 stands in columns 5 to 7;
    // accepted, it is right-aligned in 15 to 17. So a blank 5 with a filled 17 is an accepted
    // number, and both blank means there is none and the line takes an account instead.
    if (forward && blankAt(row_, 5)) {
      if (blankAt(row_, 17)) return enterField(row_, cs::kLineAccountField);
      return enterField(nextLine(row_), cs::kControlField);
    }
    if (!typed_) {
      // An accepted number: on to the next line.
      return enterField(nextLine(row_), cs::kControlField);
    }
    const long control = static_cast<long>(basic::val(t));
    // The count is read afresh on each check of a number. Accepted numbers run from 2 to the
    // count, the same range that payOpenItems searches.
    long count = 0;
    frame_.guard([&] { count = payables_->count(); });
    if (control < 2) return refuseControl(kTooLow);
    if (control > count) return refuseControl(kTooHigh);
    APFREC item;
    frame_.guard([&] { item = APFREC::decode(payables_->read(control)); });
    // Letter and number are brought to one form, so a payee stored as V12 gives "V0012" and can be
    // compared with the keys of the other lines.
    const char letter = item.payee.empty() ? ' ' : item.payee[0];
    const std::string key =
        std::string(1, letter) + fourDigits(static_cast<long>(basic::val(item.payee.substr(1, 4))));
    const std::string number = std::to_string(control);
    // One check pays one payee, so the first item accepted fixes the key for the lines that
    // follow.
    for (const std::string& p : payee_) {
      if (!p.empty() && p != key) return refuseControl(0, kPayeeMismatch);
    }
    // The row cannot clash with its own earlier number: type and controlNumberBox have emptied its
    // slots by now.
    for (const std::string& c : control_) {
      if (!c.empty() && static_cast<long>(basic::val(c)) == control) {
        return refuseControl(0, "SYS177:Control Number " + number + " Already Listed");
      }
    }
    const double due = basic::val(item.amountDue);
    if (due == 0) {
      return refuseControl(0, std::string(forward ? "SYS178:No Balance Due on Ctrl # "
                                                  : "SYS178:No Balance Due on A/P Control # ") +
                                  number + " , Invoice # " + item.invoiceNumber);
    }
    // The amount already stored for this line is taken out before the new one is added, so a
    // replaced item is not counted twice.
    if (roundCents(total() - basic::val(amount_[slotOf(row_)]) + due) >= kCheckLimit) {
      return refuseControl(kTooLarge);
    }
    // The line.
    blankCells(s_, row_, 5, 72);
    put(row_, 5, basic::printUsing("#############", static_cast<double>(control)));
    const std::string invoice = FNRTRIM(item.invoiceNumber);
    // The invoice number is right-aligned in ten cells; of a longer one the first ten characters
    // are shown.
    put(row_, cs::kInvoiceCol,
        std::string(invoice.size() < 10 ? 10 - invoice.size() : 0, ' ') + invoice.substr(0, 10));
    const long account = static_cast<long>(basic::val(item.ledgerAccount.substr(1, 4)));
    put(row_, 35, basic::printUsing("####", static_cast<double>(account)));
    put(row_, cs::kLineName, chartName(account).substr(0, 20));
    put(row_, cs::kAmountFirst, basic::printUsing(cs::kMoneyMask, due));
    const std::size_t i = slotOf(row_);
    // The amount is kept as the record's own text, not as the shown figure. dueRead_ keeps a
    // second copy, which stays as it was read when the clerk lowers the amount to pay in part.
    amount_[i] = FNLTRIM(FNRTRIM(item.amountDue));
    dueRead_[i] = amount_[i];
    control_[i] = FNLTRIM(FNRTRIM(t));
    payee_[i] = key;
    // Last row this item uses; the cursor goes to the line after it.
    int after = row_;
    // The discount line while the discount date lasts.
    const double discounted = basic::val(item.discountAmount);
    const auto discountKey = DATESERIAL(item.discountDate);
    // On the last line there is no room below, so the item is taken at its full amount. Elsewhere
    // the line below is overwritten, whatever it held.
    if (discountKey != 0 && discountKey >= DATESERIAL(p_.clock.dateText()) &&
        row_ < cs::kLastLine && discounted < due) {
      const int below = row_ + 1;
      blankCells(s_, below, 5, 72);
      emptySlots(below);
      const long dAccount = static_cast<long>(basic::val(item.discountAccount));
      const double discount = roundCents(discounted - due);
      put(below, 35, basic::printUsing("####", static_cast<double>(dAccount)));
      put(below, cs::kLineName, chartName(dAccount).substr(0, 20));
      put(below, cs::kAmountFirst, basic::printUsing(cs::kMoneyMask, discount));
      amount_[slotOf(below)] = FNROUND(basic::strDouble(discount));
      after = below;
    }
    // payee_ must be filled before this call, since redrawTotal drops the payee key when no line
    // names a payee.
    redrawTotal();
    payeeKey_ = key;
    showPayee(key);
    if (!forward) return toFilledRowAbove();
    enterField(nextLine(after), cs::kControlField);
  }

  SUPREC payeeRecord(const std::string& key) {
    SUPREC rec;
    // The key must hold at least its letter. A number below 1 gives an empty record without a
    // read; V reads the vendor file and another letter the consignor file.
    const long n = static_cast<long>(basic::val(key.substr(1, 4)));
    if (n < 1) return rec;
    RecordFile& file = key[0] == 'V' ? *vendors_ : *consignors_;
    frame_.guard([&] { rec = SUPREC::decode(file.read(n)); });
    return rec;
  }

  void showPayee(const std::string& key) {
    blankCells(s_, cs::kPayeeKeyRow, cs::kPayeeKeyCol, 5);
    put(cs::kPayeeKeyRow, cs::kPayeeKeyCol, key);
    blankCells(s_, cs::kPayeeRow, cs::kPayeeFirst, 30);
    put(cs::kPayeeRow, cs::kPayeeFirst, FNRTRIM(payeeRecord(key).name).substr(0, 30));
  }

  bool anyControlNumber() const {
    for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) {
      // Column 17 is filled by accepted numbers, so one that is still being typed does not count.
      if (!blankAt(r, 17)) return true;
    }
    return false;
  }

  void toPayeeName() {
    // The payee key shown is wiped because the name is now to be typed by hand and need not belong
    // to a record.
    blankCells(s_, cs::kPayeeKeyRow, cs::kPayeeKeyCol, 30);
    enterField(cs::kPayeeRow, cs::kPayeeField);
  }

  void refuseAccount(int msg, int width) {
    blankCells(s_, row_, col_, width);
    col_ = 34;
    MSGLINE(frame_, msg);
  }

  // Validates the line account shown; true when accepted and shown.
  bool acceptLineAccount(long account, int width) {
    int refusal = 0;
    std::string name;
    // The checking accounts end at 1190 and stay out of the lines. Within 1200 to 8990 the chart
    // records read are 21 to 800; outside it nothing is read.
    if (account < 1200) {
      refusal = kTooLow;
    } else if (account > 8990) {
      refusal = kTooHigh;
    } else {
      name = chartName(account);
      if (!isAssignedName(name) || account % 10 != 0) refusal = kUnassigned;
    }
    if (refusal != 0) {
      // The width is the caller's choice of how many cells to blank from the cursor on.
      refuseAccount(refusal, width);
      return false;
    }
    blankCells(s_, row_, 34, 5);
    put(row_, 34, basic::printUsing("#####", static_cast<double>(account)));
    put(row_, cs::kLineName, name.substr(0, 20));
    return true;
  }

  void leaveLineAccount(bool forward) {
    const long account = static_cast<long>(basic::val(text(row_, 34, 38)));
    if (!forward) {
      if (FNLTRIM(text(row_, 34, 38)).empty()) return enterField(row_, cs::kControlField);
      if (!acceptLineAccount(account, 5)) return;
      return toFilledRowAbove();
    }
    // A blank account can mean the lines are finished. If a later line has an account, the cursor
    // moves on down. If none has, nothing was typed and no control number is listed, the payee
    // name is next. In the remaining case 0 goes to acceptLineAccount, which refuses it as too
    // low.
    if (account == 0) {
      blankCells(s_, row_, 34, 5);
      bool laterFilled = false;
      for (int r = row_ + 1; r <= cs::kLastLine; ++r) laterFilled = laterFilled || !blankAt(r, 38);
      if (laterFilled) return enterField(nextLine(row_), cs::kControlField);
      if (!typed_ && !anyControlNumber()) return toPayeeName();
    }
    if (!acceptLineAccount(account, 28)) return;
    enterField(row_, cs::kAmountField);
  }

  void leaveAmount(bool forward) {
    std::string typed;
    // val would stop at the dollar sign or a comma, so a shown amount has to lose them before it
    // is read back.
    for (char ch : text(row_, 66, 76))
      if (ch != '$' && ch != ',') typed += ch;
    const double amount = roundCents(basic::val(typed));
    const std::size_t i = slotOf(row_);
    // The rest of the check without this line, so that the new amount can be tested against the
    // check limit in place of the old one.
    const double others = roundCents(total() - basic::val(amount_[i]));
    if (amount > kLineLimit || roundCents(others + amount) >= kCheckLimit) {
      blankCells(s_, row_, 66, 11);
      col_ = 66;
      MSGLINE(frame_, kTooLarge);
      return;
    }
    const long control = static_cast<long>(basic::val(control_[i]));
    // The item is read again to get the amount due as it stands now. A smaller payment is
    // accepted; with 80.00 due, 80.01 is refused and 80.00 is shown again.
    if (control > 0) {
      APFREC item;
      frame_.guard([&] { item = APFREC::decode(payables_->read(control)); });
      const double due = basic::val(item.amountDue);
      if (amount > due) {
        blankCells(s_, row_, 66, 11);
        put(row_, 66, basic::printUsing(cs::kMoneyMask, due));
        amount_[i] = FNLTRIM(FNRTRIM(item.amountDue));
        redrawTotal();
        // The amount due shown is the proposal; what is typed next
        // replaces it from the field's start.
        col_ = cs::kAmountField + 1;
        typed_ = false;
        showMessageText(frame_, kOverInvoice);
        return;
      }
    }
    blankCells(s_, row_, 66, 11);
    put(row_, 66, basic::printUsing(cs::kMoneyMask, amount));
    amount_[i] = FNLTRIM(FNRTRIM(typed));
    // A blank field is shown as zero just above, and the slot has to agree with that.
    if (amount_[i].empty()) amount_[i] = "0";
    redrawTotal();
    if (forward) {
      // With control numbers listed the payee is known from them; otherwise the name has to be
      // typed once the last line is done.
      if (row_ == cs::kLastLine && !anyControlNumber()) return toPayeeName();
      return enterField(nextLine(row_), cs::kControlField);
    }
    // Going back, a line with a control number has no account to enter, so the cursor goes to the
    // number itself.
    enterField(row_, blankAt(row_, 17) ? cs::kLineAccountField : cs::kControlField);
  }

  // --- Paying all open items of a payee -----------------------------------------

  void clearLinesAndPayee() {
    for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) blankCells(s_, r, 5, 72);
    blankCells(s_, cs::kPayeeKeyRow, cs::kPayeeKeyCol, 30);
    blankCells(s_, cs::kPayeeRow, cs::kPayeeFirst, 30);
    // Once the last slot is emptied no line names a payee, so this also clears payeeKey_.
    for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) emptySlots(r);
  }

  void backToLines() {
    clearLinesAndPayee();
    enterField(cs::kFirstLine, cs::kControlField);
  }

  // The payee number typed at row 22, columns 26 to 29; nothing when the
  // clerk went back with Shift-Tab.
  std::optional<std::string> payeeNumberEntry(char letter) {
    for (;;) {
      // This entry has its own small key loop, so the keys handled in onKey do not work here: Tab
      // accepts, Shift-Tab gives up and Esc leaves the program. A wait that brings no key just
      // starts over.
      s_.locate(row_, col_);
      const auto k = waitMarked();
      if (!k) continue;
      switch (*k) {
        case key::kEsc:
          frame_.goBack();
        case key::kBackspace:
          if (col_ == 26) {
            MSGLINE(frame_, kStartOfField);
          } else {
            --col_;
            blankCells(s_, row_, col_, 1);
          }
          continue;
        case key::kShiftTab:
          return std::nullopt;
        case key::kTab: {
          const std::string typed = text(cs::kPayeeKeyRow, 26, 29);
          const long n = static_cast<long>(basic::val(typed));
          long count = 0;
          // The number must be a record of the file that belongs to the letter, P for consignors
          // and V for vendors.
          frame_.guard([&] { count = (letter == 'P' ? *consignors_ : *vendors_).count(); });
          if (n < 1 || n > count) {
            blankCells(s_, cs::kPayeeKeyRow, 26, 4);
            col_ = 26;
            MSGLINE(frame_, kTooLow);
            continue;
          }
          // The text is returned as typed, not padded; the caller makes the four-figure form where
          // it needs one.
          return typed;
        }
        default:
          break;
      }
      if ((*k >= '0' && *k <= '9') || *k == '.') {
        if (col_ >= 30) {
          MSGLINE(frame_, kEndOfField);
        } else {
          put(row_, col_, std::string(1, static_cast<char>(*k)));
          ++col_;
        }
        continue;
      }
      MSGLINE(frame_, kNotAccepted);
    }
  }

  void payOpenItems(char letter) {
    // The check is drawn on this account, so the search does not start without one.
    if (account_ == 0) return missing(cs::kAccountRow, cs::kAccountField);
    PTRERASE(frame_, row_, field_);
    clearLinesAndPayee();
    // The position is set directly and not through enterField, so no pointer is marked at the
    // payee number. Column 25 holds the letter and the number begins at 26.
    row_ = cs::kPayeeKeyRow;
    field_ = 25;
    col_ = 26;
    put(cs::kPayeeKeyRow, 25, std::string(1, letter));
    const auto typed = payeeNumberEntry(letter);
    if (!typed) return backToLines();
    const long number = static_cast<long>(basic::val(*typed));
    p_.sound.tone(2000, 1);
    drawMessage(s_, "SYSXXX:Calculating Amounts ... stand by");

    // The payee's open items dated today or earlier, by their date keys.
    OpenItemsCheck c;
    // Seven lines of up to 72 characters take the control numbers, separated by commas.
    std::array<std::string, 7> stub{};
    std::size_t stubLine = 0;
    bool endedEarly = false;
    double sum = 0;
    const int cutoff = DATESERIAL(p_.clock.dateText());
    long count = 0;
    frame_.guard([&] { count = payables_->count(); });
    for (long n = 2; n <= count && !endedEarly; ++n) {
      APFREC item;
      frame_.guard([&] { item = APFREC::decode(payables_->read(n)); });
      if (basic::val(item.amountDue) == 0 || item.payee.empty() || item.payee[0] != letter) {
        continue;
      }
      // The numbers are compared by value, so differences in padding between the records and the
      // clerk's entry do not matter.
      if (static_cast<long>(basic::val(item.payee.substr(1, 4))) != number) continue;
      if (DATESERIAL(item.invoiceDate) > cutoff) continue;
      const std::string control = std::to_string(n);
      // The 1 stands for the comma. A line of 68 characters still takes a three-digit number (68 +
      // 3 + 1 = 72), while one of 69 moves it to the next line.
      if (stubLine < stub.size() && stub[stubLine].size() + control.size() + 1 > 72) ++stubLine;
      // The list is full at 198 items or when the seven lines are used up, whichever comes first.
      // The search then stops, and the items found so far can still be paid as one check.
      if (stubLine < stub.size() && c.items.size() < 198) {
        stub[stubLine] += (stub[stubLine].empty() ? "" : ",") + control;
        c.items.push_back(n);
        c.amountsRead.push_back(FNLTRIM(FNRTRIM(item.amountDue)));
        sum += basic::val(item.amountDue);
      } else {
        p_.sound.beep();
        drawMessage(s_, "SYSXXX:Only " + std::to_string(c.items.size()) +
                            " items listed!  Write Check ? [Y/N]");
        endedEarly = true;
      }
    }
    // Nothing to pay: the letter and number are removed and the message stays, since enterField
    // does not clear it.
    if (c.items.empty()) {
      blankCells(s_, cs::kPayeeKeyRow, 26, 4);
      p_.sound.tone(82, 4);
      drawMessage(s_, "SYSXXX:No Amounts due." + std::string(36, ' '));
      put(cs::kPayeeKeyRow, 25, " ");
      return enterField(cs::kFirstLine, cs::kControlField);
    }
    sum = roundCents(sum);
    if (sum >= kCheckLimit) {
      MSGLINE(frame_, kTooLarge);
      return backToLines();
    }
    const SUPREC payee = payeeRecord(std::string(1, letter) + fourDigits(number));
    put(cs::kPayeeRow, cs::kPayeeFirst, FNRTRIM(payee.name).substr(0, 30));
    if (letter == 'P') {
      const std::string today = p_.clock.dateText();
      // Today's date is shortened to a two-digit year: 12-27-2026 becomes "12-27-" and "26".
      put(cs::kFirstLine, 4,
          " " + std::to_string(c.items.size()) + " CTRL NO'S THRU " + today.substr(0, 6) +
              today.substr(8, 2));
      put(cs::kFirstLine, 35, "2120");
      put(cs::kFirstLine, cs::kLineName, chartName(2120).substr(0, 20));
      put(cs::kFirstLine, cs::kAmountFirst, basic::printUsing(cs::kMoneyMask, sum));
    }
    s_.color(frame_.context.screenColor(), 0);
    putText(s_, 14, 5,
            std::string(21, static_cast<char>(0xC4)) + " Individual A/P Control Numbers " +
                std::string(19, static_cast<char>(0xC4)));
    cs::drawCheckTotal(s_, sum);
    // Rows 15 to 21. printCheck copies the stub from the screen, so the numbers have to stand here
    // before it runs.
    for (std::size_t i = 0; i < stub.size(); ++i) put(15 + static_cast<int>(i), 5, stub[i]);
    // When the list was cut short, the message about it already asks whether to write the check
    // and must stay.
    if (!endedEarly) ask("SYSXXX:Write Check ?  [ Y / N ]" + std::string(28, ' '));
    const int k = answer();
    if (k == key::kEsc) frame_.goBack();
    if (!yes(k)) {
      clearMessage();
      return backToLines();
    }
    // The clerk may have come here without leaving the date field through leaveDate, so the date
    // is tested now. If it is refused, the list is given up and the cursor goes to the date.
    if (!acceptDate()) {
      backToLines();
      return enterField(cs::kAccountRow, cs::kDateField);
    }
    c.checkingAccount = account_;
    c.date = text(cs::kAccountRow, cs::kDateFirst, cs::kDateLast);
    c.payeeName = FNRTRIM(payee.name);
    c.payeeLetter = letter;
    c.payeeNumber = number;
    c.payeeKey = std::string(1, letter) + *typed;
    c.total = sum;
    // With printer digit 0 the check is posted without being printed.
    if (config_.printerDigitValue() != 0) {
      for (;;) {
        drawMessage(s_, "SYSXXX:Processing your request .. stand by  " + std::string(15, ' '));
        // clearLinesAndPayee emptied the key at the start, and printCheck needs it to find the
        // payee's address.
        payeeKey_ = std::string(1, letter) + fourDigits(number);
        printCheck();
        ask(std::string(kPrintedOk) + std::string(15, ' '));
        const int ok = answer();
        clearMessage();
        // Here a key other than N counts as printed right, unlike in complete, where it leads back
        // to a question.
        if (ok != 'N' && ok != 'n') break;
        spoiledCheck();
      }
    }
    // Taken after printing, because spoiledCheck may have raised the check number shown.
    c.reference = checkReference();
    auto files = disbursementFiles();
    long tracer = 0;
    postingTrap([&] { tracer = postOpenItems(files, c, p_.clock.dateText()); });
    // If an item was changed elsewhere nothing was posted, so the balance and the screen stay as
    // they are.
    if (posted_) {
      paymentHistory(files, tracer);
      balance_ = roundCents(balance_ - sum);
      resetCheck();
    }
  }

  // --- F10 and Alt-G -------------------------------------------------------------

  void selectionBox() {
    AccountMenuCall call;
    call.row = row_;
    call.col = field_;
    if (row_ == cs::kAccountRow && field_ == cs::kAccountField) {
      call.start = 11;
      call.mode = acctmenu::kLedger;
      // Both payee files are closed while this menu runs. They have to be open again before leave
      // or a later payee lookup uses them, even when nothing was chosen.
      vendors_.reset();
      consignors_.reset();
      const AccountMenuResult chosen = ACCTMENU(frame_, watch_, call);
      frame_.guard([&] {
        vendors_.emplace(p_.data(kVendorFile), SUPREC::kLength, OpenMode::Random, p_.sys);
      });
      frame_.guard([&] {
        consignors_.emplace(p_.data(kConsignorFile), SUPREC::kLength, OpenMode::Random, p_.sys);
      });
      if (chosen.chosen) leave(true);
      return;
    }
    if (isLineRow(row_) && field_ == cs::kLineAccountField) {
      call.start = 501;
      call.mode = acctmenu::kLedger;
      const AccountMenuResult chosen = ACCTMENU(frame_, watch_, call);
      if (chosen.chosen) {
        // Marks the chosen account as an entry, which leaveLineAccount tells apart from a field
        // left blank.
        typed_ = true;
        leave(true);
      }
      return;
    }
    if (isLineRow(row_) && field_ == cs::kControlField) return controlNumberBox();
    if (row_ == cs::kPayeeRow) {
      call.row = cs::kPayeeKeyRow;
      call.col = cs::kPayeeKeyCol;
      call.start = 2;
      call.mode = acctmenu::kSwitchable;
      const AccountMenuResult chosen = ACCTMENU(frame_, watch_, call);
      if (!chosen.chosen) return;
      // The letter is P here and not the C of controlNumberBox, because printCheck looks up the
      // address for V and P only.
      payeeKey_ = (chosen.list == acctmenu::kConsignors ? "P" : "V") + fourDigits(chosen.number);
      showPayee(payeeKey_);
      return;
    }
    showMessageText(frame_, kF10NotValidText);
  }

  // F10 in a control number field: the payee's open items; with no payee
  // yet, the vendor and consignor box gives one first ("V" and the number
  // for a vendor; "C" and the number, any letter but "V", for a consignor).
  void controlNumberBox() {
    std::string key = text(cs::kPayeeKeyRow, cs::kPayeeKeyCol, cs::kPayeeKeyCol + 4);
    if (FNLTRIM(key).empty()) {
      AccountMenuCall call;
      call.row = cs::kPayeeKeyRow;
      call.col = cs::kPayeeKeyCol;
      call.start = 2;
      call.mode = acctmenu::kSwitchable;
      const AccountMenuResult chosen = ACCTMENU(frame_, watch_, call);
      blankCells(s_, cs::kPayeeKeyRow, cs::kPayeeKeyCol, 5);
      if (!chosen.chosen) return;
      key = (chosen.list == acctmenu::kConsignors ? "C" : "V") + fourDigits(chosen.number);
    }
    // Stays false unless the box reports a choice, so a statement that does not finish changes
    // nothing on the line.
    bool chosen = false;
    frame_.guard([&] {
      chosen = controlBox_.run(
          s_, p_.sound, {*payables_, *vendors_, *consignors_, frame_.messages(), frame_.network()},
          key, p_.clock.dateText(), row_, field_, [this] { return waitKey(); });
    });
    if (!chosen) return;
    // leaveControl takes an untyped number as already accepted and would move on, so the choice is
    // marked as typed to have it checked. The old slots go first, or the line could clash with its
    // own number.
    typed_ = true;
    emptySlots(row_);
    leave(true);
  }

  void saveDefault() {
    // The default that leaveAccount recalls is saved from the account field; elsewhere the key
    // does nothing.
    if (row_ != cs::kAccountRow || field_ != cs::kAccountField) return;
    std::string t = text(row_, 5, 9);
    DEFACCT(frame_, kProgramNumber, row_, field_, kSave, cs::kMessageRow, cs::kMessageCol, t);
  }

  // --- Completing a check --------------------------------------------------------

  void ask(std::string_view question, bool beep = false) {
    if (beep) {
      p_.sound.beep();
    } else {
      p_.sound.tone(2000, 1);
    }
    // Nothing of a longer message shown before stays behind the question.
    clearMessage();
    drawMessage(s_, question);
  }
  // Enter counts as yes, so a caller for whom another key means something must test for that key
  // itself.
  bool yes(int k) const { return k == 'Y' || k == 'y' || k == key::kEnter; }
  int answer() {
    for (;;) {
      const int k = waitKey();
      // Insert is passed over; otherwise pressing it would be taken as an answer other than yes.
      if (k != key::kIns) return k;
    }
  }
  void clearMessage() { drawMessage(s_, std::string(58, ' ')); }

  void missing(int row, int field) {
    enterField(row, field);
    MSGLINE(frame_, kIncomplete);
  }

  void complete() {
    // Enter works from any field, so the pointer is erased wherever it stands and marked again on
    // the ways out that stay on the screen.
    PTRERASE(frame_, row_, field_);
    if (blankAt(cs::kAccountRow, 9)) return missing(cs::kAccountRow, cs::kAccountField);
    // The date field may not have been left through leaveDate, so its text is tested once more.
    // The message comes after enterField, with the cursor already in the field it speaks of.
    if (!validCheckDate(text(cs::kAccountRow, cs::kDateFirst, cs::kDateLast))) {
      blankCells(s_, cs::kAccountRow, cs::kDateFirst, 10);
      enterField(cs::kAccountRow, cs::kDateField);
      showMessageText(frame_, kInvalidDate);
      return;
    }
    int empty = 0;
    for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) {
      // Accepted entries end at columns 17, 38 and 76, while typed ones start at 5 and 34. A
      // filled start with a blank end is an entry that was not accepted yet. A number or account
      // without an amount is incomplete as well.
      const bool bad = (!blankAt(r, 34) && blankAt(r, 38)) || (!blankAt(r, 5) && blankAt(r, 17)) ||
                       ((!blankAt(r, 17) || !blankAt(r, 38)) && blankAt(r, 76));
      if (bad) {
        PTRMARK(frame_, row_, field_);
        MSGLINE(frame_, kIncomplete);
        return;
      }
      // A blank line passes both tests and adds 2, so the count reaches 2 * kLines only when no
      // line holds a number, an account or an amount.
      if (blankAt(r, 17) && blankAt(r, 76)) ++empty;
      if (blankAt(r, 38) && blankAt(r, 76)) ++empty;
    }
    const bool noLine = empty == 2 * cs::kLines;
    const double sum = total();
    int k = 0;
    // A sum of 0 alone does not make a void check: 50.00 and -50.00 cancel out, but their lines
    // still have to be posted.
    if (sum == 0 && noLine) {
      blankCells(s_, cs::kPayeeKeyRow, cs::kPayeeKeyCol, 5);
      put(cs::kPayeeRow, cs::kPayeeFirst, "VOID CHECK" + std::string(20, ' '));
      payeeKey_.clear();
      ask(kVoidQuestion, true);
      k = answer();
    } else {
      if (blankAt(cs::kPayeeRow, cs::kPayeeFirst)) return missing(cs::kPayeeRow, cs::kPayeeField);
      if (sum < 0) {
        PTRMARK(frame_, row_, field_);
        showMessageText(frame_, kNegative);
        return;
      }
      // An overdraft takes two answers, one to the warning and one to the usual confirmation; a no
      // to the first skips the second.
      if (balance_ - sum < 0) {
        ask(kOverdrawn, true);
        k = answer();
        if (yes(k)) {
          ask(kConfirmText);
          k = answer();
        }
      } else {
        ask(kConfirmText);
        k = answer();
      }
    }
    for (;;) {
      clearMessage();
      // The lines are kept, so the clerk can change them and press Enter again.
      if (!yes(k)) return enterField(cs::kFirstLine, cs::kControlField);
      // A check of zero, void or with lines that cancel out, is posted without the print question.
      if (sum == 0) return post(noLine);
      ask(kPrintQuestion);
      const int p = answer();
      clearMessage();
      // N posts without printing, and so does yes when there is no printer. Another key leads back
      // to the confirmation.
      if (p == 'N' || p == 'n' || (yes(p) && !printerAvailable())) return post(noLine);
      if (yes(p)) {
        const int after = printUntilRight();
        if (yes(after)) return post(noLine);
      }
      ask(kConfirmText);
      k = answer();
    }
  }

  bool printerAvailable() const { return config_.printerDigitValue() != 0 || secondPrinter_; }

  // Prints until the clerk says it printed right; returns the last answer
  // to "Did the check print O.K.": yes posts, any key but N goes back to
  // the question whether the data is correct.
  int printUntilRight() {
    for (;;) {
      ask(kSending);
      printCheck();
      ask(kPrintedOk);
      const int k = answer();
      clearMessage();
      if (k != 'N' && k != 'n') return k;
      spoiledCheck();
    }
  }

  // The number is right-aligned up to column 60, so these are its last seven figures: 1234 gives
  // "CK ", three blanks and 1234, ten characters in all.
  std::string checkReference() const { return "CK " + text(cs::kAccountRow, 54, 60); }

  void spoiledCheck() {
    ask(kIncrement);
    const int k = answer();
    clearMessage();
    // Without a yes nothing is recorded and the next print uses the same number again.
    if (!yes(k)) return;
    const std::string today = p_.clock.dateText();
    auto files = disbursementFiles();
    // A stop part way names the files not written, as a check's posting does.
    postingTrap([&] {
      recordSpoiledCheck(files, account_, text(cs::kAccountRow, cs::kDateFirst, cs::kDateLast),
                         checkReference(), today);
    });
    // The number is raised only after the spoiled one is recorded, because checkReference reads it
    // from the screen.
    showCheckNumber(static_cast<long>(basic::val(text(cs::kAccountRow, 48, 60))) + 1);
    p_.sound.tone(2000, 1);
  }

  void printCheck() {
    const bool pageFirst = flagFileSet(frame_, p_.data(kStubFlag));
    CheckPrintData d;
    d.checkNumber = text(cs::kAccountRow, 48, 60);
    d.checkDate = text(cs::kAccountRow, cs::kDateFirst, cs::kDateLast);
    // Eleven cells, the width that amountInWords expects of a shown total.
    d.shownTotal = text(cs::kPayeeRow, 66, 76);
    // A payee with a record gets the name, address and telephone from it. A name typed by hand has
    // no key, and then only the name is printed.
    if (!payeeKey_.empty() && (payeeKey_[0] == 'V' || payeeKey_[0] == 'P')) {
      const SUPREC rec = payeeRecord(payeeKey_);
      d.payee = {FNRTRIM(rec.name), FNRTRIM(rec.street), FNRTRIM(rec.cityStateZip),
                 FNRTRIM(rec.telephone)};
    } else {
      d.payee[0] = FNRTRIM(text(cs::kPayeeRow, cs::kPayeeFirst, cs::kPayeeLast));
    }
    d.company = {config_.companyName, config_.letterhead[0], config_.letterhead[1],
                 config_.letterhead[2], config_.letterhead[3]};
    // The stub is copied from the screen as it stands, which is why printing has to come before
    // resetCheck clears the lines.
    for (int r = 9; r <= 23; ++r) d.stubRows.push_back(text(r, 3, 77));
    CheckLayout layout{};
    frame_.guard([&] {
      RecordFile file(p_.data(layoutFileName('R')), kLayoutRecordLength);
      layout = openLayout(file);
    });
    // The second printer goes before the configured one; otherwise digit 1 gives "LPT1:". Callers
    // make sure beforehand that there is a printer, so the digit is not 0 here.
    const std::string device =
        secondPrinter_ ? "LPT2:" : "LPT" + std::to_string(config_.printerDigitValue()) + ":";
    printAndEject(frame_, device, printedCheck(d, layout, pageFirst), [this] { return waitKey(); });
  }

  // Alt-D: the check layout designer over rows 6 to 24, with the chart of
  // accounts closed while it runs.
  void designLayout() {
    chart_.reset();
    {
      MenuFrame saved(s_, frame_.context.monochrome(), 6, 1, 24, 80);
      CHKSETUP(frame_, watch_, {'R', config_.printer().value_or(0)});
      // The saved rows are put back before the chart is opened, so the check is on the screen
      // again if that open fails.
      saved.restore();
    }
    frame_.guard(
        [&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength, OpenMode::Random, p_.sys); });
  }

  DisbursementFiles disbursementFiles() {
    // The files named here must be open at the time of the call. Further files that a posting
    // needs are opened by name through the function, in the same random mode.
    return {PostingFiles{*journal_, frame_.messages(), *recap_, frame_.network(),
                         [this](const std::string& name, std::size_t length) {
                           return RecordFile(p_.data(name), length, OpenMode::Random, p_.sys);
                         }},
            *payables_, *vendors_, *consignors_};
  }

  // Gathers the check from the screen and the slots. For a void check noLine is true and the list
  // of lines stays empty.
  void post(bool noLine) {
    clearMessage();
    Check c;
    c.checkingAccount = account_;
    c.date = text(cs::kAccountRow, cs::kDateFirst, cs::kDateLast);
    c.reference = checkReference();
    c.payeeName = text(cs::kPayeeRow, cs::kPayeeFirst, cs::kPayeeLast);
    c.payeeKey = payeeKey_;
    c.total = total();
    if (!noLine) {
      for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) {
        const std::size_t i = slotOf(r);
        CheckLine l;
        l.controlNumber = static_cast<long>(basic::val(text(r, 5, 17)));
        l.account = static_cast<long>(basic::val(text(r, 35, 39)));
        // The amount comes from the slot and not from the cells, so it reaches the posting without
        // the dollar sign and commas of the display.
        l.amountText = amount_[i];
        l.amountDueRead = dueRead_[i];
        // Blank lines are passed over. A discount line has an account but no control number, so it
        // is kept.
        if (l.controlNumber == 0 && l.account == 0) continue;
        c.lines.push_back(l);
      }
    }
    auto files = disbursementFiles();
    long tracer = 0;
    postingTrap([&] { tracer = postCheck(files, c, p_.clock.dateText()); });
    // The check stays on the screen with its lines, so it can be changed and completed again.
    if (!posted_) return;
    // The payment history is written after the posting's lock is released.
    paymentHistory(files, tracer);
    balance_ = roundCents(balance_ - ((c.total != 0 || noLine) ? c.total : 0));
    resetCheck();
  }

  // The payment history of a posted check, after the posting's lock is
  // released; a release of its own lock that fails ends the run as a
  // stopped posting does, never running the history again.
  void paymentHistory(DisbursementFiles& files, long tracer) {
    ScopedHandler stopped(frame_, postingStopHandler());
    frame_.guard([&] { PAYHIST(files.posting, *payables_, tracer); });
  }

  // Runs a posting: one stopped after it wrote something is never tried
  // again (the files it had not written are named and the trap ends the
  // program); an item changed elsewhere posts nothing and says which.
  void postingTrap(const std::function<void()>& posting) {
    // Cleared first, so it is true afterwards only if this posting ran to its end. spoiledCheck
    // comes through here too and leaves it true, which the next posting resets.
    posted_ = false;
    ScopedHandler stopped(frame_, postingStopHandler());
    // Caught inside the guarded statement: the trap would take any other
    // exception for an internal error.
    std::optional<long> changed;
    frame_.guard([&] {
      try {
        posting();
      } catch (const ItemChanged& e) {
        changed = e.controlNumber();
      }
    });
    if (!changed) {
      posted_ = true;
      return;
    }
    // The message has to follow the move to the first line, where the clerk can replace the item.
    enterField(cs::kFirstLine, cs::kControlField);
    showMessageText(frame_,
                    "SYSXXX:Ctrl # " + std::to_string(*changed) + " changed elsewhere; not posted");
  }

  void resetCheck() {
    blankCells(s_, cs::kAccountRow, 5, 72);
    for (int r = cs::kFirstLine; r <= cs::kLastLine; ++r) blankCells(s_, r, 5, 72);
    blankCells(s_, cs::kPayeeKeyRow, cs::kPayeeKeyCol, 30);
    blankCells(s_, cs::kPayeeRow, cs::kPayeeFirst, 30);
    for (std::size_t i = 0; i < amount_.size(); ++i) {
      amount_[i].clear();
      control_[i].clear();
      payee_[i].clear();
      dueRead_[i].clear();
    }
    payeeKey_.clear();
    // With no account, F12 draws no balance and payOpenItems asks for an account first. The
    // balance itself is read again by leaveAccount.
    account_ = 0;
    redrawTotal();
    enterField(cs::kAccountRow, cs::kAccountField);
    std::string t;
    frame_.guard([&] { t = messageRecordText(frame_.messages(), kPosted); });
    p_.sound.tone(2000, 1);
    // The added blanks cover what is left of a longer message.
    drawMessage(s_, t + std::string(20, ' '));
  }

  CNFREC config_;
  bool secondPrinter_ = false;
  // Filled by openFiles. The chart is empty while the layout designer runs, and the two payee
  // files while the menu for the checking account does.
  std::optional<RecordFile> chart_;
  std::optional<RecordFile> vendors_;
  std::optional<RecordFile> consignors_;
  std::optional<RecordFile> payables_;
  std::optional<RecordFile> journal_;
  std::optional<RecordFile> recap_;
  // One entry for each check line, with slotOf as the index into this and the next three arrays.
  // Amounts are kept as text, and an empty one counts as 0.
  std::array<std::string, cs::kLines> amount_{};
  std::array<std::string, cs::kLines> control_{};
  // Key of the payee that a control number brought in; empty on lines entered by account, so those
  // do not tie the check to a payee.
  std::array<std::string, cs::kLines> payee_{};
  // The amount due when the item was accepted, handed to the posting along with the amount paid.
  std::array<std::string, cs::kLines> dueRead_{};
  // A letter, V or P, and four figures, such as "V0012"; empty for a void check or when the name
  // was typed.
  std::string payeeKey_;
  // 0 means that no checking account has been accepted.
  long account_ = 0;
  double balance_ = 0;
  bool balanceHidden_ = false;
  // The current field: its row and the column of its pointer. col_ is where the next character
  // goes, from field_ + 1 up to the column given by fullAt.
  int row_ = cs::kAccountRow;
  int field_ = cs::kAccountField;
  int col_ = cs::kAccountField + 1;
  // True once the current field holds something new. The first character clears the field because
  // this is still false, and leaveControl skips its checks while it is.
  bool typed_ = false;
  // Outcome of the last postingTrap; what follows a posting depends on it.
  bool posted_ = false;
  ControlNumberBox controlBox_;
};

}  // namespace

void runCashDisbursements(Platform& platform, Context& context) {
  runShell<CashDisbursementsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
