/*
 * Runs the report program in-process with scripted keys and judges it by what it leaves behind:
 * screen cells, printed output, the error log and the data directory. A test builds an
 * InventoryRun, which prepares a fresh data directory, then adds items or removes files, queues
 * its keys, and calls run(). The order matters, because the program takes its keys from the queue
 * during run() and the screen and paper are read afterwards.
 */
#include "inventory-reports/inventory_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "inventory-reports/inventory_reports_test_support.h"

namespace korvu::testing {
namespace {

// With no keys queued, the run stops while the menu waits for input; inputEnded confirms that, so
// the cells read are the menu itself.
TEST(InventoryReports, MenuScreen) {
  InventoryRun run;
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(out.context.prgstack[2], "KORVU038");
  EXPECT_EQ(run.span(3, 70, 78), "Module 38");
  EXPECT_EQ(run.span(7, 30, 51), "  Inventory Reports   ");
  EXPECT_EQ(run.span(12, 17, 35), "Inventory Analysis ");
  EXPECT_EQ(run.span(20, 47, 64), "Exit / Leave  Menu");
  EXPECT_EQ(run.span(25, 2, 13), "SYSXXX:READY");
}

TEST(InventoryReports, DetailReportOnPaper) {
  InventoryRun run;
  run.addItem(item(5, "BLUE WIDGET", 3));
  // Three Downs go from the first choice to Inventory (Detail), the first Enter chooses it, and
  // the second accepts the specification screen with its defaults.
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEnter});
  run.run();
  const std::string out = run.printed();
  EXPECT_NE(out.find("Inventory Items Report ( Detail )"), std::string::npos) << out << run.dump();
  EXPECT_NE(out.find("BLUE WIDGET"), std::string::npos) << out;
  EXPECT_NE(out.find("End Report ----"), std::string::npos) << out;
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

// The highlighted choice's text (0 on SCRCOLOR 3), or "".
std::string highlighted(const InventoryRun& run) {
  const Screen& s = run.tp.platform.screen;
  // The ten choices stand in five rows (12 to 20, every other one) and two columns; a choice is 18
  // characters wide and its first cell tells its colour.
  for (int r = 12; r <= 20; r += 2) {
    for (int c : {17, 47}) {
      if (s.cell(s.visiblePage(), r, c).attr == attrOf(0, 3)) return run.span(r, c, c + 17);
    }
  }
  return "";
}

TEST(InventoryReports, TheMenuRing) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* choice;
  };
  // The ring runs down the left column and on to the top of the right one, so a fifth Down leaves
  // Reorder for Sale Items. With two columns, Left and Right both lead to the neighbour in the
  // same row.
  const std::vector<Case> cases = {
      {"down from Reorder",
       {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown},
       "Sale Items / Dates"},
      {"up from Analysis", {key::kUp}, "Exit / Leave  Menu"},
      {"Right keeps the row", {key::kDown, key::kDown, key::kRight}, "Matrix    (Detail)"},
      {"Left keeps the row", {key::kDown, key::kDown, key::kLeft}, "Matrix    (Detail)"},
      {"Tab and Shift-Tab", {key::kTab, key::kTab, key::kShiftTab}, "In Stock  ( Cost )"},
      {"Space", {key::kSpace}, "In Stock  ( Cost )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InventoryRun run;
    for (int k : c.keys) run.script().key(k);
    run.run();
    EXPECT_EQ(highlighted(run), c.choice) << run.dump();
  }
}

TEST(InventoryReports, OtherKeysAndExit) {
  InventoryRun run;
  run.script().key('x');
  run.run();
  EXPECT_EQ(run.span(25, 2, 33), "SYS103:Invalid Operator Response");
  InventoryRun exitRun;
  // Up wraps from the first choice to Exit, and Enter then passes control to the program one level
  // lower in prgstack.
  exitRun.script().keys({key::kUp, key::kEnter});
  const RunOutcome out = exitRun.run();
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, out.context.prgstack[1]);
}

TEST(InventoryReports, F2IsTheEditingKeysPageOnceAnItemReportWasChosen) {
  // Two separate runs are needed, since the effect of F2 depends on whether an item report was
  // chosen earlier in the same run.
  InventoryRun before;
  before.script().key(key::kF2);
  before.run();
  EXPECT_EQ(before.row(1).find("Editing Keys"), std::string::npos);
  InventoryRun after;
  // Detail, Esc back to the menu, then F2.
  after.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEsc, key::kF2});
  after.run();
  EXPECT_EQ(after.span(1, 5, 16), "Editing Keys") << after.dump();
  EXPECT_EQ(after.span(5, 3, 50), "Backspace   -   Move the cursor left and delete ");
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(InventoryReports, AMissingItemFileStopsTheProgramAndIsNotCreated) {
  // Created empty, the item file would give reports without a single item
  // and hide the loss from the item editor, which refuses a missing file.
  InventoryRun run;
  // The removal has to follow the construction of the run, whose constructor opens and shortens
  // this very file.
  std::filesystem::remove(run.data(kInventoryFile));
  run.script().keys({key::kEnter, key::kEnter});
  const RunOutcome out = run.run();

  EXPECT_TRUE(out.ended) << run.dump();
  EXPECT_NE(out.exitCode, 0);
  std::ifstream log(run.data("KORVUERL.DTA"));
  const std::string logged{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(logged.find("SYSM38:Safety Interrupt 23853"), std::string::npos) << logged;
  EXPECT_FALSE(std::filesystem::exists(run.data(kInventoryFile)));
  // No heading on paper shows that the program stopped before it printed any of the report.
  EXPECT_EQ(run.printed().find("Inventory Analysis Report"), std::string::npos);
}

}  // namespace
}  // namespace korvu::testing
