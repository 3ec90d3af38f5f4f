/*
 * Runs the vendor activity report through the menu with scripted keys, then compares what it left
 * behind: printed lines, screen rows, or files on disk. A test first writes its vendors, items,
 * orders and purchases into the run's directory, then queues the keys, and only then calls run(),
 * which goes on until the keys run out. Because the input ends there, a key list that stops inside
 * the box or at a wait leaves that screen standing to be inspected. The last test skips the screen
 * and calls the box's normalising function directly.
 */
#include "account-lists/vendor_activity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "account-lists/activity_box.h"
#include "account-lists/vendor_run_test_support.h"
#include "platform/keys.h"
#include "records/date_key.h"
#include "records/inventory_item.h"
#include "records/purchase_history.h"
#include "records/purchase_order.h"
#include "records/stock_key.h"

namespace korvu::testing {
namespace {

// Right, Down, Down: "Vendor   Activity   Report".
const std::vector<int> kToActivity = {key::kRight, key::kDown, key::kDown, key::kEnter};

// One purchase history entry in plain values. A source of 1 names vendor 1 directly, while -7
// leads to purchase order 7 and takes the vendor from there.
struct Purchase {
  double source;
  long item;
  double quantity;
  double cost;
  const char* date = "03-05-1992";
  bool cut = false;
};

// Adds the records this report joins to the basic vendor run. Each helper opens its record file
// for that one call, and all of them belong before run().
struct ActivityRun : VendorRun {
  using VendorRun::VendorRun;

