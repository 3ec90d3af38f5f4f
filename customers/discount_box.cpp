/*
 * Draws and edits a customer's five-break volume discount schedule in a box on the form. DISCBOX
 * builds a DiscountBox, which copies the record into a working schedule, draws it and, in edit
 * mode, loops over keys until Enter or Esc. Typed characters exist only on the screen until the
 * cursor moves to another field or Enter is pressed: leaveRow then reads the row back, has
 * normaliseBreak put it and the later breaks in order, and redraws them. The record gets its
 * breaks and basis on Enter alone, but its straight discount is cleared as soon as the box is
 * built.
 */
#include "customers/discount_box.h"

#include <algorithm>
#include <string>

#include "customers/box_save.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/money.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "platform/record_file.h"

namespace korvu {

namespace {

constexpr int kTop = 15;
constexpr int kBottom = 23;
constexpr int kLeft = 40;
constexpr int kRight = 76;
constexpr int kInner = kRight - kLeft - 1;
constexpr int kKindRow = 16;
constexpr int kKindCol = 65;
constexpr int kFirstBreakRow = 18;
constexpr int kLowerCol = 42;
constexpr int kAmountCol = 56;
constexpr int kAmountEnd = 66;  // the column after the amount field
constexpr int kPercentCol = 69;
// The column of the "%" that the mask prints after its five-character number (69 to 73). Typing,
// clearing and reading stop short of it, so the sign stays.
constexpr int kPercentEnd = 74;
constexpr int kPointerFg = 31;
constexpr double kNoLimit = VDFREC::kNoLimit;
constexpr float kTopPercent = 99.99F;

constexpr const char* kAmountMask = "###,###.##";
constexpr const char* kPercentMask = "##.##%";

const char* kindText(int kind) {
  return kind == 2 ? "Each Sale" : "Total Vol";
}

std::string bar() {
  return std::string(1, box::kVertical);
}

class DiscountBox {
 public:
  DiscountBox(Frame& frame, VDFREC& vdf) : frame_(frame), s_(frame.platform.screen), vdf_(vdf) {
    kind_ = static_cast<int>(basic::val(vdf.basis));
    if (kind_ == 0) kind_ = 1;
    for (int k = 0; k < VDFREC::kBreaks; ++k) {
      const auto& b = vdf.breaks[static_cast<std::size_t>(k)];
      // A stored 0 is worked on as no limit. Otherwise typing 100 in break 1 of a new schedule
      // would turn the empty breaks into 100.01, 100.02 and so on; as it is they stay at
      // 1,000,000, and Enter stores them so.
      sched_.amounts[static_cast<std::size_t>(k)] = b.amount == 0 ? kNoLimit : b.amount;
      sched_.percents[static_cast<std::size_t>(k)] = b.percent;
    }
    // This happens on building, so it also holds in show mode and after Esc.
    vdf.straight = 0;
  }

  void draw() {
    const int colour = frame_.context.screenColor();
    s_.color(colour, 0);
    s_.printAt(kTop, kLeft, box::kTopLeft + std::string(kInner, box::kHorizontal) + box::kTopRight);
    s_.printAt(kKindRow, kLeft, bar() + " Volume Discount Basis [         ] " + bar());
    s_.printAt(17, kLeft, box::kLeftTee + std::string(kInner, box::kHorizontal) + box::kRightTee);
    for (int k = 0; k < VDFREC::kBreaks; ++k) {
      s_.printAt(kFirstBreakRow + k, kLeft,
                 bar() + " " + std::string(12, ' ') + "to" + std::string(12, ' ') + "=" +
                     std::string(7, ' ') + bar());
    }
    s_.printAt(kBottom, kLeft,
               box::kBottomLeft + std::string(kInner, box::kHorizontal) + box::kBottomRight);
    showKind();
    for (int k = 0; k < VDFREC::kBreaks; ++k) showBreak(k);
  }

  bool edit() {
    for (;;) {
      // The mark is taken off before the key is handled, because handling can change break_,
      // onPercent_ and col_, which markField needs unchanged to find the cells it drew.
      markField(true);
      const int k = waitFormKey(frame_);
      markField(false);
      if (k == key::kEnter) {
        // store copies sched_, so the row must be read from the screen first, or the text just
        // typed would be lost.
        leaveRow();
        store();
        frame_.platform.sound.tone(2000, 1);
        return true;
      }
      if (k == key::kEsc) {
        if (basic::val(vdf_.basis) == 0) clearScheduleDisplay(frame_);
        frame_.platform.sound.tone(2000, 1);
        return false;
      }
      onKey(k);
    }
  }

