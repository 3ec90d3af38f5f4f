/*
 * Shows the colour panel over a saved screen, waits for a key it accepts, and puts the screen back
 * in the chosen colour. The repaint reads characters off the screen and prints them again, so the
 * saved screen must be restored before it starts. Leaving without a choice takes the same path
 * with the old colour.
 */
#include "frame/colour_panel.h"

#include <string>

#include "frame/frame.h"
#include "frame/panel_box.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefuseTone = 82;

// Where each colour's swatch and letter stand on rows 14 and 15.
struct Swatch {
  int colour;
  int col;
};
constexpr Swatch kSwatches[] = {
    {1, 19}, {2, 22},  {3, 25},  {4, 28},  {5, 31},  {6, 34},  {7, 37},
    {9, 40}, {10, 43}, {11, 46}, {12, 49}, {13, 52}, {14, 55}, {15, 58},
};

char letterOf(int colour) {
  // Colour 8 has no letter, so colours above it move down one more: 7 gives 'G' and 9 gives 'A' +
  // 9 - 2 = 'H'.
  return static_cast<char>('A' + colour - (colour > 7 ? 2 : 1));
}

bool offeredOnMonochrome(int colour) {
  return colour == 7 || colour == 15;
}

void drawPanel(Screen& s, const Context& context) {
  drawPanelBox(s);
  s.color(context.screenColor(), 0);
  s.printAt(11, 27, "Screen Color Control Panel");
  s.color(0, 7);
  s.printAt(12, 27, std::string(26, '\xC4'));
  s.printAt(16, 17, "  Press the matching letter to change colors");
  s.printAt(18, 17,
            "  " + std::string(12, '\xC4') + " Press Esc to exit " + std::string(11, '\xC4'));
  for (const Swatch& w : kSwatches) {
    if (context.monochrome() && !offeredOnMonochrome(w.colour)) continue;
    s.color(w.colour, 7);
    s.printAt(14, w.col, "\xDB\xDB\xDB");
    s.color(7, 0);
    s.printAt(15, w.col, std::string(" ") + letterOf(w.colour) + " ");
  }
}

// Prints the cells of row `row`, columns first to last, again in the
// current colour.
void recolour(Screen& s, int row, int first, int last) {
  s.printAt(row, first, s.span(row, first, last));
}

}  // namespace

std::optional<int> colourOfLetter(int key, bool monochrome) {
  if (key >= 'a' && key <= 'z') key -= 32;
  if (key < 'A' || key > 'N') return std::nullopt;
  const int code = key - 64;
  // Steps over colour 8, the reverse of letterOf: 'H' is code 8 and becomes colour 9.
  const int colour = code > 7 ? code + 1 : code;
  if (monochrome && !offeredOnMonochrome(colour)) return std::nullopt;
  return colour;
}

void COLORPNL(Frame& frame, const MenuBarFn& menubar) {
  Platform& platform = frame.platform;
  Context& context = frame.context;
  Screen& s = platform.screen;
  PopupSave saved(s, context, true);
  drawPanel(s, context);
  platform.sound.tone(kTone, 1);

  // Calling an empty std::function throws, so the hook is tested each time; the same wrapper
  // redraws the clock after the panel closes.
  const std::function<void()> idle = [&] {
    if (frame.idle) frame.idle();
  };
  for (;;) {
    const int k = platform.keyboard.wait(idle);
    if (k == key::kF3 || k == key::kEsc) break;
    if (const auto colour = colourOfLetter(k, context.monochrome())) {
      context.scrcolor = static_cast<float>(*colour);
      break;
    }
    platform.sound.tone(kRefuseTone, 1);
  }

  // Leaving: the screen as it was, then everything drawn in the screen
  // colour drawn again in the new one.
  saved.restore();
  // Read again after the loop, so it is the new colour if one was chosen.
  const int colour = context.screenColor();
  s.color(colour, 0);
  recolour(s, 1, 1, 79);
  s.color(0, colour);
  recolour(s, 3, 3, 11);
  recolour(s, 3, 15, 26);
  recolour(s, 3, 70, 78);
  // Double horizontal line characters at columns 30 and 31 mean that row 7 holds a rule and the
  // title stands one row higher.
  const bool titleOnRow6 = s.charAt(7, 30) == 0xCD && s.charAt(7, 31) == 0xCD;
  recolour(s, titleOnRow6 ? 6 : 7, 30, 51);
  idle();
  // Set again so that menubar starts in this colour whatever the idle hook left current.
  s.color(0, colour);
  if (menubar) menubar();
  platform.keyboard.poll();  // one pending key is discarded
}

}  // namespace korvu
