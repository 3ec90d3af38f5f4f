/*
 * Takes a customer's opening balance through three steps. EntryBox edits an amount and an age date
 * straight on the screen, so the displayed characters are the field contents and are parsed again
 * whenever a field is left. postOpeningBalance turns the result into a receipt with one item line,
 * a history line, a receivables entry and changed customer totals, working everything out before
 * the first write and holding one lock throughout. finishOpeningBalance then shows the receivables
 * total and, if a receipt was made, offers the invoice laid out by balanceForwardInvoice. It
 * relies on the OpeningPosting from the step before, where receipt 0 means nothing was posted.
 */
#include "customers/opening_balance.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/passing.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/append.h"
#include "records/customer_history.h"
#include "records/receipt.h"
#include "records/receivables.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

// Message records.
constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
constexpr int kUpdating = 7;
constexpr int kSendingToPrinter = 41;

constexpr int kAmountRow = 19;
constexpr int kDateRow = 21;
constexpr int kFieldCol = 64;
constexpr int kFieldEnd = 74;  // the column after the field's 10 characters
constexpr int kPointerCol = 63;

constexpr int kFirstYear = 1970;

constexpr const char* kMoneyMask = "###,###.##";
constexpr const char* kDoneText = "SYSXXX:Transaction complete.  Press any key to continue...";
constexpr const char* kPrintQuestion = "SYSXXX:Print Invoice ?  [ Y / N ]";
constexpr const char* kPrintedQuestion = "SYSXXX:Did the invoice print Ok? [ Y / N ]";

int number(std::string_view text) {
  return static_cast<int>(basic::val(text));
}

// n must not be negative: the cast to size_t would turn it into a huge length and the string
// constructor would throw.
std::string spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Gives exactly `width` characters, cutting a longer text and padding a shorter one. The box
// lines, invoice columns and fixed character positions in checkAgeDate depend on that exact width.
std::string fit(std::string_view text, std::size_t width) {
  std::string t(text.substr(0, std::min(text.size(), width)));
  t.resize(width, ' ');
  return t;
}

// A text on the message line in bright white after a tone.
void showPrompt(Frame& frame, std::string_view text, int hz) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  // Columns 2 to 59. The padding wipes what is left of a longer text shown there before.
  s.printAt(frame.traits.messageRow, 2, fit(text, 58));
  frame.platform.sound.tone(hz, 1);
}

// Holds no copy of what is being typed: the two fields live on the screen, and readAmount and
// readDate parse them from there. Only the parsed results are kept in amount_ and date_.
class EntryBox {
 public:
  explicit EntryBox(Frame& frame) : frame_(frame), s_(frame.platform.screen) {}

  // Enter reads both fields from whichever row the cursor is on, and the box closes only when the
  // date is accepted. A refused date puts the cursor at the start of the date field and the loop
  // goes on.
  OpeningBalance run() {
    draw();
    for (;;) {
      pointer(true);
      s_.locate(row_, col_);
      const int k = waitFormKey(frame_);
      s_.color(7, 0);
      // Cleared before the key is acted on, so a message caused by this key stays on the row until
      // the next key.
      s_.printAt(25, 1, spaces(59));
      if (k == key::kEsc) frame_.goBack();
      if (k == key::kCtrlHome) {
        frame_.ctrlHome();
        continue;
      }
      if (k == key::kEnter) {
        readAmount();
        if (readDate()) break;
        moveTo(kDateRow);
        continue;
      }
      onKey(k);
    }
    pointer(false);
    // readAmount has just reprinted the amount through the mask, so `shown` is the formatted text:
    // 1234.5 typed gives "  1,234.50".
    return {s_.span(kAmountRow, kFieldCol, kFieldEnd - 1), amount_, date_};
  }

