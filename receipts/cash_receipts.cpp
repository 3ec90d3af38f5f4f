/*
 * Lets the user fill a screen of deposit lines, each with a source account, a check number where
 * one applies, a destination account and an amount, and posts them as one batch. Keys arrive in
 * onKey() and change the screen cells directly; the screen is the working copy of the accounts and
 * check numbers, while accepted amounts are also kept in amounts_. Moving forward out of an
 * account or amount field validates and redraws it. Enter checks the lines, asks for confirmation,
 * collects the batch and hands it to postDepositBatch(), after which the screen is cleared for the
 * next one.
 */
#include "receipts/cash_receipts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account-select/account_menu.h"
#include "cash-journal/journal_messages.h"
#include "cash-journal/journal_shell.h"
#include "default-accounts/default_accounts.h"
#include "desk/desk_accessories.h"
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
#include "platform/keys.h"
#include "platform/record_file.h"
#include "receipts/deposit_posting.h"
#include "receipts/deposit_screen.h"
#include "records/chart.h"
#include "records/journal.h"
#include "records/ledger_totals.h"

namespace korvu {

namespace {

namespace ds = deposit_screen;

using namespace journal_messages;

constexpr int kProgramNumber = 47;
// Holds for a single amount and for the sum of the amounts on all lines.
constexpr double kBatchLimit = 99999.99;

constexpr const char* kZeroBatchText = "SYS168:Cannot Post a Zero Batch";
constexpr const char* kProcessingText = "SYSXXX:Processing Data .. stand by";

// Help topics by field.
int helpTopic(int field) {
  switch (field) {
    case ds::kSourceField:
      return 1;
    case ds::kDestinationField:
      return 2;
    case ds::kCheckField:
      return 3;
    default:
      return 4;
  }
}

int firstColOf(int field) {
  switch (field) {
    case ds::kSourceField:
      return ds::kSourceFirst;
    case ds::kCheckField:
      return ds::kCheckFirst;
    case ds::kDestinationField:
      return ds::kDestFirst;
    default:
      return ds::kAmountFirst;
  }
}

bool isAccountField(int field) {
  return field == ds::kSourceField || field == ds::kDestinationField;
}

// The cursor cell is marked while the loop waits: a blinking bright "_" on
// a blank, bright white on anything else.
class CashReceiptsProgram : public JournalShell {
 public:
  explicit CashReceiptsProgram(Frame& frame)
      : JournalShell(frame, kProgramNumber, CursorMark{15, false}) {}

  void run() {
    openFiles();
    paintScreen([&] { paintDepositScreen(s_, frame_.context, date_); });
    showTotals();
    enterField(1, ds::kSourceField);
    p_.sound.tone(2000, 1);
    keyLoop();
  }

 private:
  // --- Start ---------------------------------------------------------------

  // The cash register file is opened when a batch posts, by the posting
  // day, so a program left running over New Year writes the new year's.
  void openFiles() {
    // chartName() and post() use these files without testing that they are open, so run() opens
    // them before any key is read.
    frame_.guard(
        [&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength, OpenMode::Random, p_.sys); });
    frame_.guard([&] {
      recap_.emplace(p_.data(kCheckingRecapFile), ROAREC::kLength, OpenMode::Random, p_.sys);
    });
    frame_.guard([&] {
      journal_.emplace(p_.data(kJournalFile), GLAREC::kLength, OpenMode::Random, p_.sys);
    });
  }

  // --- The key loop ----------------------------------------------------------

  int cursorRow() const override { return row(); }
  int cursorCol() const override { return col_; }

  void onKey(int k) override {
    // Digits and the point go to type() in every field; what they mean is judged only when the
    // field is accepted.
    if ((k >= '0' && k <= '9') || k == '.') return type(static_cast<char>(k));
    switch (k) {
      case key::kBackspace:
        return backspace();
      case key::kLeft:
        return left();
      case key::kTab:
      case key::kDown:
        return forward();
      case key::kShiftTab:
      case key::kUp:
        return back();
      case key::kEnter:
        return checkAndPost();
      case key::kF1:
        return help(helpTopic(field_));
      case key::kF2:
        return help(kFunctionKeyTopic);
      case key::kF10:
        return accountMenu();
      case key::kIns:
        return;
      case key::kEsc:
        frame_.goBack();
      case key::kCtrlHome:
        frame_.ctrlHome();
        return;
      default:
        break;
    }
    if (k == key::alt('G')) return saveDefault();
    // The desk accessories are offered only keys that this screen does not use itself; a key they
    // decline too gets the message.
    if (desk_.offer(k)) return;
    MSGLINE(frame_, kNotAccepted);
  }