  // Writes the description and the stock key under the same record number, since the report finds
  // both by the item number of a purchase.
  void item(long n, const std::string& description, const std::string& key) {
    RecordFile items(dir.path() / kInventoryFile, INVREC::kLength);
    RecordFile keys(dir.path() / kStockKeyFile, kStockKeyLength);
    INVREC r;
    r.inUseMark = "@";
    r.description = description;
    items.write(n, r.encode());
    keys.write(n, stockKeyText(key));
  }
  void order(long n, const std::string& payee) {
    RecordFile orders(dir.path() / kPurchaseOrderFile, POFREC::kLength);
    POFREC o;
    // The field constants count from 1 and the array from 0, hence the subtraction. The payee is a
    // code such as "V0002", which the report takes as vendor 2.
    o.fields[POFREC::kPayeeField - 1] = payee;
    orders.write(n, o.encode());
  }
  void purchase(const Purchase& p) {
    RecordFile history(dir.path() / kPurchaseHistoryFile, IPHREC::kLength);
    IPHREC e;
    // A cut entry carries the mark in both links; its quantity, cost and date stay valid, so the
    // mark alone has to keep it out of the report.
    e.linkUp = p.cut ? IPHREC::kCut : 0;
    e.linkDown = p.cut ? IPHREC::kCut : 0;
    e.purchased = static_cast<float>(p.quantity);
    e.inStock = e.purchased;
    e.unitCost = static_cast<float>(p.cost);
    e.date = DATESERIAL(p.date);
    e.item = static_cast<float>(p.item);
    e.source = static_cast<float>(p.source);
    // Appends after the last record, so entries are numbered from 1 in the order of the calls.
    history.write(history.count() + 1, e.encode());
  }
  // The number of vendors matters as well as their names: with three of them the box proposes 3 as
  // its ending vendor, so a report started with Enter alone covers them all.
  void threeVendors() {
    addVendor(1, "ACME SUPPLY");
    addVendor(2, "BAKER BROTHERS");
    addVendor(3, "CARSON AND CO");
    item(1, "BLUE WIDGET", "W-100");
    item(2, "RED GADGET", "G-200");
  }
};

// Column widths 5, 14, 30, 4, 10 and 11 with one blank between them make 79 columns; the extended
// cost starts at column 69, which is why the total's rules are indented by 68.
const std::string kRule =
    "----- -------------- ------------------------------ ---- ---------- -----------";
const std::string kHeads =
    "SKU   Key            Description                    Qty. Cost       Extended ";

// The five lines that open each vendor and each continued page. `page` is given two characters
// wide, as in " 2", to match the padded page number.
std::vector<std::string> vendorHeading(const std::string& vendor, const char* page = " 1") {
  return {"                 V E N D O R   A C T I V I T Y   R E P O R T         PAGE: " +
              std::string(page),
          vendor, "", kHeads, kRule};
}

std::vector<std::string> vendorTotal(const std::string& amount) {
  return {std::string(68, ' ') + std::string(11, '-'),
          std::string(45, ' ') + "TOTAL FOR THIS VENDOR:" + amount,
          std::string(68, ' ') + std::string(11, '=')};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Each purchase left out fails for a single reason, so a broken filter shows as an extra line.
// Vendor 1 keeps 3 x 2.50 = 7.50 and 2 x 1.25 = 2.50, in total 10.00; vendor 3 has no purchases
// and still gets its heading and a zero total.
TEST(VendorActivity, PurchasesByVendorOnPaper) {
  ActivityRun run;
  run.threeVendors();
  run.order(7, "V0002");
  run.purchase({1, 1, 3, 2.5});
  run.purchase({-7, 2, 1, 10});                    // through purchase order 7: vendor 2
  run.purchase({1, 2, 4, 1, "03-05-1992", true});  // cut out of its list
  run.purchase({1, 2, 0, 9});                      // quantity 0
  run.purchase({1, 2, 5, 1, "03-04-1992"});        // before the range
  run.purchase({1, 2, 2, 1.25});
  run.keys(kToActivity);
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();

  std::vector<std::string> expected;
  append(expected, vendorHeading("   VENDOR #     1       ACME SUPPLY                   "));
  expected.push_back(
      "    1 W-100          BLUE WIDGET                       3 $     2.50 $      7.50");
  expected.push_back(
      "    2 G-200          RED GADGET                        2 $     1.25 $      2.50");
  append(expected, vendorTotal("$     10.00"));
  append(expected, vendorHeading("   VENDOR #     2       BAKER BROTHERS                "));
  expected.push_back(
      "    2 G-200          RED GADGET                        1 $    10.00 $     10.00");
  append(expected, vendorTotal("$     10.00"));
  append(expected, vendorHeading("   VENDOR #     3       CARSON AND CO                 "));
  append(expected, vendorTotal("$      0.00"));
  expected.push_back("End Report ---- 10:00:00");
  expected.push_back("\f");
  EXPECT_EQ(run.printed(), expected);
  // The bar is back on the first choice, which shows that the menu was painted anew after the
  // report.
  EXPECT_EQ(run.highlighted(), 0);
}

TEST(VendorActivity, FilesTheOpeningCreatedAreRemovedWhileEmpty) {
  ActivityRun run;
  run.addVendor(1, "ACME SUPPLY");
  // Takes the history file away so that the report's opening has to create it; the purchase order
  // file is checked to be absent for the same reason.
  std::filesystem::remove(run.dir.path() / kPurchaseHistoryFile);
  ASSERT_FALSE(std::filesystem::exists(run.dir.path() / kPurchaseOrderFile));
  run.keys(kToActivity);
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / kPurchaseHistoryFile));
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / kPurchaseOrderFile));
  // Files that were there before, empty or not, stay.
  EXPECT_TRUE(std::filesystem::exists(run.dir.path() / kInventoryFile));
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 8u);
  // With no entries the five heading lines are followed at once by the total's rule at index 5 and
  // the total at index 6.
  EXPECT_EQ(lines[6], std::string(45, ' ') + "TOTAL FOR THIS VENDOR:$      0.00");
}