 private:
  void draw() {
    Screen& s = s_;
    s.color(7, 0);
    for (int r = 15; r <= 23; ++r) s.printAt(r, 40, spaces(37));
    frame_.platform.sound.tone(2000, 1);
    s.color(0, 7);
    std::string top =
        std::string(1, box::kTopLeft) + std::string(11, box::kHorizontal) + " Pre-System Activity ";
    // The line so far is 1 + 11 + 21 = 33 characters, so 2 more horizontals and the corner make
    // 36, the width of the side rows (34 blanks between two borders).
    top += std::string(36 - 1 - top.size(), box::kHorizontal) + box::kTopRight;
    s.printAt(17, 41, top);
    for (int r = 18; r <= 21; ++r) s.printAt(r, 41, box::kVertical + spaces(34) + box::kVertical);
    s.printAt(kAmountRow, 42, " Invoice/Bal Fwd Amt");
    s.printAt(kDateRow, 42, " Age above amt as of");
    s.printAt(
        22, 41,
        std::string(1, box::kBottomLeft) + std::string(34, box::kHorizontal) + box::kBottomRight);
    s.color(8, 0);
    // The shadow: half blocks over columns 42 to 77 above the box, then full blocks down column
    // 77, just right of the border in column 76.
    s.printAt(16, 42, std::string(36, box::kLowerHalfBlock));
    for (int r = 17; r <= 21; ++r) s.printAt(r, 77, std::string(1, box::kFullBlock));
    s.color(0, 7);
    s.printAt(kAmountRow, kFieldCol, basic::printUsing(kMoneyMask, 0));
    s.printAt(kAmountRow, kPointerCol, "$");
    // Today's date is already in the field, so Enter without typing ages the balance from today.
    s.printAt(kDateRow, kFieldCol, frame_.platform.clock.dateText());
  }

  // Draws at the current row_, so it has to be switched off before row_ changes. Switching off
  // puts back the "$" that the pointer covers on the amount row.
  void pointer(bool on) {
    s_.color(on ? 16 : 0, 7);
    s_.printAt(row_, kPointerCol, on ? "\x10" : (row_ == kAmountRow ? "$" : " "));
  }

  // Resetting col_ also marks the field as fresh: the next character typed there wipes the old
  // contents.
  void moveTo(int row) {
    pointer(false);
    row_ = row;
    col_ = kFieldCol;
  }

  // Drops the mask's commas before parsing, because the field may be read again after it was
  // reprinted: "1234.5" becomes "  1,234.50" when Tab leaves the row, and Enter must still get
  // 1234.5 from it.
  void readAmount() {
    std::string t;
    for (char c : s_.span(kAmountRow, kFieldCol, kFieldEnd - 1)) {
      if (c != ',') t.push_back(c);
    }
    amount_ = basic::val(t);
    s_.color(0, 7);
    s_.printAt(kAmountRow, kFieldCol, basic::printUsing(kMoneyMask, amount_));
  }

  // Returns false after blanking a refused date and leaves date_ as it was. The blank field counts
  // as today, so pressing Enter next accepts today's date. An accepted date is shown again in
  // full, with its four-digit year.
  bool readDate() {
    const AgeDateCheck check =
        checkAgeDate(s_.span(kDateRow, kFieldCol, kFieldEnd), frame_.platform.clock.now());
    s_.color(0, 7);
    if (check.message != 0) {
      MSGLINE(frame_, check.message);
      s_.color(0, 7);
      s_.printAt(kDateRow, kFieldCol, spaces(11));
      return false;
    }
    date_ = check.date;
    s_.printAt(kDateRow, kFieldCol, date_);
    return true;
  }

  void put(char c) {
    s_.color(0, 7);
    s_.printAt(row_, col_, std::string(1, c));
    ++col_;
  }

  // With two fields, Tab, Down, Shift+Tab and Up all do the same: go to the other one. The amount
  // can be left at any time, the date only once readDate accepts it.
  void onKey(int k) {
    switch (k) {
      case key::kTab:
      case key::kDown:
      case key::kShiftTab:
      case key::kUp:
        if (row_ == kAmountRow) {
          readAmount();
          return moveTo(kDateRow);
        }
        if (readDate()) moveTo(kAmountRow);
        return;
      case key::kBackspace:
      case key::kLeft:
        // Stops at the first column so that the "$" or pointer to its left is not erased.
        if (col_ <= kFieldCol) return MSGLINE(frame_, kStartOfField);
        --col_;
        s_.color(0, 7);
        s_.printAt(row_, col_, " ");
        return;
      case key::kRight:
      case key::kIns:
        return;
      default:
        break;
    }
    const bool digit = k >= '0' && k <= '9';
    // A point is taken only in the amount and only if the field shows none yet.
    const bool point = k == '.' && row_ == kAmountRow &&
                       s_.span(kAmountRow, kFieldCol, kFieldEnd - 1).find('.') == std::string::npos;
    if (!digit && k != '-' && !point) {
      // A point already typed counts too: only a fresh field may take one.
      if (!(k == '.' && row_ == kAmountRow && col_ == kFieldCol))
        return MSGLINE(frame_, kInvalidKey);
    }
    // Column 74 is past the tenth character, so a full field takes no more.
    if (col_ >= kFieldEnd) return MSGLINE(frame_, kEndOfField);
    // The first character replaces the old value instead of overwriting part of it; otherwise
    // typing 5 over "  1,234.50" would leave the old digits behind it.
    if (col_ == kFieldCol) {
      s_.color(0, 7);
      s_.printAt(row_, kFieldCol, spaces(10));
    }
    // The date's hyphens come by themselves: mm-dd-yy or mm-dd-yyyy.
    if (row_ == kDateRow && (col_ == 66 || col_ == 69) && k != '-') put('-');
    if (col_ >= kFieldEnd) return MSGLINE(frame_, kEndOfField);
    // Typing 020190 in the date field puts 0 and 2 in columns 64 and 65, a hyphen in 66, 0 and 1
    // in 67 and 68, a hyphen in 69, and 9 and 0 in 70 and 71: "02-01-90".
    put(static_cast<char>(k));
  }

