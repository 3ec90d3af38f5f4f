/*
 * Drives whole report runs by scripted keys and compares printed lines with exact expected text.
 * stock() and sell() put a small set of items and one sale in place, report() runs a report to the
 * printer file, and has() looks for a line in the result. The tests on the screen, on page breaks
 * and on empty or costless data build their own run, and one calls the type and status functions
 * directly.
 */
#include "inventory-reports/item_layouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "inventory-reports/inventory_reports_test_support.h"
#include "platform/record_file.h"
#include "records/receipt.h"

namespace korvu::testing {
namespace {

// Three items of two classes and two vendors.
void stock(InventoryRun& run) {
  // Items 5 and 7 fall below their minimum, 3 + 4 < 10 and 0 < 1, so both appear in the reorder
  // report. They share class 200 while item 6 is in class 100, which gives a class sort two
  // groups. Item 6 is the one given a conversion of 2, and item 7 has no stock and shows as a back
  // order.
  ItemSpec a = item(5, "BLUE WIDGET", 3);
  a.cls = "200";
  a.cost = "1.00";
  a.price = "2.00";
  a.minimum = 10;
  a.maximum = 20;
  a.onOrder = 4;
  ItemSpec b = item(6, "RED WIDGET", 2);
  b.cls = "100";
  b.cost = "2.50";
  b.price = "5.00";
  b.supplierNumber = "2";
  b.conversion = 2;
  ItemSpec c = item(7, "GREEN GADGET", 0);
  c.cls = "200";
  c.cost = "4.00";
  c.price = "6.00";
  c.minimum = 1;
  c.maximum = 5;
  for (const ItemSpec& s : {a, b, c}) run.addItem(s);
}

// Records a sale of 2 of item 5 for 5.00, so the run needs an item 5. At the cost of 1.00 set in
// stock() the sale gives a mark-up of 5 / 2 x 100 - 100 = 150 and an average sale of 2.50.
void sell(InventoryRun& run) {
  RecordFile receipts(run.dir.path() / kReceiptFile, RCPTREC::kLength);
  RecordFile lines(run.dir.path() / kItemLineFile, ITMREC::kLength);
  RecordFile messages(run.dir.path() / "KORVUMES.DTA", 50);
  RCPTREC r;
  r.soldTo = "JONES";
  r.date = yymmdd(1991, 1, 10);
  ItemLineColumns col;
  col.item = "00005";
  col.quantity = "     2";
  ITMREC line;
  line.lineText = ITMREC::lineTextOf(col);
  line.extendedAmount = "5.00";
  appendReceipt(receipts, lines, messages, false, r, std::vector<ITMREC>{line});
}

// Runs one report to LPT1: (the printer file) and gives its lines.
std::vector<std::string> report(const std::vector<int>& keys, const std::vector<int>& after = {}) {
  InventoryRun run;
  stock(run);
  sell(run);
  for (int k : keys) run.script().key(k);
  run.script().pause(0.5);  // keys typed during the selection are discarded
  for (int k : after) run.script().key(k);
  run.run();
  return printedLines(run.printed());
}

// The whole line has to match, leading and trailing blanks included, so this checks columns as
// well as figures.
bool has(const std::vector<std::string>& lines, const std::string& want) {
  return std::find(lines.begin(), lines.end(), want) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

TEST(ItemLayouts, GoldenLinesOfEachReport) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::vector<int> after;
    std::vector<std::string> lines;
  };
  // Nine down, two across, then 1 in that place: the detail case below expects one subtotal per
  // class from it.
  const std::vector<int> classSort = {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
                                      key::kDown, key::kDown, key::kDown, key::kDown, key::kTab,
                                      key::kTab,  '1',        key::kEnter};
  std::vector<int> detail = {key::kDown, key::kDown, key::kDown, key::kEnter};
  detail.insert(detail.end(), classSort.begin(), classSort.end());
  // Worked from stock(): quantities 3 + 2 + 0 = 5, costs 3.00 + 5.00 = 8.00 and prices 6.00 +
  // 10.00 = 16.00, a mark-up of 100. With the factor reflected item 6 counts as 4, so the totals
  // are 7 and 6.00 + 20.00 = 26.00. Reorder asks for 20 - 3 - 4 = 13 of item 5 and 5 of item 7, 18
  // pieces costing 13.00 + 20.00 = 33.00.
  const std::vector<Case> cases = {
      {"cost, freight added, factor not reflected",
       {key::kDown, key::kEnter, key::kEnter, 'Y'},
       {'N'},
       {"                        Inventory Items Report  (Cost)                         ",
        "Item# Key           Cls Item Description              Qty      Cost      Ext.",
        "    5              5200 BLUE WIDGET                 3.000       1.00       3.00",
        "    6              6100 RED WIDGET                  2.000       2.50       5.00",
        "    7              7200 GREEN GADGET                0.000       4.00       0.00",
        "                                                ==========           ===========",
        "                                                     5.000                 8.00",
        " Total Items Listed         5.000", " Average Mark Up   %       100.00",
        " Total Cost of Items         8.00", " Total Items Mark Up       100.00",
        " Total Selling Price        16.00"}},
      {"list, factor reflected",
       {key::kDown, key::kDown, key::kEnter, key::kEnter},
       {'Y'},
       {"    6              6100 RED WIDGET                  4.000       5.00      20.00",
        "                                                     7.000                26.00",
        " Total Items Listed         7.000", " Total Selling Price        26.00"}},
      {"detail with a subtotal per class",
       detail,
       {},
       {"      6              6  RED WIDGET                                         1.25",
        "    2.0 Perpetual Item                                                Inventory",
        "        00002",
        "               Sub Totals:    Items       Cost    Avg. Mark Up    Selling Price",
        "                               4.00       5.00          100.00            20.00",
        "    0.0 Perpetual Item                                               Back Order",
        "                               3.00       3.00          100.00             6.00",
        " Total Items Listed         7.000", " Total Cost of Items         8.00"}},
      {"analysis",
       {key::kEnter, key::kEnter},
       {},
       {"     10 Ven. No. 1                                           2.000         2.00",
        "    3.0 Perpetual Item                                        5.00    Inventory",
        "     20 00001                                               150.00         2.50",
        "               Sub Totals:  Items Sold    Total Amt   Avg. Mark Up    Avg. Sale",
        "                                 2.000         5.00         150.00         2.50",
        " Total Items Sold           2.000", " Average Mark Up   %       150.00",
        " Total Amount Sold $         5.00"}},
      {"reorder",
       {key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, key::kEnter, key::kEnter},
       {},
       {"    5                5  200                                                1.00",
        "        BLUE WIDGET                        3.0000              10          x 13",
        "                                           4.0000              20         13.00",
        "        GREEN GADGET                       0.0000               1           x 5",
        "Supplier Information: VENDOR 1     ",
        "                                                               Items     18.000",
        "                                                               Cost $     33.00",
        " Total Items Listed        18.000"}},
      {"on order",
       {key::kUp, key::kUp, key::kEnter, key::kEnter},
       {},
       {"Item# Key            Vender Description             On Order     Cost      Ext",
        "    5              5 V00001 BLUE WIDGET                 4.00     1.00      4.00",
        "                                                                           4.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = report(c.keys, c.after);
    // Looks for the lines anywhere in the report, so their order is not checked, and a missing one
    // does not stop the rest.
    for (const std::string& want : c.lines)
      EXPECT_TRUE(has(lines, want)) << want << "\n" << joined(lines);
    // Only the start is compared because the time follows it.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("End Report ---- ");
    }));
  }
}

