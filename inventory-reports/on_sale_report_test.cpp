#include "inventory-reports/on_sale_report.h"

#include <gtest/gtest.h>

#include "inventory-reports/inventory_reports_test_support.h"
#include "records/field_codec.h"
#include "records/sale_rule.h"

namespace korvu::testing {
namespace {

void rule(InventoryRun& run, long n, float item, const char* first, const char* last, float amount,
          const char* pattern) {
  std::vector<std::uint8_t> rec(SDAREC::kLength, 0);
  field::putSingle(rec, 0, item);
  field::putInt16(rec, 4, FNPACKDATE(first));
  field::putInt16(rec, 6, FNPACKDATE(last));
  field::putSingle(rec, 8, amount);
  field::putText(rec, 12, 3, pattern);
  RecordFile(run.dir.path() / kSaleRuleFile, SDAREC::kLength).write(n, rec);
}

void rules(InventoryRun& run) {
  ItemSpec s = item(250, "Garden Hose", 4);
  s.cls = "ABC";
  s.price = "12.00";
  run.addItem(s);
  rule(run, 1, 250, "12-01-1990", "12-31-1990", 9.5f, "???");
  rule(run, 2, 250, "12-01-1990", "12-31-1990", 0, "A?C");
  rule(run, 3, 250, "12-01-1990", "12-31-1990", 8, "B??");
  rule(run, 4, 99999, "01-01-1991", "01-31-1991", 0, "2??");
  rule(run, 5, 99999, "01-01-1991", "01-31-1991", 15, "3??");
  rule(run, 6, 250, "02-01-1991", "02-28-1991", 7, "???");
}

std::vector<std::string> onSale(const std::string& from, const std::string& to) {
  InventoryRun run;
  rules(run);
  run.script().keys({key::kRight, key::kEnter}).type(from).type(to).key(key::kEnter);
  run.run();
  EXPECT_EQ(run.span(7, 30, 51), "  Inventory Reports   ") << run.dump();  // the screen is back
  return printedLines(run.printed());
}

bool listed(const std::vector<std::string>& lines, std::string_view start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.starts_with(start); });
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += "[" + l + "]\n";
  return t;
}

TEST(OnSaleReport, RulesInForceDuringTheRange) {
  // 12-31-1990 to 01-05-1991: the December rules overlap its first day.
  const std::vector<std::string> a = onSale("123190", "010591");
  EXPECT_TRUE(
      listed(a, "00250             250  GARDEN HOSE       12-01-90  12-31-90     12.00      9.50"))
      << joinLines(a);
  // Price 0: the item's minimum price (none here).
  EXPECT_TRUE(
      listed(a, "00250             250  GARDEN HOSE       12-01-90  12-31-90     12.00      0.00"));
  EXPECT_EQ(std::count_if(a.begin(), a.end(),
                          [](const std::string& l) { return l.starts_with("00250"); }),
            2);  // not the "B??" rule
  EXPECT_TRUE(listed(a, "99999  ALL 2?? ITEMS   ** MIN PRICES **  01-01-91  01-31-91  "));
  EXPECT_TRUE(listed(a, "99999  ALL 3?? ITEMS   ** 15.00 %OFF **  01-01-91  01-31-91  "));
  EXPECT_TRUE(listed(a, "                            12/31/90 THRU 01/05/91"));
  // 01-01-1991 to 01-05-1991: no December rule.
  const std::vector<std::string> b = onSale("010191", "010591");
  EXPECT_FALSE(listed(b, "00250"));
  EXPECT_TRUE(listed(b, "99999  ALL 2??"));
}

TEST(OnSaleReport, YearsAfter1999) {
  // "19" is supplied while typing; the year digits decide the century.
  InventoryRun run;
  run.script().keys({key::kRight, key::kEnter}).type("063026");
  run.run();
  EXPECT_EQ(run.span(14, 38, 47), "06-30-2026") << run.dump();
}

TEST(OnSaleReport, DateBox) {
  InventoryRun run;
  // 0 1 1 5 then Tab: the year becomes the current year's digits.
  run.script().keys({key::kRight, key::kEnter}).type("0115").key(key::kTab);
  run.run();
  EXPECT_EQ(run.span(14, 38, 47), "01-15-1991") << run.dump();
  EXPECT_EQ(run.span(10, 24, 47), "Print Specifications  ( ");
  // A start after the end is refused on Enter; Esc leaves without a report.
  InventoryRun late;
  late.script().keys({key::kRight, key::kEnter}).type("0201").key(key::kEnter).key(key::kEsc);
  late.run();
  EXPECT_EQ(late.printed(), "");
  EXPECT_EQ(late.span(7, 30, 51), "  Inventory Reports   ");
}

}  // namespace
// After a report to a spool file the output device holds that file's name;
// the print specification boxes name "SPOOL", where the next report goes,
// and keep inside their frames.
TEST(OnSaleReport, PrintSpecificationBoxesNameTheSpool) {
  const struct {
    std::vector<int> keys;
    int row;
    int first;
    const char* shown;
  } boxes[] = {
      {{key::kRight, key::kEnter}, 10, 24, "Print Specifications  ( SPOOL )"},
      {{key::kRight, key::kDown, key::kEnter}, 11, 23, "Print Specifications     ( SPOOL )"},
  };
  for (const auto& b : boxes) {
    InventoryRun run;
    run.context.outdev = "SPOOL12.SPL";
    for (const int k : b.keys) run.script().key(k);
    run.run();
    const std::string shown = b.shown;
    EXPECT_EQ(run.span(b.row, b.first, b.first + static_cast<int>(shown.size()) - 1), shown)
        << run.dump();
  }
}

}  // namespace korvu::testing
