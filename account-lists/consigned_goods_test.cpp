// The consigned goods letter against a small item file: which items are
// listed, their five lines by agreement code, the page end with the legend
// on paper, and the consignor number entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/consignor_reports_test_support.h"
#include "platform/fixed_text.h"

namespace korvu::testing {
namespace {

// A printed line built by columns: `text` from column `col` on.
struct Line {
  std::string s;
  Line& at(int col, const std::string& text) {
    s.resize(static_cast<std::size_t>(col - 1), ' ');
    s += text;
    return *this;
  }
};

std::string letterheadLine(const std::string& t) {
  return std::string(25, ' ') + fitField(t, 30);
}

struct GoodsRun : ConsignorRun {
  GoodsRun() {
    setCompany("The Corner Store");
    addConsignor(1, "ANNE BAKER");
    addConsignor(2, "JOHN SMITH", "4 OAK LANE", "SPRINGFIELD IL 62704");
    addConsignor(3, "MARY JONES");
  }
  // The goods report for consignor `number`.
  void report(const std::string& number) {
    keys({key::kDown, key::kDown, key::kEnter});
    text(number);
    keys({key::kEnter});
  }
};

TEST(ConsignedGoods, ListsTheConsignorsItemsInStockByAgreement) {
  GoodsRun run;
  run.addItem({.number = 1, .consignor = 2, .agreement = "1", .amount = "10.00", .key = "ROCK-1"});
  run.addItem({.number = 2, .consignor = 2, .agreement = "1", .amount = "10.00", .onHand = 0});
  run.addItem({.number = 3, .consignor = 2, .agreement = "1", .supplierType = "1"});
  run.addItem({.number = 4, .consignor = 2, .agreement = "1", .status = "* DELETED "});
  run.addItem({.number = 5,
               .consignor = 2,
               .agreement = "2",
               .percent = "40",
               .onHand = 2,
               .price = "1250.50",
               .description = "BRASS LAMP"});
  run.addItem({.number = 6, .consignor = 3, .agreement = "1"});
  run.addItem({.number = 7, .consignor = 2, .agreement = "3", .amount = "8.5", .percent = "25"});
  run.report("2");
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 56u);
  const std::string store = "THE CORNER STORE";
  EXPECT_EQ(lines[0], letterheadLine("The Corner Store"));
  EXPECT_EQ(lines[1], letterheadLine("12 ELM STREET"));
  EXPECT_EQ(lines[5], " ");
  EXPECT_EQ(lines[6], letterheadLine("OPEN DAILY 9 TO 5"));
  EXPECT_EQ(lines[11], "Consignor:");
  EXPECT_EQ(lines[12], "\xDA" + std::string(34, ' ') + "\xBF");
  EXPECT_EQ(lines[13], "    " + fitField("JOHN SMITH", 30) + "       Consigned Goods Report");
  EXPECT_EQ(lines[14], "    " + fitField("4 OAK LANE", 30) + "       Report Date 03-05-1992");
  EXPECT_EQ(lines[15],
            "    " + fitField("SPRINGFIELD IL 62704", 30) + "       Report Time  10:00:00");
  EXPECT_EQ(lines[16], "\xC0" + std::string(34, ' ') + "\xD9");
  EXPECT_EQ(lines[19], "The following items are currently on consignment and in stock;");
  EXPECT_EQ(lines[21], "Item Key");
  EXPECT_EQ(lines[22],
            "Inventory  Description & Detail Item(s)  Dated On   Agreement   Qty  Advertised");
  EXPECT_EQ(lines[24], std::string(79, '-'));