// On the screen the report shows the same item lines as on paper: the
// rows above the summary's heading are a run of the paper's lines.
TEST(ItemLayouts, TheScreenShowsThePaperLines) {
  const std::vector<int> keys = {key::kDown, key::kDown, key::kDown, key::kEnter, key::kEnter};
  auto trimmed = [](std::string t) {
    // For a text of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  };
  std::vector<std::string> paper;
  for (const std::string& l : report(keys)) paper.push_back(trimmed(l));
  InventoryRun run;
  stock(run);
  sell(run);
  run.context.outdev = "SCRN:";
  run.keys(keys);
  run.run();
  ASSERT_TRUE(run.row(25).find("Press any key") != std::string::npos) << run.dump();
  std::vector<std::string> shown;
  // Collects rows until one equals row 17, where the summary's company name is expected. The
  // assertions after the loop confirm that row 17 holds that name and that no earlier row equalled
  // it, since a shorter list would make the search weaker.
  for (int r = 1; r <= 24 && trimmed(run.row(r)) != trimmed(run.row(17)); ++r) {
    shown.push_back(trimmed(run.row(r)));
  }
  ASSERT_EQ(trimmed(run.row(17)), "                                YOUR STORE NAME") << run.dump();
  ASSERT_EQ(shown.size(), 16u) << run.dump();
  // The search needs the rows in the same order without gaps, so a line missing or added on the
  // screen fails.
  EXPECT_NE(std::search(paper.begin(), paper.end(), shown.begin(), shown.end()), paper.end())
      << run.dump() << joined(paper);
}

// detailReport() prints its closing subtotal even when nothing was fetched. The quantity is then
// 0, and the average mark-up has to come out as 0.00 instead of 0 / 0.
TEST(ItemLayouts, NoMatchPrintsZeroSubtotalAndGuardedSummary) {
  InventoryRun run;
  // Detail, item number 900 to 900: nothing matches.
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter});
  for (int i = 0; i < 7; ++i) run.script().key(key::kDown);
  run.script().type("900").key(key::kTab).type("900").key(key::kEnter);
  run.run();
  const std::vector<std::string> lines = printedLines(run.printed());
  EXPECT_TRUE(
      has(lines, "                               0.00       0.00            0.00             0.00"))
      << joined(lines);
  EXPECT_TRUE(has(lines, " Total Items Listed         0.000"));
}

