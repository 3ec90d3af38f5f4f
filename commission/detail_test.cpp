// The commission detail: the item-by-item commission on the item and
// employee fields, and the printed pages by item codes and by the tiered
// table against hand-made receipts.
#include "commission/detail.h"

#include <gtest/gtest.h>

#include "commission/commission_table.h"
#include "commission/commission_test_support.h"
#include "commission/item_commission.h"
#include "frame/error_trap.h"

namespace korvu::testing {
namespace {

// Calls itemCommission() directly, with no files or pages, so a wrong figure here points to the
// arithmetic and not to the report.
TEST(ItemCommission, CentExactCases) {
  // The last three fields are compared only when listed is true; for lines left out they are just
  // 0.
  struct Case {
    const char* name;
    std::string code, supplier, agreement, percent, cost;
    double conversion, sale, quantity, share;
    bool allItems;
    bool listed;
    double base, rate, commission;
  };
  // In the cost plus percent case, 40 percent of the 20.00 above cost is 8.00, so the basis is
  // 18.00, the base 12.00 and 20 percent of it 2.40. Conversion factor 2 halves the cost of 3 x
  // 4.00 to 6.00 and leaves a base of 14.00. The percent of sale case takes 15.00 off 50.00,
  // whatever the unit cost of 9. Half a share turns 10 percent into 5, and 499.95 is cut to 4.99.
  const std::vector<Case> cases = {
      {"code 1 at 10 percent", "1", "1", "", "", "0", 0, 99.99, 1, 1, false, true, 99.99, 10, 9.99},
      {"code 2 owned, 3 at 4.00", "2", "1", "", "", "4.00", 0, 20.00, 3, 1, false, true, 8.00, 20,
       1.60},
      {"code 2 consigned flat", "2", "2", "1", "", "4.00", 0, 20.00, 3, 1, false, true, 8.00, 20,
       1.60},
      {"code 2 consigned percent of sale", "2", "2", "2", "30", "9", 0, 50.00, 1, 1, false, true,
       35.00, 20, 7.00},
      {"code 2 consigned cost plus percent", "2", "2", "3", "40", "10.00", 0, 30.00, 1, 1, false,
       true, 12.00, 20, 2.40},
      {"code 2 by the conversion factor", "2", "1", "", "", "4.00", 2, 20.00, 3, 1, false, true,
       14.00, 20, 2.80},
      {"code 2 of an unknown supplier type", "2", " ", "", "", "4.00", 0, 20.00, 3, 1, false, true,
       20.00, 20, 4.00},
      {"half a share halves the rate", "1", "1", "", "", "0", 0, 99.99, 1, 0.5, false, true, 99.99,
       5, 4.99},
      {"no cent lost to the binary product", "1", "1", "", "", "0", 0, 43.50, 1, 2, false, true,
       43.50, 20, 8.70},
      {"code 0 left out", "0", "1", "", "", "0", 0, 10, 1, 1, false, false, 0, 0, 0},
      {"code 0 with all items", "0", "1", "", "", "0", 0, 10, 1, 1, true, true, 10, 0, 0},
      {"a share of 0", "1", "1", "", "", "0", 0, 10, 1, 0, true, false, 0, 0, 0},
  };
  // Different percentages for the two classes show which one a code picked: 10 belongs to code 1
  // and 20 to code 2.
  EMPREC employee;
  employee.class1Percent = "10";
  employee.class2Percent = "20";
  for (const Case& c : cases) {
    INVREC item;
    item.commissionCode = c.code;
    item.supplierType = c.supplier;
    item.agreement = c.agreement;
    item.consignPercent = c.percent;
    item.unitCost = c.cost;
    item.conversion = c.conversion;
    const std::optional<ItemCommission> got =
        itemCommission(item, employee, c.sale, c.quantity, c.share, c.allItems);
    // An assertion that ends the test, since the lines after it read the result.
    ASSERT_EQ(got.has_value(), c.listed) << c.name;
    if (!got) continue;
    EXPECT_DOUBLE_EQ(got->base, c.base) << c.name;
    EXPECT_DOUBLE_EQ(got->rate, c.rate) << c.name;
    EXPECT_DOUBLE_EQ(got->commission, c.commission) << c.name;
  }
}

// Receipts of January 1991 for employee 1 (sales person 3) and an office
// clerk (no sales person).
void salesOfJanuary(CommissionRun& run) {
  // The name is in mixed case, while the page heading is expected in capitals.
  run.addEmployee(1, "Ann Adams", " 3", "10", "20");
  // Sales person 0 gets no block, so this record adds only a second footer to the printed report.
  run.addEmployee(2, "OFFICE CLERK", " 0", "10", "20");
  // With this minimum, receipt 4 and its subtotal of 5 drop out.
  run.setCommissionMinimum(10);
  run.addItem({5, "1", "1", "", "", "4.00"});
  // Code 0 keeps this item off the page unless all items are asked for.
  run.addItem({7, "0", "1", "", "", "0"});
  run.addItem({1500, "2", "2", "3", "40", "10.00"});
  run.addItem({20, "1", "1", "", "", "0"});
  run.addReceipt(
      {1,
       91,
       1,
       5,
       3,
       100,
       0,
       0,
       150,
       150,
       0,
       {{5, "3", "20.00"}, {1500, "1", "30.00"}, {99999, "1", "5.00"}, {7, "1", "10.00"}}});
  // Dated in February, so it falls outside the range typed by runDetail().
  run.addReceipt({2, 91, 2, 20, 3, 100, 0, 0, 75, 75, 0, {{5, "1", "75.00"}}});
  // The same sales person stands in both places at 50 percent, which gives two equal lines at half
  // the class rate.
  run.addReceipt({3, 91, 1, 10, 3, 50, 3, 50, 99.99, 99.99, 0, {{5, "1", "99.99"}}});
  run.addReceipt({4, 91, 1, 12, 3, 100, 0, 0, 5, 5, 0, {{20, "1", "5.00"}}});
  // Sold by sales person 4, whom neither employee record carries, so it appears in no block.
  run.addReceipt({5, 91, 1, 14, 4, 100, 0, 0, 40, 40, 0, {{20, "1", "40.00"}}});
}

// The detail of 01-01 to 01-31 of 1991 on LPT1, the box's answers typed
// before Enter.
void runDetail(CommissionRun& run, const std::vector<int>& spec = {}) {
  // The first two keys come before the date form. The form adds the dashes and the century itself,
  // so 010191 becomes 01-01-1991, and 0131 needs no year because the end takes the start's.
  run.script().keys({key::kTab, key::kEnter}).type("010191").key(key::kTab).type("0131");
  run.script().key(key::kEnter);
  // The answers to the print specification go in between the Enter that accepts the dates and the
  // one that accepts the box.
  for (int k : spec) run.script().key(k);
  run.script().key(key::kEnter);
  run.run();
}

// The seven lines that open a page. A title is centred in 79 columns with an odd blank going to
// the left: 14 characters leave 65 blanks, 33 before and 32 after.
std::vector<std::string> head(const std::string& title) {
  const auto centred = [](const std::string& t) {
    const std::size_t left = (79 - t.size() + 1) / 2;
    return std::string(left, ' ') + t + std::string(79 - t.size() - left, ' ');
  };
  return {centred("YOUR STORE NAME"),
          centred(title),
          centred("FROM 01-01-1991 THRU 01-31-1991"),
          centred("AS OF 01-15-1991 AT 14:03:00"),
          "",
          "",
          " "};
}

// Matches the four lines run() prints after each employee record, blank lines included.
std::vector<std::string> footer() {
  return {"", "", "This report is based on information available at the TIME OF THIS REPORT.", ""};
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Sales add up to 20.00 + 30.00 + 2 x 99.99 = 249.98, and commissions to 2.00 + 2.40 + 2 x 4.99 =
// 14.38. Item 99999 and the code 0 item of receipt 1 are missing from the lines and the totals
// alike.
TEST(CommissionDetail, GoldenPageByItemCodes) {
  CommissionRun run;
  salesOfJanuary(run);
  runDetail(run);
  const std::string rule(79, static_cast<char>(196));
  const std::vector<std::string> expected = joined({
      head("COMMISSION DETAIL FOR ANN ADAMS"),
      {
          "INV #  INV DATE   ITEM   SALE AMOUNT   BASE AMOUNT   CODE   % RATE   COMMISSION",
          rule,
          "    1  01-05-91      5         20.00         20.00    001   10.00%         2.00",
          "    1  01-05-91   1500         30.00         12.00    002   20.00%         2.40",
          "    3  01-10-91      5         99.99         99.99    001    5.00%         4.99",
          "    3  01-10-91      5         99.99         99.99    001    5.00%         4.99",
          std::string(25, ' ') + std::string(54, static_cast<char>(196)),
          std::string(25, ' ') + "$    249.98   $    231.98" + std::string(18, ' ') + "$     14.38",
          " ",
          "\f",
      },
      footer(),
      footer(),
      {" ", "", "End Report -------", " 14:03:00", "\f"},
  });
  EXPECT_EQ(run.printed(), expected) << run.dump();
}

// The added line shows that a code 0 item has its sale as base but a rate and commission of 0.
TEST(CommissionDetail, AllItemsListsCodeZero) {
  CommissionRun run;
  salesOfJanuary(run);
  runDetail(run, {'y'});
  EXPECT_EQ(lineWith(run.printed(), "      7"),
            "    1  01-05-91      7         10.00         10.00    000    0.00%         0.00");
}

// The 200.00 is made up of 5 percent of the first 1,000.00 of product, 7 percent of the other
// 2,000.00 and 2 percent of 500.00 service: 50.00 + 140.00 + 10.00.
TEST(CommissionDetail, GoldenPageByTheTable) {
  CommissionRun run;
  run.addEmployee(1, "BOB BROWN", " 2", "10", "20");
  // Both items have code 0 and are still expected on the page, as table mode does not look at the
  // code. Their unit costs, 4.00 and 0, put one under product and the other under service.
  run.addItem({5, "0", "1", "", "", "4.00"});
  run.addItem({6, "0", "1", "", "", "0"});
  run.addReceipt(
      {1, 91, 1, 3, 2, 100, 0, 0, 3500, 3500, 0, {{5, "10", "2000.00"}, {6, "1", "500.00"}}});
  // The person is the second clerk here with a share of 25, yet the full 1,000.00 is expected in
  // the product column.
  run.addReceipt({2, 91, 1, 4, 0, 0, 2, 25, 1000, 1000, 0, {{5, "1", "1000.00"}}});
  CTBREC table = CTBREC::fresh();
  table.breakPoint[0] = "   1000.00";
  table.breakPoint[1] = "   5000.00";
  table.product[0] = " 5.00";
  table.product[1] = " 7.00";
  table.service[0] = " 2.00";
  RecordFile(run.data(kCommissionTableFile), CTBREC::kLength).write(1, table.encode());
  // Three times Down leads to the answer that turns the table on.
  runDetail(run, {key::kDown, key::kDown, key::kDown, 'Y'});
  const std::string rule(60, static_cast<char>(196));
  const std::string col26(25, ' ');
  const std::vector<std::string> expected = joined({
      head("COMMISSION DETAIL FOR BOB BROWN"),
      {
          "INV #  INV DATE   ITEM    SRV AMOUNT     PROD AMOUNT    CODE",
          rule,
          "    1  01-03-91   5                         2,000.00",
          "    1  01-03-91   6           500.00",
          "    2  01-04-91   5                         1,000.00",
          col26 + std::string(27, static_cast<char>(196)),
          "                 Totals       500.00        3,000.00",
          col26 + std::string(27, static_cast<char>(205)),
          "              Commission      200.00",
          "\f",
      },
      footer(),
      {" ", "", "End Report -------", " 14:03:00", "\f"},
  });
  EXPECT_EQ(run.printed(), expected) << run.dump();
}

// A table whose break point is no number ("12X4", which VAL reads as 12)
// stops the report through the trap rather than give a commission.
TEST(CommissionDetail, ADamagedTableIsNotComputedWith) {
  CommissionRun run;
  run.addEmployee(1, "BOB BROWN", " 2", "10", "20");
  run.addItem({5, "0", "1", "", "", "4.00"});
  run.addReceipt({1, 91, 1, 3, 2, 100, 0, 0, 3500, 3500, 0, {{5, "10", "2000.00"}}});
  CTBREC table = CTBREC::fresh();
  table.breakPoint[0] = "12X4";
  table.product[0] = " 5.00";
  RecordFile(run.data(kCommissionTableFile), CTBREC::kLength).write(1, table.encode());
  runDetail(run, {key::kDown, key::kDown, key::kDown, 'Y'});
  EXPECT_TRUE(std::filesystem::exists(run.data(kErrorLogName))) << run.dump();
  // The label is searched for with two blanks after it, as the amount's column would follow it on
  // the line.
  for (const std::string& l : run.printed())
    EXPECT_EQ(l.find("Commission  "), std::string::npos) << l;
}

// The Esc waits in the script behind the Enter that starts the report, so the stop check finds it
// before a receipt line is printed.
TEST(CommissionDetail, EscStopsBeforeTheNextReceipt) {
  CommissionRun run;
  salesOfJanuary(run);
  run.script().keys({key::kTab, key::kEnter}).type("010191").key(key::kTab).type("0131");
  run.script().keys({key::kEnter, key::kEnter, key::kEsc});
  run.run();
  const std::vector<std::string> lines = run.printed();
  EXPECT_NE(lineWith(lines, kCommissionStoppedText), "");
  EXPECT_EQ(lineWith(lines, "01-05-91"), "");
}

// The script holds no key for the pause, so the run ends there with the first page still on the
// screen.
TEST(CommissionDetail, OnTheScreenEachBlockWaitsForAKey) {
  CommissionRun run;
  run.context.outdev = "SCRN:";
  run.addEmployee(1, "ANN ADAMS", " 3", "10", "20");
  run.addEmployee(2, "BOB BROWN", " 4", "10", "20");
  run.addItem({20, "1", "1", "", "", "0"});
  // Belongs to the second person; the first has no receipts in range and still gets a block, which
  // is what makes the second one wait.
  run.addReceipt({1, 91, 1, 14, 4, 100, 0, 0, 40, 40, 0, {{20, "1", "40.00"}}});
  run.script().keys({key::kTab, key::kEnter}).type("010191").key(key::kTab).type("0131");
  run.script().keys({key::kEnter, key::kEnter});
  run.run();
  EXPECT_NE(run.row(25).find("SYSXXX:Press any key to continue"), std::string::npos) << run.dump();
  EXPECT_NE(run.dump().find("COMMISSION DETAIL FOR ANN ADAMS"), std::string::npos);
  EXPECT_EQ(run.dump().find("BOB BROWN"), std::string::npos) << "the second block waits";
}

}  // namespace
}  // namespace korvu::testing
