/*
 * Runs the program in-process with scripted keys and checks the menu by what is left behind: text
 * at fixed screen positions, the highlighted choice, the program passed to next, the tones and the
 * error log. A run that uses up its script while the program still waits for a key reports
 * inputEnded; one that leaves for another program fills in passed. Each case builds its own
 * InvoiceRun, so no screen or data carries over.
 */
#include "invoice-reports/invoice_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "invoice-reports/invoice_reports_test_support.h"
#include "invoice-reports/menu_screen.h"
#include "records/inventory_item.h"

namespace korvu::testing {
namespace {

namespace im = invoice_menu;

// The highlighted choice (0 on SCRCOLOR 3), or -1.
int highlighted(const InvoiceRun& run) {
  return run.highlightedChoice(im::kMenu.screen);
}

TEST(InvoiceReports, StartScreen) {
  InvoiceRun run;
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(out.context.prgstack[2], "KORVU039");
  EXPECT_EQ(run.span(3, 70, 78), "Module 39");
  EXPECT_EQ(run.span(7, 30, 51), "   Invoice  Reports   ");
  EXPECT_EQ(run.span(12, 13, 34), "Invoices By  Invoice #");
  EXPECT_EQ(run.span(20, 13, 34), "Invoices By Unpaid COD");
  EXPECT_EQ(run.span(12, 47, 68), "Invoices By  Tax Codes");
  EXPECT_EQ(run.span(20, 47, 68), "Exit / Leave This Menu");
  EXPECT_EQ(highlighted(run), 0);
  EXPECT_EQ(run.span(25, 2, 13), "SYSXXX:READY");
  EXPECT_EQ(run.attr(25, 2), attrOf(15, 0));
  // Stops the test here if no tone was sounded, because front() on an empty list is undefined.
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones.front(), (Tone{2000, 1}));
}

TEST(InvoiceReports, BarKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int choice;
  };
  // Choices 0 to 4 form the left column and 5 to 9 the right. Right therefore goes from 1 to 6 and
  // Left back to 1, five Downs from 0 run on into 5, Shift-Tab from 5 steps back to 4, and Up from
  // 0 wraps round to 9.
  const std::vector<Case> cases = {
      {"Tab", {key::kTab}, 1},
      {"Down from row 20 goes to the other column",
       {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown},
       5},
      {"Up from the first goes to Exit", {key::kUp}, 9},
      {"Shift-Tab from the right column's top", {key::kRight, key::kShiftTab}, 4},
      {"Right", {key::kTab, key::kRight}, 6},
      {"Left from the right column", {key::kTab, key::kRight, key::kLeft}, 1},
      {"Space", {key::kSpace, key::kSpace}, 2},
      {"Ins does nothing", {key::kIns}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceRun run;
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(highlighted(run), c.choice) << run.dump();
  }
}

TEST(InvoiceReports, HelpTopicsOfTheChoices) {
  // Choices 4 and 5 share topic 5: up to choice 4 the topic is the choice plus one, and from 5 on
  // it equals the choice. The loop runs to kChoiceCount, so a new choice needs an entry here too.
  const int topics[] = {1, 2, 3, 4, 5, 5, 6, 7, 8, 9};
  for (int i = 0; i < im::kChoiceCount; ++i) EXPECT_EQ(im::helpTopic(i), topics[i]) << i;
}

TEST(InvoiceReports, OtherKeyShowsMessage3) {
  InvoiceRun run;
  run.script().key('x');
  // The program stays in the menu after the message, so the run ends by running out of keys.
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(25, 2, 33), "SYS103:Invalid Operator Response");
}

TEST(InvoiceReports, LeavingTheMenu) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string program;
  };
  // Up from the first choice lands on Exit, so Up and Enter must reach the same program as Esc.
  const std::vector<Case> cases = {
      {"Esc", {key::kEsc}, "XJ"},
      {"Exit choice", {key::kUp, key::kEnter}, "XJ"},
      {"Ctrl-Home", {key::kCtrlHome}, "KORVU025"},
      {"Alt-D", {key::alt('d')}, "XJDESK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceRun run;
    for (int k : c.keys) run.script().key(k);
    const RunOutcome out = run.run();
    // Must be an ASSERT, since passed is dereferenced on the next line.
    ASSERT_TRUE(out.passed) << run.dump();
    EXPECT_EQ(out.passed->program, c.program);
  }
}

TEST(InvoiceReports, IdleExitBySecurityRecord95) {
  {
    InvoiceRun run;
    run.setSecurity(95, "50");
    run.context.operlevel = "10";
    // The two pauses of 20 add up to more than the final 31, yet both Tabs are still taken and the
    // bar reaches choice 2. This shows that a key restarts the idle time and that only the last
    // pause runs it out.
    run.script().pause(20).key(key::kTab).pause(20).key(key::kTab).pause(31);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed) << run.dump();
    EXPECT_EQ(out.passed->program, "XJ");
    EXPECT_EQ(highlighted(run), 2);
  }
  {
    InvoiceRun run;
    run.setSecurity(95, "50");
    // The same pause with the operator level left at the fixture's own value: the program is still
    // waiting when the script ends.
    run.script().pause(31);
    EXPECT_TRUE(run.run().inputEnded) << "level 99 is not timed out";
  }
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(InvoiceReports, AMissingItemFileStopsTheProgramAndIsNotCreated) {
  // Created empty, the item file would count every batch invoice line at a
  // conversion factor of 1.
  InvoiceRun run;
  // Removed after the fixture has set up its data directory and before the program starts, so the
  // opening of the files meets the gap.
  std::filesystem::remove(run.data(kInventoryFile));
  run.script().key(key::kEnter);
  const RunOutcome out = run.run();

  EXPECT_TRUE(out.ended) << run.dump();
  EXPECT_NE(out.exitCode, 0);
  std::ifstream log(run.data("KORVUERL.DTA"));
  // The empty braces stand for the end-of-stream iterator, so the whole log is read. A log that
  // cannot be opened gives an empty string, and the search below then fails.
  const std::string logged{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(logged.find("SYSM39:Safety Interrupt 23853"), std::string::npos) << logged;
  EXPECT_FALSE(std::filesystem::exists(run.data(kInventoryFile)));
}

}  // namespace
}  // namespace korvu::testing
