/*
 * Shows one box and turns its four fields into a PrintSpec. The constructor fills text_ with the
 * defaults, run() paints them and then handles one key at a time until Enter, Esc or F7. The
 * strings in text_ are the only store of the values: typing edits them in place, and numbers are
 * read back from them when a field is left or Enter is pressed. field_ and col_ say where the
 * cursor stands, and the drawing and editing helpers depend on both.
 */
#include "commission/print_spec.h"

#include <array>
#include <string>

#include "frame/box_drawing.h"
#include "frame/clock_line.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefused = 500;
constexpr int kTop = 10;
constexpr int kLeft = 22;
constexpr int kBottom = 22;
constexpr int kRight = 58;
constexpr int kTextCol = 23;
constexpr int kFieldCol = 40;
constexpr int kNumberWidth = 5;
constexpr int kFirstRow = 14;
constexpr int kFields = 4;
constexpr char kBlock = static_cast<char>(219);

const char* const kYes = "YES";
// The trailing blank makes this as long as "YES", so printing it over YES leaves no S behind.
const char* const kNo = "NO ";

class SpecBox {
 public:
  SpecBox(Frame& frame, long count, DayWatch& watch)
      : frame_(frame), p_(frame.platform), s_(frame.platform.screen), count_(count), watch_(watch) {
    // The last number starts as the record count. With no records it shows 0 until leave() or
    // accept() raises it to 1.
    text_ = {kNo, numberText(1), numberText(count), kNo};
  }

  std::optional<PrintSpec> run() {
    paint();
    p_.sound.tone(kTone, 1);
    for (;;) {
      showCursor(true);
      const int k = p_.keyboard.wait(
          [&] { CLOCKLINE(p_, frame_.context.screenColor(), frame_.context.locktext, watch_); });
      // The cell goes back to its normal colours before the key is handled, because onKey() may
      // move field_ or col_ and the old cell could no longer be found.
      showCursor(false);
      if (k == key::kEsc || k == key::kF7) return std::nullopt;
      if (k == key::kEnter) return accept();
      onKey(k);
    }
  }

 private:
  // Gives exactly five characters, left-aligned and filled with blanks: 40 becomes "40   ".
  // Editing relies on that fixed length.
  static std::string numberText(long v) {
    return basic::printUsingText("\\   \\", std::to_string(v));
  }
  bool isNumber() const { return field_ == 1 || field_ == 2; }
  // A YES or NO field counts as one column wide although it shows three characters, so the cursor
  // stays on its first letter and Right leaves it at once.
  int width() const { return isNumber() ? kNumberWidth : 1; }
  int row() const { return kFirstRow + field_; }
  std::string& text() { return text_[static_cast<std::size_t>(field_)]; }

  void paint() {
    s_.color(0, 7);
    drawBox(s_, kTop, kLeft, kBottom, kRight, BoxLine::Single);
    // 35 horizontals between two tees: 37 characters, which fill columns 22 to 58 and join both
    // sides of the box.
    const std::string rule = std::string(1, box::kLeftTee) +
                             std::string(kRight - kLeft - 1, box::kHorizontal) +
                             std::string(1, box::kRightTee);
    s_.printAt(11, kTextCol,
               "Print Specifications     ( " + outputShown(frame_.context.outdev) + " )");
    s_.printAt(12, kLeft, rule);
    s_.printAt(14, kTextCol, "All Items Y/N ?: ");
    s_.printAt(15, kTextCol, "First Clerk #  :");
    s_.printAt(16, kTextCol, "Last  Clerk #  :");
    s_.printAt(17, kTextCol, "Use Table Y/N ?: ");
    s_.printAt(19, kLeft, rule);
    s_.printAt(20, kTextCol, "Esc=Exit                  \x11\xC4\xD9=Start");
    for (int f = 0; f < kFields; ++f) s_.printAt(kFirstRow + f, kFieldCol, text_[f]);
  }

  // The cell under the cursor: a block when blank, else its character in
  // reverse.
  void showCursor(bool on) {
    const char c = text()[static_cast<std::size_t>(col_)];
    if (on && c == ' ') {
      s_.color(0, 7);
      s_.printAt(row(), kFieldCol + col_, std::string(1, kBlock));
    } else {
      s_.color(on ? 7 : 0, on ? 0 : 7);
      s_.printAt(row(), kFieldCol + col_, std::string(1, c));
    }
    s_.locate(row(), kFieldCol + col_);
  }
  void showField() {
    s_.color(0, 7);
    s_.printAt(row(), kFieldCol, text());
  }

