#include "inventory-reports/inventory_reports.h"

#include <gtest/gtest.h>

#include "inventory-reports/inventory_reports_test_support.h"

namespace korvu::testing {
namespace {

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
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEnter});
  run.run();
  const std::string out = run.printed();
  EXPECT_NE(out.find("Inventory Items Report ( Detail )"), std::string::npos) << out << run.dump();
  EXPECT_NE(out.find("BLUE WIDGET"), std::string::npos) << out;
  EXPECT_NE(out.find("End Report ----"), std::string::npos) << out;
}

}  // namespace
}  // namespace korvu::testing
