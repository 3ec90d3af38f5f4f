/*
 * Drives the label designer with scripted keys and checks the box it draws, the choices it hands
 * back, its tones and the screen it leaves. DesignerRun fills the screen with a known pattern,
 * queues the keys and calls LABELFMT. A script that ends in Enter or Esc returns normally; one
 * without them stops in InputEnded, and the open box is then examined through tp.
 */
#include "labels/label_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "testing/test_platform.h"

namespace korvu::testing {
namespace {

// The box as the report programs open it: rows 9 to 22, columns 12 to 56.
constexpr int kTop = 9;
// run() passes 0 for the column by default, so the box tests also check that 0 means 12.
constexpr int kLeft = 12;

struct DesignerRun {
  TestPlatform tp;
  // All 1s differ from the designer's defaults, so an array it left alone can be told from one it
  // filled.
  LabelLines choices{1, 1, 1, 1, 1, 1};
  bool accepted = false;
  bool inputEnded = false;

  explicit DesignerRun(bool monochrome = false) : monochrome_(monochrome) {
    // Something under the box to be put back.
    Screen& s = tp.platform.screen;
    s.color(3, 0);
    // Rows 1 to 25 get b to z, a different letter each, so a row put back in the wrong place would
    // show.
    for (int r = 1; r <= 25; ++r) s.printAt(r, 1, std::string(80, static_cast<char>('a' + r % 26)));
  }
  void run(const std::vector<int>& keys, int top = kTop, int left = 0) {
    for (int k : keys) tp.keys.key(k);
    try {
      accepted = LABELFMT(tp.platform, monochrome_, choices, top, left);
    } catch (const InputEnded&) {
      // By now the unwinding has put the covered area back, so tests of the open box read
      // tp.shown() and tp.shownRow(), while the restore test reads the screen's own pages.
      inputEnded = true;
    }
  }
  std::string span(int r, int first, int last) {
    return tp.shownRow(r).substr(static_cast<std::size_t>(first - 1),
                                 static_cast<std::size_t>(last - first + 1));
  }
  std::uint8_t attr(int r, int c) { return tp.shown().cell(0, r, c).attr; }

 private:
  bool monochrome_;
};

TEST(LabelFormat, BoxAsItOpens) {
  DesignerRun run;
  run.run({});
  ASSERT_TRUE(run.inputEnded);
  const std::vector<std::string> box = {
      "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2"
      "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
      "\xBF",
      "\xB3 Design Label Format\xB3 No.-Printed Output   \xB3",
      "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5"
      "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
      "\xB4",
      "\xB3 On line 1 print # 8\xB3 1. Account / Name    \xB3",
      "\xB3 On line 2 print # 1\xB3 2. Street address    \xB3",
      "\xB3 On line 3 print # 2\xB3 3. City,state,zip    \xB3",
      "\xB3 On line 4 print # 3\xB3 4. Telephone num.    \xB3",
      "\xB3 On line 5 print # 8\xB3 5. Other comments    \xB3",
      "\xB3 On line 6 print # 8\xB3 6. Other comments    \xB3",
      "\xB3 \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
      "\xB3 7. Account number    \xB3",
      "\xB3 Type a number (1-8)\xB3 8. **Blank line**    \xB3",
      "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1"
      "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
      "\xB4",
      "\xB3 Esc=Exit   \x11\xC4\xD9=Accept         Page 1 of 1 \xB3",
      "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
      "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
      "\xD9",
  };
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(run.span(kTop + i, kLeft, kLeft + 44), box[static_cast<std::size_t>(i)]);
  }
  // Black on white, but the first line's digit and the cells either side.
  EXPECT_EQ(run.attr(kTop + 1, kLeft + 5), attrOf(0, 7));
  // Columns 31 to 33: the digit stands at 32, and the mark takes in the divider at 33.
  for (int c = kLeft + 19; c <= kLeft + 21; ++c) EXPECT_EQ(run.attr(kTop + 3, c), attrOf(15, 0));
  EXPECT_EQ(run.attr(kTop + 3, kLeft + 18), attrOf(0, 7));
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones[0].hz, 2000);
}