  long number(int f) const {
    return basic::recordNumberOf(basic::val(text_[static_cast<std::size_t>(f)]));
  }
  void setNumber(int f, long v) {
    text_[static_cast<std::size_t>(f)] = numberText(v);
    s_.color(0, 7);
    s_.printAt(kFirstRow + f, kFieldCol, text_[static_cast<std::size_t>(f)]);
  }
  // Leaving a number field forces it into 1 to the record count; with no
  // employee records at all it stays 1 (record 0 does not exist).
  void leave() {
    if (!isNumber()) return;
    long v = number(field_);
    // The upper limit goes first and the lower one last. With no records a typed 5 becomes 0 and
    // then 1; the other way round it would end at 0.
    if (v > count_) v = count_;
    if (v < 1) v = 1;
    setNumber(field_, v);
  }
  void moveTo(int field, bool atEnd) {
    // Must run while field_ still names the field being left.
    leave();
    // Adding kFields keeps the remainder from going negative: Up from field 0 gives (-1 + 4) % 4 =
    // 3, Down from field 3 gives 8 % 4 = 0.
    field_ = (field + kFields) % kFields;
    // width() already refers to the new field here, so this has to follow the change of field_.
    col_ = atEnd ? width() - 1 : 0;
  }

  std::optional<PrintSpec> accept() {
    // Enter does not pass through moveTo(), so the field under the cursor is forced into range
    // here.
    leave();
    PrintSpec spec;
    spec.allItems = text_[0] == kYes;
    spec.first = number(1);
    spec.last = number(2);
    spec.useTable = text_[3] == kYes;
    // Also covers an untouched last number when there are no records: 0 is below the first number
    // 1, so it becomes 1.
    if (spec.last < spec.first) {
      spec.last = spec.first;
      setNumber(2, spec.last);
    }
    return spec;
  }

  void refuse() { p_.sound.tone(kRefused, 1); }

  void type(int k) {
    if (!isNumber()) {
      text() = (k == 'Y' || k == 'y') ? kYes : kNo;
      return showField();
    }
    // A blank is accepted like a digit; other characters leave the field as it was.
    if (k != ' ' && (k < '0' || k > '9')) return refuse();
    std::string& t = text();
    // Typing in the first column starts a new number, so the old digits do not stay behind the new
    // one.
    if (col_ == 0) t = std::string(kNumberWidth, ' ');
    const auto at = static_cast<std::size_t>(col_);
    if (p_.keyboard.insertOn()) {
      t.insert(at, 1, static_cast<char>(k));
      // Inserting makes six characters and the last one drops off: 3 put into "12   " at column 1
      // gives "132  ".
      t.resize(kNumberWidth);
    } else {
      t[at] = static_cast<char>(k);
    }
    // In the last column the cursor stays, and the next digit lands on the same cell.
    if (col_ < kNumberWidth - 1) ++col_;
    showField();
  }

  void onKey(int k) {
    if (k >= 32 && k < 127) return type(k);
    std::string& t = text();
    const int last = width() - 1;
    switch (k) {
      case key::kTab:
      case key::kDown:
        return moveTo(field_ + 1, false);
      case key::kRight:
        if (col_ >= last) return moveTo(field_ + 1, false);
        ++col_;
        return;
      case key::kShiftTab:
      case key::kUp:
        return moveTo(field_ - 1, false);
      case key::kLeft:
        // Left enters the previous field at its end, while Up enters it at its start.
        if (col_ <= 0) return moveTo(field_ - 1, true);
        --col_;
        return;
      case key::kHome:
        col_ = 0;
        return;
      case key::kEnd:
        col_ = last;
        return;
      // Accepted without a tone, since type() asks the keyboard itself for the insert state.
      case key::kIns:
        return;
      default:
        break;
    }
    // The keys below cut and pad to five characters, which would break the three of YES and NO.
    if (!isNumber()) return refuse();
    const auto at = static_cast<std::size_t>(col_);
    switch (k) {
      case key::kDel:
        t.erase(at, 1);
        // Closes the gap and pads the end: Del on the first digit of "123  " gives "23   ".
        t.resize(kNumberWidth, ' ');
        return showField();
      case key::kCtrlEnd:
        t.replace(at, std::string::npos, std::string(kNumberWidth - at, ' '));
        return showField();
      case key::kBackspace:
        if (col_ == 0) return refuse();
        // Blanks the character before the cursor without pulling the rest to the left.
        t[static_cast<std::size_t>(--col_)] = ' ';
        return showField();
      default:
        return refuse();
    }
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  long count_;
  DayWatch& watch_;
  // Entries 0 and 3 hold kYes or kNo, entries 1 and 2 exactly kNumberWidth characters. The cursor
  // indexes into them without a check of its own.
  std::array<std::string, kFields> text_;
  int field_ = 0;
  int col_ = 0;
};

}  // namespace

std::optional<PrintSpec> PRINTSPEC(Frame& frame, long employeeCount, DayWatch& watch) {
  SpecBox box(frame, employeeCount, watch);
  return box.run();
}

}  // namespace korvu