// With a total cost of 0 the summary divides the price by itself, 4.00 / 4.00 x 100 - 100 = 0.
TEST(ItemLayouts, CostReportWithZeroCostsTakesThePriceAsCost) {
  InventoryRun run;
  ItemSpec s = item(5, "FREE SAMPLE", 2);
  s.cost = "0";
  run.addItem(s);
  run.script().keys({key::kDown, key::kEnter, key::kEnter, 'Y'}).pause(0.5).key('N');
  run.run();
  const std::vector<std::string> lines = printedLines(run.printed());
  EXPECT_TRUE(has(lines, " Total Items Mark Up          .00") ||
              has(lines, " Total Items Mark Up         0.00"))
      << joined(lines);
  EXPECT_TRUE(has(lines, " Total Selling Price         4.00"));
}

// The Esc follows without a pause before it, so it arrives while items are still being selected.
// Not even a page header may reach the printer then.
TEST(ItemLayouts, EscDuringTheSelectionAbortsBeforeAnyOutput) {
  InventoryRun run;
  stock(run);
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEnter, key::kEsc});
  run.run();
  EXPECT_EQ(run.span(25, 2, 21), "SYSXXX:Sort Aborted.") << run.dump();
  EXPECT_EQ(run.printed(), "");
  EXPECT_EQ(run.span(6, 18, 25), "(Detail)");  // the item specification screen goes on
}

TEST(ItemLayouts, PageBreaksAfter45Lines) {
  InventoryRun run;
  // The Cost layout has one heading line, so its count starts at 0 and grows by one an item. The
  // 46th item is the first to exceed 45, leaving 14 for page 2.
  for (long n = 1; n <= 60; ++n) run.addItem(item(n, "ITEM", 1));
  run.script().keys({key::kDown, key::kEnter, key::kEnter, 'Y'}).pause(0.5).key('N');
  run.run();
  const std::vector<std::string> lines = printedLines(run.printed());
  const auto page2 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("AS OF ") && l.ends_with("Page     2");
  });
  // Has to stop the test on failure, since the lines before page2 are read next.
  ASSERT_NE(page2, lines.end()) << joined(lines);
  // A form feed before the second page's header (company name, title, two
  // blank lines, the date line).
  EXPECT_EQ(*(page2 - 5), "\f");
  // 46 item lines on the first page.
  const auto first = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("    1 "); });
  EXPECT_EQ(page2 - 5 - first, 46);
}

// The one record is changed step by step, so the order of the checks matters. The matrix pointer
// stays set for the status checks, which do not depend on it.
TEST(ItemLayouts, TypeAndStatusTexts) {
  INVREC it;
  it.supplierType = "1";
  it.onHand = 1;
  EXPECT_EQ(detailTypeText(5, it, 2, 1000), "Perpetual Item");
  EXPECT_EQ(detailTypeText(5, it, 0, 1000), "Service Item");
  EXPECT_EQ(detailTypeText(1001, it, 2, 1000), "Unique Item");
  EXPECT_EQ(detailTypeText(1001, it, 0, 1000), "Rental Item");
  it.matrixPointer = 3;
  EXPECT_EQ(detailTypeText(5, it, 2, 1000), "Matrix Item");
  EXPECT_EQ(detailStatusText(5, it, 2, 1000), " Inventory");
  EXPECT_EQ(detailStatusText(5, it, 0, 1000), "   Service");
  it.onHand = 0;
  EXPECT_EQ(detailStatusText(5, it, 2, 1000), "Back Order");
  // The record's own status shows only above the limit; up to it the stock and cost decide.
  it.status = "** SOLD **";
  EXPECT_EQ(detailStatusText(1001, it, 2, 1000), "** SOLD **");
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(ItemLayouts, AnAnalysisWithoutSoldCostShowsNoMarkUpInItsSummary) {
  // As its subtotal does: with nothing sold, or only items of no cost, the
  // summary's average mark-up is 0, not -100 or the amount sold x 100.
  for (const bool sold : {false, true}) {
    SCOPED_TRACE(sold ? "a service item sold" : "nothing sold");
    InventoryRun run;
    // Number 5 is the item that sell() sells, so the same sale now applies to an item without
    // cost.
    ItemSpec service = item(5, "REPAIR", 0);
    service.cost = "0";
    run.addItem(service);
    if (sold) sell(run);
    run.script().keys({key::kEnter, key::kEnter});
    run.script().pause(0.5);
    run.run();
    const std::vector<std::string> lines = printedLines(run.printed());
    // With the sale, quantity and amount still appear as 2.000 and 5.00, but the sold cost is 2 x
    // 0 = 0, and that sets both averages to 0.00.
    EXPECT_TRUE(has(lines, "                                 " +
                               std::string(sold ? "2.000         5.00" : "0.000         0.00") +
                               "           0.00         0.00"))
        << joined(lines);
    EXPECT_TRUE(has(lines, " Average Mark Up   %         0.00")) << joined(lines);
  }
}

}  // namespace
}  // namespace korvu::testing