 private:
  int row() const { return kFirstBreakRow + break_; }
  int fieldCol() const { return onPercent_ ? kPercentCol : kAmountCol; }
  int fieldEnd() const { return onPercent_ ? kPercentEnd : kAmountEnd; }
  int fieldWidth() const { return fieldEnd() - fieldCol(); }

  void showKind() {
    s_.color(7, 0);
    s_.printAt(kKindRow, kKindCol, kindText(kind_));
  }

  // An amount in its 10 columns. One million, the no-limit amount, does
  // not fit the mask: its overflow form is cut to the field ("%1,000,000"),
  // so it never covers the "to" and the "=" of the row, and reads back as
  // one million.
  static std::string amountText(double v) {
    return basic::printUsing(kAmountMask, v).substr(0, 10);
  }

  void showBreak(int k) {
    const auto i = static_cast<std::size_t>(k);
    s_.color(7, 0);
    s_.printAt(kFirstBreakRow + k, kLowerCol, amountText(lowerBound(sched_, k)));
    s_.printAt(kFirstBreakRow + k, kAmountCol, amountText(sched_.amounts[i]));
    s_.printAt(kFirstBreakRow + k, kPercentCol,
               basic::printUsing(kPercentMask, sched_.percents[i]));
  }

  // The pointer in front of the field and the cursor cell marked.
  void markField(bool on) {
    const int pointerCol = fieldCol() - 1;
    if (on) {
      s_.color(kPointerFg, 0);
      s_.printAt(row(), pointerCol, "\x10");
      // The character is taken from the screen, since half-typed text is held nowhere else. After
      // a full field col_ is the column behind it, which for a percent holds the "%".
      const char ch = static_cast<char>(s_.charAt(row(), col_));
      s_.color(0, 7);
      s_.printAt(row(), col_, std::string(1, ch));
      s_.locate(row(), col_);
    } else {
      // The pointer stands on the "o" of "to" or on the "=".
      s_.color(frame_.context.screenColor(), 0);
      s_.printAt(row(), pointerCol, onPercent_ ? "=" : "o");
      s_.color(7, 0);
      const char ch = static_cast<char>(s_.charAt(row(), col_));
      s_.printAt(row(), col_, std::string(1, ch));
    }
  }

  void refuse() { frame_.platform.sound.tone(500, 1); }

  void clearField() {
    s_.color(7, 0);
    s_.printAt(row(), fieldCol(), std::string(static_cast<std::size_t>(fieldWidth()), ' '));
    col_ = fieldCol();
  }

  void type(char c) {
    if (col_ >= fieldEnd()) return refuse();
    // The first character replaces the old value. Without the clearing, 1 typed over "    350.00"
    // would leave "1   350.00".
    if (col_ == fieldCol()) clearField();
    s_.color(7, 0);
    s_.printAt(row(), col_, std::string(1, c));
    ++col_;
  }

  // Reads the row left from the screen and applies the check.
  void leaveRow() {
    const auto i = static_cast<std::size_t>(break_);
    sched_.amounts[i] = basic::val(FNSCRNUM(s_, row(), kAmountCol, kAmountEnd - 1));
    sched_.percents[i] =
        static_cast<float>(basic::val(FNSCRNUM(s_, row(), kPercentCol, kPercentEnd - 1)));
    normaliseBreak(sched_, break_);
    // Rows above need no redraw: normaliseBreak changes nothing before its k, and a lower bound
    // depends only on the break before it.
    for (int k = break_; k < VDFREC::kBreaks; ++k) showBreak(k);
  }

  void moveTo(int brk, bool percent) {
    // This must come first, as leaveRow reads the row that break_ still names. The modulo below
    // wraps both ways: up from break 0, (-1 + 5) % 5 is 4; down from 4, 5 % 5 is 0.
    leaveRow();
    break_ = (brk + VDFREC::kBreaks) % VDFREC::kBreaks;
    onPercent_ = percent;
    col_ = fieldCol();
  }

  void help() {
    BoxSave saved(s_, 13, 4, 23, 38);
    constexpr int kWidth = 32;
    auto line = [&](int r, const std::string& text) {
      s_.printAt(r, 4, bar() + fitText(text, kWidth) + bar());
    };
    auto rule = [&](int r, char l, char rt) {
      s_.printAt(r, 4, l + std::string(kWidth, box::kHorizontal) + rt);
    };
    s_.color(0, 7);
    rule(13, box::kTopLeft, box::kTopRight);
    line(14, "Volume Discount Help Screen    ");
    rule(15, box::kLeftTee, box::kRightTee);
    line(16, "Enter the volume breaks and the");
    line(17, "applicable discount percent off.");
    line(18, "Press the PgUp or PgDn key to");
    line(19, "toggle the discount basis from ");
    line(20, "[Each Sale] to [Total Volume].");
    rule(21, box::kLeftTee, box::kRightTee);
    line(22, "Esc=Exit             Page 1 of 1");
    rule(23, box::kBottomLeft, box::kBottomRight);
    // The key that ends the wait is dropped, so any key closes the help and none reaches the
    // schedule.
    frame_.platform.keyboard.wait([this] {
      if (frame_.idle) frame_.idle();
    });
  }