  Frame& frame_;
  Screen& s_;
  // Either kAmountRow or kDateRow.
  int row_ = kAmountRow;
  // The next column to type in, 64 to 74: 64 means the next character wipes the field, 74 that it
  // is full.
  int col_ = kFieldCol;
  double amount_ = 0;
  // Set by readDate only when the date is accepted.
  std::string date_;
};

std::string moneyText(double v) {
  return basic::printUsing(kMoneyMask, v);
}

// The day count of a mm-dd-yyyy text (for comparing dates).
long dayCount(std::string_view date) {
  // The positions are those of mm-dd-yyyy; substr throws if the text is shorter than 6 characters.
  // Day counts are compared because the texts themselves would sort by month first.
  return dayNumber(number(date.substr(6, 4)), number(date.substr(0, 2)), number(date.substr(3, 2)));
}

// Keeps the last two digits with a leading zero: 3 gives "03". n must not be negative.
std::string twoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::string mmddyyyy(int month, int day, int year) {
  return twoDigits(month) + "-" + twoDigits(day) + "-" + std::to_string(year);
}

}  // namespace

AgeDateCheck checkAgeDate(std::string_view field, const DateTime& today) {
  // At 11 characters the fixed positions below exist even for an empty field.
  std::string f = fit(field, 11);
  const std::string todayText = mmddyyyy(today.month, today.day, today.year);
  if (f[0] == ' ') f = todayText + " ";
  // A blank tenth character means the year has fewer than four digits. "03-04" has no digits at
  // positions 6 and 7 and takes today's year; "03-04-88" goes through fullYear and becomes 1988,
  // "03-04-25" becomes 2025.
  if (f[9] == ' ') {
    const std::string yy = f.substr(6, 2);
    const bool twoDigits = yy[0] >= '0' && yy[0] <= '9' && yy[1] >= '0' && yy[1] <= '9';
    const int year = twoDigits ? fullYear(number(yy)) : today.year;
    // Replaces positions 5 to 9, hyphen included, so "03-04" with nothing after it also becomes a
    // full mm-dd-yyyy.
    f.replace(5, 5, "-" + std::to_string(year));
  }
  const int month = number(f.substr(0, 2));
  const int day = number(f.substr(3, 2));
  const int year = number(f.substr(6, 4));
  if (month < 1) return {16, ""};
  if (month > 12) return {15, ""};
  // The month must already be known to be 1 to 12 here, since it indexes the table.
  int length = number(startTables().monthDays[static_cast<std::size_t>(month)]);
  // So 02-29-1988 passes and 02-29-1990 is too high.
  if (month == 2 && isLeapYear(year)) length = 29;
  if (day < 1) return {16, ""};
  if (day > length) return {15, ""};
  if (year < kFirstYear) return {16, ""};
  if (year > kLastEnteredYear) return {15, ""};
  return {0, mmddyyyy(month, day, year)};
}

OpeningBalance openingBalanceEntry(Frame& frame) {
  EntryBox box(frame);
  return box.run();
}

