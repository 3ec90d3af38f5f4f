#include "inventory-reports/spec_screen.h"

#include <gtest/gtest.h>

#include "inventory-reports/inventory_reports_test_support.h"

namespace korvu::testing {
namespace {

// The Detail report's specification screen, then `keys`.
InventoryRun& onSpec(InventoryRun& run, const std::vector<int>& keys) {
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter});
  for (int k : keys) run.script().key(k);
  run.run();
  return run;
}

std::string message(const InventoryRun& run) {
  return run.span(25, 2, 40);
}

TEST(SpecScreen, DateTypingSuppliesTheSeparatorsAndCentury) {
  InventoryRun run;
  onSpec(run, {key::kDown, '1', '2', '3', '1'});
  EXPECT_EQ(run.span(9, 29, 36), "12-31-19");
  // The cursor stands on the first year digit.
  EXPECT_EQ(run.span(9, 37, 37), "_");
}

TEST(SpecScreen, RefusedKeysAndTheirMessages) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* msgStart;  // the message text's start
  };
  const std::vector<Case> cases = {
      {"month digit above 1", {key::kDown, '2'}, "SYS"},
      {"letter in the date", {key::kDown, 'a'}, "SYS"},
      {"End on line 1", {key::kEnd}, "SYS103"},
      {"Home off row 18", {key::kHome}, "SYS103"},
      {"sort number 17", {key::kTab, key::kTab, '1', '7'}, "SYS"},
      {"Backspace at the first column", {key::kBackspace}, "SYS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InventoryRun run;
    onSpec(run, c.keys);
    EXPECT_TRUE(message(run).starts_with(c.msgStart)) << run.dump();
  }
}

TEST(SpecScreen, LeavingFieldsReformatsThem) {
  InventoryRun run;
  // Line 3 (cost): from left empty, thru typed 0; line 2 date without its
  // year; End on line 2; sort 5 twice.
  onSpec(run, {key::kDown, '0', '1', '1', '5', key::kDown, key::kTab, '0', key::kTab, '5',
               key::kDown, '5', key::kDown});
  EXPECT_EQ(run.span(9, 29, 38), "          ");  // the date without a year is blanked
  EXPECT_EQ(run.span(10, 51, 60), "99,999.99+");
  EXPECT_EQ(run.span(10, 74, 75), " 5");
  EXPECT_EQ(run.span(11, 74, 75), " 0");  // the same number twice: the second becomes 0
}

TEST(SpecScreen, EndFillsTheThruFieldAndMasksPage) {
  InventoryRun run;
  onSpec(run, {key::kDown, key::kEnd});
  EXPECT_EQ(run.span(9, 51, 60), "01-15-1991");
  InventoryRun masks;
  // Row 22 (status): PgDn from 15 gives 1, only "On Hand".
  std::vector<int> keys(14, key::kDown);
  keys.push_back(key::kPgDn);
  onSpec(masks, keys);
  EXPECT_EQ(masks.span(22, 29, 58), "On Hand/    /         /       ");
}

TEST(SpecScreen, SupplierMaskBlanksTheNumbers) {
  InventoryRun run;
  std::vector<int> keys(8, key::kDown);
  for (int k : std::initializer_list<int>{'1', '2', key::kPgDn, key::kPgDn, key::kDown})
    keys.push_back(k);
  onSpec(run, keys);
  // PgDn twice from 3: 1, then 2 (consignors); the number stays.
  EXPECT_EQ(run.span(16, 36, 42), "   /CON");
  EXPECT_EQ(run.span(16, 29, 32), "  12");
  InventoryRun both;
  std::vector<int> keys2(8, key::kDown);
  for (int k : std::initializer_list<int>{'1', '2', key::kDown}) keys2.push_back(k);
  onSpec(both, keys2);
  EXPECT_EQ(both.span(16, 29, 32), "    ");
}

TEST(SpecScreen, EscGoesBackToTheMenu) {
  InventoryRun run;
  onSpec(run, {key::kEsc});
  EXPECT_EQ(run.span(7, 30, 51), "  Inventory Reports   ");
}

TEST(SpecScreen, ReorderSortsBySupplier) {
  InventoryRun run;
  run.script().keys({key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, key::kEnter});
  run.run();
  EXPECT_EQ(run.span(6, 18, 25), "Re-Order");
  EXPECT_EQ(run.span(16, 74, 75), " 1");
}

}  // namespace
}  // namespace korvu::testing