  // --- Fields ----------------------------------------------------------------

  int row() const {
    // The check number sits one row below the rest of its line.
    return field_ == ds::kCheckField ? ds::lineRow(line_) + 1 : ds::lineRow(line_);
  }

  // The pointer is erased first because row() and field_ still name the old place; once they
  // change, the old mark could no longer be found. Going from a source to its check number, for
  // example, moves row() down by one.
  void enterField(int line, int field) {
    PTRERASE(frame_, row(), field_);
    line_ = line;
    field_ = field;
    col_ = firstColOf(field);
    PTRMARK(frame_, row(), field_);
  }

  // Puts one character at the cursor. The end column itself is refused, so typing never fills the
  // end cell of an account. Other methods rely on this: a character in that cell means that the
  // account was drawn there, not just typed.
  void type(char ch) {
    const int r = row();
    if (field_ == ds::kSourceField || field_ == ds::kDestinationField) {
      const int end = field_ == ds::kSourceField ? ds::kSourceEnd : ds::kDestEnd;
      if (col_ >= end) return MSGLINE(frame_, kEndOfField);
      // Typing in the first column starts the account over, and clearing its end cell also takes
      // back the acceptance. A check number is overtyped in place instead.
      if (col_ == firstColOf(field_)) {
        // A new account: the old one, its name and check line go.
        blankCells(s_, r, col_, ds::kAccountBlank);
        blankCells(s_, r + 1, col_, ds::kAccountBlank);
      }
    } else if (field_ == ds::kCheckField) {
      if (col_ >= ds::kCheckEnd) return MSGLINE(frame_, kEndOfField);
    } else {
      if (col_ >= ds::kAmountEnd) return MSGLINE(frame_, kEndOfField);
      if (col_ == ds::kAmountFirst) blankCells(s_, r, col_, 10);
    }
    s_.color(7, 0);
    putText(s_, r, col_, std::string(1, ch));
    ++col_;
  }

  // Blanks the cell before the cursor without closing the gap: with "1234" typed and the cursor
  // moved left onto the 4, it leaves "12 4".
  void backspace() {
    if (col_ == firstColOf(field_)) return MSGLINE(frame_, kStartOfField);
    --col_;
    blankCells(s_, row(), col_, 1);
  }

  void left() {
    if (col_ == firstColOf(field_)) return MSGLINE(frame_, kStartOfField);
    --col_;
  }

  std::string screenText(int r, int first, int last) const { return FNSCRSTR(s_, r, first, last); }
  // A cell may hold 0 instead of a space; both count as blank.
  bool blankAt(int r, int c) const {
    const std::uint8_t ch = s_.charAt(r, c);
    return ch == ' ' || ch == 0;
  }

  // An account field's text; blank (nothing typed) recalls its default.
  std::string accountText(int field) {
    const int first = firstColOf(field);
    const int last = field == ds::kSourceField ? ds::kSourceEnd : ds::kDestEnd;
    std::string text = screenText(row(), first, last);
    if (blankAt(row(), first) && blankAt(row(), last)) {
      DEFACCT(frame_, kProgramNumber, row(), field, kRecall, ds::kMessageRow, ds::kMessageCol,
              text);
    }
    return text;
  }

  // Accounts step by ten from 1000, which is record 1: 1190 gives 119 - 99 = 20. The division
  // drops the last digit, so 1015 reads the record of 1010; the caller has to refuse such numbers.
  std::string chartName(long account) {
    COAREC name;
    frame_.guard([&] { name = readChartRecord(*chart_, account / 10 - 99); });
    return name.name;
  }