OpeningPosting postOpeningBalance(Frame& frame, RecordFile& customers, long account,
                                  const OpeningBalance& balance,
                                  const std::function<void(const CUSREC&)>& showHistory) {
  Platform& p = frame.platform;
  showPrompt(
      frame,
      [&] {
        std::string t;
        frame.guard([&] { t = messageRecordText(frame.messages(), kUpdating); });
        return t;
      }(),
      2000);

  // Taken before the receipts are counted and the customer is read, and held until the receivables
  // total has been read, so the figures in between belong together for stations that take the same
  // lock.
  MessageLock lock(frame, mesrec::kUpdateLock);
  // Every file the posting writes is open before the first write.
  std::optional<RecordFile> receipts, items, history, receivables;
  frame.guard(
      [&] { receipts.emplace(p.data(kReceiptFile), RCPTREC::kLength, OpenMode::Random, p.sys); });
  frame.guard(
      [&] { items.emplace(p.data(kItemLineFile), ITMREC::kLength, OpenMode::Random, p.sys); });
  // Checked ahead of opening the history, so that without the folder the posting stops before
  // anything is written.
  frame.guard([&] { requireHistoryFolder(p.dataDir); });
  frame.guard([&] { history.emplace(openHistory(p.dataDir, account, p.sys)); });
  frame.guard([&] {
    receivables.emplace(p.data(kReceivablesFile), ARFREC::kLength, OpenMode::Random, p.sys);
  });

  OpeningPosting result;
  // Only an amount of exactly 0 is skipped; a negative balance, a credit, is posted like a
  // positive one.
  const bool post = balance.amount != 0;
  const std::string amountText = FNROUND(basic::strDouble(balance.amount));
  if (post) {
    // The number the new receipt will get. It goes into the customer record, the history line and
    // the receivables entry before the receipt itself is appended, so no receipt may be added in
    // between.
    long receiptNo = 0;
    frame.guard([&] { receiptNo = receipts->count() + 1; });
    const int year = number(balance.ageDate.substr(6, 4));
    const DateTime now = p.clock.now();
    // Decoding zero bytes gives a record whose unset numbers are 0; the text fields are then set
    // to empty explicitly.
    RCPTREC receipt = RCPTREC::decode(std::vector<std::uint8_t>(RCPTREC::kLength, 0));
    receipt.customer = static_cast<float>(account);
    receipt.soldTo = "SAME";
    for (auto& a : receipt.address) a = "";
    receipt.checkNumber = receipt.approvedBy = receipt.memo = "";
    receipt.subTotal = receipt.total = receipt.balanceDue = balance.amount;
    receipt.date =
        yymmdd(year, number(balance.ageDate.substr(0, 2)), number(balance.ageDate.substr(3, 2)));
    // Hours and minutes as one number: 14:03 is 1403, and the highest, 2359, fits 16 bits.
    receipt.time = static_cast<std::int16_t>(now.hour * 100 + now.minute);
    const std::string sep(1, kColumnSeparator);
    ITMREC line = ITMREC::decode(std::vector<std::uint8_t>(ITMREC::kLength, 0));
    line.lineText = "99999" + sep + "XXX" + sep + " ACCOUNT BAL FWD" + sep + "99" + sep + " 00001" +
                    sep + "EA" + sep + fit(balance.shown, 10);
    line.extendedAmount = amountText;
    line.unitCost = "";

    CUSREC c;
    // Read from the file under the lock, so the balance is added to the totals as they stand now
    // and the other fields are written back unchanged.
    frame.guard([&] { c = CUSREC::decode(customers.read(account)); });
    // The first activity only moves back: a customer opened on 01-15-1991 with a balance aged
    // 02-01-1990 gets the 1990 date, while an earlier date already there stays. The blank test
    // comes first because dayCount needs a date.
    if (FNLTRIM(c.firstActivity).empty() || dayCount(c.firstActivity) > dayCount(balance.ageDate)) {
      c.firstActivity = balance.ageDate;
    }
    c.lastActivity = balance.ageDate;
    c.lastInvoice = std::to_string(receiptNo);
    c.lastInvoiceAmount = amountText;
    // A new customer's blank totals count as 0, so 1234.5 gives 1234.5.
    c.totalVolume = FNROUNDN(static_cast<float>(basic::val(c.totalVolume) + balance.amount));
    c.totalBalance = FNROUNDN(static_cast<float>(basic::val(c.totalBalance) + balance.amount));

    CHSREC h = CHSREC::decode({});
    h.date = balance.ageDate;
    h.detail =
        std::string(history::kOpeningBalance) + basic::strDouble(static_cast<double>(receiptNo));
    h.charges = amountText;
    h.payments = "0";
    const ARFREC entry =
        ARFREC::entry(account, balance.ageDate, std::to_string(receiptNo), amountText);

    // The appends stand or fall together: an error part way cuts them back.
    frame.guard([&] {
      AppendsTogether together{&*receipts, &*items, &*history, &*receivables};
      // The receivables header is rewritten in place: put back if the
      // customer's record cannot be written after it.
      together.keep(*receivables, 1);
      const std::array<ITMREC, 1> lines{line};
      result.receipt =
          appendReceipt(*receipts, *items, frame.messages(), frame.network(), receipt, lines);
      CHSREC hl = h;
      appendHistoryLine(*history, frame.messages(), frame.network(), p.clock.dateText(), hl);
      appendReceivable(*receivables, frame.messages(), frame.network(), entry);
      // The last write, because it replaces a record in place and is not among the files
      // `together` cuts back. If it fails, done() is not reached and the appends are undone.
      customers.write(account, c.encode());
      together.done();
    });
    showHistory(c);
  } else {
    frame.guard([&] {
      // An empty file gets a blank header, so that reading record 1 below has a record to read.
      if (receivables->count() == 0) receivables->write(1, std::string(ARFHEAD::kLength, ' '));
    });
  }
  frame.guard(
      [&] { result.receivablesTotal = ARFHEAD::decode(receivables->read(1)).totalValue(); });
  lock.release();
  return result;
}

