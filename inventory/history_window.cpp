/*
 * Shows one item's purchase history in a boxed window and edits it in place, entry by entry. Each
 * key goes through dispatch, which commits a typed field before it moves, inserts or cuts. The
 * files are the master copy: entries are read again for each step, changes are made under the
 * update lock, and refresh then walks the list anew for its ends and totals. The screen row
 * doubles as the edit buffer until the commit. Cut entries stay in the file and wait on a
 * clipboard of record numbers. When the top of the list changes, the item record's pointer is
 * rewritten to match.
 */
#include "inventory/history_window.h"

#include <optional>
#include <vector>

#include "frame/clock_line.h"
#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "inventory/history_list.h"
#include "inventory/history_window_layout.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/date_key.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/purchase_order.h"
#include "records/supplier.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

namespace L = history_layout;

// The clipboard never holds more entries than this.
constexpr std::size_t kClipboardCapacity = 16000;
constexpr std::size_t kHistoryPointerOffset = 291;  // INVREC
constexpr int kMessageRow = 25;
constexpr int kMessageBlank = 59;
constexpr std::uint8_t kCursorAttr = attrOf(15, 0);
constexpr std::uint8_t kWindowAttr = attrOf(L::kFg, L::kBg);
constexpr char kPointerChar = '\x10';

constexpr const char* kLastItemText = "SYSXXX:Cannot clip the last remaining history item.";
constexpr const char* kClipboardFullText = "SYSXXX:The clipboard is full.";

// Sums over the whole list, not just the rows shown; value adds up stock times unit cost.
struct Totals {
  double bought = 0;
  double stock = 0;
  double value = 0;
};

