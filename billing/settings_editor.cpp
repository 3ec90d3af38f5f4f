/*
 * Lets the operator change ten billing settings in place, with the screen itself as the edit
 * buffer. Each key either moves the pointer between fields, erases, types a checked character into
 * a cell, or leaves; Enter reads the cells back into a copy of the record and saves it, while Esc
 * drops them. `field` and `col` hold the position and are moved together by `enter`, which also
 * tidies the field being left. The settings panel must already be on the screen, since the fields
 * are not drawn here at the start.
 */
#include "billing/settings_editor.h"

#include <array>
#include <string>

#include "billing/menu_screen.h"
#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/billing_cycle.h"

namespace korvu {

namespace {

// Screen rows in the order the pointer visits them: two choices, four days, then four messages
// after a gap at row 17. `field` indexes this list, while the rest of the code works with the row
// itself.
constexpr std::array<int, 10> kRows{11, 12, 13, 14, 15, 16, 18, 19, 20, 21};
constexpr int kShortCol = 46;
constexpr int kMessageCol = 35;
// One past the last cell: a message fills columns 35 to 74, 40 characters.
constexpr int kMessageEnd = 75;
constexpr int kMsgFull = 2;
constexpr int kMsgNotDigit = 4;
constexpr int kMsgTooHigh = 15;
constexpr int kMsgTooLow = 16;
constexpr int kMsgFieldStart = 1;

enum class Kind { Choice, Day, Message };

// Decides by row range alone, so a row added to kRows must fall within the range of its kind.
Kind kindOf(int row) {
  if (row <= 12) return Kind::Choice;
  if (row <= 16) return Kind::Day;
  return Kind::Message;
}

int firstCol(int row) {
  return kindOf(row) == Kind::Message ? kMessageCol : kShortCol;
}

void changingBox(Screen& s) {
  s.color(15, 4);
  drawBox(s, 9, 4, 22, 21, BoxLine::Double);
  const std::array<const char*, 12> lines{"Changing",
                                          "Settings",
                                          "",
                                          "",
                                          "When completed",
                                          "making changes",
                                          "press ENTER \x11\xC4\xD9",
                                          "to SAVE update",
                                          "OR",
                                          "Press  ESC Key",
                                          "to CANCEL this",
                                          "update process"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    s.printAt(10 + static_cast<int>(i), 5, FNCENTER(lines[i], 16));
  }
  s.color(31, 4);
  // The rule lies on row 12, the empty third line of the list, with its eight characters under the
  // word "Settings".
  s.printAt(12, 9, std::string(8, static_cast<char>(196)));
}

void dayHint(Screen& s) {
  s.color(0, 7);
  s.printAt(14, 51, "Enter 1 thru 28 only OR");
  s.printAt(15, 51, "L for Last Day of Month");
}

}  // namespace

bool editBillingSettings(Frame& frame, ABCREC& cycle, RecordFile& settings) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const Context& c = frame.context;
  changingBox(s);
  p.sound.tone(2000, 1);
  std::size_t field = 0;
  int col = kShortCol;
  auto pointerCol = [&](int row) { return firstCol(row) - 1; };
  auto enter = [&](std::size_t next) {
    const int from = kRows[field];
    const int to = kRows[next];
    s.color(c.screenColor(), 0);
    s.printAt(from, pointerCol(from), ":");
    // The cursor never moves off a choice's single cell, so Backspace cannot blank it; a blank
    // found here was on the panel when editing began.
    if (kindOf(from) == Kind::Choice && FNSCRCHR(s, from, kShortCol) == " ") {
      s.color(7, 0);
      s.printAt(from, kShortCol, "2");
    }
    // Only the first cell is looked at. It becomes blank when both digits have been erased with
    // Backspace.
    if (kindOf(from) == Kind::Day && FNSCRCHR(s, from, kShortCol) == " ") {
      s.color(7, 0);
      s.printAt(from, kShortCol, "--");
    }
    if (to == 13 && (from == 12 || from == 18)) dayHint(s);
    // Going from row 13 up to 12, or from 16 down to 18, leaves the days, and the last dates are
    // shown again in place of the day hint.
    if ((to == 12 || to == 18) && kindOf(from) == Kind::Day) billing_menu::showLastDates(s, cycle);
    field = next;
    col = firstCol(to);
    PTRMARK(frame, to, pointerCol(to));
  };
  PTRMARK(frame, kRows[0], pointerCol(kRows[0]));
  // Shows a choice: the digit goes into the field's cell, which is what Enter reads later, and the
  // chosen label turns bright. Digit 2 on row 11 leaves "1 Automatic" in the screen color and
  // prints "2 Manual" in color 15.
  auto mark = [&](int row, char digit) {
    ABCREC shown = cycle;
    if (row == 11) shown.mode = std::string(1, digit);
    if (row == 12) shown.statementType = std::string(1, digit);
    const bool first = digit == '1';
    const char* a = row == 11 ? "Automatic" : "Bal. Fwd.";
    const char* b = row == 11 ? "Manual" : "Detail";
    s.color(first ? 15 : c.screenColor(), 0);
    s.printAt(row, 51, "1");
    s.printAt(row, 54, a);
    s.color(first ? c.screenColor() : 15, 0);
    s.printAt(row, 66, "2");
    s.printAt(row, 69, b);
    s.color(7, 0);
    s.printAt(row, kShortCol, std::string(1, digit));
  };
  for (;;) {
    const int row = kRows[field];
    s.locate(row, col);
    const int k = p.keyboard.wait(frame.idle);
    if (k == key::kTab || k == key::kDown) {
      enter((field + 1) % kRows.size());
      continue;
    }
    if (k == key::kShiftTab || k == key::kUp) {
      // Adding the size first keeps the unsigned index from wrapping below zero: from field 0, (0
      // + 10 - 1) % 10 gives 9, the last message.
      enter((field + kRows.size() - 1) % kRows.size());
      continue;
    }
    // Ins is dropped before the typing code, where a message row would print it as a character.
    if (k == key::kIns) continue;
    if (k == key::kEsc || k == key::kEnter) {
      PTRERASE(frame, row, pointerCol(row), ':');
      billing_menu::showLastDates(s, cycle);
      if (k == key::kEnter) {
        // Starting from a copy keeps what the panel does not edit, such as the dates of the last
        // runs.
        ABCREC next = cycle;
        next.mode = FNSCRCHR(s, 11, kShortCol);
        next.statementType = FNSCRCHR(s, 12, kShortCol);
        for (int i = 0; i < 4; ++i) {
          const auto u = static_cast<std::size_t>(i);
          // One index serves both groups: i = 0 reads the day on row 13 and the message on row 18,
          // i = 3 rows 16 and 21.
          next.days[u] = FNSCRSTR(s, 13 + i, kShortCol, kShortCol + 1);
          next.messages[u] = FNSCRSTR(s, 18 + i, kMessageCol, kMessageEnd - 1);
        }
        // Must come before the record is encoded, or blank messages would be stored as they are.
        next.defaultBlankMessages();
        cycle = next;
        frame.guard([&] { settings.write(1, cycle.encode()); });
        s.color(15, 0);
        s.printAt(25, 2, kSettingsSavedText);
        p.sound.tone(2000, 1);
      }
      return k == key::kEnter;
    }
    if (k == key::kBackspace) {
      // Without this stop the cursor would run left over the pointer and the panel's text.
      if (col == firstCol(row)) {
        MSGLINE(frame, kMsgFieldStart);
        continue;
      }
      --col;
      s.color(7, 0);
      s.printAt(row, col, " ");
      continue;
    }
    const char ch = static_cast<char>(k);
    switch (kindOf(row)) {
      case Kind::Choice:
        if (k < '0' || k > '9') {
          MSGLINE(frame, kMsgNotDigit);
        } else if (k < '1') {
          MSGLINE(frame, kMsgTooLow);
        } else if (k > '2') {
          MSGLINE(frame, kMsgTooHigh);
        } else {
          mark(row, ch);
        }
        break;
      case Kind::Day: {
        // Tested before the full-field check, so L can replace a day already typed. The blank
        // after it removes an old second digit, and the cursor returns to the first cell so that a
        // digit may overwrite the L.
        if (k == 'L' || k == 'l') {
          s.color(7, 0);
          s.printAt(row, kShortCol, "L ");
          col = kShortCol;
          break;
        }
        if (col > kShortCol + 1) {
          MSGLINE(frame, kMsgFull);
          break;
        }
        if (k < '0' || k > '9') {
          MSGLINE(frame, kMsgNotDigit);
          break;
        }
        // No day up to 28 starts with 3 or more, so the first digit is refused at once.
        if (col == kShortCol && k > '2') {
          MSGLINE(frame, kMsgTooHigh);
          break;
        }
        if (col == kShortCol + 1) {
          // The first digit is read back from the screen: after a 2, the key 8 gives 28 and is
          // taken, while 9 gives 29 and is refused.
          const int value = (FNSCRCHR(s, row, kShortCol)[0] - '0') * 10 + (k - '0');
          if (value > 28) {
            MSGLINE(frame, kMsgTooHigh);
            break;
          }
        }
        s.color(7, 0);
        s.printAt(row, col, std::string(1, ch));
        ++col;
        break;
      }
      case Kind::Message:
        if (col >= kMessageEnd) {
          MSGLINE(frame, kMsgFull);
          break;
        }
        s.color(7, 0);
        // The first character typed at the start of a message clears all 40 cells, so new text
        // replaces the old instead of mixing with its tail.
        if (col == kMessageCol) s.printAt(row, kMessageCol, std::string(40, ' '));
        s.printAt(row, col, std::string(1, ch));
        ++col;
        break;
    }
  }
}

}  // namespace korvu