  // Validates the account of the current field; on a refusal the field is
  // blanked and the cursor is at its start. Returns the account shown.
  std::optional<long> acceptAccount() {
    const bool source = field_ == ds::kSourceField;
    // A source may be any account from 1000, a destination only one from 1100; both end at 1190.
    const long low = source ? 1000 : 1100;
    const long high = 1190;
    const long account = static_cast<long>(basic::val(accountText(field_)));
    int refusal = 0;
    std::string name;
    if (account < low) {
      refusal = kTooLow;
    } else if (account > high) {
      refusal = kTooHigh;
    } else {
      // Read only once the range is known to be right: 900 would ask for record -9.
      name = chartName(account);
      // A number between two accounts names none.
      if (!isAssignedName(name) || account % 10 != 0) refusal = kUnassigned;
    }
    const int first = firstColOf(field_);
    if (refusal != 0) {
      blankCells(s_, row(), first, ds::kAccountBlank);
      col_ = first;
      MSGLINE(frame_, refusal);
      return std::nullopt;
    }
    // Drawing the account is what marks it as accepted, since it fills the cell that typing cannot
    // reach.
    drawAccount(s_, row(), first, source ? ds::kSourceName : ds::kDestName, account, name);
    return account;
  }

  // Lines count from 1, the array from 0.
  double lineAmount(int line) const { return basic::val(amounts_[line - 1]); }

  // The sum of the lines that post: those with an accepted source.
  double postableTotal() const {
    // An amount on a line without an accepted source stays in amounts_ but is left out here. The
    // sum is rounded because cents have no exact binary form, and checkAndPost() compares the
    // result with 0.
    double sum = 0;
    for (int i = 1; i <= ds::kLines; ++i) {
      if (!blankAt(ds::lineRow(i), ds::kSourceEnd)) sum += lineAmount(i);
    }
    return roundCents(sum);
  }

  // A line counts as soon as its source is accepted, even while it has no amount yet.
  void showTotals() {
    int count = 0;
    for (int i = 1; i <= ds::kLines; ++i) {
      if (!blankAt(ds::lineRow(i), ds::kSourceEnd)) ++count;
    }
    drawTotals(s_, count, postableTotal());
  }

  // Accepts the amount field; false when refused.
  bool acceptAmount() {
    const int r = row();
    std::string typed;
    // The field may hold an amount drawn earlier, so its signs are dropped before the number is
    // read: "$1,234.50" becomes "1234.50".
    for (char ch : screenText(r, ds::kAmountFirst, ds::kAmountEnd)) {
      if (ch != '$' && ch != ',') typed += ch;
    }
    if (FNLTRIM(typed).empty()) {
      // Nothing typed: the line holds no amount.
      amounts_[line_ - 1].clear();
      showTotals();
      return true;
    }
    const double amount = roundCents(basic::val(typed));
    // The other lines' amounts and this one: a line's old amount is not
    // counted twice.
    double others = 0;
    // Lines still without a source are included, which makes this stricter than postableTotal():
    // the limit cannot be passed later by filling in a source.
    for (int i = 1; i <= ds::kLines; ++i) {
      if (i != line_) others += lineAmount(i);
    }
    // With 60000.00 on other lines, 40000.00 is refused because the sum is 100000.00, while
    // 39999.99 just fits.
    if (amount > kBatchLimit || roundCents(others + amount) > kBatchLimit) {
      blankCells(s_, r, ds::kAmountFirst, 11);
      col_ = ds::kAmountFirst;
      MSGLINE(frame_, kTooLarge);
      return false;
    }
    drawAmount(s_, r, ds::kAmountFirst, amount);
    // Read back from the screen, so that the amount posted is exactly the amount shown, without
    // signs or padding.
    std::string kept;
    for (char ch : screenText(r, ds::kAmountFirst, ds::kAmountEnd)) {
      if (ch != '$' && ch != ',' && ch != ' ') kept += ch;
    }
    amounts_[line_ - 1] = kept;
    showTotals();
    return true;
  }

  // Accepts the current field and moves on: source, check number if there is one, destination,
  // amount, then the next line's source. A refused field keeps the cursor. After the last line it
  // goes round to the first.
  void forward() {
    switch (field_) {
      case ds::kSourceField: {
        const auto account = acceptAccount();
        if (!account) return;
        const int below = ds::lineRow(line_) + 1;
        // Only a checking account as source has a check number to enter.
        if (isCheckingAccount(*account)) {
          drawCheckLabel(s_, frame_.context, below);
          return enterField(line_, ds::kCheckField);
        }
        // No check under a cash source.
        blankCells(s_, below, ds::kCheckLabel, ds::kCheckEnd - ds::kCheckLabel + 1);
        return enterField(line_, ds::kDestinationField);
      }
      case ds::kCheckField:
        return enterField(line_, ds::kDestinationField);
      case ds::kDestinationField:
        if (!acceptAccount()) return;
        return enterField(line_, ds::kAmountField);
      default:
        if (!acceptAmount()) return;
        return enterField(line_ == ds::kLines ? 1 : line_ + 1, ds::kSourceField);
    }
  }

