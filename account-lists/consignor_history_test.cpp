/*
 * Checks the consignor history in two ways: most tests call consignorHistory directly, with the
 * keys queued beforehand and a LinesReport that keeps the printed lines in memory, and one goes
 * through the consignor reports menu to the real page heading and report end. HistoryRun puts two
 * consignors on disk and takes items through add, which has to come before history. Where a test
 * lets the keys run out, InputEnded shows that the prompt was waiting for more. The screen is read
 * while the output opens, for the question, and after the run, for the clearing.
 */
#include "account-lists/consignor_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account-lists/account_report.h"
#include "account-lists/consignor_reports_test_support.h"
#include "frame/frame_fixture_test.h"
#include "frame/message_texts.h"
#include "frame/text_functions.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu::testing {
namespace {

// The consignor program's side of the report, written down line by line:
// its heading and its end stand as one marker line each.
class LinesReport : public AccountReport {
 public:
  explicit LinesReport(bool screen = false) : screen_(screen) {}
  // The hook runs here because opening comes after the entry and the question but before the
  // prompt rows are cleared, so a test can still read the answer on row 22.
  bool open() override {
    opened = true;
    if (atOpen) atOpen();
    return true;
  }
  bool onScreen() const override { return screen_; }
  void heading(std::string_view title) override {
    put("HEADING " + std::string(title));
    // The page count starts at 5 although the heading is a single entry in printed; the sum in the
    // page break test builds on this 5.
    lines = 5;
  }
  // The totals line is still open when the end comes, so the blank put here closes it and makes no
  // line of its own: "309.06" becomes "309.06 " and END is the next entry.
  void end() override {
    put(" ");
    put("END");
  }
  void text(std::string_view t) override { open_ += t; }
  // Columns count from 1, so tab(30) leaves 29 characters before the next text. The resize fills
  // with blanks and would cut a line that is already longer; the column must be at least 1.
  void tab(int column) override { open_.resize(static_cast<std::size_t>(column - 1), ' '); }
  // Ends the line that text and tab have built up. A form feed becomes an entry of its own, also
  // when text follows it in the same line, so a test finds the page break apart from the line
  // after it.
  void put(std::string_view t) override {
    open_ += t;
    if (open_ == "\f") {
      printed.push_back(open_);
      open_.clear();
      return;
    }
    if (open_.starts_with('\f')) {
      printed.push_back("\f");
      open_.erase(0, 1);
    }
    printed.push_back(open_);
    open_.clear();
  }
  using AccountReport::put;

  // Stays false when the run ends at the entry, which is how the tests tell that no output was
  // begun.
  bool opened = false;
  std::vector<std::string> printed;
  std::function<void()> atOpen;

