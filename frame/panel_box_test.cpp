/*
 * Draws over a saved row, leaves the scope of the save in each of the four ways, and compares what
 * the row then shows on both kinds of display.
 */
#include "frame/panel_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvu {
namespace {

// A panel drawn over row 12 and left in one of four ways; page 0 afterwards.
enum class Leave { Restore, Unwind, Dismiss, RestoreThenDraw };

std::string rowAfter(bool monochrome, Leave leave) {
  Screen s;
  Context c;
  c.monoflag = monochrome ? 1 : 0;
  s.printAt(12, 20, "UNDER THE PANEL");
  // The block bounds the life of the save, so its destructor has run before the row is read below.
  try {
    PopupSave saved(s, c, true);
    // All three texts are 15 characters long and fill columns 20 to 34 exactly, so no mixture of
    // them can pass.
    s.printAt(12, 20, "PANEL TEXT HERE");
    switch (leave) {
      case Leave::Restore:
        saved.restore();
        break;
      case Leave::Unwind:
        throw std::runtime_error("left by an error");
      case Leave::Dismiss:
        saved.dismiss();
        break;
      case Leave::RestoreThenDraw:
        saved.restore();
        s.printAt(12, 20, "DRAWN AFTERWARD");
        break;
    }
  } catch (const std::runtime_error&) {
  }
  return s.span(12, 20, 34);
}

TEST(PopupSave, PutsTheAreaBackHoweverThePanelIsLeftUnlessDismissed) {
  struct Case {
    Leave leave;
    const char* row;
  };
  const Case cases[] = {
      {Leave::Restore, "UNDER THE PANEL"},
      {Leave::Unwind, "UNDER THE PANEL"},
      {Leave::Dismiss, "PANEL TEXT HERE"},
      {Leave::RestoreThenDraw, "DRAWN AFTERWARD"},  // restored once, not again
  };
  // Colour saves by copying pages and monochrome cell by cell; both must give the same result.
  for (bool monochrome : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "monochrome " << monochrome << " case " << static_cast<int>(c.leave));
      EXPECT_EQ(rowAfter(monochrome, c.leave), c.row);
    }
  }
}

}  // namespace
}  // namespace korvu
