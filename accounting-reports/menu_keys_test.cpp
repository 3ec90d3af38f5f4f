// The menu's desk accessories and memory figures.
#include <gtest/gtest.h>

#include "accounting-reports/accounting_run_test_support.h"

namespace korvu::testing {
namespace {

// Two separate runs are needed: the first ends with the calendar still showing, the second goes on
// with Esc and checks that the covered menu cells are back.
TEST(AccountingMenu, F8OpensTheCalendarAndEscPutsTheMenuBack) {
  AccountingRun run;
  run.keys().key(key::kF8);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_NE(run.tp.shownRow(4).find("June, 1991"), std::string::npos) << run.tp.dump();

  AccountingRun back;
  back.keys().key(key::kF8).key(key::kEsc);
  ASSERT_TRUE(back.run().inputEnded);
  EXPECT_EQ(back.span(11, 10, 24), "Accounts / Rec.");
  EXPECT_EQ(back.span(6, 30, 51), "  Accounting Reports  ");
}

TEST(AccountingMenu, AltMShowsThreeMemoryFigures) {
  AccountingRun run;
  run.keys().key(key::alt('M'));
  ASSERT_TRUE(run.run().inputEnded);
  const std::string row = run.span(25, 2, 79);
  ASSERT_TRUE(row.starts_with("SYSMEM: ")) << row;
  std::size_t figures = 0;
  // Index 7 is the blank after "SYSMEM:", so the first figure counts too. A figure is counted at
  // the blank before its first digit, whatever its length.
  for (std::size_t i = 7; i < row.size(); ++i) {
    if (row[i] == ' ' && i + 1 < row.size() && std::isdigit(static_cast<unsigned char>(row[i + 1])))
      ++figures;
  }
  EXPECT_EQ(figures, 3u) << row;
}

TEST(AccountingMenu, ReportOnTheScreenWaitsForAKey) {
  AccountingRun run("SCRN:");
  run.addMerchandise("06-05-1991", "00012", "ACME WIDGETS", "150.5");
  // Right goes from item 0 to item 6, and three times Down reaches item 9, "Merch. Purchase".
  run.keys().keys({key::kRight, key::kDown, key::kDown, key::kDown, key::kEnter});
  run.keys().type("060191").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.tp.shownRow(25).substr(0, 32), "SYSXXX:Press any key to continue");
  // Eight blanks separate the columns, as MerchandisePrint builds its line.
  EXPECT_NE(run.tp.dump().find("06-05-1991        00012        ACME WIDGETS"), std::string::npos)
      << run.tp.dump();
}

}  // namespace
}  // namespace korvu::testing
