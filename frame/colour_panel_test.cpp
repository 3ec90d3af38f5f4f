#include "frame/colour_panel.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "frame/header.h"
#include "platform/keys.h"

namespace korvu {
namespace {

TEST(ColourPanel, LettersAndTheirColours) {
  struct Case {
    int key;
    std::optional<int> colour;
    std::optional<int> monochrome;
  };
  const Case cases[] = {
      {'A', 1, std::nullopt},
      {'a', 1, std::nullopt},
      {'F', 6, std::nullopt},
      {'G', 7, 7},
      {'g', 7, 7},
      {'H', 9, std::nullopt},
      {'h', 9, std::nullopt},
      {'M', 14, std::nullopt},
      {'N', 15, 15},
      {'n', 15, 15},
      {'O', std::nullopt, std::nullopt},
      {'@', std::nullopt, std::nullopt},
      {'1', std::nullopt, std::nullopt},
      {key::kF1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colourOfLetter(c.key, false), c.colour) << "key " << c.key;
    EXPECT_EQ(colourOfLetter(c.key, true), c.monochrome) << "key " << c.key << " (monochrome)";
  }
}

class ColourPanelRun : public ::testing::Test {
 protected:
  // A report menu screen: header, menu title on row 7 and a menu bar.
  void paintMenu() {
    Screen& s = run.screen();
    s.copyPage(0, 1);
    paintHeader(s, run.context, headerDate("01-15-1991"), "Module 38");
    s.color(0, run.context.screenColor());
    s.locate(7, 30);
    s.print("  Inventory  Reports  ");
    s.copyPage(0, 1);
  }

  void runPanel() {
    COLORPNL(*run.frame, [&] {
      ++menubarCalls;
      Screen& s = run.screen();
      menubarAttr = s.attribute();
    });
  }

  testing::FrameRun run;
  int menubarCalls = 0;
  int menubarAttr = -1;
};

TEST_F(ColourPanelRun, ALetterSetsTheColourAndRepaints) {
  paintMenu();
  run.keys().type("Oh").key('x');
  runPanel();
  EXPECT_EQ(run.context.scrcolor, 9.0f);
  // "O" was refused with the low tone; the panel opened with the high one.
  ASSERT_GE(run.tones().size(), 2u);
  EXPECT_EQ(run.tones()[0], (Tone{2000, 1}));
  EXPECT_EQ(run.tones()[1], (Tone{82, 1}));
  // The panel is gone, and what the screen colour drew is drawn in the new one.
  Screen& s = run.screen();
  EXPECT_EQ(s.span(3, 3, 11), " Tuesday ");
  EXPECT_EQ(s.attrAt(3, 3), attrOf(0, 9));
  EXPECT_EQ(s.attrAt(3, 70), attrOf(0, 9));
  EXPECT_EQ(s.attrAt(1, 1), attrOf(9, 0));
  EXPECT_EQ(s.span(7, 30, 51), "  Inventory  Reports  ");
  EXPECT_EQ(s.attrAt(7, 30), attrOf(0, 9));
  EXPECT_NE(s.charAt(10, 15), 0xDA);
  EXPECT_EQ(menubarCalls, 1);
  EXPECT_EQ(menubarAttr, attrOf(0, 9));
  // One pending key is discarded.
  EXPECT_EQ(run.keys().remaining(), 0u);
}

TEST_F(ColourPanelRun, EscLeavesTheColourAsItWas) {
  paintMenu();
  run.keys().key(key::kEsc);
  runPanel();
  EXPECT_EQ(run.context.scrcolor, 3.0f);
  EXPECT_EQ(menubarCalls, 1);
}

TEST_F(ColourPanelRun, PanelShowsAllSwatchesOnColour) {
  paintMenu();
  // Look at the panel while it waits: the first key is refused.
  run.keys().key('Z');
  EXPECT_THROW(runPanel(), InputEnded);
  Screen& s = run.screen();
  EXPECT_EQ(s.span(11, 27, 52), "Screen Color Control Panel");
  EXPECT_EQ(s.span(15, 19, 21), " A ");
  EXPECT_EQ(s.span(15, 37, 39), " G ");
  EXPECT_EQ(s.span(15, 40, 42), " H ");
  EXPECT_EQ(s.span(15, 58, 60), " N ");
  EXPECT_EQ(s.charAt(14, 19), 0xDB);
  EXPECT_EQ(s.attrAt(14, 19) & 0x0F, 1);
  EXPECT_EQ(s.attrAt(14, 58) & 0x0F, 15);
}

TEST(ColourPanelMonochrome, OnlyGAndNAreOffered) {
  Context c = testing::startContext();
  c.monoflag = 1;
  c.scrcolor = 7;
  testing::FrameRun run(c);
  run.keys().type("Ag");
  COLORPNL(*run.frame, {});
  EXPECT_EQ(run.context.scrcolor, 7.0f);
  ASSERT_EQ(run.tones().size(), 2u);
  EXPECT_EQ(run.tones()[1], (Tone{82, 1}));  // "A" refused

  testing::FrameRun run2(c);
  run2.keys().key('A');
  EXPECT_THROW(COLORPNL(*run2.frame, {}), InputEnded);
  Screen& s = run2.screen();
  EXPECT_EQ(s.span(15, 19, 21), "   ");  // no letter A on a monochrome display
  EXPECT_EQ(s.span(15, 37, 39), " G ");
  EXPECT_EQ(s.span(15, 58, 60), " N ");
  EXPECT_NE(s.charAt(14, 19), 0xDB);
}

}  // namespace
}  // namespace korvu