TEST(LabelFormat, KeysAndTheAcceptedChoices) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    LabelLines choices;
  };
  const std::vector<Case> cases = {
      {"Enter accepts the defaults, whatever came in", {key::kEnter}, {8, 1, 2, 3, 8, 8}},
      {"a digit replaces the line's and the line stays",
       {'7', '4', key::kEnter},
       {4, 1, 2, 3, 8, 8}},
      {"Down and Tab move on", {key::kDown, '5', key::kTab, '0', key::kEnter}, {8, 5, 0, 3, 8, 8}},
      {"Down stops at line 6",
       {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, '1',
        key::kEnter},
       {8, 1, 2, 3, 8, 1}},
      {"Up stops at line 1", {key::kUp, key::kShiftTab, '6', key::kEnter}, {6, 1, 2, 3, 8, 8}},
      {"Shift-Tab and Up move back",
       {key::kTab, key::kTab, key::kShiftTab, '7', key::kDown, key::kUp, key::kUp, '2',
        key::kEnter},
       {2, 7, 2, 3, 8, 8}},
      {"9 and letters are refused, Ins does nothing",
       {'9', 'a', key::kIns, key::kF1, key::kEnter},
       {8, 1, 2, 3, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignerRun run;
    run.run(c.keys);
    ASSERT_FALSE(run.inputEnded);
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(run.choices, c.choices);
  }
}

TEST(LabelFormat, RefusedKeysSoundLow) {
  DesignerRun run;
  run.run({'9', key::kIns, key::kEnter});
  const std::vector<Tone>& tones = run.tp.sound.tones;
  // One tone for opening and one for the 9; Ins and Enter add none.
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[1].hz, 500);
  EXPECT_DOUBLE_EQ(tones[1].ticks, 0.5);
}

TEST(LabelFormat, TheMarkFollowsTheCurrentLine) {
  DesignerRun run;
  run.run({'5', key::kDown});
  ASSERT_TRUE(run.inputEnded);
  // Line 1 keeps its new digit, black on white again; line 2 is marked.
  EXPECT_EQ(run.span(kTop + 3, kLeft + 20, kLeft + 20), "5");
  for (int c = kLeft + 19; c <= kLeft + 21; ++c) {
    EXPECT_EQ(run.attr(kTop + 3, c), attrOf(0, 7));
    EXPECT_EQ(run.attr(kTop + 4, c), attrOf(15, 0));
  }
}

TEST(LabelFormat, EscKeepsTheChoicesAndEveryWayOutRestoresTheScreen) {
  for (const bool monochrome : {false, true}) {
    for (const int last : {key::kEsc, key::kEnter}) {
      SCOPED_TRACE(std::string(monochrome ? "monochrome " : "colour ") +
                   (last == key::kEsc ? "Esc" : "Enter"));
      DesignerRun run(monochrome);
      // A copy, not a reference, since the designer draws over the page it is compared with.
      const Screen::Page before = run.tp.platform.screen.page(0);
      const Screen::Page page2 = run.tp.platform.screen.page(2);
      // Two digits are changed first, so that Esc has edits to discard.
      run.run({'3', key::kDown, '4', last});
      ASSERT_FALSE(run.inputEnded);
      EXPECT_EQ(run.accepted, last == key::kEnter);
      if (last == key::kEsc) {
        EXPECT_EQ(run.choices, (LabelLines{1, 1, 1, 1, 1, 1}));
      }
      EXPECT_TRUE(run.tp.platform.screen.page(0) == before);
      // Monochrome: one display page, page 2 is not touched.
      if (monochrome) {
        EXPECT_TRUE(run.tp.platform.screen.page(2) == page2);
      }
    }
  }
}

TEST(LabelFormat, ZeroPlacesTheBoxAtRow8Column12) {
  DesignerRun run;
  run.run({}, 0, 0);
  ASSERT_TRUE(run.inputEnded);
  EXPECT_EQ(run.span(9, 12, 32), "\xB3 Design Label Format");
  EXPECT_EQ(run.span(11, 12, 32), "\xB3 On line 1 print # 8");
}

}  // namespace
}  // namespace korvu::testing
