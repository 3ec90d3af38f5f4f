// The consignor commission report against small receipt and item files:
// the sale lines in the date range by agreement, voided receipts, unique
// items, the combined form and the entry screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/consignor_reports_test_support.h"
#include "frame/text_functions.h"
#include "platform/fixed_text.h"

namespace korvu::testing {
namespace {

struct CommissionRun : ConsignorRun {
  CommissionRun() : ConsignorRun(DateTime{1992, 3, 5, 10, 0, 0, 0}, 700) {
    setCompany("The Corner Store");
    addConsignor(1, "ANNE BAKER");
    addConsignor(2, "JOHN SMITH");
    addConsignor(3, "MARY JONES");
    addItem({.number = 1, .consignor = 2, .agreement = "3", .amount = "10.00", .percent = "40"});
    addItem({.number = 5,
             .consignor = 2,
             .agreement = "2",
             .percent = "33",
             .description = "BRASS LAMP"});
    addItem({.number = 600,
             .consignor = 2,
             .agreement = "1",
             .amount = "20.00",
             .description = "QUILT"});
    addItem({.number = 7,
             .consignor = 2,
             .agreement = "1",
             .amount = "4.35",
             .description = "CANDLES"});
    addItem({.number = 8, .consignor = 3, .agreement = "1", .amount = "1.00"});
    addReceipt(1, 1992, 1, 31, {{1, "    1", "25.00", "25.00"}});
    addReceipt(2, 1992, 2, 1, {{1, "    1", "25.00", "25.00"}, {8, "    1", "9.00", "9.00"}});
    addReceipt(3, 1992, 2, 15,
               {{5, "    4", "2.50", "10.00"},
                {600, "    3", "30.00", "90.00"},
                {7, "   20", "6.00", "120.00"}});
    addReceipt(4, 1992, 2, 20, {{5, "    1", "2.50", "2.50"}}, "INVOICE WAS VOIDED");
    addReceipt(5, 1992, 2, 29, {{5, "    1", "3.00", "3.00"}});
    addReceipt(6, 1992, 3, 1, {{5, "    1", "3.00", "3.00"}});
  }
  // The commission report of consignor 2 for February 1992.
  void report(bool combine) {
    keys({key::kDown, key::kDown, key::kDown, key::kEnter});
    if (combine) keys({'y'});
    text("020192");
    keys({key::kTab});
    text("0229");
    keys({key::kTab});
    text("2");
    keys({key::kEnter});
  }
};

std::string rule(const std::string& heading) {
  std::string r;
  for (std::size_t i = 0; i < heading.size(); ++i) {
    const bool inTitle = heading[i] != ' ' || (i > 0 && i + 1 < heading.size() &&
                                               heading[i - 1] != ' ' && heading[i + 1] != ' ');
    r += inTitle ? '\xC4' : ' ';
  }
  return FNRTRIM(r);
}

TEST(CommissionReport, DetailFormByAgreement) {
  CommissionRun run;
  run.report(false);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::string detail =
      "Item No.  Item Description      Date  Sold  Invoice   Total Sale   Amount Due";
  const std::vector<std::string> expected = {
      FNCENTER("THE CORNER STORE", 79),
      FNCENTER("CONSIGNOR COMMISSIONS", 79),
      FNCENTER("FROM 02-01-1992 THRU 02-29-1992", 79),
      "",
      "",
      " ",
      "Consignor #   2  " + fitField("JOHN SMITH", 30),
      " ",
      "Item Key                                              Quantity @   Unit Price",
      detail,
      rule(detail),
      " ",
      // Code 3: 10.00 + INT(40 x 15.00) / 100.
      "1                                                         1.000 @ $     25.00",
      "001    1  OAK ROCKER            02-01-1992        2  $     25.00  $     16.00",
      "",
      // Code 2: 33 percent of the extended amount.
      "5                                                         4.000 @ $      2.50",
      "001    5  BRASS LAMP            02-15-1992        3  $     10.00  $      3.30",
      "",
      // A unique item (above the perpetual limit 500) counts one unit.
      "600                                                       3.000 @ $     30.00",
      "001  600  QUILT                 02-15-1992        3  $     90.00  $     20.00",
      "",
      // 20 x 4.35 is 87.00, not 86.99.
      "7                                                        20.000 @ $      6.00",
      "001    7  CANDLES               02-15-1992        3  $    120.00  $     87.00",
      "",
      // A voided receipt shows its name and adds nothing.
      "5                               " + fitField("INVOICE WAS VOIDED", 30),
      "001    5  BRASS LAMP            02-20-1992        4  $      2.50  ",
      "",
      // The last day of a leap February is in the range; 03-01 is not.
      "5                                                         1.000 @ $      3.00",
      "001    5  BRASS LAMP            02-29-1992        5  $      3.00  $      0.99",
      "",
      "                                                       =========    =========",
      "                                             TOTALS  $    248.00  $    127.29",
      " ",
      "End Report ---- 10:00:00",
      "\f",
  };
  EXPECT_EQ(run.printed(), expected);
  // After paper the entry rows are blanked, the frame line put back, and
  // the menu stays.
  EXPECT_EQ(run.span(21, 26, 60), std::string(35, ' '));
  EXPECT_EQ(run.span(23, 20, 75), std::string(56, '\xCD'));
  EXPECT_EQ(run.span(12, 10, 36), "Consignor by Account Report");
}

TEST(CommissionReport, CombinedFormOneEntryPerItemAndPrice) {
  CommissionRun run;
  run.addReceipt(7, 1992, 2, 16, {{5, "    2", "2.50", "5.00"}});
  run.report(true);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_EQ(lines.size(), 12u + 5 * 4 + 5);
  EXPECT_EQ(lines[1], FNCENTER("CONSIGNOR COMMISSIONS (COMBINING ITEM SALES)", 79));
  EXPECT_EQ(lines[9],
            "Item No.  Item Description                            Total Sale   Amount Due");
  // Item 5 at 2.50: 4 + 2 units from two receipts; the voided receipt is
  // left out. Item 5 at 3.00 is an entry of its own.
  const std::vector<std::string> lamp = {
      "5                                                         6.000 @ $      2.50",
      "001    5  " + fitField("BRASS LAMP", 20),
      "                                                      $     15.00  $      4.95",
      "",
  };
  const std::vector<std::string> lampAt3 = {
      "5                                                         1.000 @ $      3.00",
      "001    5  " + fitField("BRASS LAMP", 20),
      "                                                      $      3.00  $      0.99",
      "",
  };
  // Entries in the order of their first sale: 1, 5 at 2.50, 600, 7, 5 at 3.00.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[16 + i], lamp[i]) << i;
    EXPECT_EQ(lines[28 + i], lampAt3[i]) << i;
  }
  EXPECT_EQ(lines[20].substr(0, 3), "600");
  EXPECT_EQ(lines[33],
            "                                             TOTALS  $    253.00  $    128.94");
}

TEST(CommissionReport, EntryScreen) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string typed;  // typed before the keys
    int message;
    int pointerRow;
  };
  const std::vector<Case> cases = {
      {"a month above 12", {key::kTab}, "130192", 15, 21},
      {"a day of 0", {key::kTab}, "020092", 16, 21},
      {"Enter on an empty start date", {key::kEnter}, "", 8, 21},
      {"backspace at the first column", {key::kBackspace}, "", 1, 21},
      {"a full start field", {}, "0201921", 2, 21},
      {"an end before the start", {key::kTab, '0', '1', '1', '5', key::kTab}, "020192", 88, 21},
      {"consignor 0", {key::kTab, key::kTab, '0', key::kTab}, "020192", 16, 23},
      {"a consignor above the count by Tab",
       {key::kTab, key::kTab, '9', key::kTab},
       "020192",
       15,
       23},
      {"a consignor above the count by Enter",
       {key::kTab, key::kTab, '9', key::kEnter},
       "020192",
       16,
       23},
      {"another key", {'x'}, "", 3, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommissionRun run;
    run.keys({key::kDown, key::kDown, key::kDown, key::kEnter});
    run.text(c.typed);
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.span(25, 2, 51), messageOf(c.message));
    EXPECT_EQ(run.span(c.pointerRow, c.pointerRow == 23 ? 48 : 42, c.pointerRow == 23 ? 48 : 42),
              "\x10");
    EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "LPT1.PRN"));
  }
}

