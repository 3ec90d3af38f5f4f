#include "account-lists/consignor_number_entry.h"

#include <string>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kRow = 23;
constexpr int kPromptCol = 27;
constexpr int kPointerCol = 48;
constexpr int kFirstCol = 49;
constexpr int kWidth = 5;
constexpr int kBlankFrom = 26;
constexpr int kBlankWidth = 50;
constexpr int kTone = 2000;

constexpr int kStartOfField = 1;
constexpr int kFieldFull = 2;
constexpr int kInvalidKey = 4;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;

}  // namespace

std::optional<long> consignorNumberEntry(Frame& frame, long consignorCount,
                                         const std::function<int()>& nextKey) {
  Screen& s = frame.platform.screen;
  s.color(frame.context.screenColor(), 0);
  s.printAt(kRow, kPromptCol, "Enter Consignor No.   ");
  frame.platform.sound.tone(kTone, 1);
  PTRMARK(frame, kRow, kPointerCol);
  int col = kFirstCol;
  auto blankField = [&] {
    s.color(7, 0);
    s.printAt(kRow, kFirstCol, std::string(kWidth, ' '));
    col = kFirstCol;
  };
  for (;;) {
    s.locate(kRow, col);
    s.setCursorVisible(true);
    const int k = nextKey();
    s.color(15, 0);
    s.printAt(25, 1, std::string(80, ' '));
    if (k >= '0' && k <= '9') {
      if (col >= kFirstCol + kWidth) {
        MSGLINE(frame, kFieldFull);
        continue;
      }
      s.color(7, 0);
      s.printAt(kRow, col, std::string(1, static_cast<char>(k)));
      ++col;
      continue;
    }
    switch (k) {
      case key::kBackspace:
        if (col <= kFirstCol) {
          MSGLINE(frame, kStartOfField);
        } else {
          --col;
          s.color(7, 0);
          s.printAt(kRow, col, " ");
        }
        break;
      case key::kEsc:
        s.setCursorVisible(false);
        s.color(7, 0);
        s.printAt(kRow, kBlankFrom, std::string(kBlankWidth, ' '));
        return std::nullopt;
      case key::kIns:
        break;
      case key::kEnter: {
        PTRERASE(frame, kRow, kPointerCol);
        const long n =
            static_cast<long>(basic::val(FNSCRSTR(s, kRow, kFirstCol, kFirstCol + kWidth - 1)));
        if (n >= 1 && n <= consignorCount) {
          s.setCursorVisible(false);
          return n;
        }
        blankField();
        MSGLINE(frame, n < 1 ? kTooLow : kTooHigh);
        PTRMARK(frame, kRow, kPointerCol);
        break;
      }
      default:
        MSGLINE(frame, kInvalidKey);
    }
  }
}

}  // namespace korvu
