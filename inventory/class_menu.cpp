/*
 * Shows the item classes ten at a time in a box, moves a bar over them and hands the picked class
 * number back through the caller's ClassMenuCall. run() draws the first page and then loops on
 * waitKey(); a key either moves the bar, turns the page, picks or leaves. Picking an unassigned
 * class, or any class in mode 2, first passes through editName(), which edits the name directly on
 * the screen and writes it to the class file. The text in lines_, the page start first_ and the
 * bar's row barRow_ must agree, since the bar is repainted from them.
 */
#include "inventory/class_menu.h"

#include <array>
#include <string>

#include "boxes/list_box.h"
#include "frame/clock_line.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/item_class_file.h"

namespace korvu {

namespace {

// The box and its rows.
constexpr int kBoxTop = 5;
constexpr int kBoxLeft = 24;
constexpr int kBoxLines = 14;
constexpr int kFirstClassRow = 10;
constexpr int kLastClassRow = 19;
constexpr int kClassesPerPage = 10;
// The bar and the name field.
constexpr int kBarFirstCol = 26;
constexpr int kBarLastCol = 52;
constexpr int kPointerCol = 32;
// The box text starts at column 25, one right of the border, so column 33 is offset 8 of a line:
// three blanks, the number and two blanks must fill exactly eight places. The pointer takes the
// last blank before the name.
constexpr int kNameFirstCol = 33;
constexpr int kNameLastCol = 52;

constexpr int kRefuseTone = 500;
constexpr int kPromptTone = 2000;
constexpr int kPointerChar = 16;

constexpr const char* kTitle = "Item Class Selection Menu ";
// Up and down arrows, right and left arrows (CP437 24 to 27).
constexpr const char* kHelpSelect = "\x18 \x19=Select     PgUp/PgDn=Scroll";
constexpr const char* kHelpRanges = "\x1A Esc=Quit      \x1B=Change Ranges";

class ClassMenu {
 public:
  ClassMenu(Frame& frame, RecordFile& classes, DayWatch& watch, std::uint8_t& keyboardState,
            ClassMenuCall& call)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        classes_(classes),
        watch_(watch),
        keyboardState_(keyboardState),
        call_(call) {}

  void run();

