/*
 * Drives the consignor menu with scripted keys and checks the screen text, the highlighted choice
 * and the printed lines. A test puts consignors, output device and keys into a ConsignorRun, calls
 * run(), then reads the screen with span() or the paper with printed(). A run whose script is used
 * up while the program still waits for a key comes back with inputEnded set; leaving by Exit sets
 * passed instead. Print line positions are exact, so a change to a heading or to the page length
 * moves the indexes below.
 */
#include "account-lists/consignor_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/consignor_reports_test_support.h"
#include "frame/text_functions.h"

namespace korvu::testing {
namespace {

namespace cm = consignor_menu;

// Choices 0 to 3 fill the left column and 4 to 7 the right one, so Right from choice 1 gives 1 + 4
// = 5. Up and Down run through both columns as one ring, which is why Up from 0 lands on 7.
TEST(ConsignorReports, MenuScreenAndBarKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int choice;
  };
  const std::vector<Case> cases = {
      {"start", {}, 0},
      {"Down from the commission report goes to the history report",
       {key::kDown, key::kDown, key::kDown, key::kDown},
       4},
      {"Up from the first goes to Exit", {key::kUp}, 7},
      {"Tab from Exit goes to the first", {key::kUp, key::kTab}, 0},
      {"Right goes to the same row of the other column", {key::kDown, key::kRight}, 5},
      {"Right from the right column comes back", {key::kRight, key::kRight}, 0},
      {"Left from the first goes to the history report", {key::kLeft}, 4},
      {"Shift-Tab from the history report goes to the commission report",
       {key::kRight, key::kShiftTab},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for each case puts the bar back on choice 0, where the key sequences start
    // counting.
    ConsignorRun run;
    run.keys(c.keys);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.inputEnded) << run.tp.dump();
    EXPECT_EQ(out.context.prgstack[2], "KORVU036");
    EXPECT_EQ(run.span(3, 70, 78), "Module 36");
    EXPECT_EQ(run.span(7, 30, 51), "  Consignor Reports   ");
    EXPECT_EQ(run.span(12, 10, 36), "Consignor by Account Report");
    EXPECT_EQ(run.span(18, 45, 71), "Exit  /  Leave  Report Menu");
    EXPECT_EQ(run.highlighted(), c.choice);
  }
}

// In the choices checked here the topic is the choice plus 2, from 0 giving 2 to 7 giving 9.
TEST(ConsignorReports, HelpTopicsOfTheChoices) {
  EXPECT_EQ(cm::helpTopic(0), 2);
  EXPECT_EQ(cm::helpTopic(3), 5);
  EXPECT_EQ(cm::helpTopic(4), 6);
  EXPECT_EQ(cm::helpTopic(5), 7);  // "Consignor Addressing Labels"
  EXPECT_EQ(cm::helpTopic(7), 9);
}

TEST(ConsignorReports, EmptyFileAnswersTheReportsAndExitLeaves) {
  for (int choice = 0; choice <= 4; ++choice) {
    SCOPED_TRACE(choice);
    ConsignorRun run;
    for (int i = 0; i < choice; ++i) run.keys({key::kDown});
    run.keys({key::kEnter});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    // The message has 26 characters, and the 24 blanks fill the 50 columns from 2 to 51, so
    // leftovers of a longer message would show.
    EXPECT_EQ(run.span(25, 2, 51), "SYSXXX:File has no entries" + std::string(24, ' '));
    // The refusal has to come before the output is opened, or an empty list would leave a print
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "LPT1.PRN"));
  }
  {
    ConsignorRun run;
    // Up from the first choice wraps to 7, Exit, which hands over to another program instead of
    // waiting for a key.
    run.keys({key::kUp, key::kEnter});
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "XJ");
  }
  {
    ConsignorRun run;
    // A key that means nothing to the menu puts up message 3 and the menu goes on waiting.
    run.keys({'x'});
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(25, 2, 51), messageOf(3));
  }
}

// Cuts or pads to exactly n characters, as the printed columns do.
std::string field(const std::string& t, std::size_t n) {
  std::string f = t.substr(0, n);
  f.resize(n, ' ');
  return f;
}

// `num` brings its own trailing blank and must be five characters wide, as in "   1 ". The city is
// cut to 15 characters, so "SPRINGFIELD IL 62701" appears as "SPRINGFIELD IL ".
std::string consignorLine(const std::string& num, const std::string& name) {
  return num + field(name, 20) + " " + field("1 MAIN ST", 20) + " " +
         field("SPRINGFIELD IL 62701", 15) + " " + field("217-555-1234", 15);
}

TEST(ConsignorReports, ListByNumberOnPaperStartsAPageAfter44) {
  ConsignorRun run;
  run.setCompany("The Corner Store");
  // One consignor more than a page holds, so that the second page gets exactly one line.
  for (long n = 1; n <= 45; ++n) run.addConsignor(n, "CONSIGNOR NUMBER " + std::to_string(n));
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 65u);
  const std::vector<std::string> heading = {
      FNCENTER("THE CORNER STORE", 79),
      FNCENTER("CONSIGNOR LISTING", 79),
      FNCENTER("", 79),
      "",
      "",
      " ",
      " No. Customer Name        Address              City/State/Zip  Phone Number",
      " ",
  };
  for (std::size_t i = 0; i < heading.size(); ++i) {
    EXPECT_EQ(lines[i], heading[i]) << i;
    // Page one takes 8 heading lines and 44 consignors, indexes 0 to 51, and the form feed is
    // index 52; the repeated heading therefore starts at 53 and consignor 45 lands at 61.
    EXPECT_EQ(lines[53 + i], heading[i]) << i;
  }
  EXPECT_EQ(lines[8], consignorLine("   1 ", "CONSIGNOR NUMBER 1"));
  EXPECT_EQ(lines[51], consignorLine("  44 ", "CONSIGNOR NUMBER 44"));
  EXPECT_EQ(lines[52], "\f");
  EXPECT_EQ(lines[61], consignorLine("  45 ", "CONSIGNOR NUMBER 45"));
  EXPECT_EQ(lines[62], " ");
  EXPECT_EQ(lines[63], "End Report ---- 10:00:00");
  EXPECT_EQ(lines[64], "\f");
  // After paper the menu stays as it was: no repaint, the message line
  // blanked.
  EXPECT_EQ(run.span(25, 2, 51), std::string(50, ' '));
}

