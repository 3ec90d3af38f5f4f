/*
 * Runs the whole program in-process, one scripted operator session per case, and checks what it
 * leaves on the screen, on the printers and in the context. A session ends in one of two ways: the
 * script runs out of keys (inputEnded), or the program hands control to another one (passed).
 * Keys, clock and context settings therefore have to be in place before run is called, and the
 * screen is examined afterwards.
 */
#include "system-reports/system_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "platform/keys.h"
#include "system-reports/menu_screen.h"
#include "system-reports/system_reports_test_support.h"
#include "system-reports/text_reports.h"

namespace korvu::testing {
namespace {

namespace ms = menu_screen;

// The row of the highlighted choice (0 on SCRCOLOR 3), or 0.
int highlightedRow(const ReportsRun& run) {
  // 0 can stand for "none" because the choices begin at row 11. The loop goes on after a match, so
  // a bar left behind on a second row fails the test.
  int found = 0;
  for (int i = 0; i < ms::kChoiceCount; ++i) {
    if (run.attr(ms::choiceRow(i), ms::kChoiceCol) == attrOf(0, 3)) {
      EXPECT_EQ(found, 0) << "two choices highlighted";
      found = ms::choiceRow(i);
    }
  }
  return found;
}

// No key is scripted, so the run ends at the first wait, with the freshly painted menu on the
// screen.
TEST(SystemReports, StartScreen) {
  ReportsRun run;
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();

  EXPECT_EQ(out.context.prgstack[2], "KORVU041");
  EXPECT_EQ(run.span(3, 30, 51), " Merchantivale System ");
  EXPECT_EQ(run.span(3, 70, 78), "Module 41");
  EXPECT_EQ(run.span(7, 30, 51), "    System Reports    ");
  const std::vector<std::string> choices = {"System Files Directory", "System Files Functions",
                                            "System SYSXXX:Messages", "System Support Numbers",
                                            "Exit / Leave This Menu"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(run.span(11 + 2 * i, 30, 51), choices[i]);
  EXPECT_EQ(highlightedRow(run), 11);
  EXPECT_EQ(run.attr(13, 30), attrOf(7, 0));
  EXPECT_EQ(run.span(24, 2, 13), "SYSXXX:READY");
  EXPECT_EQ(run.attr(24, 2), attrOf(15, 0));
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones.front(), (Tone{2000, 1}));
}

// The rows follow from choiceRow with the bar starting at index 0: five Downs pass 13, 15, 17 and
// 19 and come round to 11, while one Up goes from 11 to 19. Tab, Tab, Shift-Tab passes 13 and 15
// and returns to 13.
TEST(SystemReports, BarKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int row;
  };
  const std::vector<Case> cases = {
      {"Tab", {key::kTab}, 13},
      {"Space", {key::kSpace, key::kSpace}, 15},
      {"Down from Exit wraps", {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown}, 11},
      {"Up from the first wraps", {key::kUp}, 19},
      {"Shift-Tab", {key::kTab, key::kTab, key::kShiftTab}, 13},
      {"Ins does nothing", {key::kIns}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case puts the bar back on row 11.
    ReportsRun run;
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(highlightedRow(run), c.row) << run.dump();
  }
}

TEST(SystemReports, AnyOtherKeyShowsMessage3AndClearsRow24) {
  ReportsRun run;
  run.script().key('x');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(25, 2, 33), "SYS103:Invalid Operator Response");
  // StartScreen finds "SYSXXX:READY" on this row, so 60 blanks show that the key wiped it.
  EXPECT_EQ(run.span(24, 1, 60), std::string(60, ' '));
}

// Each way out must name the right next program and leave the right stack depth: going back ends
// at depth 0, while the two jump keys end at depth 2. The Exit choice needs only one Up, because
// the bar wraps from the first line to the last.
TEST(SystemReports, WaysOut) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string program;
    int depth;
  };
  const std::vector<Case> cases = {
      {"Esc goes back", {key::kEsc}, "XJ", 0},
      {"the Exit choice", {key::kUp, key::kEnter}, "XJ", 0},
      {"Ctrl+Home", {key::kCtrlHome}, "KORVU025", 2},
      {"Alt-D", {key::alt('d')}, "XJDESK", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportsRun run;
    for (int k : c.keys) run.script().key(k);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed) << run.dump();
    EXPECT_EQ(out.passed->program, c.program);
    EXPECT_EQ(out.context.depth(), c.depth);
  }
}