std::string digits(double n) {
  std::string s = basic::strDouble(n);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

std::string twoDigits(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

struct TypedDate {
  int message = 0;  // 0: a date (or blanks, key 0)
  std::int16_t key = 0;
};

// The date typed as mm-dd-yyyy or mm-dd-yy. Month, day and year are tested
// in this order and the last failing test decides the message (15 too
// high, 16 too low); a two-digit year follows the two-digit-year rule, and
// a year lies from 1980 to 2079.
TypedDate typedDate(std::string_view typed) {
  // The substr calls below take fixed positions, so the text must be ten characters long.
  const std::string text = fitField(typed, 10);
  if (field::isBlank(text)) return {};
  const double month = basic::val(text.substr(0, 2));
  const double day = basic::val(text.substr(3, 2));
  const std::string yearText = FNRTRIM(text.substr(6));
  // Stays 0 when the year is not all digits or has neither two nor four of them, and so is refused
  // below as too low.
  double year = 0;
  if (basic::holdsOnlyNumber(yearText) &&
      yearText.find_first_not_of("0123456789") == std::string::npos) {
    if (yearText.size() == 2) year = fullYear(static_cast<int>(basic::val(yearText)));
    if (yearText.size() == 4) year = basic::val(yearText);
  }
  TypedDate d;
  // These tests do not stop at the first failure: month 13 with day 0 sets 15 and then 16, so 16
  // is shown.
  if (month < 1) d.message = 16;
  if (month > 12) d.message = 15;
  if (day < 1) d.message = 16;
  if (day > 31) d.message = 15;
  if (year < kFirstEnteredYear) {
    d.message = 16;
  } else if (year > kLastEnteredYear) {
    d.message = 15;
  }
  if (d.message != 0) return d;
  // Rebuilt with a four-digit year and leading zeros, so 03-05-24 and 03-05-2024 give one key when
  // the two-digit rule puts 24 in 2024.
  d.key = DATESERIAL(twoDigits(static_cast<int>(month)) + "-" + twoDigits(static_cast<int>(day)) +
                     "-" + std::to_string(static_cast<int>(year)));
  return d;
}

// The window's state and its key handling. current_ and first_ are record numbers and decide what
// is shown; row_ is worked out from them by drawEntries. Code that changes either must redraw
// before it relies on row_.
class Window {
 public:
  Window(Frame& frame, RecordFile& inventory, DayWatch& watch, const HistoryWindowArgs& args)
      : frame_(frame),
        screen_(frame.platform.screen),
        inventory_(inventory),
        watch_(watch),
        args_(args),
        item_(static_cast<float>(args.itemNumber)) {}

  HistoryWindowResult run();

 private:
  // Files and the item record.
  void open();
  float readPointer();
  void writePointer(float pointer);
  long blankEntry();
  void refresh();

  // Drawing.
  void print(int row, int col, std::string_view text, int fg = L::kFg, int bg = L::kBg);
  void drawBox();
  void drawEntries();
  void drawTotals(const Totals& t);
  void drawClipboard();
  void drawHelp();
  std::string rowOf(const IPHREC& e);
  void mark();
  void unmark();
  void showMessage(int msgno);
  void showText(std::string_view text);

  // Keys.
  bool dispatch(int key);
  bool commit();
  void moveUp();
  void moveDown();
  void pageUp();
  void pageDown();
  void scrollDown();
  void type(int key);
  void backspace();
  void startTyping();
  void insert(bool below);
  void cut();

  // field_ counts from 1, the table from 0.
  const L::FieldPlace& place() const { return L::kFields[static_cast<std::size_t>(field_ - 1)]; }
  int screenRow() const { return L::entryRow(row_); }
  HistoryEntry currentEntry() const { return list_->member(current_); }

  Frame& frame_;
  Screen& screen_;
  RecordFile& inventory_;
  DayWatch& watch_;
  // Held by reference, so the arguments must outlive the window.
  const HistoryWindowArgs& args_;
  const float item_;

  std::optional<HistoryList> list_;
  std::optional<RecordFile> vendors_;
  std::optional<RecordFile> orders_;
  long orderCount_ = 0;
  long vendorCount_ = 0;

  // The pointer as last read from or written to the item record; compared with top_ to see whether
  // it needs writing.
  float pointer_ = 0;
  long current_ = 0;
  // The entry on the first row shown, which need not be the top of the list.
  long first_ = 0;
  long top_ = 0;
  long bottom_ = 0;
  int row_ = 1;    // 1 to 8
  int field_ = 1;  // 1 to 6
  int col_ = L::kFields[0].first;
  // True from the first character typed into a field until commit takes or refuses the text.
  bool typed_ = false;
  bool secondHelp_ = false;
  bool messageShown_ = false;
  Totals totals_;
  // Record numbers of cut or new entries; the last one is the next to be inserted.
  std::vector<long> clipboard_;
  std::optional<std::uint8_t> flags_;
};

// Runs the window until Esc or damaged history ends it, and returns the pointer and the keyboard
// flags. An item number that names no record gives message 19 and opens nothing.
HistoryWindowResult Window::run() {
  HistoryWindowResult out;
  long items = 0;
  frame_.guard([&] { items = inventory_.count(); });
  if (!isItemRecord(args_.itemNumber, items)) {
    MSGLINE(frame_, 19);
    out.keyFlags = frame_.platform.keyboard.flags();
    return out;
  }
  try {
    open();
    drawBox();
    for (;;) {
      mark();
      const int k = frame_.platform.keyboard.wait([&] {
        // Runs while the window waits for a key, keeping the clock line and the keyboard flags up
        // to date.
        flags_ = CLOCKLINE(frame_.platform, frame_.context.screenColor(), frame_.context.locktext,
                           watch_, ClockLineVariant::ClassMenu);
      });
      // Must come before dispatch, while row, field and column are still those that mark used.
      unmark();
      // Cleared before the key is handled, so a message that the key itself raises stays up until
      // the next one.
      if (messageShown_) {
        print(kMessageRow, 1, std::string(kMessageBlank, ' '), 15, 0);
        messageShown_ = false;
      }
      if (!dispatch(k)) break;
    }
  } catch (const HistoryDamaged& e) {
    showText("SYSXXX:Purchase history damaged at entry " + digits(static_cast<double>(e.entry())) +
             ". Press a key.");
    frame_.platform.keyboard.wait([&] {
      flags_ = CLOCKLINE(frame_.platform, frame_.context.screenColor(), frame_.context.locktext,
                         watch_, ClockLineVariant::ClassMenu);
    });
  }
  out.historyPointer = pointer_;
  // flags_ is empty if the clock line was never drawn, and the keyboard is then asked directly.
  out.keyFlags = flags_ ? *flags_ : frame_.platform.keyboard.flags();
  return out;
}

/******************************** Files ************************************/

void Window::open() {
  const auto vendorPath = frame_.platform.data(kVendorFile);
  const auto orderPath = frame_.platform.data(kPurchaseOrderFile);
  frame_.guard([&] { vendors_.emplace(vendorPath, SUPREC::kLength); });
  frame_.guard([&] { orders_.emplace(orderPath, POFREC::kLength); });
  {
    // Opened under the lock: a file removed while empty is never the one
    // this window writes its first entry into.
    MessageLock lock(frame_, mesrec::kUpdateLock);
    list_.emplace(frame_, item_);
    // Taken from the item record under the lock, so the check and the possible new entry rest on
    // the stored value.
    pointer_ = readPointer();
    long head = list_->head(pointer_);
    if (head == 0) head = blankEntry();
    // Set before refresh, whose walk starts from it.
    current_ = head;
    refresh();
    // The pointer may name an entry further down: if it holds 7, and 7 links up to 4, which has
    // nothing above, top_ is 4 and the pointer becomes 4.
    if (pointer_ != static_cast<float>(top_)) writePointer(static_cast<float>(top_));
  }
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    frame_.guard([&] {
      // These counts are the highest order and vendor numbers that commit accepts; they are not
      // read again while the window is open.
      orderCount_ = orders_->count();
      vendorCount_ = vendors_->count();
    });
  }
  // The display starts at the entry the pointer named, even when others stand above it.
  first_ = current_;
}

float Window::readPointer() {
  Bytes b;
  frame_.guard([&] { b = inventory_.read(args_.itemNumber); });
  // A short record is filled up with zeros, so the pointer's bytes can be read.
  b.resize(INVREC::kLength, 0);
  return field::single(b, kHistoryPointerOffset);
}

// The item record read again (the caller holds lock 100) and changed in its
// history pointer only.
void Window::writePointer(float pointer) {
  frame_.guard([&] {
    Bytes b = inventory_.read(args_.itemNumber);
    b.resize(INVREC::kLength, 0);
    field::putSingle(b, kHistoryPointerOffset, pointer);
    inventory_.write(args_.itemNumber, b);
  });
  pointer_ = pointer;
}

// A blank entry of the item appended (the caller holds lock 100): no
// quantities, the item's cost and vendor, dated now.
long Window::blankEntry() {
  const HistoryStamp now = stampOf(frame_.platform.clock.now());
  return list_->append(list_->fresh(0, args_.unitCost, args_.vendorNumber, now));
}

// The ends of the list and its totals, walked from the current entry.
void Window::refresh() {
  // Starts from the top found through the current entry, so a new top is noticed after an insert
  // or a cut.
  HistoryEntry at = list_->topEnd(current_);
  top_ = at.n;
  totals_ = {};
  for (long steps = list_->count();; --steps) {
    totals_.bought += at.e.purchased;
    totals_.stock += at.e.inStock;
    // Multiplied as double: 10 in stock at 2.50 and 4 at 3.00 add up to a value of 37 for a stock
    // of 14.
    totals_.value += static_cast<double>(at.e.inStock) * at.e.unitCost;
    std::optional<HistoryEntry> below = list_->below(at);
    if (!below) break;
    // With 3 entries in the file, steps is 1 at the third; one more below it would be a repeat.
    // The test follows the break so that a list filling the whole file passes.
    if (steps <= 1) throw HistoryDamaged(top_, "its links go round in a loop");
    at = *below;
  }
  bottom_ = at.n;
}

/******************************* Drawing ***********************************/

void Window::print(int row, int col, std::string_view text, int fg, int bg) {
  screen_.color(fg, bg);
  screen_.locate(row, col);
  screen_.print(text);
}

void Window::drawBox() {
  // The box is drawn with the line characters of code page 437.
  const std::string line(L::kInside, '\xC4');
  print(L::kTop, L::kLeft, "\xDA" + line + "\xBF");
  print(L::kTop + 1, L::kLeft, "\xB3" + L::title(args_.itemNumber, args_.description) + "\xB3");
  print(L::kTop + 2, L::kLeft, "\xC3" + line + "\xB4");
  print(8, L::kLeft, "\xB3" + L::headings() + "\xB3");
  print(9, L::kLeft, "\xB3" + L::headingRules() + "\xB3");
  const std::string empty(L::kInside, ' ');
  for (int r = 1; r <= L::kRows; ++r) print(L::entryRow(r), L::kLeft, "\xB3" + empty + "\xB3");
  print(18, L::kLeft, "\xB3" + L::totalsRules() + "\xB3");
  print(L::kTotalsRow, L::kLeft, "\xB3" + L::totalsLabel() + "\xB3");
  print(20, L::kLeft, "\xC3" + line + "\xB4");
  for (int r = L::kHelpRow; r <= L::kHelpRow + 1; ++r) {
    print(r, L::kLeft, "\xB3" + empty + "\xB3");
  }
  print(L::kBottom, L::kLeft, "\xC0" + line + "\xD9");
  frame_.platform.sound.tone(2000, 1);
  drawHelp();
  // Entries, totals and clipboard count are printed over the blank rows and labels laid down
  // above, so they come last.
  drawEntries();
  drawTotals(totals_);
  drawClipboard();
}

// Finds the vendor through the sign of the source: -25 means order 25, whose record gives the
// vendor, while 7 is vendor 7 itself.
std::string Window::rowOf(const IPHREC& e) {
  long vendor = 0;
  if (e.fromPurchaseOrder()) {
    const long order = basic::recordNumberOf(-e.source);
    Bytes b;
    // An order number below 1 is not read; an empty record is decoded in its place.
    if (order >= 1) frame_.guard([&] { b = orders_->read(order); });
    vendor = POFREC::decode(b).vendorNumber();
  } else {
    vendor = basic::recordNumberOf(e.source);
  }
  std::string name;
  // Without a vendor number no record is read and the name stays empty.
  if (vendor >= 1) {
    Bytes b;
    frame_.guard([&] { b = vendors_->read(vendor); });
    name = SUPREC::decode(b).name;
  }
  return L::entryText(e, vendor, name);
}

// The eight rows from the first shown entry. The cursor row is where the
// current entry stands; when it is not among the eight (another station
// changed the list), the current entry becomes the first row.
void Window::drawEntries() {
  std::optional<HistoryEntry> at = list_->member(first_);
  int found = 0;
  // Collected first and printed at the end, so a pass that has to start over leaves the screen
  // alone.
  std::vector<std::string> texts;
  for (int r = 1; r <= L::kRows; ++r) {
    if (at) {
      if (at->n == current_) found = r;
      texts.push_back(rowOf(at->e));
      at = list_->below(*at);
    } else {
      texts.push_back(L::noEntry());
    }
  }
  if (found == 0) {
    first_ = current_;
    // Calls itself once at most: with the current entry as the first row, the next pass finds it
    // in row 1.
    drawEntries();
    return;
  }
  row_ = found;
  for (int r = 1; r <= L::kRows; ++r) print(L::entryRow(r), L::kEntryCol, texts[r - 1]);
}

// Takes the totals as an argument because startTyping shows adjusted ones without touching
// totals_.
void Window::drawTotals(const Totals& t) {
  print(L::kTotalsRow, L::kTotalsCol,
        L::bought(t.bought) + L::inStock(t.stock) + L::average(t.value, t.stock));
}

void Window::drawClipboard() {
  print(L::kTotalsRow, L::kClipboardCol, L::clipboard(clipboard_.size()));
}

void Window::drawHelp() {
  const auto lines = L::help(secondHelp_);
  print(L::kHelpRow, L::kLeft + 1, lines[0]);
  print(L::kHelpRow + 1, L::kLeft + 1, lines[1]);
}

// The pointer before the field (blinking black on white) and the cursor
// cell (bright white on black).
void Window::mark() {
  print(screenRow(), place().first - 1, std::string(1, kPointerChar), 16, 7);
  // The cell is read and put back with a new attribute, so the character under the cursor is kept.
  // After a full field col_ is one past its last column, and the mark falls there.
  Cell c = screen_.cell(screen_.activePage(), screenRow(), col_);
  c.attr = kCursorAttr;
  screen_.setCell(screen_.activePage(), screenRow(), col_, c);
  screen_.locate(screenRow(), col_);
}

void Window::unmark() {
  print(screenRow(), place().first - 1, " ");
  Cell c = screen_.cell(screen_.activePage(), screenRow(), col_);
  c.attr = kWindowAttr;
  screen_.setCell(screen_.activePage(), screenRow(), col_, c);
}

// SHOWMSG: message record n at row 25, column 1.
void Window::showMessage(int msgno) {
  std::string text;
  frame_.guard([&] { text = messageRecordText(frame_.messages(), msgno); });
  showText(text);
}

void Window::showText(std::string_view text) {
  frame_.platform.sound.tone(82, 1);
  print(kMessageRow, 1, text, 15, 0);
  messageShown_ = true;
}

/********************************* Keys ************************************/

bool Window::dispatch(int key) {
  // Only Esc returns false and ends the window. It does so without a commit, so text still being
  // typed is dropped. Keys that move or change the list commit first and do nothing more when the
  // value is refused.
  switch (key) {
    case key::kEsc:
      return false;
    case key::kUp:
      if (commit()) moveUp();
      return true;
    case key::kDown:
      if (commit()) moveDown();
      return true;
    case key::kLeft:
    case key::kShiftTab:
      if (!commit()) return true;
      if (field_ > 1) {
        // Moving left from field 1 goes on to field 6 of the entry above; at the top of the list
        // there is a message and the field stays.
        --field_;
      } else if (list_->above(currentEntry())) {
        moveUp();
        field_ = 6;
      } else {
        showMessage(46);
      }
      col_ = place().first;
      return true;
    case key::kRight:
    case key::kTab:
      if (!commit()) return true;
      if (field_ < 6) {
        ++field_;
      } else if (list_->below(currentEntry())) {
        moveDown();
        field_ = 1;
      } else {
        showMessage(47);
      }
      col_ = place().first;
      return true;
    case key::kPgUp:
      if (commit()) pageUp();
      return true;
    case key::kPgDn:
      if (commit()) pageDown();
      return true;
    case key::kHome:
    case key::kEnd:
      if (!commit()) return true;
      // Both are set to one entry, so it lands on the first row; after End the rows below it are
      // empty.
      current_ = first_ = key == key::kHome ? top_ : bottom_;
      drawEntries();
      return true;
    case key::kEnter:
      if (!commit()) return true;
      {
        MessageLock lock(frame_, mesrec::kUpdateLock);
        clipboard_.push_back(blankEntry());
      }
      insert(true);
      return true;
    case key::ctrl('N'):
    case key::ctrl('A'):
      if (!commit()) return true;
      // A cut entry is used first; a blank one is made when the clipboard is empty.
      if (clipboard_.empty()) {
        MessageLock lock(frame_, mesrec::kUpdateLock);
        clipboard_.push_back(blankEntry());
      }
      // Ctrl-A inserts below the current entry, Ctrl-N above it.
      insert(key == key::ctrl('A'));
      return true;
    case key::ctrl('Y'):
      if (commit()) cut();
      return true;
    case key::kF1:
      secondHelp_ = !secondHelp_;
      drawHelp();
      return true;
    case key::kBackspace:
      backspace();
      return true;
    // Accepted without effect, so it does not bring up the message for unknown keys.
    case key::kIns:
      return true;
    default:
      break;
  }
  if (key == key::alt('M')) {
    showText("SYSMEM:Clipboard holds " + std::to_string(clipboard_.size()) + " of " +
             std::to_string(kClipboardCapacity) + " entries");
    return true;
  }
  if ((key >= '0' && key <= '9') || key == '-' || key == '.') {
    type(key);
    return true;
  }
  showMessage(3);
  return true;
}

void Window::moveUp() {
  std::optional<HistoryEntry> above = list_->above(currentEntry());
  if (!above) {
    showMessage(46);
    return;
  }
  // On the first row the display has to move up along with the cursor.
  if (current_ == first_) first_ = above->n;
  current_ = above->n;
  drawEntries();
}

void Window::moveDown() {
  std::optional<HistoryEntry> below = list_->below(currentEntry());
  if (!below) {
    showMessage(47);
    return;
  }
  // Tested while row_ still describes the old position; from row 8 the display moves down by one
  // and the cursor stays on the last row.
  if (row_ == L::kRows) scrollDown();
  current_ = below->n;
  drawEntries();
}

// The first row moves one entry down.
void Window::scrollDown() {
  if (std::optional<HistoryEntry> next = list_->below(list_->member(first_))) first_ = next->n;
}

// First row and current entry move up together, so the cursor keeps its row. With three entries
// above the first row, both move by three.
void Window::pageUp() {
  for (int i = 0; i < L::kRows; ++i) {
    std::optional<HistoryEntry> above = list_->above(list_->member(first_));
    if (!above) break;
    first_ = above->n;
    if (std::optional<HistoryEntry> up = list_->above(currentEntry())) current_ = up->n;
  }
  drawEntries();
}

// With 10 entries shown from the first and the cursor on the eighth, the first row moves on to the
// ninth entry while the current entry stops at the tenth, which puts it in row 2.
void Window::pageDown() {
  for (int i = 0; i < L::kRows; ++i) {
    std::optional<HistoryEntry> below = list_->below(list_->member(first_));
    if (!below) break;
    first_ = below->n;
    // At the bottom end the current entry stays and its row moves up.
    if (std::optional<HistoryEntry> next = list_->below(currentEntry())) current_ = next->n;
  }
  drawEntries();
}

// The first character typed into a field blanks the rest of it; fields 5
// and 6 also clear what the other one showed, and fields 2 to 4 take the
// entry's old values out of the totals shown.
void Window::startTyping() {
  typed_ = true;
  const int r = screenRow();
  print(r, col_, std::string(static_cast<std::size_t>(place().last - col_ + 1), ' '));
  const std::string noName(L::kNameWidth, ' ');
  // Order and vendor share one stored source, so typing one clears what the row shows for the
  // other.
  if (field_ == 5) {
    print(r, L::kVendorNumberCol, "  00000");
    print(r, L::kNameCol, noName);
  } else if (field_ == 6) {
    print(r, L::kNameCol, noName);
    print(r, L::kOrderCol, "-----");
  } else if (field_ >= 2 && field_ <= 4) {
    const IPHREC e = currentEntry().e;
    // A copy, so that a refused value can be undone by drawing totals_ again.
    Totals t = totals_;
    const double value = static_cast<double>(e.inStock) * e.unitCost;
    // With 10 in stock at 2.50, typing in field 3 takes 10 from the stock and 25 from the value;
    // field 4 takes the 25 alone, and field 2 just the quantity bought.
    if (field_ == 2) t.bought -= e.purchased;
    if (field_ == 3) t.stock -= e.inStock;
    if (field_ != 2) t.value -= value;
    drawTotals(t);
  }
}

void Window::type(int key) {
  const bool sign = key == '-' || key == '.';
  // A point is taken in fields 2 to 4 and a minus in 2 and 3; the date's hyphens are not typed.
  if (sign && (field_ < 2 || field_ > 4 || (key == '-' && field_ == 4))) {
    showMessage(3);
    return;
  }
  if (col_ > place().last) {
    showMessage(2);
    return;
  }
  if (!typed_) startTyping();
  // In the date the hyphens after the month and the day are supplied.
  const auto hyphenHere = [&] {
    const int offset = col_ - place().first;
    return field_ == 1 && (offset == 2 || offset == 5);
  };
  // Needed after a backspace has removed the hyphen: from 03, typing 5 gives 03-5.
  if (hyphenHere()) print(screenRow(), col_++, "-");
  print(screenRow(), col_++, std::string(1, static_cast<char>(key)));
  // Typing 03052024 fills the field as 03-05-2024, each hyphen following the second digit of its
  // part.
  if (hyphenHere()) print(screenRow(), col_++, "-");
}

void Window::backspace() {
  if (col_ <= place().first) {
    showMessage(1);
    return;
  }
  if (!typed_) startTyping();
  print(screenRow(), --col_, " ");
  const int offset = col_ - place().first;
  // Erasing the first digit of the day or year takes the hyphen before it as well, so 03-0 goes
  // back to 03.
  if (field_ == 1 && (offset == 3 || offset == 6) && screen_.charAt(screenRow(), col_ - 1) == '-') {
    print(screenRow(), --col_, " ");
  }
}

// Writes the field the cursor is in when something was typed into it.
// False when the typed value is refused: the message is shown, the row
// shows the entry as stored again (typing blanked the field, and in fields
// 5 and 6 the columns beside it), and the key's movement does not happen.
bool Window::commit() {
  if (!typed_) return true;
  const L::FieldPlace f = place();
  // The typed text is kept nowhere but on the screen, so it must be read before anything redraws
  // the row.
  const std::string text = FNSCRSTR(screen_, screenRow(), f.first, f.last);
  const double value = basic::val(text);
  int refused = 0;
  TypedDate date;
  if (field_ == 1) {
    date = typedDate(text);
    refused = date.message;
  } else if (field_ == 5 && value > orderCount_) {
    refused = 15;
  } else if (field_ == 6 && value > vendorCount_) {
    refused = 15;
  }
  // Cleared for both outcomes, so a refused value is not tried again at the next key.
  typed_ = false;
  if (refused != 0) {
    showMessage(refused);
    drawEntries();
    drawTotals(totals_);
    col_ = f.first;
    return false;
  }
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    // Read again under the lock, so the write replaces one field and keeps links or values changed
    // since the row was drawn.
    HistoryEntry at = currentEntry();
    switch (field_) {
      case 1:
        at.e.date = date.key;
        break;
      case 2:
        at.e.purchased = static_cast<float>(value);
        break;
      case 3:
        at.e.inStock = static_cast<float>(value);
        break;
      case 4:
        at.e.unitCost = static_cast<float>(value);
        break;
      case 5:
        // Order 25 is stored as -25; the sign tells it from a vendor number.
        if (value > 0) at.e.source = static_cast<float>(-value);
        break;
      default:
        // Field 6: a vendor number is stored as it is and takes the place of any order.
        at.e.source = static_cast<float>(value);
        break;
    }
    list_->write(at.n, at.e);
  }
  col_ = f.first;
  refresh();
  drawEntries();
  drawTotals(totals_);
  // An order number of 0 names no order: the column says so, and the
  // source stays as it was.
  if (field_ == 5 && value == 0) print(screenRow(), L::kOrderCol - 1, L::kNoOrder);
  return true;
}