 private:
  void buildPage(bool quiet);
  void turnTo(int first, int barRow);
  void showBar(bool on);
  // The class under the bar follows from its row: with a page starting at 41 and the bar in row
  // 13, it is 41 + 3 = 44. On a last page that is not full this can exceed kClassCount.
  int barClass() const { return first_ + (barRow_ - kFirstClassRow); }
  bool nameBlank(int row) const;
  // Naming the bar's class; true when the class was picked.
  bool editName();
  void endEdit();
  int waitKey();
  void blankMessageArea();
  void printAt(int row, int col, const std::string& text) {
    s_.locate(row, col);
    s_.print(text);
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  RecordFile& classes_;
  DayWatch& watch_;
  std::uint8_t& keyboardState_;
  ClassMenuCall& call_;

  int first_ = 1;
  int barRow_ = kFirstClassRow;
  // Index 0 is left unused. Entries 4 to 13 are the ten classes, so a screen row maps to entry 4 +
  // row - kFirstClassRow, and the two help lines follow the 14 box lines.
  std::array<std::string, kBoxLines + 3> lines_{};  // L(1) to L(16)
};

// The clock line is kept going while no key is down, and its result refreshes the keyboard state
// that editName() tests for insert mode. Once a key arrives the message area is blanked, which
// changes the current colour, so callers set their own before printing.
int ClassMenu::waitKey() {
  const auto idle = [this] {
    keyboardState_ = CLOCKLINE(p_, frame_.context.screenColor(), frame_.context.locktext, watch_,
                               ClockLineVariant::ClassMenu);
  };
  const int k = p_.keyboard.wait(idle);
  blankMessageArea();
  return k;
}

void ClassMenu::blankMessageArea() {
  s_.color(7, 0);
  printAt(25, 1, std::string(59, ' '));
}

void ClassMenu::buildPage(bool quiet) {
  lines_[1] = kTitle;
  lines_[2] = "(" + basic::strSingle(static_cast<float>(first_)) + " thru" +
              basic::strSingle(static_cast<float>(first_ + kClassesPerPage - 1)) + " )";
  lines_[3].clear();
  for (int k = 0; k < kClassesPerPage; ++k) {
    const int n = first_ + k;
    std::string name;
    frame_.guard([&] { name = className(classes_, n); });
    // Beyond the last class the line stays empty and cannot be picked.
    lines_[4 + k] = n <= kClassCount ? "   " + classNumberText(n) + "  " + name : std::string();
  }
  lines_[14].clear();
  lines_[15] = kHelpSelect;
  lines_[16] = kHelpRanges;
  LISTBOX(p_, 7, kBoxTop, kBoxLeft, kBoxLines, lines_, quiet);
  showBar(true);
}

void ClassMenu::turnTo(int first, int barRow) {
  first_ = first;
  barRow_ = barRow;
  buildPage(true);
}

void ClassMenu::showBar(bool on) {
  // An empty line must be brought to the box width first, because substr from offset 1 throws on
  // an empty string.
  const std::string line = fitField(lines_[4 + barRow_ - kFirstClassRow], kListBoxWidth);
  if (on) {
    s_.color(15, 0);
  } else {
    s_.color(0, 7);
  }
  printAt(barRow_, kBarFirstCol,
          line.substr(kBarFirstCol - kBoxLeft - 1, kBarLastCol - kBarFirstCol + 1));
}

// Looks at the screen rather than at lines_, so it is only valid for rows of the page now drawn.
bool ClassMenu::nameBlank(int row) const {
  return FNLTRIM(s_.span(row, kNameFirstCol, kNameLastCol)).empty();
}

void ClassMenu::run() {
  frame_.guard([&] {
    // Only a file of size zero is laid out, and the update lock lasts until the end of this block.
    if (classes_.size() != 0) return;
    MessageLock lock(frame_, mesrec::kUpdateLock);
    layOutEmptyClassFile(classes_);
  });
  first_ = call_.first < 1 ? 1 : call_.first;
  barRow_ = kFirstClassRow;
  buildPage(false);
  for (;;) {
    const int k = waitKey();
    switch (k) {
      case key::kUp:
        if (barRow_ == kFirstClassRow) {
          turnTo(classPageUp(first_), kLastClassRow);
        } else {
          // The old row has to lose its bar before barRow_ changes, since showBar() knows only the
          // current row.
          showBar(false);
          --barRow_;
          showBar(true);
        }
        break;
      case key::kDown:
        // The row test comes first, so the row below the last class is never examined. A blank
        // name below ends the page early, and Down then turns the page instead of entering it.
        if (barRow_ == kLastClassRow || nameBlank(barRow_ + 1)) {
          turnTo(classPageDown(first_), kFirstClassRow);
        } else {
          showBar(false);
          ++barRow_;
          showBar(true);
        }
        break;
      case key::kPgUp:
        turnTo(classPageUp(first_), kFirstClassRow);
        break;
      case key::kPgDn:
        turnTo(classPageDown(first_), kFirstClassRow);
        break;
      case key::kLeft:
        turnTo(classHundredBack(first_), kFirstClassRow);
        break;
      case key::kRight:
        turnTo(classHundredOn(first_), kFirstClassRow);
        break;
      case key::kHome:
        turnTo(1, kFirstClassRow);
        break;
      case key::kEnd:
        turnTo(990, kFirstClassRow);
        break;
      case key::kEnter: {
        const int n = barClass();
        if (n > kClassCount) {
          p_.sound.tone(kRefuseTone, 1);
          break;
        }
        std::string name;
        frame_.guard([&] { name = className(classes_, n); });
        // An unassigned class cannot be picked as it is. When editName() returns false the menu
        // simply goes on, with nothing chosen.
        if ((name == kUnassignedClass || call_.mode == 2) && !editName()) break;
        call_.chosen = true;
        call_.classNumber = n;
        return;
      }
      case key::kEsc:
      case key::kF1:
        call_.chosen = false;
        return;
      case key::kIns:
        break;
      default:
        p_.sound.tone(kRefuseTone, 1);
        break;
    }
  }
}

bool ClassMenu::editName() {
  const int row = barRow_;
  const int n = barClass();
  const int colour = frame_.context.screenColor();
  s_.color(0, colour);
  const std::string line = fitField(lines_[4 + row - kFirstClassRow], kListBoxWidth);
  printAt(row, kBarFirstCol,
          line.substr(kBarFirstCol - kBoxLeft - 1, kBarLastCol - kBarFirstCol + 1));
  // The placeholder is cleared so that typing starts on an empty field. The match covers all 20
  // columns, trailing blanks included.
  if (s_.span(row, kNameFirstCol, kNameLastCol) == kUnassignedClass) {
    printAt(row, kNameFirstCol, std::string(kNameLastCol - kNameFirstCol + 1, ' '));
  }
  s_.color(16, 7);
  printAt(row, kPointerCol, std::string(1, static_cast<char>(kPointerChar)));

  int col = kNameFirstCol;
  auto shift = [&](int from, int to, int by) {
    // Moves the characters of columns from..to one place (by = +1 right,
    // -1 left) within the name field.
    const std::string text = s_.span(row, kNameFirstCol, kNameLastCol);
    // Copying from the untouched text keeps a moved character from being carried on further. A
    // move to the right drops the character in the last column and leaves the one at `from`
    // doubled, for put() to overwrite.
    std::string moved = text;
    const int base = kNameFirstCol;
    if (by > 0) {
      for (int c = to; c > from; --c) moved[c - base] = text[c - 1 - base];
    } else {
      for (int c = from; c < to; ++c) moved[c - base] = text[c + 1 - base];
      moved[to - base] = ' ';
    }
    s_.color(0, colour);
    printAt(row, kNameFirstCol, moved);
  };
  auto put = [&](int c, char ch) {
    s_.color(0, colour);
    printAt(row, c, std::string(1, ch));
  };

  for (;;) {
    // The cursor: a blinking "_" on a blank cell.
    const bool onBlank = col <= kNameLastCol && s_.charAt(row, col) == ' ';
    if (onBlank) {
      s_.color(16, colour);
      printAt(row, col, "_");
    }
    const int k = waitKey();
    // The cursor must be taken off before the key is handled: the name is read back from the
    // screen, and the underscore would otherwise become part of it.
    if (onBlank) put(col, ' ');

    if (k >= 32 && k <= 123 && k != '*') {
      // Typing in column 52 moves the cursor to 53, just past the field. There it has no cell to
      // show in, and further characters are refused.
      if (col > kNameLastCol) {
        p_.sound.tone(kRefuseTone, 1);
        continue;
      }
      // Bit 0x80 is the keyboard's insert state: when set, the rest of the name makes room first;
      // otherwise the character is typed over.
      if (keyboardState_ & 0x80) shift(col, kNameLastCol, +1);
      put(col, FNUCASE(std::string(1, static_cast<char>(k)))[0]);
      ++col;
      continue;
    }
    switch (k) {
      case key::kBackspace:
        if (col == kNameFirstCol) {
          p_.sound.tone(kRefuseTone, 1);
        } else {
          --col;
          // With the cursor past the field at 53, this steps back to 52, where the shift moves
          // nothing and just blanks the last character.
          shift(col, kNameLastCol, -1);
        }
        break;
      case key::kDel:
        // Past the end the shift would still blank column 52, so Del does nothing there.
        if (col <= kNameLastCol) shift(col, kNameLastCol, -1);
        break;
      case key::kCtrlEnd:
        if (col <= kNameLastCol) {
          s_.color(0, colour);
          printAt(row, col, std::string(kNameLastCol - col + 1, ' '));
        }
        break;
      case key::kHome:
        col = kNameFirstCol;
        break;
      case key::kEnd:
        col = kNameLastCol;
        break;
      case key::kLeft:
        if (col == kNameFirstCol) {
          p_.sound.tone(kRefuseTone, 1);
        } else {
          --col;
        }
        break;
      case key::kRight:
        // The test is not for equality, because typing can leave the cursor at 53.
        if (col >= kNameLastCol) {
          p_.sound.tone(kRefuseTone, 1);
        } else {
          ++col;
        }
        break;
      case key::kIns:
        break;
      case key::kEnter: {
        const std::string name = s_.span(row, kNameFirstCol, kNameLastCol);
        const bool named = !FNLTRIM(name).empty();
        frame_.guard([&] {
          MessageLock lock(frame_, mesrec::kUpdateLock);
          // An emptied name puts the placeholder back, making the class unassigned again. That
          // counts as no pick, so the menu stays open.
          writeClassName(classes_, n, named ? name : std::string(kUnassignedClass));
        });
        if (named) return true;
        endEdit();
        return false;
      }
      case key::kEsc:
      case key::kF1:
        endEdit();
        return false;
      default:
        p_.sound.tone(kRefuseTone, 1);
        break;
    }
  }
}

// Leaving the name: the record read again and the bar's line redrawn.
void ClassMenu::endEdit() {
  const int n = barClass();
  std::string name;
  // Editing changed only the screen, and a blank Enter may have changed the record, so the stored
  // name replaces both. Repainting the bar also covers the pointer in column 32.
  frame_.guard([&] { name = className(classes_, n); });
  lines_[4 + barRow_ - kFirstClassRow] = "   " + classNumberText(n) + "  " + name;
  showBar(true);
  p_.sound.tone(kPromptTone, 1);
}

}  // namespace

// A start that would fall below 1 wraps to the last page: 11 goes to 1, but both 1 and 5 go to
// 990.
int classPageUp(int first) {
  const int s = first - kClassesPerPage;
  return s < 1 ? 990 : s;
}

int classPageDown(int first) {
  const int s = first + kClassesPerPage;
  return s >= kClassCount ? 1 : s;
}

// Below the first hundred it wraps into the last: 101 goes to 1, and 1 gives -99 + 1000 = 901.
int classHundredBack(int first) {
  const int s = first - 100;
  return s < 1 ? s + 1000 : s;
}

// A start of 990 is still accepted, so 890 goes to 990, while 901 would give 1001 and goes to 1.
int classHundredOn(int first) {
  const int s = first + 100;
  return s > 990 ? 1 : s;
}

void CLASSMENU(Frame& frame, RecordFile& classes, DayWatch& watch, std::uint8_t& keyboardState,
               ClassMenuCall& call) {
  // Cleared before anything can fail, so a menu left by an exception also reads as no choice. The
  // class number is set only together with a pick.
  call.chosen = false;
  ClassMenu menu(frame, classes, watch, keyboardState, call);
  menu.run();
}

}  // namespace korvu