// On paper the page ends at line 50 with a form feed, the heading comes
// again with the next page number; the vendors run on down a page.
TEST(VendorActivity, PaperPagesOfFiftyLines) {
  ActivityRun run;
  run.threeVendors();
  // One entry more than the 45 that fit below the heading, so exactly one entry is carried over to
  // page 2.
  for (int i = 0; i < 46; ++i) run.purchase({1, 1, 1, 1});
  run.purchase({2, 2, 1, 1});
  run.keys(kToActivity);
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  // 5 heading lines and 45 entries fill the first page.
  ASSERT_GT(lines.size(), 60u);
  EXPECT_EQ(lines[49].substr(0, 11), "    1 W-100");
  EXPECT_EQ(lines[50], "\f");
  EXPECT_EQ(lines[51].substr(69), "PAGE:  2");
  EXPECT_EQ(lines[52].substr(0, 17), "   VENDOR #     1");
  // The carried entry follows the repeated heading at indexes 51 to 55. The total still counts all
  // 46 entries, so a page break must not reset the vendor's sum.
  EXPECT_EQ(lines[56].substr(0, 11), "    1 W-100");
  EXPECT_EQ(lines[58], std::string(45, ' ') + "TOTAL FOR THIS VENDOR:$     46.00");
  // Vendor 2 follows on the same page.
  EXPECT_EQ(lines[60].substr(69), "PAGE:  2");
  EXPECT_EQ(lines[61].substr(0, 17), "   VENDOR #     2");
}

// On the screen a page of 22 lines waits for a key; Esc there ends the
// report as interrupted.
TEST(VendorActivity, EscAtAScreenPageEndsTheReport) {
  ActivityRun run;
  run.context.outdev = "SCRN:";
  run.threeVendors();
  for (int i = 0; i < 20; ++i) run.purchase({1, 1, 1, 1});
  run.keys(kToActivity);
  // Enter starts the report from the box; the Esc queued after it is read by the wait at the full
  // page.
  run.keys({key::kEnter});
  run.tp.keys.key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> rows = run.tp.rows();
  EXPECT_EQ(rows[0].substr(17, 43), "V E N D O R   A C T I V I T Y   R E P O R T");
  EXPECT_EQ(rows[21].substr(0, 11), "    1 W-100");  // the 17th entry, line 22
  EXPECT_EQ(rows[22].substr(0, 30), "Press any key to continue.....");
  EXPECT_EQ(rows[23].substr(0, 42), "Report terminated at operator request.....");
  // The termination message brings a wait of its own. No key is left for it, so the screen stays
  // as it is here.
  EXPECT_EQ(rows[24].substr(0, 30), "Press any key to continue.....");
}

TEST(VendorActivity, EscInTheBoxGoesBackToTheMenu) {
  ActivityRun run;
  run.threeVendors();
  run.keys(kToActivity);
  run.keys({key::kEsc});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  // Esc in the box must leave before any output is made, so not even a heading may have reached
  // the printer.
  EXPECT_TRUE(printerOutput(run.dir.path(), 1).empty());
  EXPECT_EQ(run.highlighted(), 0);
  EXPECT_EQ(run.span(7, 30, 51), "    Vendor Reports    ");
}

TEST(ActivityBox, ScreenAndDefaults) {
  ActivityRun run;
  run.threeVendors();
  // The keys stop once the box is open, so the rows show its untouched defaults: today's date for
  // both ends of the range and vendors 1 to the vendor count.
  run.keys(kToActivity);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(10, 26, 55), "Print Specifications  (LPT1: )");
  EXPECT_EQ(run.span(13, 26, 52), "Start Date:      03-05-1992");
  EXPECT_EQ(run.span(14, 26, 52), "End Date:        03-05-1992");
  EXPECT_EQ(run.span(15, 26, 47), "Starting Vendor:     1");
  EXPECT_EQ(run.span(16, 26, 47), "Ending Vendor:       3");
  // Column 43 is the first column of a value; the current field has the colours of the others
  // reversed.
  EXPECT_EQ(run.attr(13, 43), attrOf(7, 0));  // the current field
  EXPECT_EQ(run.attr(14, 43), attrOf(0, 7));
  EXPECT_EQ(run.span(19, 26, 51), "Tab=Next Field   \x11\xC4\xD9=Start");
}