  // Item 1, flat rate: the amount on the first detail line, N/A on the
  // second.
  EXPECT_EQ(lines[26], fitField("ROCK-1", 14));
  EXPECT_EQ(lines[27], Line{"001     1"}
                           .at(12, fitField("OAK ROCKER", 30))
                           .at(42, "02-14-92")
                           .at(52, "         1")
                           .at(65, "  1")
                           .at(70, "     25.00")
                           .s);
  EXPECT_EQ(lines[28], Line{}.at(12, fitField("SOLID OAK", 30)).at(52, "     10.00").s);
  EXPECT_EQ(lines[29], Line{}.at(12, fitField("HAND FINISHED", 30)).at(59, "N/A").s);
  EXPECT_EQ(lines[30], " ");
  // Item 5, percent of sale: no amount, the percent on the second line.
  EXPECT_EQ(lines[31], defaultStockKey(5));
  EXPECT_EQ(lines[32].substr(0, 9), "001     5");
  EXPECT_EQ(lines[32].substr(51), "         2     2    1,250.50");
  EXPECT_EQ(lines[33], Line{}.at(12, fitField("SOLID OAK", 30)).s);
  EXPECT_EQ(lines[34], Line{}.at(12, fitField("HAND FINISHED", 30)).at(52, "   40.00 %").s);
  // Item 7, cost plus percent of profit: both.
  EXPECT_EQ(lines[37].substr(51, 10), "         3");
  EXPECT_EQ(lines[38].substr(51), "      8.50");
  EXPECT_EQ(lines[39].substr(51), "   25.00 %");
  // Three items: line count 25 + 18 = 43, filled to 52 with blank lines,
  // then the legend without a form feed before the report end's.
  const std::size_t legend = 41 + 9;
  EXPECT_EQ(lines[legend - 1], " ");
  EXPECT_EQ(lines[legend], "Codes: 1-Flat Rate");
  EXPECT_EQ(lines[legend + 1], "       2-Percent of Sale");
  EXPECT_EQ(lines[legend + 2],
            "       3-Cost plus Percent of profit" + std::string(27, ' ') + "Page 1");
  EXPECT_EQ(lines[legend + 3], " ");
  EXPECT_EQ(lines[legend + 4], "End Report ---- 10:00:00");
  EXPECT_EQ(lines[legend + 5], "\f");
  EXPECT_EQ(lines.size(), legend + 6);
  // After paper the prompt is gone and the menu frame's line is whole.
  EXPECT_EQ(run.span(23, 20, 75), std::string(56, '\xCD'));
}

TEST(ConsignedGoods, PageEndAfterTheItemThatReaches48) {
  GoodsRun run;
  for (long n = 1; n <= 5; ++n) run.addItem({.number = n, .consignor = 1, .agreement = "1"});
  run.report("1");
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  // Four items take the count from 25 to 49: three blank lines, the legend
  // with "Page 1", the form feed and the heading of page 2.
  const std::size_t afterFour = 26 + 4 * 5 + 3;
  ASSERT_GT(lines.size(), afterFour + 20);
  EXPECT_EQ(lines[afterFour], "Codes: 1-Flat Rate");
  EXPECT_EQ(lines[afterFour + 2], "       3-Cost plus Percent of profit                   Page 1");
  EXPECT_EQ(lines[afterFour + 3], "\f");
  EXPECT_EQ(lines[afterFour + 4], "Item Key");
  EXPECT_EQ(lines[afterFour + 9], defaultStockKey(5));
  // Page 2: count 4 + 6, filled to 52 with 42 blank lines, "Page 2".
  const std::size_t legend2 = afterFour + 9 + 5 + 42;
  EXPECT_EQ(lines[legend2], "Codes: 1-Flat Rate");
  EXPECT_EQ(lines[legend2 + 2],
            "       3-Cost plus Percent of profit" + std::string(27, ' ') + "Page 2");
}

TEST(ConsignedGoods, WithoutGoodsAndOnTheScreen) {
  {
    GoodsRun run;
    run.report("3");
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    const std::vector<std::string> lines = run.printed();
    ASSERT_EQ(lines.size(), 26u + 27 + 6);  // heading, blank lines to 52, legend, end
    EXPECT_EQ(lines[25], " ");
    EXPECT_EQ(lines[53], "Codes: 1-Flat Rate");
  }
  {
    GoodsRun run;
    run.context.outdev = "SCRN:";
    run.addItem({.number = 1, .consignor = 3, .agreement = "1"});
    run.report("3");
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    bool legend = false;
    bool item = false;
    for (int r = 1; r <= 25; ++r) {
      if (run.tp.shownRow(r).starts_with("Codes:")) legend = true;
      if (run.tp.shownRow(r).starts_with("001     1")) item = true;
    }
    EXPECT_TRUE(item) << screenDump(run.tp.shown());
    EXPECT_FALSE(legend);
    EXPECT_EQ(run.shownSpan(25, 2, 33), "SYSXXX:Press any key to continue");
  }
}

TEST(ConsignedGoods, ConsignorNumberEntry) {
  struct Case {
    const char* name;
    std::string typed;
    int message;
  };
  const std::vector<Case> cases = {
      {"below 1", "0", 16},
      {"above the count", "4", 15},
      {"empty", "", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoodsRun run;
    run.report(c.typed);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(25, 2, 51), messageOf(c.message));
    EXPECT_EQ(run.span(23, 27, 47), "Enter Consignor No.  ");
    EXPECT_EQ(run.span(23, 49, 53), "     ");
    EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "LPT1.PRN"));
  }
  {
    GoodsRun run;
    run.keys({key::kDown, key::kDown, key::kEnter});
    run.text("123456");
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(23, 49, 53), "12345");
    EXPECT_EQ(run.span(25, 2, 51), messageOf(2));
  }
  {
    GoodsRun run;
    run.keys({key::kDown, key::kDown, key::kEnter, key::kBackspace, 'a', key::kEsc});
    ASSERT_TRUE(run.run().inputEnded);
    // The prompt is gone and the menu frame's bottom line it stood on is
    // whole again.
    EXPECT_EQ(run.span(23, 26, 75), std::string(50, '\xCD'));
    EXPECT_EQ(run.span(25, 2, 51), std::string(50, ' '));
  }
}

// A read that fails part way through the letter runs again after a key:
// the letter comes out as it does without the fault.
TEST(ConsignedGoods, ARetriedReadPrintsNothingTwice) {
  const auto items = [](GoodsRun& run) {
    for (long n = 1; n <= 3; ++n) run.addItem({.number = n, .consignor = 1, .agreement = "1"});
  };
  std::vector<std::string> clean;
  {
    GoodsRun run;
    items(run);
    run.report("1");
    ASSERT_TRUE(run.run().inputEnded);
    clean = run.printed();
  }
  for (long n = 1; n <= 20; n += 4) {
    SCOPED_TRACE(n);
    GoodsRun run;
    items(run);
    run.report("1");
    run.keys({'x'});  // the key at the trap's message
    ASSERT_TRUE(run.runWithReadFault(n).inputEnded);
    EXPECT_EQ(run.printed(), clean);
  }
}

}  // namespace
}  // namespace korvu::testing
