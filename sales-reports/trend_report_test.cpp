/*
 * Checks the trend report mostly by whole runs, with scripted keys going in and the printed lines
 * read back; one test adds sales to TrendGathering directly. pages() picks the lines with a given
 * start, one for each report page, and figures() cuts such a line into numbers at fixed columns. A
 * change to the column widths in print() therefore has to be made in figures() as well.
 */
#include "sales-reports/trend_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/program_traits.h"
#include "platform/basic_numbers.h"
#include "records/supplier.h"
#include "sales-reports/sales_reports_test_support.h"

namespace korvu::testing {
namespace {

// The numbers of a trend line after its 19-character label: page 1 and 2
// hold five month columns of 12, page 3 three months, the total (14) and
// the percentage (10).
double number(std::string t) {
  std::erase(t, ',');
  return basic::val(t);
}

std::vector<double> figures(const std::string& line, int page) {
  std::vector<double> v;
  std::size_t at = 19;
  const int months = page == 3 ? 3 : 5;
  for (int i = 0; i < months; ++i, at += 12) v.push_back(number(line.substr(at, 12)));
  if (page == 3) {
    // Three months end at 19 + 36 = 55, so the total is cut from offsets 55 to 68 and the
    // percentage from 69 to 78.
    v.push_back(number(line.substr(at, 14)));
    v.push_back(number(line.substr(at + 14, 10)));
  }
  return v;
}

// The lines starting with `prefix`, one per page.
std::vector<std::string> pages(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& l : lines) {
    if (l.starts_with(prefix)) found.push_back(l);
  }
  return found;
}

std::vector<std::string> trend(SalesRun& run, std::vector<int> choice, char measure) {
  run.keys(choice);
  run.keys({key::kEnter, measure});
  EXPECT_TRUE(run.run().inputEnded) << run.dump();
  return run.printed();
}

const std::vector<int> kBySku = {key::kRight, key::kDown};

// March 1, 1991 is the first day inside the window and February 28 the last day before it. The
// voided receipt is left out, while a customer text that merely contains VOID still counts.
TEST(TrendReport, ThirteenMonthsAcrossTheYear) {
  SalesRun run;  // today 03-05-1992
  run.setItem(1, "005");
  run.addReceipt("SAME", 1991, 3, 1, {{"00001", "005", " 1", "10.00", "4.00"}});
  run.addReceipt("SAME", 1991, 2, 28, {{"00001", "005", " 1", "99.00", "4.00"}});
  run.addReceipt("SAME", 1992, 1, 15, {{"00001", "005", " 2", "20.00", "4.00"}});
  run.addReceipt("NO VOID HERE", 1992, 3, 5, {{"00001", "005", " 3", "30.00", "4.00"}});
  run.addReceipt("INVOICE WAS VOIDED", 1992, 3, 5, {{"00001", "005", " 3", "77.00", "4.00"}});
  const auto lines = trend(run, kBySku, '2');
  const auto item = pages(lines, "    1 ITEM 1");
  ASSERT_EQ(item.size(), 3u) << printerOutput(run.dir.path(), 1);
  EXPECT_EQ(figures(item[0], 1), (std::vector<double>{10, 0, 0, 0, 0}));
  // January, February and March 1992, then the total with the 10 of March 1991: 10 + 20 + 30 = 60,
  // the whole of the sales and so 100 percent.
  EXPECT_EQ(figures(item[2], 3), (std::vector<double>{20, 0, 30, 60, 100}));
  const auto heading = pages(lines, "-SKU- Description   ");
  ASSERT_EQ(heading.size(), 3u);
  EXPECT_EQ(heading[0].substr(20, 24), "     March       April  ");
  // By profit: 10 - 4, 20 - 8, 30 - 12.
  SalesRun profit;
  // A new run holds only the three-unit sale, so page 3 shows 30 - 3 * 4 = 18 both for March and
  // as the total.
  profit.setItem(1, "005");
  profit.addReceipt("SAME", 1992, 3, 5, {{"00001", "005", " 3", "30.00", "4.00"}});
  const auto p = pages(trend(profit, kBySku, '3'), "    1 ITEM 1");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(figures(p[2], 3), (std::vector<double>{0, 0, 18, 18, 100}));
}

TEST(TrendReport, DisplacedKeysComeBackAndTheTotalsAddUp) {
  SalesRun run;
  std::vector<SalesRun::Line> lines;
  // One unit of each item is sold for its own number in dollars, except item 201 at 1000. Item 1
  // therefore has the smallest total when the 200 slots are full.
  for (int i = 1; i <= 201; ++i) {
    run.setItem(i, "001");
    char n[8];
    std::snprintf(n, sizeof n, "%05d", i);
    lines.push_back({n, "001", " 1", std::to_string(i == 201 ? 1000 : i) + ".00", "0"});
  }
  // Item 1 (displaced by the 201st key) comes back and displaces item 2.
  lines.push_back({"00001", "001", " 1", "0.50", "0"});
  run.addReceipt("SAME", 1992, 3, 5, lines);
  const auto printed = trend(run, kBySku, '2');
  double shown = 0;
  int count = 0;
  const auto others = pages(printed, "*** All Others ***");
  const auto totals = pages(printed, "***** Totals *****");
  ASSERT_EQ(others.size(), 3u);
  ASSERT_EQ(totals.size(), 3u);
  // Page 3 of every printed key: its total.
  bool third = false;
  for (const auto& l : printed) {
    // Only the heading of page 3 names the item total, so the same item's lines on pages 1 and 2
    // are not added in.
    if (l.starts_with("-SKU-")) third = l.find("Item Total") != std::string::npos;
    if (third && l.size() > 11 && l.substr(5, 6) == " ITEM ") {
      shown += figures(l, 3)[3];
      ++count;
    }
  }
  EXPECT_EQ(count, 40);
  // 1000 for item 201, 20,100 for items 1 to 200 and 0.50 for the second sale of item 1 make
  // 21,100.50, whichever keys were displaced.
  const double all = 1000 + 200 * 201 / 2.0 + 0.5;
  EXPECT_DOUBLE_EQ(figures(totals[2], 3)[3], all);
  EXPECT_NEAR(shown + figures(others[2], 3)[3], all, 0.01);
  // The top 40: item 201 and items 200 down to 162.
  EXPECT_NEAR(shown, 1000 + (200 + 162) * 39 / 2.0, 0.01);
}

TEST(TrendReport, SupplierLabelsAndTheKeyZero) {
  SalesRun run;
  {
    // Vendor and consignor share number 12, so the labels come out right only if the keys differ
    // by sign and each name is read from its own file.
    RecordFile v(run.data(kVendorFile), SUPREC::kLength);
    RecordFile c(run.data(kConsignorFile), SUPREC::kLength);
    SUPREC s;
    s.name = "ACME TOOLS AND DIES";
    v.write(12, s.encode());
    s.name = "JANE CONSIGNS";
    c.write(12, s.encode());
  }
  for (int i = 1; i <= 3; ++i) run.setItem(i, "001");
  {
    RecordFile f(run.data(kInventoryFile), INVREC::kLength);
    INVREC a = INVREC::decode(f.read(1));
    a.supplierType = "1";
    a.supplierNumber = "12";
    f.write(1, a.encode());
    INVREC b = INVREC::decode(f.read(2));
    b.supplierType = "2";
    b.supplierNumber = "12";
    f.write(2, b.encode());
  }
  run.addReceipt("SAME", 1992, 3, 5,
                 {{"00001", "001", " 1", "10.00", "0"},
                  {"00002", "001", " 1", "20.00", "0"},
                  {"00003", "001", " 1", "5.00", "0"}});
  const auto printed = trend(run, {key::kRight, key::kRight, key::kDown}, '2');
  // The name is cut at 13 characters; the blank after it is the first character of the amount
  // column.
  const auto vendor = pages(printed, "V0012 ACME TOOLS AN ");
  const auto consignor = pages(printed, "C0012 JANE CONSIGNS ");
  ASSERT_EQ(vendor.size(), 3u) << printerOutput(run.dir.path(), 1);
  ASSERT_EQ(consignor.size(), 3u);
  // Item 3 has no supplier: key 0, under "All Others".
  EXPECT_EQ(figures(pages(printed, "*** All Others ***")[2], 3)[3], 5);
}

TEST(TrendReport, TwoStationsAtOnce) {
  SalesRun run;
  Context c1 = run.context, c2 = run.context;
  Frame one(run.tp.platform, c1, programTraits(40));
  Frame two(run.tp.platform, c2, programTraits(40));
  one.station = "001";
  two.station = "002";
  TrendGathering a(one, "KORVUOFL.001", TrendKind::Items, 2);
  TrendGathering b(two, "KORVUOFL.002", TrendKind::Items, 2);
  // The calls alternate so that both work files are in use at the same time, each under its own
  // station's name.
  for (int i = 1; i <= 230; ++i) {
    a.add({i, 13, {0, 1, static_cast<double>(i), 0}});
    b.add({1000 + i, 13, {0, 1, 2.0 * i, 0}});
  }
  // Items 201 to 230 have displaced items 1 to 30 by now. Item 1 comes back as a new key and
  // displaces item 31, the smallest one left.
  a.add({1, 13, {0, 1, 1, 0}});
  a.finish();
  b.finish();
  EXPECT_FALSE(std::filesystem::exists(run.data("KORVUOFL.001")));
  EXPECT_FALSE(std::filesystem::exists(run.data("KORVUOFL.002")));
  EXPECT_EQ(a.tables().key[static_cast<std::size_t>(a.tables().order[1])], 230);
  EXPECT_EQ(b.tables().key[static_cast<std::size_t>(b.tables().order[1])], 1230);
  // The 40 ranked totals and the others for all months must hold each dollar once: 26,565 for
  // items 1 to 230 and 1 for the repeated sale.
  EXPECT_DOUBLE_EQ(
      a.tables().others[14][2] +
          [&] {
            double s = 0;
            for (int i = 1; i <= 40; ++i)
              s += a.tables().total[static_cast<std::size_t>(
                  a.tables().order[static_cast<std::size_t>(i)])][2];
            return s;
          }(),
      230 * 231 / 2.0 + 1);
}

TEST(TrendReport, PickListKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool printed;
  };
  const std::vector<Case> cases = {
      {"Esc", {key::kEsc}, false},
      {"4 is refused, then Esc", {'4', key::kEsc}, false},
      {"Up from the first wraps to the third", {key::kUp, key::kEnter}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SalesRun run;
    run.keys(kBySku);
    run.keys({key::kEnter});
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded) << run.dump();
    const auto out = run.printed();
    EXPECT_EQ(!pages(out, "***** Totals *****").empty(), c.printed);
    if (c.printed) {
      bool profit = false;
      for (const auto& l : out) profit |= l.find("By Profit Dollars Accrued") != std::string::npos;
      EXPECT_TRUE(profit);
    }
  }
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(TrendReport, AMissingItemFileStopsTheReportAndIsNotCreated) {
  SalesRun run;
  run.addReceipt("SAME", 1992, 1, 15, {{"00001", "005", " 2", "20.00", "4.00"}});
  std::filesystem::remove(run.data(kInventoryFile));
  run.keys({key::kRight, key::kDown, key::kEnter, '2'});
  run.run();

  EXPECT_EQ(run.span(25, 1, 31), "SYSM40:Safety Interrupt 23853-0") << run.dump();
  // Fails if the report opens the item file in a mode that creates it.
  EXPECT_FALSE(std::filesystem::exists(run.data(kInventoryFile)));
  EXPECT_TRUE(run.printed().empty());
}

}  // namespace
}  // namespace korvu::testing
