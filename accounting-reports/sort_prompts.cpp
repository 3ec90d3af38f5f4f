/*
 * Asks for a report's sort order on one screen row and waits for a valid key. Both questions draw
 * through showPrompt and then loop on the keyboard, passing the frame's idle handler so that it
 * runs during the wait. An empty optional means Esc, which callers must keep apart from the answer
 * "none".
 */
#include "accounting-reports/sort_prompts.h"

#include <string>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kRow = 23;
constexpr int kCol = 6;
constexpr int kTone = 2000;
constexpr int kInvalidKey = 3;
constexpr int kBlinkingWhite = 31;

struct Mark {
  int col;
  char c;
};

void showPrompt(Frame& frame, const std::string& text, std::initializer_list<Mark> marks,
                int cursorCol) {
  Screen& s = frame.platform.screen;
  s.color(frame.context.screenColor(), 0);
  s.printAt(kRow, kCol, text);
  s.color(15, 0);
  // The letters go over the blanks inside the brackets, so their columns depend on the text: "Sort
  // [" fills columns 6 to 11, which puts N at 12.
  for (const Mark& m : marks) s.printAt(kRow, m.col, std::string(1, m.c));
  s.color(kBlinkingWhite, 0);
  s.printAt(kRow, cursorCol, "_");
  frame.platform.sound.tone(kTone, 1);
}

}  // namespace

std::optional<CustomerSort> customerSortPrompt(Frame& frame) {
  showPrompt(frame, "Sort [ ]one, [ ]irst Word, [ ]ast Word ?", {{12, 'N'}, {20, 'F'}, {34, 'L'}},
             46);
  std::optional<CustomerSort> choice;
  for (bool answered = false; !answered;) {
    // Taken as answered unless the default case says otherwise; Esc leaves the loop with `choice`
    // still empty.
    answered = true;
    switch (frame.platform.keyboard.wait(frame.idle)) {
      case key::kEsc:
        break;
      case key::kEnter:
      case 'N':
      case 'n':
        choice = CustomerSort::None;
        break;
      case 'F':
      case 'f':
        choice = CustomerSort::FirstWord;
        break;
      case 'L':
      case 'l':
        choice = CustomerSort::LastWord;
        break;
      default:
        answered = false;
    }
  }
  Screen& s = frame.platform.screen;
  s.color(7, 0);
  s.printAt(kRow, kCol, std::string(48, ' '));
  return choice;
}

std::optional<int> payeeSortPrompt(Frame& frame) {
  constexpr int kAnswerCol = 72;
  showPrompt(frame, "Specify Sort Routine: [ ] None  [ ] First Word  [ ] Second Word  [ ]",
             {{29, '0'}, {39, '1'}, {55, '2'}}, kAnswerCol);
  for (;;) {
    int k = frame.platform.keyboard.wait(frame.idle);
    if (k == key::kEsc) return std::nullopt;
    // Enter becomes the digit itself, so it is shown and returned just as a typed 0 is.
    if (k == key::kEnter) k = '0';
    if (k >= '0' && k <= '2') {
      Screen& s = frame.platform.screen;
      s.color(15, 0);
      s.printAt(kRow, kAnswerCol, std::string(1, static_cast<char>(k)));
      return k - '0';
    }
    MSGLINE(frame, kInvalidKey);
  }
}

}  // namespace korvu