// Each entry of the result is one printed line, a list of column and text pairs; an empty list is
// a blank line. The form comes to 55 lines, the last carrying the form feed.
FormLines balanceForwardInvoice(const InvoiceData& d, const Context& context) {
  using namespace box;
  FormLines out;
  auto text = [&](const std::string& t) { out.push_back({{1, FNTOPRINT(t, context)}}); };
  auto blank = [&](int n) {
    for (int k = 0; k < n; ++k) out.push_back({});
  };
  const CNFREC& cfg = *d.config;
  const CUSREC& c = *d.customer;
  std::string number = std::to_string(d.receipt);
  // Right-aligns the number in 5 places. The size test also keeps the unsigned subtraction from
  // wrapping for longer numbers, which are printed whole.
  if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
  out.push_back({{1, d.date}, {26, cfg.companyName}, {73, "Invoice"}});
  out.push_back({{2, d.time}, {26, cfg.letterhead[0]}, {73, "# " + number}});
  for (int k = 1; k <= 3; ++k) out.push_back({{26, cfg.letterhead[static_cast<std::size_t>(k)]}});
  blank(1);
  out.push_back({{25, cfg.letterhead[4]}});
  blank(2);
  // 39 characters, so two boxes with a space between fill the 79 columns.
  const std::string boxTop = kTopLeft + spaces(37) + kTopRight;
  const std::string boxBottom = kBottomLeft + spaces(37) + kBottomRight;
  text(boxTop + " " + boxTop);
  const std::array<std::string, 4> left{c.name, c.street, c.city, c.telephone};
  const std::array<std::string, 4> right{"SAME", "", "", ""};
  for (std::size_t k = 0; k < 4; ++k) out.push_back({{9, left[k]}, {49, right[k]}});
  text(boxBottom + " " + boxBottom);
  blank(5);

  // The widths add up to 69; with the 10 vertical lines a row is 79 characters.
  constexpr std::array<int, 9> widths{15, 5, 3, 16, 2, 6, 2, 10, 10};
  auto rule = [&](char l, char joint, char r) {
    std::string t(1, l);
    for (std::size_t k = 0; k < widths.size(); ++k) {
      t += std::string(static_cast<std::size_t>(widths[k]), kDoubleHorizontal);
      t += k + 1 < widths.size() ? joint : r;
    }
    return t;
  };
  auto row = [&](const std::array<std::string, 9>& cells) {
    std::string t(1, kDoubleVertical);
    for (std::size_t k = 0; k < widths.size(); ++k) {
      t += fit(cells[k], static_cast<std::size_t>(widths[k])) + kDoubleVertical;
    }
    return t;
  };
  text(rule(kDoubleTopLeft, kDoubleDownTee, kDoubleTopRight));
  text(row({"Item PLU / UPC#", "SKU #", "Cls", "Item Description", "SC", "Qty Ea", "In",
            "Price Each", "Ext Amount"}));
  text(rule(kDoubleLeftTee, '\xCE', kDoubleRightTee));
  const double amount = d.balance.amount;
  text(row({" 99999" + spaces(9), "99999", "XXX", " ACCOUNT BAL FWD", "99", " 00001", "EA",
            moneyText(amount), moneyText(amount)}));
  // Blank rows keep the item area at 20 rows, so the totals stay at the same height on the page.
  for (int k = 0; k < 19; ++k) text(row({}));
  // Closing the item columns: the price and amount columns go on as the
  // totals' frame.
  std::string closing = rule(kDoubleLeftTee, kDoubleUpTee, kDoubleRightTee);
  // Index 56 is the line left of the price column: 49 characters of the first seven columns, 6
  // joints between them and the left border come before it. That line continues downward, so it
  // needs a cross where the other joints end in an up tee.
  closing[56] = '\xCE';
  text(closing);
  // 1 + 55 + 1 + 10 + 1 + 10 + 1 = 79, which puts the middle line at index 56 under the cross.
  // `value` is not fitted, so it must be 10 characters, as the money mask gives.
  auto total = [&](const std::string& left55, const std::string& label, const std::string& value) {
    text(kDoubleVertical + fit(left55, 55) + kDoubleVertical + fit(label, 10) + " " + value +
         kDoubleVertical);
  };
  const std::string zero = moneyText(0);
  total("", "Sub Total ", moneyText(amount));
  total("            Account Balance Foward Invoice             ", "Other Amt ", zero);
  total(spaces(12) + std::string(30, kHorizontal) + spaces(13), "Sales Tax ", zero);
  total("", "Shipping  ", zero);
  total("            Reference Previous Invoice (s)             ", "Charges   ", zero);
  total("", "Total Amt ", moneyText(amount));
  total(spaces(12) + std::string(30, '_') + spaces(13), "Amt Rec'd ", zero);
  total("", "Bal Fwd   ", moneyText(amount));
  std::string sep = kDoubleLeftTee + std::string(77, kDoubleHorizontal) + kDoubleRightTee;
  // Ends the line between the labels on the left and the totals.
  sep[56] = kDoubleUpTee;
  text(sep);
  text(kDoubleVertical +
       fit(fit(" A/R Clerk:", 38) + "*** " + FNRTRIM(cfg.invoiceMessage) + " ***", 77) +
       kDoubleVertical);
  text(kDoubleBottomLeft + std::string(77, kDoubleHorizontal) + kDoubleBottomRight + "\f");
  return out;
}