// Typed dates take their century by the two-digit-year rule; leaving a
// field normalises the values.
TEST(ActivityBox, TypingAndNormalising) {
  // Keys typed into the freshly opened box and the value they leave. Rows 13 and 14 hold the
  // dates, 15 and 16 the vendors; a case that ends without leaving the field shows the raw typing
  // instead of the normalised value.
  struct Case {
    const char* name;
    DateTime today;
    std::vector<int> keys;
    int row;
    std::string shown;  // columns 43-52 of `row`
  };
  const DateTime in1992{1992, 3, 5, 10, 0, 0, 0};
  // A second clock is needed because the result depends on the current year: typed 25 is accepted
  // as 2025 here, while 27 would lie in the future and falls back to today.
  const DateTime in2026{2026, 12, 27, 10, 0, 0, 0};
  // Tab, Shift-Tab and Up all count as leaving a field. In the end date case 01-10-1992 is typed
  // into the second field, and going back pulls the start date of 03-05-1992 down to it. Vendor
  // numbers end at column 47, so a 3 shows as four blanks, the digit and five blanks.
  const std::vector<Case> cases = {
      {"a 1990s year", in1992, {'0', '2', '1', '4', '9', '1'}, 13, "02-14-1991"},
      {"typing at the first position blanks the rest", in1992, {'1'}, 13, "1         "},
      {"the year's first digit keeps the 19", in1992, {'0', '2', '1', '4', '0'}, 13, "02-14-190 "},
      {"a year after 2000 in 2026", in2026, {'0', '2', '1', '4', '2', '5'}, 13, "02-14-2025"},
      {"a year of this century left in 2026",
       in2026,
       {'0', '2', '1', '4', '2', '5', '\t'},
       13,
       "02-14-2025"},
      {"a year past this one becomes today",
       in2026,
       {'0', '2', '1', '4', '2', '7', '\t'},
       13,
       "12-27-2026"},
      {"month 13 becomes today", in1992, {'1', '3', '1', '4', '9', '1', '\t'}, 13, "03-05-1992"},
      {"a year not typed becomes today", in1992, {'0', '2', '1', '4', '\t'}, 13, "03-05-1992"},
      {"Backspace blanks from the position before",
       in1992,
       {'0', '2', '1', '4', key::kBackspace},
       13,
       "02-1      "},
      {"a start date after the end date becomes the end date",
       in1992,
       {'\t', '0', '1', '1', '0', '9', '2', key::kShiftTab},
       13,
       "01-10-1992"},
      {"the ending vendor past the count becomes the count",
       in1992,
       {'\t', '\t', '\t', '9', '\t'},
       16,
       "    3     "},
      {"the starting vendor past the end becomes the end",
       in1992,
       {'\t', '\t', key::kBackspace, '5', '\t'},
       15,
       "    3     "},
      {"a starting vendor of 0 becomes 1",
       in1992,
       {'\t', '\t', key::kBackspace, '0', key::kUp},
       15,
       "    1     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for each case, so that no typed value carries over and each has its own date.
    ActivityRun run(c.today);
    run.threeVendors();
    run.keys(kToActivity);
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(c.row, 43, 52), c.shown);
  }
}

TEST(ActivityBox, NormalisedValues) {
  ActivitySpec spec{"02-30-1991", "04-01-1979", "7", "12"};
  // The arguments after the values are today's date and the vendor count. An ending vendor of 12
  // is therefore cut to 9, while 7 lies within the range and stays.
  normaliseActivitySpec(spec, "03-05-1992", 9);
  // 02-30 passes the day check; a year of 79 is 2079 by the two-digit-year
  // rule, after this year.
  EXPECT_EQ(spec.startDate, "02-30-1991");
  EXPECT_EQ(spec.endDate, "03-05-1992");
  EXPECT_EQ(spec.firstVendor, "7");
  EXPECT_EQ(spec.lastVendor, "9");
  ActivitySpec late{"03-05-1992", "03-04-1992", "", "0"};
  // Here both dates are valid but reversed, so the start moves back to the end, 03-04-1992. The
  // ending vendor 0 is raised to 1, the lowest number there is.
  normaliseActivitySpec(late, "03-05-1992", 9);
  EXPECT_EQ(late.startDate, "03-04-1992");
  EXPECT_EQ(late.firstVendor, "1");
  EXPECT_EQ(late.lastVendor, "1");
}

}  // namespace
}  // namespace korvu::testing
