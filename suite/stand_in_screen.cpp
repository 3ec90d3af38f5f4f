/*
 * Draws the title screen and the message line, and waits for a key. Both drawing functions end in
 * colour 7 on 0, so text a caller prints next is plain.
 */
#include "suite/stand_in_screen.h"

#include "frame/box_drawing.h"
#include "platform/fixed_text.h"

namespace korvu {

void drawStandInScreen(Platform& p, const Context& c, std::string_view title,
                       std::string_view program) {
  Screen& s = p.screen;
  s.setActivePage(0);
  s.setVisiblePage(0);
  s.color(7, 0);
  s.cls();
  const int colour = c.monochrome() ? 7 : c.screenColor();
  s.color(colour, 0);
  s.locate(1, 1);
  s.print(fitField(" Retail Stock and Books", 79));
  s.color(0, 7);
  drawBox(s, 2, 20, 4, 61, BoxLine::Double);
  const std::string t(title);
  // Centres the title in 40 columns: "Start Menu" has 10 characters, so left is 15. Without the
  // min, a longer title would wrap this unsigned subtraction.
  const std::size_t left = (40 - std::min<std::size_t>(t.size(), 40)) / 2;
  s.printAt(3, 21, fitField(std::string(left, ' ') + t, 40));
  s.color(colour, 0);
  s.locate(3, 70);
  s.print(fitField(program, 9));
  s.color(7, 0);
}

void showStandInMessage(Platform& p, std::string_view text) {
  Screen& s = p.screen;
  s.color(15, 0);
  s.locate(25, 1);
  s.print(fitField(text, 79));
  s.color(7, 0);
  p.sound.tone(82, 1);
}

int waitAnyKey(Platform& p) {
  return p.keyboard.wait();
}

}  // namespace korvu
