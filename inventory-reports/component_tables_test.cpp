/*
 * Drives the component tables report through scripted keys and checks the printed text or the
 * screen. The tests put items and table records into a run's own directory first, then script the
 * menu choice and the answers in the box, and only then start the run.
 */
#include "inventory-reports/component_tables.h"

#include <gtest/gtest.h>

#include "inventory-reports/inventory_reports_test_support.h"
#include "records/component_table.h"
#include "records/field_codec.h"

namespace korvu::testing {
namespace {

// Writes table record n. Slot k takes eight bytes, the item number first and the quantity four
// bytes later: slot 5 starts at 32 with its quantity at 36. Slots not given stay zero, and the
// title follows at 800.
void table(InventoryRun& run, long n,
           const std::vector<std::pair<int, std::pair<float, float>>>& slots, const char* title) {
  std::vector<std::uint8_t> rec(TBLREC::kLength, 0);
  for (const auto& [k, v] : slots) {
    field::putSingle(rec, static_cast<std::size_t>(8 * (k - 1)), v.first);
    field::putSingle(rec, static_cast<std::size_t>(8 * (k - 1) + 4), v.second);
  }
  field::putText(rec, 800, 25, title);
  RecordFile(run.dir.path() / kComponentTableFile, TBLREC::kLength).write(n, rec);
}

// Component Table(s) is the second choice of the right column.
std::vector<int> choose() {
  return {key::kRight, key::kDown, key::kEnter};
}

TEST(ComponentTables, SlotsInOrderWithTotals) {
  InventoryRun run;
  ItemSpec a = item(5, "BOLT", 10);
  a.cost = "2.00";
  ItemSpec b = item(6, "NUT", 10);
  b.cost = "50000";
  b.conversion = 0;  // costed with factor 1
  ItemSpec c = item(7, "WASHER", 10);
  c.cost = "1.00";
  c.conversion = 4;
  for (const ItemSpec& s : {a, b, c}) run.addItem(s);
  // Slots 3 and 4 stay empty, so the washer in slot 5 shows that a gap does not end the list; its
  // quantity of 0 tests the default of 1.
  table(run, 1, {{1, {5, 2}}, {2, {6, 3}}, {5, {7, 0}}}, "FRAME KIT");
  for (int k : choose()) run.script().key(k);
  run.script().key(key::kEnter);
  const RunOutcome out = run.run();
  const std::vector<std::string> lines = printedLines(run.printed());
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_NE(all.find("INVENTORY COMPONENT TABLES"), std::string::npos) << all << run.dump();
  EXPECT_NE(all.find("TABLE NUMBER:00001   TITLE:FRAME KIT"), std::string::npos) << all;
  const std::size_t bolt = all.find("00005"), nut = all.find("00006"), washer = all.find("00007");
  ASSERT_NE(bolt, std::string::npos);
  EXPECT_LT(bolt, nut);
  EXPECT_LT(nut, washer);
  EXPECT_NE(all.find("*********"), std::string::npos);  // 3 x 50000 does not fit
  EXPECT_NE(all.find("  1.000"), std::string::npos);    // quantity 0 prints as 1
  // Accepts the unit cost with or without a zero before the point.
  EXPECT_NE(all.find("     .25") == std::string::npos ? all.find("    0.25") : all.find("     .25"),
            std::string::npos);                       // 1.00 / factor 4
  EXPECT_NE(all.find("  6.000"), std::string::npos);  // 2 + 3 + 1
  EXPECT_NE(all.find("TOTALS      "), std::string::npos);
  EXPECT_NE(all.find("PAGE 1"), std::string::npos);
  // The program restarts itself after the report.
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "KORVU038");
}

// Three separate runs: an empty file, the box alone, and a report without costs.
TEST(ComponentTables, EmptyFileAndNoCosts) {
  InventoryRun run;
  for (int k : choose()) run.script().key(k);
  run.script().key(key::kEnter);
  run.run();
  const std::string out = run.printed();
  EXPECT_NE(out.find("INVENTORY COMPONENT TABLES"), std::string::npos);
  EXPECT_NE(out.find("PAGE 1"), std::string::npos);
  EXPECT_EQ(out.find("TABLE NUMBER"), std::string::npos);

  // No Enter follows the menu choice, so the box is still on the screen when its text is read.
  InventoryRun box;
  for (int k : choose()) box.script().key(k);
  box.run();
  EXPECT_EQ(box.span(18, 23, 40), "contains 0 tables.") << box.dump();

  InventoryRun plain;
  plain.addItem(item(5, "BOLT", 1));
  table(plain, 1, {{1, {5, 2}}}, "KIT");
  for (int k : choose()) plain.script().key(k);
  // The n turns the cost answer to NO, and Enter starts with the default range.
  plain.script().keys({'n', key::kEnter});
  plain.run();
  const std::string p = plain.printed();
  EXPECT_EQ(p.find("COST EACH"), std::string::npos);
  EXPECT_EQ(p.find("TOTALS"), std::string::npos);
  EXPECT_NE(p.find("  2.000"), std::string::npos);
}

}  // namespace
}  // namespace korvu::testing