TEST(SystemReports, IdleExitOnlyBelowTheLevelOfRecord95) {
  {
    ReportsRun run;
    run.setSecurity(kIdleExitLevelRecord, "50");
    run.context.operlevel = "10";
    // The pauses of 29 and 31 seconds lie on either side of the idle limit. The second Tab still
    // moves the bar, and the longer wait after it ends the program.
    run.script().key(key::kTab).pause(29).key(key::kTab).pause(31);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed) << run.dump();
    EXPECT_EQ(out.passed->program, "XJ");
    EXPECT_EQ(highlightedRow(run), 15);  // both keys counted: the timer restarted
  }
  {
    ReportsRun run;
    run.setSecurity(kIdleExitLevelRecord, "50");
    // An operator exactly at the recorded level stays, even after 120 idle seconds; only a lower
    // one is sent out.
    run.context.operlevel = "50";
    run.script().pause(120).key(key::kTab);
    const RunOutcome out = run.run();
    EXPECT_TRUE(out.inputEnded);
    EXPECT_EQ(highlightedRow(run), 13);
  }
}

TEST(SystemReports, MidnightAtTheMenuShowsTheNewDate) {
  ReportsRun run;
  // Ten seconds before midnight plus a pause of 20 gives 00:00:10 on January 16, a Wednesday. The
  // Tab after it must still move the bar.
  run.tp.clock.set(DateTime{1991, 1, 15, 23, 59, 50, 0});
  run.script().pause(20).key(key::kTab);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(3, 3, 11), "Wednesday") << run.dump();
  EXPECT_EQ(run.span(3, 15, 20), "Jan 16");
  EXPECT_EQ(highlightedRow(run), 13);
}

// Three Downs reach index 3, and helpTopic(3) is 4.
TEST(SystemReports, F1ShowsTheChoicesTopicTitledWithItsText) {
  ReportsRun run;
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kF1});
  ASSERT_TRUE(run.run().inputEnded);
  // The box as it waits for the next key (leaving it puts the screen back).
  EXPECT_EQ(run.tp.shownRow(11).substr(16, 22), "System Support Numbers") << run.dump();
  // Topic 4's slot of the program's index now names a block.
  const std::string index = messageRecord(run.dir.path(), mesrec::kHelpIndexBase + 41);
  // Slots are two characters wide, so topic 4 begins at offset (4 - 1) * 2 = 6.
  EXPECT_NE(index.substr(6, 2), std::string(2, ' '));
}

TEST(SystemReports, EnterInTheHelpBoxRunsTheChoice) {
  ReportsRun run;
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kF1, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_NE(run.printed().find("System Support Information"), std::string::npos);
}

// The bar and the title box both use SCRCOLOR as their background, so both must turn from 3 to 9,
// and the bar must stay on row 13 where Tab put it.
TEST(SystemReports, TheColourPanelRedrawsTheBarInTheNewColour) {
  ReportsRun run;
  run.script().keys({key::kTab, key::kF3, 'h'});
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded);
  EXPECT_EQ(out.context.scrcolor, 9);
  EXPECT_EQ(run.attr(13, 30), attrOf(0, 9)) << run.dump();
  EXPECT_EQ(run.attr(7, 30), attrOf(0, 9));
  EXPECT_EQ(run.span(13, 30, 51), "System Files Functions");
}