 private:
  bool screen_;
  std::string open_;
};

struct Item {
  long n;
  std::string type;
  std::string number;
  std::string status;
  double sold;
  double amountSold;
  double cost;
  std::string key;
};

// The consignors are records 1 and 2, so 3 is the first number refused as too high and 0 the first
// refused as too low.
struct HistoryRun : FrameRun {
  HistoryRun() {
    RecordFile f(dir.path() / kConsignorFile, SUPREC::kLength);
    SUPREC c;
    c.name = "MARY ANN HOLLOWAY";
    f.write(1, c.encode());
    c.name = "BETTY LOU PARKS";
    f.write(2, c.encode());
  }
  // An item and its stock key share the record number n in two files. Both are written through
  // handles that end with the call, before history opens its own.
  void add(const Item& i) {
    RecordFile items(dir.path() / kInventoryFile, INVREC::kLength);
    RecordFile keys(dir.path() / kStockKeyFile, kStockKeyLength);
    INVREC r;
    r.inUseMark = "@";
    r.supplierType = i.type;
    r.supplierNumber = i.number;
    r.status = i.status;
    r.sold = i.sold;
    r.amountSold = i.amountSold;
    r.costOfSales = i.cost;
    items.write(i.n, r.encode());
    keys.write(i.n, stockKeyText(i.key));
  }
  bool history(LinesReport& report) {
    RecordFile consignors(dir.path() / kConsignorFile, SUPREC::kLength);
    RecordFile items(dir.path() / kInventoryFile, INVREC::kLength);
    RecordFile keys(dir.path() / kStockKeyFile, kStockKeyLength);
    return consignorHistory(*frame, report, consignors, items, keys);
  }
};

// Consignor 2 has items 1, 2, 5, 6 and 7; item 3 carries another consignor's number and item 4
// another supplier type. Item 5 prints nothing: 3 are sold, its status is not "Inventory ", and it
// is not the sold status either. Item 6 prints both lines, since its quantity sold is 0 while its
// status is sold. Item 7 is matched by value, "000002" being 2.
const std::vector<Item> kItems = {
    {1, "2", "2", "Inventory ", 0, 0, 0, "QUILT-BLUE"},
    {2, "2", "2", "** SOLD **", 2, 150, 90.5, "ROCKER"},
    {3, "2", "1", "Inventory ", 0, 0, 0, "OTHER ONES"},
    {4, "1", "2", "Inventory ", 0, 0, 0, "VENDOR TWO"},
    {5, "2", "2", "* DELETED ", 3, 30, 12, "GONE"},
    {6, "2", "2", "** SOLD **", 0, 25, 10, "LAMP"},
    {7, "2", "000002", "** SOLD **", 1, 1234.56, 1000, "MIRROR"},
};

// The totals cover the three sold lines: sales 150.00 + 25.00 + 1,234.56 = 1,409.56, cost 90.50 +
// 10.00 + 1,000.00 = 1,100.50, profit 59.50 + 15.00 + 234.56 = 309.06. The 30 and 12 of item 5 are
// in none of them.
TEST(ConsignorHistory, ItemsInStockAndSoldWithProfit) {
  HistoryRun run;
  for (const Item& i : kItems) run.add(i);
  run.keys().type("2").key(key::kEnter).key('y');
  LinesReport report;
  std::string question;
  report.atOpen = [&] { question = run.screen().span(22, 27, 49); };
  ASSERT_TRUE(run.history(report));
  const std::vector<std::string> expected = {
      "HEADING Consignor History",
      " ",
      "Consignor  #2    BETTY LOU PARKS               ",
      " ",
      "Itm #  Item Key       -Qty-  Total Sales   Total Cost       Profit",
      " ",
      "    1 QUILT-BLUE      In Stock",
      "  ",
      "    2  ROCKER             2  $    150.00  $     90.50  $     59.50  ",
      "  ",
      "    6 LAMP            In Stock",
      "  ",
      "    6  LAMP               0  $     25.00  $     10.00  $     15.00  ",
      "  ",
      "    7  MIRROR             1  $  1,234.56  $  1,000.00  $    234.56  ",
      "  ",
      "                             ===========  ===========  ===========",
      "                     TOTALS  $  1,409.56  $  1,100.50  $    309.06 ",
      "END",
  };
  EXPECT_EQ(report.printed, expected);
  EXPECT_EQ(question, "Show Profit? [Y/N]    Y");
  // On paper the prompt rows are cleared again.
  EXPECT_EQ(run.screen().span(21, 26, 75), std::string(50, ' '));
  EXPECT_EQ(run.screen().span(22, 26, 60), std::string(35, ' '));
}

// The number fills a field of five as typed, so "00002" runs right up to the name. Without the
// profit no blank line follows the column heads, which makes the first item entry 5 instead of 6.
TEST(ConsignorHistory, WithoutProfit) {
  HistoryRun run;
  for (const Item& i : kItems) run.add(i);
  run.keys().type("00002").key(key::kEnter).key('n');
  LinesReport report;
  ASSERT_TRUE(run.history(report));
  ASSERT_GE(report.printed.size(), 9u);
  EXPECT_EQ(report.printed[2], "Consignor  #00002BETTY LOU PARKS               ");
  EXPECT_EQ(report.printed[4], "Itm #  Item Key       -Qty-  Total Sales   Total Cost   ");
  EXPECT_EQ(report.printed[5], "    1 QUILT-BLUE      In Stock");
  EXPECT_EQ(report.printed[7], "    2  ROCKER             2  $    150.00  $     90.50  ");
  // Counted from the end, END is n - 1 and the totals n - 2. The totals close with three blanks,
  // two of their own and one from end.
  const std::size_t n = report.printed.size();
  EXPECT_EQ(report.printed[n - 3], "                             ===========  ===========  ");
  EXPECT_EQ(report.printed[n - 2], "                     TOTALS  $  1,409.56  $  1,100.50   ");
}

// Enter at the question also turns the profit on; any other key off.
TEST(ConsignorHistory, ProfitAnswers) {
  // Esc at this question only means no: the report is still printed, unlike after Esc at the
  // number.
  const std::vector<std::pair<int, bool>> answers = {{'Y', true},         {'y', true},
                                                     {key::kEnter, true}, {'n', false},
                                                     {'x', false},        {key::kEsc, false}};
  for (const auto& [k, profit] : answers) {
    SCOPED_TRACE(k);
    HistoryRun run;
    run.keys().type("1").key(key::kEnter).key(k);
    LinesReport report;
    std::string answer;
    report.atOpen = [&] { answer = run.screen().span(22, 49, 49); };
    ASSERT_TRUE(run.history(report));
    ASSERT_GE(report.printed.size(), 5u);
    EXPECT_EQ(report.printed[4].ends_with("Profit"), profit) << report.printed[4];
    EXPECT_EQ(answer, profit ? "Y" : "N");
  }
}

// The number is checked after the profit question; a refused one is
// typed again.
TEST(ConsignorHistory, RefusedNumberAfterTheQuestion) {
  HistoryRun run;
  run.keys().type("3").key(key::kEnter).key('y');
  LinesReport report;
  // The keys stop after the refusal, so the throw shows the prompt waiting for a new number.
  EXPECT_THROW(run.history(report), InputEnded);
  EXPECT_FALSE(report.opened);
  std::string m(messageText(15));
  m.resize(50, ' ');
  EXPECT_EQ(run.screen().span(25, 2, 51), m);
  EXPECT_EQ(run.screen().span(21, 49, 53), "     ");

  HistoryRun again;
  // The new number brings the question again, so its answer is queued twice.
  again.keys().type("0").key(key::kEnter).key('n').type("1").key(key::kEnter).key('n');
  LinesReport second;
  ASSERT_TRUE(again.history(second));
  ASSERT_GE(second.printed.size(), 3u);
  EXPECT_EQ(second.printed[2].substr(0, 30), "Consignor  #1    MARY ANN HOLL");
}

TEST(ConsignorHistory, EscAtTheNumber) {
  HistoryRun run;
  run.keys().type("1").key(key::kEsc);
  LinesReport report;
  EXPECT_FALSE(run.history(report));
  EXPECT_FALSE(report.opened);
  EXPECT_EQ(run.screen().span(21, 26, 75), std::string(50, ' '));

  // Esc after a refused number also takes away the profit question.
  HistoryRun refused;
  refused.keys().type("3").key(key::kEnter).key('y').key(key::kEsc);
  LinesReport none;
  EXPECT_FALSE(refused.history(none));
  EXPECT_EQ(refused.screen().span(21, 26, 75), std::string(50, ' '));
  EXPECT_EQ(refused.screen().span(22, 26, 60), std::string(35, ' '));
}

// Through the menu: "Consignor  History   Report" with the program's page
// heading and report end on paper; an empty consignor file is refused.
TEST(ConsignorHistory, FromTheConsignorReportsMenu) {
  {
    ConsignorRun run;
    run.addConsignor(1, "MARY ANN HOLLOWAY");
    run.addItem({.number = 3, .consignor = 1, .description = "QUILT", .key = "QUILT-BLUE"});
    // Right from the first entry lands on the history, entry 4 counted from 0.
    run.keys({key::kRight, key::kEnter});
    run.text("1");
    run.keys({key::kEnter, 'n'});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    const std::vector<std::string> lines = run.printed();
    ASSERT_GE(lines.size(), 14u) << run.tp.dump();
    EXPECT_EQ(FNRTRIM(FNLTRIM(lines[1])), "CONSIGNOR HISTORY");
    EXPECT_EQ(lines[7], "Consignor  #1    MARY ANN HOLLOWAY             ");
    EXPECT_EQ(lines[10], "    3 QUILT-BLUE      In Stock");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 16), "End Report ---- ");
    EXPECT_EQ(lines.back(), "\f");
  }
  {
    ConsignorRun run;
    run.keys({key::kRight, key::kEnter});
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.tp.row(25).substr(1, 26), "SYSXXX:File has no entries");
  }
}

