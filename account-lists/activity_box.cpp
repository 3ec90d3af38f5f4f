/*
 * Runs a small form on the text screen where the operator sets two dates and a vendor range, and
 * returns them, or nothing on Esc. Keys edit the values as text in one ActivitySpec, with no check
 * of the whole while typing. normaliseActivitySpec then repairs all four together at each change
 * of field and again on Enter. The field number decides whether a key goes to a date, which has a
 * typing position, or to a vendor, which grows and shrinks at its right end.
 */
#include "account-lists/activity_box.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "records/date_key.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

constexpr int kTop = 9;
constexpr int kBottom = 21;
constexpr int kLeft = 24;
constexpr int kRight = 57;  // 34 wide
constexpr int kTextCol = 26;
constexpr int kValueCol = 43;
constexpr int kOutdevCol = 49;
constexpr int kOutdevWidth = 6;
constexpr int kFirstFieldRow = 13;
constexpr int kDateWidth = 10;
constexpr int kVendorWidth = 5;
constexpr int kFields = 4;
constexpr int kRefuseHz = 500;
constexpr double kRefuseTicks = 0.2;
constexpr int kKeyMessage = 3;
constexpr std::array<const char*, kFields> kLabels = {
    "Start Date:", "End Date:", "Starting Vendor:", "Ending Vendor:"};
// The digit positions of mm-dd-yyyy, 1-based.
constexpr std::array<int, 6> kPositions = {1, 2, 4, 5, 9, 10};

std::string dateText(int month, int day, int year) {
  char t[32];
  std::snprintf(t, sizeof t, "%02d-%02d-%04d", month, day, year);
  return t;
}

int number(std::string_view t) {
  return static_cast<int>(basic::val(std::string(t)));
}

// The date as the box keeps it, or nothing when it is not one.
std::optional<std::string> validDate(std::string t, int thisYear) {
  // Padding a short text to ten characters keeps the subscripts and substr calls below in range; t
  // is a copy, so the caller's text is untouched.
  t.resize(kDateWidth, ' ');
  const int month = number(t.substr(0, 2));
  const int day = number(t.substr(3, 2));
  // A half-typed year such as "9 " would otherwise be read as 9 and taken for 2009.
  if (!std::isdigit(static_cast<unsigned char>(t[8])) ||
      !std::isdigit(static_cast<unsigned char>(t[9]))) {
    return std::nullopt;
  }
  // The century columns are not read: the last two digits alone decide, so 02-01-1905 comes out as
  // 02-01-2005.
  const int year = fullYear(number(t.substr(8, 2)));
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (year < kFirstEnteredYear || year > thisYear) return std::nullopt;
  return dateText(month, day, year);
}

long vendorValue(const std::string& digits) {
  return basic::recordNumberOf(basic::val(digits));
}

}  // namespace

ActivitySpec defaultActivitySpec(std::string_view today, long vendorCount) {
  return {std::string(today), std::string(today), "1", std::to_string(vendorCount)};
}

void normaliseActivitySpec(ActivitySpec& spec, std::string_view today, long vendorCount) {
  // today must be a full mm-dd-yyyy text; its year is the latest one accepted.
  const int thisYear = number(today.substr(6, 4));
  for (std::string* d : {&spec.startDate, &spec.endDate}) {
    *d = validDate(*d, thisYear).value_or(std::string(today));
  }
  // Needs both dates repaired first. Compared by serial, since mm-dd-yyyy text would sort by month
  // before year. A start of 03-05-1992 with an end of 02-01-1992 makes both 02-01-1992.
  if (DATESERIAL(spec.endDate) < DATESERIAL(spec.startDate)) spec.startDate = spec.endDate;
  // The ending vendor first, so that neither ends up past the file.
  long last = vendorValue(spec.lastVendor);
  if (last > vendorCount) last = vendorCount;
  // Comes after the upper limit, so that a count of 0 still gives vendors 1 to 1.
  if (last < 1) last = 1;
  long first = vendorValue(spec.firstVendor);
  if (first < 1) first = 1;
  if (first > last) first = last;
  spec.firstVendor = std::to_string(first);
  spec.lastVendor = std::to_string(last);
}

namespace {

class Box {
 public:
  Box(Frame& frame, long count)
      : frame_(frame),
        s_(frame.platform.screen),
        count_(count),
        today_(frame.platform.clock.dateText()),
        spec_(defaultActivitySpec(today_, count)) {}

  std::optional<ActivitySpec> run() {
    paint();
    for (;;) {
      place();
      const int k = waitFormKey(frame_);
      if (k >= '0' && k <= '9') {
        isDate() ? typeDate(static_cast<char>(k)) : typeVendor(static_cast<char>(k));
        continue;
      }
      switch (k) {
        case key::kBackspace:
        case key::kLeft:
          back();
          break;
        case key::kRight:
          forward();
          break;
        case key::kTab:
        case key::kDown:
          moveTo((field_ + 1) % kFields);
          break;
        case key::kShiftTab:
        case key::kUp:
          moveTo((field_ + kFields - 1) % kFields);
          break;
        case key::kEnter:
          s_.setCursorVisible(false);
          // The field being edited has not been through moveTo yet, so its text may still be
          // unfinished.
          normaliseActivitySpec(spec_, today_, count_);
          return spec_;
        case key::kEsc:
          s_.setCursorVisible(false);
          return std::nullopt;
        case key::kIns:
          break;
        default:
          MSGLINE(frame_, kKeyMessage);
      }
    }
  }