// Once the panel has closed, the same Down keys move the menu bar again. Printer 1 must stay
// empty: the report goes to the device chosen in the panel, not to the one set when the program
// started.
TEST(SystemReports, ThePrinterPanelChoosesWhereTheReportsGo) {
  ReportsRun run;
  run.script().keys({key::kF4, '1', '5', key::kDown, key::kDown, key::kDown, key::kEnter});
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded);
  EXPECT_EQ(out.context.outdev, "LPT2:");
  EXPECT_EQ(run.printed(1), "");
  EXPECT_NE(run.printed(2).find("System Support Information"), std::string::npos);
}

TEST(SystemReports, MessagesOnPaper) {
  ReportsRun run;
  run.script().keys({key::kDown, key::kDown, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  const std::vector<std::string> lines = printedLines(run.printed());
  // Three heading lines, 91 messages, the blank and closing lines, and the form feed as a last
  // piece make 97.
  ASSERT_EQ(lines.size(), 3u + 91u + 2u + 1u);
  EXPECT_EQ(lines[0], std::string(32, ' ') + "YOUR STORE NAME" + std::string(32, ' '));
  EXPECT_EQ(lines[1], std::string(32, ' ') + "System Messages" + std::string(32, ' '));
  EXPECT_EQ(lines[2], " ");
  EXPECT_EQ(lines[3], messageRecord(run.dir.path(), 1));
  EXPECT_EQ(lines[3].size(), 50u);
  // Three heading lines come first, so message n stands at index n + 2: 28 at 30 and 91 at 93.
  EXPECT_EQ(lines[3 + 27], messageRecord(run.dir.path(), 28));
  EXPECT_EQ(lines[93], messageRecord(run.dir.path(), 91));
  EXPECT_EQ(lines[94], " ");
  EXPECT_EQ(lines[95], "End Report ---- 14:03:00");
  EXPECT_EQ(lines[96], "\f");
  // Back at the menu: the module box again, row 24 blank, a tone.
  EXPECT_EQ(run.span(3, 70, 78), "Module 41");
  EXPECT_EQ(run.span(24, 1, 60), std::string(60, ' '));
  EXPECT_EQ(run.tp.sound.tones.back(), (Tone{2000, 1}));
  EXPECT_EQ(highlightedRow(run), 15);
}

TEST(SystemReports, SupportNumbersOnPaper) {
  ReportsRun run;
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  const std::vector<std::string> lines = printedLines(run.printed());
  ASSERT_EQ(lines.size(), 3u + 8u + 1u + 2u + 1u);
  // The title has 26 characters, which leaves 53 blanks; the odd one goes to the right.
  EXPECT_EQ(lines[1], std::string(26, ' ') + "System Support Information" + std::string(27, ' '));
  EXPECT_EQ(lines[3], kSupportLines[0]);
  // The empty entry in kSupportLines prints as an empty line, unlike the one-blank line at index
  // 11.
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[11], " ");
}

// The script stops at Enter, so the run ends while the prompt waits and the report is still on the
// screen. Its 94 lines don't fit on 25 rows, hence the scrolling.
TEST(SystemReports, MessagesOnTheScreen) {
  ReportsRun run;
  run.context.outdev = "SCRN:";
  run.script().keys({key::kDown, key::kDown, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  // The list scrolled past its heading; the last messages stand above the
  // prompt.
  EXPECT_EQ(run.span(25, 2, 33), "SYSXXX:Press any key to continue") << run.dump();
  EXPECT_EQ(run.span(24, 1, 50), messageRecord(run.dir.path(), 91));
  EXPECT_EQ(run.printed(), "");
}

TEST(SystemReports, AfterAReportOnTheScreenTheMenuIsDrawnAgain) {
  ReportsRun run;
  run.context.outdev = "SCRN:";
  // The pause lets the prompt drop pending keys before 'x' comes to answer it.
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter}).pause(1).key('x');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(7, 30, 51), "    System Reports    ") << run.dump();
  // The redrawn menu keeps the bar on the choice just run: 11 + 2 * 3 = 17.
  EXPECT_EQ(highlightedRow(run), 17);
}

}  // namespace
}  // namespace korvu::testing
