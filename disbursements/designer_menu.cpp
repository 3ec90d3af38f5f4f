/*
 * Draws the field selection menu and works its keys until the clerk closes it or names an item to
 * place. Options are switched inside the menu by changing the DesignerState directly, while the
 * number of any other item is returned and placing it is left to the caller. FieldMenu itself
 * keeps only the page and the bar row, and draw() repaints the whole box from these and from
 * menuLine(). A new FieldMenu is made for each run, so the menu opens on the first item every
 * time.
 */
#include "disbursements/designer_menu.h"

#include "disbursements/layout_items.h"
#include "platform/box_chars.h"
#include "platform/fixed_text.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace korvu {

namespace {

constexpr int kTop = 7;
constexpr int kLeft = 20;
constexpr int kInside = 40;
constexpr int kFirstItemRow = 10;
constexpr int kPerPage = 9;
constexpr int kPages = 3;
constexpr char kCheckMark = '\xFB';
constexpr const char* kUnplaced = "---  ---";

// The last page takes the remainder: 19 - 2 * 9 leaves one item.
int itemsOn(int page) {
  return page < kPages ? kPerPage : kLayoutItems - (kPages - 1) * kPerPage;
}

// 0 to 999 with leading zeros (positions are at most 25 and 132).
std::string threeDigits(int n) {
  const std::string t = std::to_string(n);
  return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
}

// Any item other than the two named ones gives None, so callers check the range first.
StubChoice choiceOf(int item) {
  return item == kStubOnTop      ? StubChoice::Top
         : item == kStubOnBottom ? StubChoice::Bottom
                                 : StubChoice::None;
}

class FieldMenu {
 public:
  FieldMenu(Screen& s, Sound& sound, int colour, DesignerState& state)
      : s_(s), sound_(sound), colour_(colour), state_(state) {}

  int run(const std::function<int()>& waitKey) {
    sound_.tone(2000, 1);
    draw();
    for (;;) {
      const int k = waitKey();
      if (k == key::kEsc || (k >= key::kF1 && k <= key::kF10)) return 0;
      if (k == key::kEnter) {
        const int item = current();
        if (item >= kStubOnTop && item <= kNoStub) {
          chooseStub(choiceOf(item));
        } else if (item == kLaserStubs) {
          CheckPosition& laser = state_.layout[kLaserStubs - 1];
          laser = laserOn(state_.layout) ? CheckPosition{} : kOptionOn;
          state_.changed = true;
        } else {
          return item;
        }
        draw();
        continue;
      }
      onKey(k);
    }
  }

 private:
  // Page 2 with bar_ at 3 gives 9 + 3 + 1 = 13, the item M.
  int current() const { return (page_ - 1) * kPerPage + bar_ + 1; }

  // Sets one of the three stub records and clears the other two, so that they exclude each other.
  // state_.stub must change along with them, because menuLine() takes the check mark from it and
  // not from the records.
  void chooseStub(StubChoice choice) {
    for (int item = kStubOnTop; item <= kNoStub; ++item) {
      state_.layout[static_cast<std::size_t>(item - 1)] =
          choiceOf(item) == choice ? kOptionOn : CheckPosition{};
    }
    state_.stub = choice;
    state_.changed = true;
  }

  void onKey(int k) {
    const int n = itemsOn(page_);
    if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    if (k >= 'A' && k <= 'Z') {
      const int item = k - 'A' + 1;
      if (item > kLayoutItems) return sound_.tone(500, 1);
      // M is item 13: 12 / 9 + 1 gives page 2, and 12 % 9 gives bar row 3.
      page_ = (item - 1) / kPerPage + 1;
      bar_ = (item - 1) % kPerPage;
      return draw();
    }
    switch (k) {
      case ' ':
        remove(current());
        return draw();
      case key::kUp:
      case key::kShiftTab:
        // Adding n - 1 instead of subtracting 1 keeps the value from going negative: with nine
        // items, row 0 goes to 8.
        bar_ = (bar_ + n - 1) % n;
        return draw();
      case key::kDown:
      case key::kTab:
        bar_ = (bar_ + 1) % n;
        return draw();
      case key::kHome:
        bar_ = 0;
        return draw();
      case key::kEnd:
        bar_ = n - 1;
        return draw();
      case key::kPgUp:
        page_ = page_ == 1 ? kPages : page_ - 1;
        // The bar returns to the top, since its old row may hold no item on the new page.
        bar_ = 0;
        return draw();
      case key::kPgDn:
        page_ = page_ == kPages ? 1 : page_ + 1;
        bar_ = 0;
        return draw();
      case key::kIns:
        return;
      default:
        sound_.tone(500, 1);
    }
  }