void finishOpeningBalance(Frame& frame, const CNFREC& config, const CUSREC& customer,
                          const OpeningBalance& balance, const OpeningPosting& posting) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  // The receivables total.
  s.color(0, 7);
  for (int r = 7; r <= 10; ++r) s.printAt(r, 49, spaces(15));
  s.printAt(8, 49, " A/R Total ");
  s.color(15, 7);
  s.printAt(9, 51, "$" + FNLTRIM(moneyText(posting.receivablesTotal)));
  s.color(8, 0);
  s.printAt(6, 50, std::string(15, box::kLowerHalfBlock));
  for (int r = 7; r <= 9; ++r) s.printAt(r, 64, std::string(1, box::kFullBlock));

  // Nothing was posted, so there is no invoice to offer: one key ends it.
  if (posting.receipt == 0) {
    showPrompt(frame, kDoneText, 2000);
    waitFormKey(frame);
  } else {
    // N to the first question ends the loop, and so does a yes to the second. N to the second asks
    // the first again, so a spoiled print can be repeated.
    for (bool asking = true; asking;) {
      showPrompt(frame, kPrintQuestion, 2000);
      int k = waitFormKey(frame);
      while (k != 'Y' && k != 'y' && k != 'N' && k != 'n') {
        p.sound.tone(82, 1);
        k = waitFormKey(frame);
      }
      if (k == 'N' || k == 'n') break;
      const std::optional<int> printer = config.printer();
      if (printer) {
        MSGLINE(frame, kSendingToPrinter);
        // Holds pointers to the caller's config and customer, so it must not outlive this call.
        InvoiceData data{p.clock.dateText(), p.clock.timeText(), &config,
                         &customer,          posting.receipt,    balance};
        printForm(frame, *printer, balanceForwardInvoice(data, frame.context));
      }
      showPrompt(frame, kPrintedQuestion, 2000);
      for (;;) {
        const int answer = waitFormKey(frame);
        // Enter counts as yes here, but not at the print question above, where it only sounds the
        // tone.
        if (answer == 'Y' || answer == 'y' || answer == key::kEnter) {
          asking = false;
          break;
        }
        if (answer == 'N' || answer == 'n') break;
        p.sound.tone(82, 1);
      }
    }
  }
  s.color(7, 0);
  // 16 columns, one more than the box, to take its shadow in column 64 as well.
  for (int r = 6; r <= 10; ++r) s.printAt(r, 49, spaces(16));
  for (int r = 14; r <= 23; ++r) s.printAt(r, 40, spaces(37));
  s.printAt(frame.traits.messageRow, 1, spaces(59));
}

}  // namespace korvu