TEST(ConsignorReports, ListOnTheScreenWaitsAfter16AndRepaints) {
  ConsignorRun run;
  run.context.outdev = "SCRN:";
  for (long n = 1; n <= 17; ++n) run.addConsignor(n, "CONSIGNOR NUMBER " + std::to_string(n));
  run.keys({key::kEnter});
  {
    // This second run has no key for the prompt, so its input ends there and the prompt can still
    // be seen on the screen.
    ConsignorRun waiting;
    waiting.context.outdev = "SCRN:";
    for (long n = 1; n <= 17; ++n) waiting.addConsignor(n, "CONSIGNOR NUMBER " + std::to_string(n));
    waiting.keys({key::kEnter});
    ASSERT_TRUE(waiting.run().inputEnded);
    // The screen scrolled: the sixteenth consignor, then the prompt.
    bool prompt = false;
    for (int r = 1; r <= 25; ++r) {
      if (waiting.tp.shownRow(r).starts_with("Press any key to continue.....")) prompt = true;
    }
    EXPECT_TRUE(prompt) << screenDump(waiting.tp.shown());
  }
  // The key at the report end comes after the pending keys are discarded.
  run.keys({'x'});
  run.tp.keys.pause(1).key('x');
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  // The list scrolled over the menu, so the menu must be painted again, with the bar back on the
  // choice that ran.
  EXPECT_EQ(run.span(7, 30, 51), "  Consignor Reports   ");
  EXPECT_EQ(run.highlighted(), 0);
}

// A two-word name is turned round and printed that way, so "JOHN SMITH" files as "SMITH, JOHN" and
// "SMITH, JOHN" as "JOHN, SMITH". The names ending in ", INC" keep their order. HOLBERT and
// HOLBERG share their first six letters and are expected in record order, 3 before 5.
TEST(ConsignorReports, AlphabeticalListBySecondWord) {
  ConsignorRun run;
  run.addConsignor(1, "JOHN SMITH");
  run.addConsignor(2, "SMITH, JOHN");
  run.addConsignor(3, "HOLBERT LUMBER, INC");
  run.addConsignor(4, "ANNE BAKER");
  run.addConsignor(5, "HOLBERG & SON, INC");
  // The x is neither 1 nor 2, so the sort prompt ignores it and takes the 2.
  run.keys({key::kDown, key::kEnter, 'x', '2'});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[6],
            " No. Consignor Name       Address              City/State/Zip  Phone Number");
  EXPECT_EQ(lines[8], consignorLine("   4 ", "BAKER, ANNE"));
  EXPECT_EQ(lines[9], consignorLine("   3 ", "HOLBERT LUMBER, INC"));
  EXPECT_EQ(lines[10], consignorLine("   5 ", "HOLBERG & SON, INC"));
  EXPECT_EQ(lines[11], consignorLine("   2 ", "JOHN, SMITH"));
  EXPECT_EQ(lines[12], consignorLine("   1 ", "SMITH, JOHN"));
  EXPECT_EQ(lines[14], "End Report ---- 10:00:00");
  // The sort prompt is gone.
  EXPECT_EQ(run.span(21, 4, 76), std::string(73, ' '));
}

TEST(ConsignorReports, SortPromptEscReturnsToTheMenu) {
  ConsignorRun run;
  run.addConsignor(1, "JOHN SMITH");
  run.keys({key::kDown, key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.shownSpan(21, 4, 75),
            "Specify Sort Routine: [1]Sort by First Word  [2]Sort by Second Word  [_]");
  ConsignorRun esc;
  esc.addConsignor(1, "JOHN SMITH");
  // The x must leave the prompt waiting; only then does Esc close it, without printing.
  esc.keys({key::kDown, key::kEnter, 'x', key::kEsc});
  ASSERT_TRUE(esc.run().inputEnded);
  EXPECT_EQ(esc.span(21, 4, 76), std::string(73, ' '));
  EXPECT_FALSE(std::filesystem::exists(esc.dir.path() / "LPT1.PRN"));
}

// A read that fails part way through a list runs again after a key: the
// list comes out as it does without the fault.
TEST(ConsignorReports, ARetriedReadPrintsNoLineTwice) {
  std::vector<std::string> clean;
  {
    ConsignorRun run;
    for (long n = 1; n <= 5; ++n) run.addConsignor(n, "CONSIGNOR " + std::to_string(n));
    run.keys({key::kEnter});
    ASSERT_TRUE(run.run().inputEnded);
    clean = run.printed();
  }
  // Moves the fault one read further each time, so it strikes at five different points of the
  // work.
  for (long n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ConsignorRun run;
    for (long c = 1; c <= 5; ++c) run.addConsignor(c, "CONSIGNOR " + std::to_string(c));
    run.keys({key::kEnter, 'x'});  // 'x': the key at the trap's message
    // The script holds two keys, so reads are counted from the wait for Enter and those made while
    // the program starts up are left out.
    ASSERT_TRUE(run.runWithReadFault(n).inputEnded);
    EXPECT_EQ(run.printed(), clean);
  }
}

}  // namespace
}  // namespace korvu::testing
