/*
 * Writes the single-row texts around a form: messages, the keyboard's lock state and the prompt
 * pointer. All of them go through printInRow, which keeps them on their row. While a key is
 * awaited, formIdle refreshes the lock state, so KEYSTAT puts cursor and colour back; the message
 * and pointer writers leave both changed.
 */
#include "frame/message_line.h"

#include <algorithm>
#include <string>

#include "frame/frame.h"
#include "frame/message_file.h"

namespace korvu {

namespace {

constexpr int kMessageCol = 2;
constexpr int kPointerChar = 16;
constexpr int kPointerColor = 31;  // bright white, blinking

// Prints `text` at row, col cut at column 80, so nothing wraps or scrolls.
void printInRow(Screen& s, int row, int col, std::string_view text) {
  s.locate(row, col);
  // Column 2 leaves room for 79 characters. The floor of 0 keeps a column beyond the edge from
  // turning into a huge unsigned length.
  const std::size_t room = static_cast<std::size_t>(std::max(0, Screen::kCols - col + 1));
  s.print(text.substr(0, room));
}

}  // namespace

void showMessageText(Frame& frame, std::string_view text) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  frame.platform.sound.tone(82, 1);
  const std::string line = fitField(text, mesrec::kRecordLength) +
                           std::string(static_cast<std::size_t>(frame.traits.messagePad), ' ');
  printInRow(s, frame.traits.messageRow, kMessageCol, line);
}

void MSGLINE(Frame& frame, int msgno) {
  std::string text;
  frame.guard([&] { text = messageRecordText(frame.messages(), msgno); });
  showMessageText(frame, text);
}

void KEYSTAT(Frame& frame) {
  Screen& s = frame.platform.screen;
  const std::uint8_t f = frame.platform.keyboard.flags();
  const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
  s.color(15, 0);
  // The flags fit in a byte, so the index runs from 1 to 16: 0 gives 1, 128 gives 9 and 255 gives
  // 16.
  printInRow(s, frame.traits.keyStateRow, frame.traits.keyStateCol,
             frame.context.locktext[(f + 16) / 16]);
  s.color(fg, bg);
  s.locate(row, col);
  frame.insflag = f >= 128;
}

void formIdle(Frame& frame) {
  if (frame.idle) frame.idle();
  KEYSTAT(frame);
}

int waitFormKey(Frame& frame) {
  return frame.platform.keyboard.wait([&frame] { formIdle(frame); });
}

void PTRMARK(Frame& frame, int row, int col) {
  Screen& s = frame.platform.screen;
  s.color(kPointerColor, 0);
  printInRow(s, row, col, std::string(1, static_cast<char>(kPointerChar)));
}

void PTRERASE(Frame& frame, int row, int col, char restore) {
  Screen& s = frame.platform.screen;
  s.color(frame.context.screenColor(), 0);
  printInRow(s, row, col, std::string(1, restore));
}

}  // namespace korvu