// Puts the clipboard's last entry above or below the current entry, which
// it then becomes.
void Window::insert(bool below) {
  // The clipboard must not be empty; dispatch puts a blank entry there when it has none.
  const long e = clipboard_.back();
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    HistoryEntry c = currentEntry();
    // Uses read and not member, since an entry that was cut still carries the cut mark and member
    // would throw.
    IPHREC moved = list_->read(e);
    if (below) {
      std::optional<HistoryEntry> lower = list_->below(c);
      moved.linkUp = static_cast<float>(c.n);
      moved.linkDown = lower ? static_cast<float>(lower->n) : 0;
      // Written before its neighbours point to it. Putting 9 below 4, whose lower neighbour is 6,
      // gives 9 the links up 4 and down 6, then 4 down 9, then 6 up 9.
      list_->write(e, moved);
      c.e.linkDown = static_cast<float>(e);
      list_->write(c.n, c.e);
      if (lower) {
        lower->e.linkUp = static_cast<float>(e);
        list_->write(lower->n, lower->e);
      }
    } else {
      std::optional<HistoryEntry> upper = list_->above(c);
      moved.linkUp = upper ? static_cast<float>(upper->n) : 0;
      moved.linkDown = static_cast<float>(c.n);
      list_->write(e, moved);
      c.e.linkUp = static_cast<float>(e);
      list_->write(c.n, c.e);
      if (upper) {
        upper->e.linkDown = static_cast<float>(e);
        list_->write(upper->n, upper->e);
      }
    }
    clipboard_.pop_back();
    // An entry put above the first row becomes the first row itself, or it would be out of sight.
    if (!below && current_ == first_) first_ = e;
    if (below && row_ == L::kRows) scrollDown();
    current_ = e;
    refresh();
    // Inserting above the top entry makes a new top, and the item record has to name it.
    if (pointer_ != static_cast<float>(top_)) writePointer(static_cast<float>(top_));
  }
  drawEntries();
  drawTotals(totals_);
  drawClipboard();
}