  bool fieldBlank(int r, int first, int last) const {
    for (int c = first; c <= last; ++c) {
      if (!blankAt(r, c)) return false;
    }
    return true;
  }

  // Moves to the field before. A blank account may be left this way without a check;
  // acceptAccount() is skipped for it because it would recall the default account into a field the
  // user only wants to leave.
  void back() {
    const int r = row();
    switch (field_) {
      case ds::kAmountField:
        if (!acceptAmount()) return;
        return enterField(line_, ds::kDestinationField);
      case ds::kCheckField:
        return enterField(line_, ds::kSourceField);
      case ds::kDestinationField:
        if (!fieldBlank(r, ds::kDestFirst, ds::kDestEnd) && !acceptAccount()) return;
        return enterField(line_, ds::kSourceField);
      default:
        if (!fieldBlank(r, ds::kSourceFirst, ds::kSourceEnd) && !acceptAccount()) return;
        if (line_ > 1) return enterField(line_ - 1, ds::kAmountField);
        // Nothing lies before the first line, so the cursor goes to the first line whose source is
        // not accepted yet, or to the last amount when all of them are.
        for (int i = 1; i <= ds::kLines; ++i) {
          if (blankAt(ds::lineRow(i), ds::kSourceEnd)) return enterField(i, ds::kSourceField);
        }
        return enterField(ds::kLines, ds::kAmountField);
    }
  }

  // F10 on an account field: the selection box over the ledger accounts,
  // from the cash accounts on a source and the checking accounts on a
  // destination; a choice is accepted as with Tab.
  void accountMenu() {
    if (!isAccountField(field_)) {
      showMessageText(frame_, kF10NotValidText);
      return;
    }
    AccountMenuCall call;
    call.row = row();
    // The field constants serve as screen columns too, so the field itself says where its pointer
    // and the box belong.
    call.col = field_;
    // Counted like the chart records: 1000 is entry 1 and 1100 is entry 11, the lowest accounts
    // that acceptAccount() allows for the two fields.
    call.start = field_ == ds::kSourceField ? 1 : 11;
    call.mode = acctmenu::kLedger;
    const AccountMenuResult chosen = ACCTMENU(frame_, watch_, call);
    // forward() takes the account from the screen cells, not from this result, and validates it
    // like a typed one.
    if (chosen.chosen) forward();
  }

  // Saves the account text in the cells under this program, row and field, the same values with
  // which accountText() recalls it.
  void saveDefault() {
    if (!isAccountField(field_)) return;
    const int first = firstColOf(field_);
    std::string text =
        screenText(row(), first, field_ == ds::kSourceField ? ds::kSourceEnd : ds::kDestEnd);
    DEFACCT(frame_, kProgramNumber, row(), field_, kSave, ds::kMessageRow, ds::kMessageCol, text);
  }

  // --- Checking and posting ------------------------------------------------------

  void checkAndPost() {
    // The pointer is taken away before the checks, so each way back to editing must set it again,
    // by enterField() or by PTRMARK.
    PTRERASE(frame_, row(), field_);
    for (int i = 1; i <= ds::kLines; ++i) {
      const int r = ds::lineRow(i);
      // The account end cells are tested because typing cannot reach them: a number typed but not
      // yet accepted still counts as absent.
      const bool source = !blankAt(r, ds::kSourceEnd);
      const bool destination = !blankAt(r, ds::kDestEnd);
      const bool amount = !blankAt(r, ds::kAmountEnd);
      // The first gap found stops the check and gets the cursor. A line with a source needs both a
      // destination and an amount.
      int missing = 0;
      if (source && !destination) {
        missing = ds::kDestinationField;
      } else if (source && !amount) {
        missing = ds::kAmountField;
      } else if (!source && destination && amount) {
        // A transfer whose source was never accepted would post nothing.
        missing = ds::kSourceField;
      }
      if (missing != 0) {
        enterField(i, missing);
        MSGLINE(frame_, kIncomplete);
        return;
      }
    }
    if (postableTotal() == 0) {
      PTRMARK(frame_, row(), field_);
      showMessageText(frame_, kZeroBatchText);
      return;
    }
    if (!confirm()) {
      drawMessage(s_, std::string(50, ' '));
      PTRMARK(frame_, row(), field_);
      return;
    }
    post();
  }