TEST(CommissionReport, EntryFieldsAndTheYearRule) {
  {
    CommissionRun run;
    run.keys({key::kDown, key::kDown, key::kDown, key::kEnter});
    run.text("0201");
    run.keys({key::kTab, key::kTab, 'y'});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.span(20, 27, 46), "Combine Items    Yes");
    // A blank year is this year; the end date is today's, in the start's year.
    EXPECT_EQ(run.span(21, 27, 53), "Starting Date    02-01-1992");
    EXPECT_EQ(run.span(22, 27, 53), "Ending   Date    03-05-1992");
    EXPECT_EQ(run.span(23, 27, 48), "Enter Consignor No.  \x10");
  }
  {
    // Two-digit years 00 to 79 are 2000 to 2079.
    CommissionRun run;
    run.keys({key::kDown, key::kDown, key::kDown, key::kEnter});
    run.text("010105");
    run.keys({key::kTab});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.span(21, 44, 53), "01-01-2005");
    EXPECT_EQ(run.span(22, 50, 53), "2005");
  }
  {
    CommissionRun run;
    run.keys({key::kDown, key::kDown, key::kDown, key::kEnter});
    run.text("0201");
    run.keys({key::kEsc});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    for (int r = 20; r <= 22; ++r) EXPECT_EQ(run.span(r, 20, 59), std::string(40, ' ')) << r;
    // Row 23 is the menu frame's bottom line again.
    EXPECT_EQ(run.span(23, 20, 75), std::string(56, '\xCD'));
  }
}

// A read that fails part way through the report (a device fault, retried
// after a key) runs again: the report comes out as it does without the
// fault, no line printed twice.
TEST(CommissionReport, ARetriedReadPrintsNothingTwice) {
  std::vector<std::string> clean;
  {
    CommissionRun run;
    run.report(false);
    ASSERT_TRUE(run.run().inputEnded);
    clean = run.printed();
  }
  for (long n = 1; n <= 24; n += 3) {
    SCOPED_TRACE(n);
    CommissionRun run;
    run.report(false);
    run.keys({'x'});  // the key at the trap's message
    ASSERT_TRUE(run.runWithReadFault(n).inputEnded);
    EXPECT_EQ(run.printed(), clean);
  }
}

}  // namespace
}  // namespace korvu::testing