// From line 56 on the heading block comes again, on paper after a form
// feed; on the screen it runs on.
TEST(ConsignorHistory, PageBreakRepeatsTheHeadingBlock) {
  for (const bool screen : {false, true}) {
    SCOPED_TRACE(screen);
    HistoryRun run;
    for (long n = 1; n <= 25; ++n)
      run.add({n, "2", "1", "Inventory ", 0, 0, 0, "KEY" + std::to_string(n)});
    run.keys().type("1").key(key::kEnter).key('n');
    LinesReport report(screen);
    ASSERT_TRUE(run.history(report));
    // Heading 5 + block 5 + 23 items x 2 = 56: the 24th item starts a page.
    const std::size_t item24 = 1 + 4 + 23 * 2;
    // item24 counts entries, not page lines: the heading marker, four entries of the block without
    // profit and 46 for 23 items, so 51.
    ASSERT_GT(report.printed.size(), item24 + 6);
    EXPECT_EQ(report.printed[item24 - 2].substr(0, 9), "   23 KEY");
    // Steps over the form feed on paper, so the checks below serve both runs.
    std::size_t at = item24;
    if (!screen) {
      EXPECT_EQ(report.printed[at++], "\f");
    }
    EXPECT_EQ(report.printed[at], " ");
    EXPECT_EQ(report.printed[at + 1].substr(0, 17), "Consignor  #1    ");
    EXPECT_EQ(report.printed[at + 4].substr(0, 10), "   24 KEY2");
  }
}

}  // namespace
}  // namespace korvu::testing