  bool confirm() {
    p_.sound.tone(2000, 1);
    // Nothing of a longer message shown before stays behind the question.
    drawMessage(s_, std::string(50, ' '));
    drawMessage(s_, kConfirmText);
    for (;;) {
      // Ins is passed over and the question stays; Y or Enter means yes, and any other key means
      // no.
      const int k = waitKey();
      if (k == key::kIns) continue;
      return k == 'Y' || k == 'y' || k == key::kEnter;
    }
  }

  // Collects the lines from the screen. The columns are those of the account numbers, with the
  // destination text running on through its name; the amount comes from amounts_, which holds it
  // without signs. A line with no source number is left out.
  std::vector<DepositLine> batch() const {
    std::vector<DepositLine> lines;
    for (int i = 1; i <= ds::kLines; ++i) {
      const int r = ds::lineRow(i);
      DepositLine l;
      l.source = static_cast<long>(basic::val(screenText(r, 6, 9)));
      if (l.source == 0) continue;
      l.destination = static_cast<long>(basic::val(screenText(r, 37, 40)));
      l.destinationText = screenText(r, 37, 62);
      l.checkNumber = screenText(r + 1, ds::kCheckFirst, ds::kCheckEnd);
      l.amountText = amounts_[i - 1];
      lines.push_back(l);
    }
    return lines;
  }

  void post() {
    p_.sound.tone(2000, 1);
    drawMessage(s_, std::string(kProcessingText) + std::string(30, ' '));
    const std::vector<DepositLine> lines = batch();
    // Read once at posting, not taken from the date painted at the start, so the whole batch
    // carries one day even if midnight passes meanwhile.
    const std::string today = p_.clock.dateText();
    // The last member opens a further file by name when the posting asks for it; the journal and
    // the recap are already open.
    PostingFiles files{*journal_, frame_.messages(), *recap_, frame_.network(),
                       [this](const std::string& name, std::size_t length) {
                         return RecordFile(p_.data(name), length, OpenMode::Random, p_.sys);
                       }};
    // A posting stopped after it wrote something is never tried again: the
    // files it had not written are named, and the trap ends the program.
    ScopedHandler stopped(frame_, postingStopHandler());
    frame_.guard([&] { postDepositBatch(files, today, lines); });
    resetBatch();
  }

  void resetBatch() {
    // Each line covers two rows, so the check row below the last line is included.
    for (int r = ds::kFirstLineRow; r <= ds::lineRow(ds::kLines) + 1; ++r) {
      blankCells(s_, r, 5, 72);
    }
    // Cleared together with the cells, and before the totals are drawn: an amount left here would
    // count again as soon as its line got a new source.
    for (std::string& a : amounts_) a.clear();
    showTotals();
    PTRERASE(frame_, row(), field_);
    field_ = ds::kSourceField;
    enterField(1, ds::kSourceField);
    std::string text;
    frame_.guard([&] { text = messageRecordText(frame_.messages(), kPosted); });
    p_.sound.tone(2000, 1);
    drawMessage(s_, text);
  }

  std::optional<RecordFile> chart_;    // "KORVUCOA.DTA"
  std::optional<RecordFile> recap_;    // "KORVUROA.DTA"
  std::optional<RecordFile> journal_;  // "KORVUGLA.DTA"
  // Accepted amounts as plain text such as "1234.50"; an empty one means that the line has no
  // amount.
  std::array<std::string, ds::kLines> amounts_{};
  // These start on the first source field because the first enterField() erases the pointer at the
  // place they name before it marks the new one.
  int line_ = 1;
  int field_ = ds::kSourceField;
  int col_ = ds::kSourceFirst;
};

}  // namespace

void runCashReceipts(Platform& platform, Context& context) {
  runShell<CashReceiptsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