  // A stub option goes back to the default, the stub on top (no option
  // record set), so what the menu shows is what the check prints.
  void remove(int item) {
    if (item >= kStubOnTop && item <= kNoStub) {
      for (int o = kStubOnTop; o <= kNoStub; ++o) {
        state_.layout[static_cast<std::size_t>(o - 1)] = {};
      }
      state_.stub = StubChoice::Top;
    } else {
      state_.layout[static_cast<std::size_t>(item - 1)] = {};
    }
    state_.changed = true;
  }

  void row(int r, const std::string& text) {
    s_.printAt(r, kLeft, std::string(1, box::kVertical) + fitField(text, kInside) + box::kVertical);
  }
  void rule(int r, char leftEnd, char rightEnd) {
    s_.printAt(r, kLeft, leftEnd + std::string(kInside, box::kHorizontal) + rightEnd);
  }

  void draw() {
    s_.color(0, colour_);
    rule(kTop, box::kTopLeft, box::kTopRight);
    row(kTop + 1, "Field Selection Menu          Row  Col");
    rule(kTop + 2, box::kLeftTee, box::kRightTee);
    const int first = (page_ - 1) * kPerPage + 1;
    for (int i = 0; i < kPerPage; ++i) {
      const int item = first + i;
      // Rows past the page's last item are painted blank, which wipes the lines of the page shown
      // before.
      const std::string text = i < itemsOn(page_) ? menuLine(item, state_) : std::string();
      if (i == bar_) {
        s_.color(15, 0);
      } else {
        s_.color(0, colour_);
      }
      s_.printAt(kFirstItemRow + i, kLeft + 1, fitField(text, kInside));
      // Back to the normal colours for the borders, so the bar ends inside the frame.
      s_.color(0, colour_);
      s_.printAt(kFirstItemRow + i, kLeft, std::string(1, box::kVertical));
      s_.printAt(kFirstItemRow + i, kLeft + kInside + 1, std::string(1, box::kVertical));
    }
    const int below = kFirstItemRow + kPerPage;
    rule(below, box::kLeftTee, box::kRightTee);
    const std::string select = "\x18\x19=Select";
    const std::string enter = "\x11\xC4\xD9=Enter";
    // Both texts are 9 characters, so 22 blanks bring the line to the inside width of 40. Together
    // they must not exceed 40, or the unsigned subtraction wraps.
    row(below + 1, select + std::string(kInside - select.size() - enter.size(), ' ') + enter);
    row(below + 2, "PgUp/Down                      Pg " + std::to_string(page_) + " of " +
                       std::to_string(kPages));
    rule(below + 3, box::kBottomLeft, box::kBottomRight);
  }

  Screen& s_;
  Sound& sound_;
  int colour_;
  DesignerState& state_;
  int page_ = 1;
  int bar_ = 0;
};

}  // namespace

std::string menuLine(int item, const DesignerState& state) {
  // Thirty characters put the position under the title's Row and Col.
  std::string text = fitField(layoutItems()[static_cast<std::size_t>(item - 1)].menuText, 30);
  bool mark = false;
  std::string at = kUnplaced;
  if (item >= kStubOnTop && item <= kNoStub) {
    mark = state.stub == choiceOf(item);
  } else if (item == kLaserStubs) {
    mark = laserOn(state.layout);
  } else {
    const CheckPosition p = state.layout[static_cast<std::size_t>(item - 1)];
    mark = p.placed();
    if (mark) at = threeDigits(p.line) + "  " + threeDigits(p.column);
  }
  // The mark replaces the leading blank of the menu text, so nothing shifts.
  if (mark) text[0] = kCheckMark;
  return text + at;
}

int runFieldMenu(Screen& s, Sound& sound, int colour, DesignerState& state,
                 const std::function<int()>& waitKey) {
  FieldMenu menu(s, sound, colour, state);
  return menu.run(waitKey);
}

}  // namespace korvu
