/*
 * Reads the message text under the frame's guard first, and moves the cursor and sets the colour
 * only after that.
 */
#include "boxes/show_msg.h"

#include <string>

#include "frame/frame.h"
#include "frame/message_file.h"

namespace korvu {

void SHOWMSG(Frame& frame, int msgno) {
  std::string text;
  frame.guard([&] { text = messageRecordText(frame.messages(), msgno); });
  Screen& s = frame.platform.screen;
  s.locate(25, 1);
  s.color(15, 0);
  frame.platform.sound.tone(82, 1);
  s.print(text);
}

}  // namespace korvu
