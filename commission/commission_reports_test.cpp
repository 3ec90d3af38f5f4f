/*
 * Runs the whole program in-process with scripted keys and checks the menu and its date question
 * through the screen text. Each case builds a new CommissionRun, so no data or screen state passes
 * between cases. When the script is used up the run ends with the last screen still readable,
 * which is how the tests look at a menu or dialog that is still waiting.
 */
#include "commission/commission_reports.h"

#include <gtest/gtest.h>

#include "commission/commission_test_support.h"
#include "commission/menu_screen.h"

namespace korvu::testing {
namespace {

namespace cm = commission_menu;

int highlighted(const CommissionRun& run) {
  return run.highlightedChoice(cm::kMenu.screen);
}

TEST(CommissionReports, StartScreen) {
  CommissionRun run;
  const RunOutcome out = run.run();
  // Nothing was scripted, so the program must stop for want of input at the menu, not by leaving
  // it.
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(out.context.prgstack[2], "KORVU035");
  EXPECT_EQ(run.span(3, 70, 78), "Module 35");
  EXPECT_EQ(run.span(7, 30, 51), "  Commission Reports  ");
  for (int i = 0; i < cm::kChoiceCount; ++i) {
    EXPECT_EQ(run.span(cm::choiceRow(i), 29, 52), cm::kChoices[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(highlighted(run), 0);
  EXPECT_EQ(run.span(25, 2, 13), "SYSXXX:READY");
}

TEST(CommissionReports, BarKeysWrap) {
  struct Case {
    std::vector<int> keys;
    int choice;
  };
  // The five choices are numbered 0 to 4. Up from 0 must land on 4, and Up followed by Down must
  // come back to 0, which covers both ends of the wrap.
  const std::vector<Case> cases = {
      {{key::kTab}, 1},      {{key::kSpace, key::kDown}, 2}, {{key::kUp}, 4},
      {{key::kShiftTab}, 4}, {{key::kUp, key::kDown}, 0},
  };
  for (const Case& c : cases) {
    CommissionRun run;
    for (int k : c.keys) run.script().key(k);
    run.run();
    EXPECT_EQ(highlighted(run), c.choice) << run.dump();
  }
}

TEST(CommissionReports, EscAndExitGoBack) {
  // Up from the first line wraps to Exit, so Up and Enter must leave just as Esc does.
  for (const std::vector<int>& keys :
       {std::vector<int>{key::kEsc}, std::vector<int>{key::kUp, key::kEnter}}) {
    CommissionRun run;
    for (int k : keys) run.script().key(k);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value()) << run.dump();
    EXPECT_FALSE(out.inputEnded);
  }
}

TEST(CommissionReports, DateRangeShowsTodayAndEscLeavesIt) {
  CommissionRun run;
  run.script().key(key::kEnter);
  run.run();
  // The literal is split because a hex escape takes in every hex digit after it: "\x10" joined to
  // "01-15" would be read as one longer escape. The pointer stands in column 42 and the date in 43
  // to 52.
  EXPECT_EQ(run.span(20, 29, 52),
            "Starting Date\x10"
            "01-15-1991");
  EXPECT_EQ(run.span(21, 29, 52), "Ending   Date 01-15-1991");

  CommissionRun esc;
  esc.script().keys({key::kEnter, key::kEsc});
  esc.run();
  // The dates were shown over rows 20 and 21, so Esc must bring back the menu's own text on row 20
  // and blanks on row 21.
  EXPECT_EQ(esc.span(20, 29, 52), "Exit This Selection Menu");
  EXPECT_EQ(esc.span(21, 29, 52), std::string(24, ' '));
}

TEST(CommissionReports, DateRangeChecks) {
  struct Case {
    const char* name;
    std::string typed;  // start digits, then Tab and end digits when given
    std::string end;
    std::string shownStart;
    std::string message;
  };
  // A missing year is taken from the clock, so "1201" becomes 12-01-1991. Only the month and day
  // ranges are checked, not the length of the month, and a refused start date is blanked. In the
  // last case "1130" means 11-30-1991, one day before the start.
  const std::vector<Case> cases = {
      {"month and day, blank year", "1201", "", "12-01-1991", ""},
      {"two-digit year by the year rule", "120105", "", "12-01-2005", ""},
      {"february 30 passes", "023090", "", "02-30-1990", ""},
      {"month 13", "1301", "", "          ", "SYS115"},
      {"day 0", "0100", "", "          ", "SYS116"},
      {"end before start", "120191", "1130", "12-01-1991", "SYS188"},
  };
  for (const Case& c : cases) {
    CommissionRun run;
    run.script().key(key::kEnter).type(c.typed);
    // Tab alone leaves the start field and triggers its check; the order of the two dates is
    // tested only after an end date and Enter.
    if (!c.end.empty())
      run.script().key(key::kTab).type(c.end).key(key::kEnter);
    else
      run.script().key(key::kTab);
    run.run();
    EXPECT_EQ(run.span(20, 43, 52), c.shownStart) << c.name << "\n" << run.dump();
    if (!c.message.empty()) {
      EXPECT_NE(run.row(25).find(c.message), std::string::npos) << c.name << "\n" << run.dump();
    }
  }
}

}  // namespace
}  // namespace korvu::testing