// Cuts the current entry out of the list onto the clipboard.
void Window::cut() {
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    HistoryEntry c = currentEntry();
    // Both neighbours are read before anything is written: once the entry carries the cut mark,
    // its own links are gone.
    std::optional<HistoryEntry> upper = list_->above(c);
    std::optional<HistoryEntry> lower = list_->below(c);
    // The last entry cannot be cut, so the pointer has an entry to name.
    if (!upper && !lower) {
      // Released first, so the lock is not held while the message is shown.
      lock.release();
      showText(kLastItemText);
      return;
    }
    if (clipboard_.size() >= kClipboardCapacity) {
      lock.release();
      showText(kClipboardFullText);
      return;
    }
    // The mark in both links shows that the entry is in no list; head and member then turn it
    // away.
    c.e.linkUp = IPHREC::kCut;
    c.e.linkDown = IPHREC::kCut;
    list_->write(c.n, c.e);
    if (lower) {
      // Cutting 6 from between 4 and 9 gives 9 the link up 4 and 4 the link down 9; at an end of
      // the list the remaining neighbour gets 0.
      lower->e.linkUp = upper ? static_cast<float>(upper->n) : 0;
      list_->write(lower->n, lower->e);
    }
    if (upper) {
      upper->e.linkDown = lower ? static_cast<float>(lower->n) : 0;
      list_->write(upper->n, upper->e);
    }
    clipboard_.push_back(c.n);
    // The entry below becomes current, or the one above when the bottom was cut; the test for the
    // last entry makes sure that one exists.
    const long next = lower ? lower->n : upper->n;
    if (first_ == c.n) first_ = next;
    current_ = next;
    refresh();
    if (pointer_ != static_cast<float>(top_)) writePointer(static_cast<float>(top_));
  }
  drawEntries();
  drawTotals(totals_);
  drawClipboard();
}

}  // namespace

// The window and its clipboard last for one call, so nothing on the clipboard carries over to the
// next item.
HistoryWindowResult EDITHIST(Frame& frame, RecordFile& inventory, DayWatch& watch,
                             const HistoryWindowArgs& args) {
  Window window(frame, inventory, watch, args);
  return window.run();
}

}  // namespace korvu