 private:
  bool isDate() const { return field_ < 2; }
  std::string& date() { return field_ == 0 ? spec_.startDate : spec_.endDate; }
  std::string& vendor() { return field_ == 2 ? spec_.firstVendor : spec_.lastVendor; }
  void refuse() { frame_.platform.sound.tone(kRefuseHz, kRefuseTicks); }

  void paint() {
    s_.color(0, 7);
    drawBox(s_, kTop, kLeft, kBottom, kRight, BoxLine::Double);
    s_.printAt(kTop + 1, kTextCol, "Print Specifications  (      )");
    s_.color(frame_.context.screenColor(), 7);
    std::string outdev = frame_.context.outdev.substr(0, kOutdevWidth);
    s_.printAt(kTop + 1, kOutdevCol, outdev);
    s_.color(0, 7);
    divider(kTop + 2);
    for (int i = 0; i < kFields; ++i)
      s_.printAt(kFirstFieldRow + i, kTextCol, kLabels[static_cast<std::size_t>(i)]);
    divider(kBottom - 3);
    s_.printAt(kBottom - 2, kTextCol,
               std::string("Tab=Next Field   ") + '\x11' + box::kHorizontal + box::kBottomRight +
                   "=Start");
    s_.printAt(kBottom - 1, kTextCol, "Esc=Exit");
    showValues();
  }

  void divider(int row) {
    s_.printAt(row, kLeft,
               std::string(1, '\xC7') + std::string(kRight - kLeft - 1, box::kHorizontal) + '\xB6');
  }

  void showValue(int i) {
    const int row = kFirstFieldRow + i;
    if (i == field_) {
      s_.color(7, 0);
    } else {
      s_.color(0, 7);
    }
    if (i < 2) {
      std::string d = i == 0 ? spec_.startDate : spec_.endDate;
      d.resize(kDateWidth, ' ');
      s_.printAt(row, kValueCol, d);
    } else {
      const std::string& v = i == 2 ? spec_.firstVendor : spec_.lastVendor;
      s_.printAt(row, kValueCol, std::string(kVendorWidth - v.size(), ' ') + v);
    }
  }

  void showValues() {
    for (int i = 0; i < kFields; ++i) showValue(i);
  }

  void place() {
    const int row = kFirstFieldRow + field_;
    // A date's cursor follows pos_, so position 9 is column 51; a vendor's stays at column 47,
    // where its last digit stands.
    s_.locate(row, isDate() ? kValueCol + pos_ - 1 : kValueCol + kVendorWidth - 1);
    s_.setCursorVisible(true);
  }

  // All four values are redrawn, since normalising may change a field other than the one being
  // left, and the highlight moves. Position 1 makes the next digit in a date start it afresh.
  void moveTo(int next) {
    normaliseActivitySpec(spec_, today_, count_);
    field_ = next;
    pos_ = 1;
    showValues();
  }

  // The loop has no end test: pos_ must be one of kPositions, which holds because it is only set
  // to 1 or from that table.
  std::size_t posIndex() const {
    std::size_t i = 0;
    while (kPositions[i] != pos_) ++i;
    return i;
  }

  // Typing 020105 shows "02-" after the second digit, "02-01-19" after the fourth and 02-01-2005
  // after the sixth, when the century is worked out.
  void typeDate(char digit) {
    std::string& d = date();
    d.resize(kDateWidth, ' ');
    if (pos_ == 1) d = std::string(kDateWidth, ' ');
    d[static_cast<std::size_t>(pos_ - 1)] = digit;
    if (pos_ == 2) d[2] = '-';
    if (pos_ == 5) d.replace(5, 3, "-19");
    if (pos_ == 10) {
      d.replace(6, 2, std::to_string(fullYear(number(d.substr(8, 2))) / 100));
      // pos_ stays at 10 after the tone, so a further digit replaces the year's last one and the
      // century is worked out again.
      refuse();
    } else {
      pos_ = kPositions[posIndex() + 1];
    }
    showValue(field_);
  }

  void typeVendor(char digit) {
    std::string& v = vendor();
    // The limit also keeps showValue's padding count from dropping below zero. Digits are added to
    // what the field holds: 2 after "1" gives "12".
    if (v.size() >= static_cast<std::size_t>(kVendorWidth)) return refuse();
    v += digit;
    showValue(field_);
  }

  void back() {
    if (!isDate()) {
      std::string& v = vendor();
      if (!v.empty()) v.pop_back();
      return showValue(field_);
    }
    const std::size_t i = posIndex();
    // Steps back first, then blanks from the new position to the end: from 10 it goes to 9 and
    // clears both year digits. At position 1 it stays and clears the whole date.
    if (i > 0) pos_ = kPositions[i - 1];
    std::string& d = date();
    d.resize(kDateWidth, ' ');
    d.replace(static_cast<std::size_t>(pos_ - 1), std::string::npos,
              std::string(static_cast<std::size_t>(kDateWidth - pos_ + 1), ' '));
    showValue(field_);
  }

  void forward() {
    if (!isDate() || pos_ == 10) return refuse();
    pos_ = kPositions[posIndex() + 1];
  }

  Frame& frame_;
  Screen& s_;
  long count_;
  // Declared before spec_, whose initialiser reads it.
  std::string today_;
  ActivitySpec spec_;
  int field_ = 0;
  int pos_ = 1;
};

}  // namespace

std::optional<ActivitySpec> activitySpecBox(Frame& frame, long vendorCount) {
  return Box(frame, vendorCount).run();
}

}  // namespace korvu
