/*
 * Writes the common parts of a customer report to one output channel. Text first goes through
 * FNTOPRINT with the frame's context, then the write itself runs inside the frame's guard. The
 * page head, the termination notice and the end lines are built from the same small writers, and
 * onScreen_ decides between screen colours and paper handling such as tones and form feeds.
 */
#include "account-lists/customer_report.h"

#include <cstdio>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/output_channel.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
constexpr int kAlignMessage = 41;
constexpr int kWidth = 79;
const std::string kAlignPrompt =
    std::string("SYSXXX:Alignment Test; ADJUST ? / Press ENTER (<") + '\xD9' + ") when Ok";

}  // namespace

// 42 gives "00042", while 123456 keeps all six digits and so takes a column more.
std::string accountDigits(long n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05ld", n);
  return buf;
}

void CustomerReport::text(std::string_view t) {
  const std::string s = FNTOPRINT(t, frame_.context);
  frame_.guard([&] { out_.print(s); });
}

void CustomerReport::tab(int column) {
  frame_.guard([&] { out_.tab(column); });
}

void CustomerReport::put(std::string_view t) {
  const std::string s = FNTOPRINT(t, frame_.context);
  frame_.guard([&] { out_.printLine(s); });
}

void CustomerReport::formFeed() {
  frame_.guard([&] { out_.raw("\f"); });
}

void CustomerReport::pageHead(std::string_view title) {
  Platform& p = frame_.platform;
  ++page;
  if (onScreen_) {
    if (page == 1) {
      p.screen.color(7, 0);
      p.screen.cls();
    }
  } else {
    MSGLINE(frame_, kWaitMessage);
    p.sound.tone(kTone, 1);
  }
  put(FNCENTER(FNUCASE(company_), kWidth));
  put(FNCENTER(FNUCASE(title), kWidth));
  put();
  // Positions 0, 3 and 8 take the month, the day and the year's last two digits: 03-05-1992 prints
  // as 03/05/92.
  const std::string d = p.clock.dateText();
  text("AS OF " + d.substr(0, 2) + "/" + d.substr(3, 2) + "/" + d.substr(8, 2));
  tab(70);
  put("PAGE" + basic::printUsing("######", page));
  put(" ");
}

bool CustomerReport::escPending() {
  // The queue is emptied even after Esc is found, so keys typed behind it don't answer a later
  // prompt.
  bool esc = false;
  while (const auto k = frame_.platform.keyboard.poll()) esc = esc || *k == key::kEsc;
  return esc;
}

bool CustomerReport::alignment(const std::function<void()>& printTest) {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  if (onScreen_) {
    s.color(7, 0);
    s.cls();
    return true;
  }
  for (;;) {
    MSGLINE(frame_, kAlignMessage);
    printTest();
    formFeed();
    frame_.guard([&] { out_.flush(); });
    s.color(15, 0);
    s.printAt(25, 2, kAlignPrompt);
    p.sound.tone(kTone, 1);
    for (;;) {
      const int k = p.keyboard.wait(frame_.idle);
      // Ins waits again without reprinting; a key other than Enter or Esc leaves this inner loop,
      // and the outer one prints the test anew.
      if (k == key::kIns) continue;
      if (k == key::kEnter) {
        s.color(15, 0);
        s.printAt(25, 2, std::string(kAlignPrompt.size(), ' '));
        return true;
      }
      if (k == key::kEsc) return false;
      break;
    }
  }
}

void CustomerReport::terminated() {
  Screen& s = frame_.platform.screen;
  put(" ");
  const int colour = frame_.context.screenColor();
  // Colours 0 to 7 gain 8 to turn bright, so 7 becomes 15; from 8 up they stay.
  if (onScreen_) s.color(colour < 8 ? colour + 8 : colour, 0);
  put("Report terminated at operator's request ----------------");
  if (onScreen_) s.color(7, 0);
  if (!onScreen_) formFeed();
}

void CustomerReport::endLines() {
  put(" ");
  put("End Report ---- " + frame_.platform.clock.timeText());
}

}  // namespace korvu
