/*
 * Runs the supplier panel as a small state machine over the kind, one number for each kind and the
 * entering flag. Choosing, typing and scanning all set a number and end in show(), which brings it
 * into the file's range, reads the record and draws it. A new account has no buffer of its own:
 * its text stands only on screen rows 17 to 20 until enter() leads to save(), which reads it back
 * and appends it. Nothing else may draw on those rows while an entry is open.
 */
#include "inventory/supplier_panel.h"

#include <algorithm>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/supplier.h"

namespace korvu {

namespace {

// Where the panel's values stand.
constexpr int kNumberRow = 16;
constexpr int kNumberCol = 24;
// Four columns, 24 to 27, so the largest number that can be typed is 9999.
constexpr int kNumberLast = 27;
constexpr int kNumberBlank = 10;  // columns blanked when typing starts at column 24
constexpr int kNumberShown = 8;   // a chosen number, blank-filled
constexpr int kPanelCol = 53;
// Wide enough for the 24 characters of "Enter New Consignor Data"; the account lines below take
// 23.
constexpr int kPanelBlank = 24;
constexpr int kLineWidth = 23;
constexpr int kFirstLine = 17;
constexpr int kLastLine = 20;
// A field start is one less than the field's first column, here 53; the number field at column 24
// has 23 in the same way.
constexpr int kLineFieldStart = 52;
constexpr int kMessageRow = 25;

// The cursor's mark on a blank cell: a blinking "_" (colour 23 on 0).
constexpr std::uint8_t kCursorMarkAttr = attrOf(23, 0);

constexpr const char* kNewVendor = "Enter New Vendor Data  ";
constexpr const char* kNewConsignor = "Enter New Consignor Data";
constexpr const char* kAborted = "SYS155:Entry Aborted";
constexpr const char* kWritten = "SYS154:Entry Written";
constexpr const char* kSaveQuestion = "SYS110:Save/Abort/Continue    Press S, A, or C";

// The number as text without the blank that stands in front of a number that is not negative: 6
// gives " 6", then "6". A float holds whole numbers exactly up to 16,777,216.
std::string digits(long n) {
  std::string s = basic::strSingle(static_cast<float>(n));
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

void printAt(Screen& s, int row, int col, std::string_view text, int fg = 7, int bg = 0) {
  s.color(fg, bg);
  s.locate(row, col);
  s.print(text);
}

void blankAt(Screen& s, int row, int col, int width) {
  printAt(s, row, col, std::string(static_cast<std::size_t>(width), ' '));
}

// Both character and colour must match, so an underscore the operator typed, as in "NEW_CO", is
// not taken for the cursor.
bool isCursorMark(const Screen& s, int row, int col) {
  return s.charAt(row, col) == '_' && s.attrAt(row, col) == kCursorMarkAttr;
}

}  // namespace

SupplierPanel::SupplierPanel(Frame& frame, RecordFile& vendors, RecordFile& consignors)
    : frame_(frame), vendors_(vendors), consignors_(consignors) {}

void SupplierPanel::setSelection(const Selection& s) {
  kind_ = s.kind;
  vendor_ = s.vendor;
  consignor_ = s.consignor;
  entering_ = s.entering;
}

RecordFile& SupplierPanel::fileOf(Kind kind) {
  return kind == Kind::Consignor ? consignors_ : vendors_;
}

long SupplierPanel::count(Kind kind) {
  // A count of 0 without a kind makes typeOnRow16() refuse a digit from 1 to 9 until a kind is
  // chosen.
  if (kind == Kind::None) return 0;
  long n = 0;
  RecordFile& f = fileOf(kind);
  frame_.guard([&] { n = f.count(); });
  return n;
}

// Gives a reference, so that show() and scan() correct the stored number itself. Each kind keeps
// its own number, which is still there after switching away and back.
long& SupplierPanel::numberOf(Kind kind) {
  return kind == Kind::Consignor ? consignor_ : vendor_;
}

long SupplierPanel::current() const {
  switch (kind_) {
    case Kind::Vendor:
      return vendor_;
    case Kind::Consignor:
      return consignor_;
    case Kind::None:
      break;
  }
  return 0;
}

void SupplierPanel::start() {
  if (count(Kind::Vendor) > 0) {
    kind_ = Kind::Vendor;
    vendor_ = 1;
    show(kind_);
  }
}

// The number needs no check by the caller, since show() corrects it. With Kind::None only the kind
// changes and the screen stays.
void SupplierPanel::select(Kind kind, long number) {
  kind_ = kind;
  if (kind == Kind::None) return;
  numberOf(kind) = number;
  show(kind);
}

void SupplierPanel::showCurrent() {
  if (kind_ != Kind::None) show(kind_);
}

// Shows account n of `kind` within the file's bounds. An empty file shows
// nothing (message 47): there is no account to read.
void SupplierPanel::show(Kind kind) {
  const long cnt = count(kind);
  long& n = numberOf(kind);
  if (cnt == 0) {
    MSGLINE(frame_, 47);
    return;
  }
  if (n > cnt) {
    // PgDn on the last of 5 accounts arrives with 6 and gets min(5, 5) = 5; a stored 40 gets
    // min(39, 5) = 5.
    n = std::min(n - 1, cnt);
    MSGLINE(frame_, 47);
  } else if (n < 1) {
    n = 1;
    MSGLINE(frame_, 46);
  }
  Bytes bytes;
  RecordFile& f = fileOf(kind);
  // The read comes after the correction above, so n lies between 1 and the count.
  frame_.guard([&] { bytes = f.read(n); });
  const SUPREC account = SUPREC::decode(bytes);

  Screen& s = frame_.platform.screen;
  blankAt(s, kNumberRow, kPanelCol, kPanelBlank);
  const char* label = kind == Kind::Consignor ? "Consigner #" : "Vendor #";
  printAt(s, kNumberRow, kPanelCol, label + basic::strSingle(static_cast<float>(n)) + " ");
  const std::string* lines[] = {&account.name, &account.street, &account.cityStateZip,
                                &account.telephone};
  for (int i = 0; i < 4; ++i) {
    // Stored fields are filled with blanks to 30 characters, so the 23 shown here also wipe a
    // longer text from the account before.
    printAt(s, kFirstLine + i, kPanelCol, lines[i]->substr(0, kLineWidth));
  }
}

void SupplierPanel::writeNumber() {
  printAt(frame_.platform.screen, kNumberRow, kNumberCol,
          fitField(digits(current()), kNumberShown));
}

void SupplierPanel::blankLines() {
  Screen& s = frame_.platform.screen;
  for (int r = kFirstLine; r <= kLastLine; ++r) blankAt(s, r, kPanelCol, kPanelBlank);
}

PanelStep SupplierPanel::typeOnRow16(int key, FormCursor at) {
  Screen& s = frame_.platform.screen;
  // Typing at the first column starts a new number. The old one is blanked before the key is
  // judged, so a refused key leaves the field empty too.
  if (at.col == kNumberCol) blankAt(s, kNumberRow, kNumberCol, kNumberBlank);
  PanelStep step{at};

  if (key == 'C' || key == 'c' || key == 'V' || key == 'v') {
    // The kind changes even when its file turns out to be empty; that lets a following "0" open
    // the entry of the file's first account.
    kind_ = (key == 'C' || key == 'c') ? Kind::Consignor : Kind::Vendor;
    if (count(kind_) == 0) {
      MSGLINE(frame_, 47);  // nothing to show; the panel stays as it was
      return step;
    }
    show(kind_);
    writeNumber();
    return step;
  }
  // Only at the first column does "0" mean a new account; further right it is a digit, as in "10".
  if (key == '0' && at.col == kNumberCol) {
    if (kind_ == Kind::None) {
      MSGLINE(frame_, 9);
      return step;
    }
    entering_ = true;
    printAt(s, kNumberRow, kPanelCol, kind_ == Kind::Consignor ? kNewConsignor : kNewVendor);
    blankLines();
    step.cursor = FormCursor{kFirstLine, kPanelCol, kLineFieldStart};
    return step;
  }
  if (key < '0' || key > '9') {
    MSGLINE(frame_, 9);
    return step;
  }
  if (at.col > kNumberLast) {
    MSGLINE(frame_, 2);
    return step;
  }
  printAt(s, kNumberRow, at.col, std::string(1, static_cast<char>(key)));
  // The number is read back from the screen, so the digit must be printed first. After "3" at
  // column 24, a "1" at column 25 makes 31.
  const long n = static_cast<long>(basic::val(FNSCRSTR(s, kNumberRow, kNumberCol, kNumberLast)));
  // Refused before the stored number is touched, so the account shown last stays current, and
  // typing starts over at column 24.
  if (n > count(kind_)) {
    MSGLINE(frame_, 9);
    blankAt(s, kNumberRow, kNumberCol, 5);
    step.cursor = FormCursor{kNumberRow, kNumberCol, at.fieldStart};
    return step;
  }
  numberOf(kind_) = n;
  show(kind_);
  // After the fourth digit the cursor stands on column 28, where a further digit gets message 2.
  step.cursor.col = at.col + 1;
  return step;
}

void SupplierPanel::scan(int key) {
  // Showing another account during an entry would draw over the typed lines.
  if (entering_ || kind_ == Kind::None) {
    MSGLINE(frame_, 3);
    return;
  }
  const long cnt = count(kind_);
  if (cnt == 0) {
    MSGLINE(frame_, 47);
    return;
  }
  // The steps below may leave n at 0 or at the count + 1; show() brings it back and gives message
  // 46 or 47.
  long& n = numberOf(kind_);
  if (key == key::kPgUp) {
    --n;
  } else if (key == key::kPgDn) {
    ++n;
  } else if (key == key::kEnd) {
    n = cnt;
  } else {
    return;
  }
  show(kind_);
  writeNumber();
}

std::array<std::string, 4> SupplierPanel::typedLines() const {
  const Screen& s = frame_.platform.screen;
  std::array<std::string, 4> lines;
  for (int i = 0; i < 4; ++i) {
    const int row = kFirstLine + i;
    for (int c = kPanelCol; c < kPanelCol + kLineWidth; ++c) {
      // The mark is left out, not turned into a blank, so a line that contains it comes back with
      // 22 characters instead of 23.
      if (!isCursorMark(s, row, c)) lines[i] += static_cast<char>(s.charAt(row, c));
    }
  }
  return lines;
}

// Clears the entry from the screen and ends it. The kind and its number stay, and the caller
// places the cursor.
void SupplierPanel::abandon() {
  Screen& s = frame_.platform.screen;
  blankLines();
  blankAt(s, kNumberRow, kPanelCol, kPanelBlank);
  printAt(s, kMessageRow, 2, std::string(kAborted) + std::string(30, ' '), 15, 0);
  frame_.platform.sound.tone(2000, 1);
  blankAt(s, kNumberRow, kNumberCol, kNumberBlank);
  entering_ = false;
}

PanelStep SupplierPanel::save() {
  // The typed lines must be read before show() below draws the stored account over them.
  const long n = appendNewSupplier(frame_, fileOf(kind_), typedLines());
  numberOf(kind_) = n;
  entering_ = false;
  show(kind_);
  writeNumber();
  PanelStep step;
  step.written = n;
  // For a vendor, row 17 is filled with zeros and the cursor goes on to row 18; for a consignor it
  // stops on row 17.
  if (kind_ == Kind::Vendor) {
    Screen& s = frame_.platform.screen;
    printAt(s, 17, 24, "0");
    printAt(s, 17, 33, "0 ");
    step.cursor = FormCursor{18, 24, 23};
  } else {
    step.cursor = FormCursor{17, 24, 23};
  }
  return step;
}

PanelStep SupplierPanel::enter(FormCursor at) {
  if (!entering_) return PanelStep{at};
  Screen& s = frame_.platform.screen;
  const std::uint8_t first = s.charAt(kFirstLine, kPanelCol);
  // The first cell of the name line decides: when it is blank or holds only the cursor's mark, the
  // entry is dropped without a question.
  if (first == ' ' || isCursorMark(s, kFirstLine, kPanelCol)) {
    abandon();
    return PanelStep{FormCursor{kNumberRow, kNumberCol, 23}};
  }
  printAt(s, kMessageRow, 2, kSaveQuestion, 15, 0);
  frame_.platform.sound.tone(2000, 1);
  // The question leaves columns 28 to 31 blank, and the "?" goes there in colour 31, the blinking
  // form of 15.
  printAt(s, kMessageRow, 29, "?", 31, 0);
  for (;;) {
    const int k = frame_.platform.keyboard.wait(frame_.idle);
    if (k == 'S' || k == 's') {
      blankAt(s, kMessageRow, 2, 78);
      printAt(s, kMessageRow, 2, std::string(kWritten) + std::string(30, ' '), 15, 0);
      frame_.platform.sound.tone(2000, 1);
      blankAt(s, kNumberRow, kPanelCol, kPanelBlank);
      // The steps before this touch only rows 16 and 25, so the four lines are still there for
      // save() to read.
      return save();
    }
    if (k == 'A' || k == 'a') {
      blankAt(s, kMessageRow, 2, 78);
      abandon();
      PanelStep step{FormCursor{kNumberRow, kNumberCol, 23}};
      step.sideHelp = true;
      return step;
    }
    if (k == 'C' || k == 'c') {
      blankAt(s, kMessageRow, 2, 78);
      // entering_ stays set and the typed lines stay on the screen, so the operator goes on where
      // the cursor was.
      return PanelStep{at};
    }
    frame_.platform.sound.tone(82, 1);
  }
}

long appendNewSupplier(Frame& frame, RecordFile& file, const std::array<std::string, 4>& lines) {
  SUPREC account;
  account.raw.fill(' ');  // every field is text: the empty ones are blanks
  account.name = lines[0];
  account.street = lines[1];
  account.cityStateZip = lines[2];
  account.telephone = lines[3];
  account.firstActivity = frame.platform.clock.dateText();
  account.lastActivity = account.firstActivity;
  long n = 0;
  // The message file is handed over along with the supplier file because lock 100 is taken on it.
  frame.guard([&] { n = appendSupplier(file, frame.messages(), frame.network(), account); });
  return n;
}

}  // namespace korvu