  static std::string fitText(const std::string& t, int width) {
    std::string out = t.substr(0, static_cast<std::size_t>(width));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
  }

  void onKey(int k) {
    if ((k >= '0' && k <= '9') || k == '.') return type(static_cast<char>(k));
    if (k == ' ') {
      // An emptied field reads as 0, which for an amount ends the schedule at this break when the
      // row is left.
      if (col_ == fieldCol()) return clearField();
      return refuse();
    }
    if (k > 32 && k <= 123) return refuse();
    switch (k) {
      case key::kBackspace:
        if (col_ == fieldCol()) return refuse();
        --col_;
        s_.color(7, 0);
        s_.printAt(row(), col_, " ");
        return;
      case key::kDel:
      case key::kCtrlEnd:
        return clearField();
      case key::kTab:
        return onPercent_ ? moveTo(break_ + 1, false) : moveTo(break_, true);
      case key::kShiftTab:
        return onPercent_ ? moveTo(break_, false) : moveTo(break_ - 1, true);
      case key::kRight:
      case key::kLeft:
        return moveTo(break_, !onPercent_);
      case key::kDown:
        return moveTo(break_ + 1, onPercent_);
      case key::kUp:
        return moveTo(break_ - 1, onPercent_);
      case key::kPgUp:
      case key::kPgDn:
        // Only kind_ and the screen change; the record's basis waits for store.
        kind_ = kind_ == 1 ? 2 : 1;
        return showKind();
      case key::kF1:
        return help();
      default:
        return;  // Ins and the rest
    }
  }

  void store() {
    for (std::size_t k = 0; k < VDFREC::kBreaks; ++k) {
      vdf_.breaks[k].amount = sched_.amounts[k];
      vdf_.breaks[k].percent = sched_.percents[k];
    }
    vdf_.basis = std::to_string(kind_);
  }

  Frame& frame_;
  Screen& s_;
  VDFREC& vdf_;
  DiscountSchedule sched_;
  int kind_ = 1;
  int break_ = 0;
  bool onPercent_ = false;
  int col_ = kAmountCol;
};

}  // namespace

// The limits come first, so later breaks are compared with a capped value. Both loops start at 1
// at the earliest, since break 0 has no predecessor, and run upwards so that each break meets an
// already corrected one: k = 1 with 100, 350, 300, 300, 500 gives 350.01, then 350.02, and 500
// stays. Breaks before k are only read.
void normaliseBreak(DiscountSchedule& d, int k) {
  auto& a = d.amounts;
  auto& p = d.percents;
  const auto first = static_cast<std::size_t>(k);
  a[first] = std::min(a[first], kNoLimit);
  p[first] = std::min(p[first], kTopPercent);
  if (a[first] == 0) {
    for (std::size_t j = first; j < a.size(); ++j) a[j] = kNoLimit;
  } else {
    for (std::size_t j = std::max<std::size_t>(first, 1); j < a.size(); ++j) {
      // An equal amount is moved up too, except at the limit, where the min keeps 1,000,000 after
      // 1,000,000.
      if (a[j] <= a[j - 1]) a[j] = std::min(roundCents(a[j - 1] + 0.01), kNoLimit);
    }
  }
  for (std::size_t j = std::max<std::size_t>(first, 1); j < p.size(); ++j) {
    if (p[j] < p[j - 1]) p[j] = p[j - 1];
  }
}

double lowerBound(const DiscountSchedule& d, int k) {
  if (k == 0) return 0;
  const double previous = d.amounts[static_cast<std::size_t>(k - 1)];
  if (previous == 0) return 0;
  // After a break without limit the sum would be 1,000,000.01, so the bound stays at 1,000,000.
  if (previous + 0.01 > kNoLimit) return kNoLimit;
  return roundCents(previous + 0.01);
}

bool DISCBOX(Frame& frame, VDFREC& vdf, bool edit) {
  DiscountBox box(frame, vdf);
  box.draw();
  if (!edit) return false;
  return box.edit();
}

void clearScheduleDisplay(Frame& frame) {
  Screen& s = frame.platform.screen;
  s.color(7, 0);
  for (int r = kTop; r <= kBottom; ++r) s.printAt(r, kLeft, std::string(37, ' '));
}

void VDFSIZE(Frame& frame, RecordFile& discounts, long customers) {
  frame.guard(
      [&] { fillVolumeDiscounts(discounts, frame.messages(), frame.network(), customers); });
}

}  // namespace korvu
