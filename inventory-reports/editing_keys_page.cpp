/*
 * Shows a page of key descriptions over the current screen, waits for F2 and then puts everything
 * back. Position, colours and cursor visibility are noted before anything is drawn and restored
 * last, so the caller can carry on as if nothing had happened.
 */
#include "inventory-reports/editing_keys_page.h"

#include <array>
#include <string>

#include "frame/frame.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "screen-save/save_screen.h"

namespace korvu {

namespace {

constexpr int kBoxWidth = 78;
constexpr int kTone = 2000;

const std::array<const char*, 16> kLines = {
    "Enter Key   -   Conclude, save data, and continue",
    "Backspace   -   Move the cursor left and delete character",
    "Cursor Keys -   Move the cursor left, right, up, or down",
    "Tab         -   Advance to the next item (same as cursor down)",
    "Shift+Tab   -   Back up one item (same as cursor up)",
    "Home        -   Display the first record (unless otherwise stated)",
    "End         -   Display the last record (unless otherwise stated)",
    "Ctrl+Home   -   Exit the current screen and go to security sign on screen",
    "Ctrl+End    -   Delete all characters to the right of the cursor",
    "PgUp/PgDn   -   Display the next record (unless otherwise stated)",
    "Ins/Insert  -   Toggle the data entry insert mode (On/Off)",
    "Del/Delete  -   Delete the character under the cursor",
    "Esc         -   Exit the current operation without saving changes",
    "F1 Key      -   Item specific help (where applicable)",
    "F2 Key      -   This help screen",
    "F7 Key      -   Print the current screen contents on the printer",
};

// Prints at the cursor, so it must directly follow the text whose right edge it shades. It leaves
// its own colour set, which is why the box colour is chosen anew for each line.
void shadow(Screen& s) {
  s.color(8, 0);
  s.print(std::string(1, box::kRightHalfBlock));
}

}  // namespace

void editingKeysPage(Frame& frame) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const bool mono = frame.context.monochrome();
  const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
  const bool cursor = s.cursorVisible();
  ScreenSave save;
  if (mono) {
    save.SAVESCRN(s, 1, 1, 1, 25, 79, 1, 0, 2);
  } else {
    // Drawing goes to the page that is not shown; it becomes visible only once it is complete.
    s.setActivePage(2);
  }
  s.setCursorVisible(false);
  s.color(7, 0);
  s.cls();
  s.printAt(1, 1,
            "    Editing Keys                                                Help Screen    ");
  s.color(8, 0);
  s.printAt(2, 2, std::string(kBoxWidth, box::kLowerHalfBlock));
  const std::string h(kBoxWidth - 2, box::kHorizontal);
  int r = 3;
  s.color(0, 7);
  s.printAt(r, 2, std::string(1, box::kTopLeft) + h + std::string(1, box::kTopRight));
  shadow(s);
  for (const char* line : kLines) {
    std::string t(line);
    // Pads the text to 76 characters so that the right border lines up.
    t.resize(kBoxWidth - 2, ' ');
    s.color(0, 7);
    s.printAt(++r, 2, std::string(1, box::kVertical) + t + std::string(1, box::kVertical));
    shadow(s);
  }
  s.color(0, 7);
  s.printAt(++r, 2, std::string(1, box::kBottomLeft) + h + std::string(1, box::kBottomRight));
  shadow(s);
  // The 16 lines end on row 19 and the bottom border is row 20, which puts the prompt on row 22.
  r += 2;
  s.color(7, 0);
  s.printAt(r, 1, "  SYSXXX:Press [");
  s.color(14, 0);
  s.print("F2");
  s.color(7, 0);
  s.print("] to Exit");
  if (!mono) s.setVisiblePage(2);
  p.sound.tone(kTone, 1);
  // Every other key is read and dropped, Esc included.
  while (p.keyboard.wait() != key::kF2) {
  }
  if (mono) {
    save.SAVESCRN(s, 1, 1, 1, 25, 79, 0, 2, 0);
  } else {
    s.color(7, 0);
    // Clears page 2 while it is still the active page; after the switch the same call would wipe
    // the caller's screen.
    s.cls();
    s.setActivePage(0);
    s.setVisiblePage(0);
  }
  s.color(fg, bg);
  s.locate(row, col);
  s.setCursorVisible(cursor);
}

}  // namespace korvu
