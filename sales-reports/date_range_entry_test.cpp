/*
 * Checks the date entry by typing keys and reading the two fields and the message line from the
 * screen. A table covers single fields, year filling and refusals, with a fresh run for each case.
 * Other tests cover a wrong key, leaving with Esc, and the day-of-year sum, which is called
 * directly.
 */
#include "sales-reports/date_range_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sales-reports/sales_reports_test_support.h"

namespace korvu::testing {
namespace {

// The entry is reached by Left and Enter ("Sales for Date Range"); today
// is 03-05-1992. After the keys: the start field (row 21, columns 45-54),
// the end field (row 22, 45-54) and the message line.
TEST(DateRangeEntry, KeysToFieldsAndMessages) {
  // typed goes in before keys, and a \t in it acts as the Tab key. The expected fields are ten
  // columns wide, so blanks in them count: "04-15-    " still waits for its year.
  struct Case {
    const char* name;
    std::string typed;
    std::vector<int> keys;
    std::string start, end;
    int msg;  // 0: the message line is blank
  };
  const std::vector<Case> cases = {
      {"month and day wait for the year", "0415", {}, "04-15-    ", "          ", 0},
      {"Enter takes this year; the end is missing",
       "0415",
       {key::kEnter},
       "04-15-1992",
       "      1992",
       8},
      {"Tab on an empty start is today", "", {key::kTab}, "03-05-1992", "      1992", 0},
      {"Tab on an empty end is today", "", {key::kTab, key::kTab}, "03-05-1992", "03-05-1992", 0},
      {"two-digit years by the year rule", "010105", {key::kTab}, "01-01-2005", "      2005", 0},
      {"month above 12", "1301", {key::kTab}, "          ", "          ", 15},
      {"month 0", "0012", {key::kTab}, "          ", "          ", 16},
      {"day above its month", "0230", {key::kTab}, "          ", "          ", 15},
      {"29 February in a leap year", "022992", {key::kTab}, "02-29-1992", "      1992", 0},
      {"29 February in another year", "022991", {key::kTab}, "          ", "          ", 15},
      {"a full field", "01019199", {}, "01-01-  91", "          ", 2},
      {"Backspace at the start", "", {key::kBackspace}, "          ", "          ", 1},
      {"Backspace blanks a digit", "01", {key::kBackspace}, "01        ", "          ", 0},
      {"an end before the start", "0301\t0201", {key::kEnter}, "03-01-1992", "      1992", 88},
  };
  // A new run per case keeps the screen and cursor of one case out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SalesRun run;
    run.keys({key::kLeft, key::kEnter});
    run.type(c.typed);
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded) << run.dump();
    EXPECT_EQ(run.span(21, 27, 39), "Starting Date");
    EXPECT_EQ(run.span(21, 45, 54), c.start) << run.dump();
    EXPECT_EQ(run.span(22, 45, 54), c.end);
    // The full width is compared, so leftovers of an earlier message would fail too.
    EXPECT_EQ(run.span(24, 2, 51), c.msg == 0 ? std::string(50, ' ') : message(c.msg));
  }
}

TEST(DateRangeEntry, InvalidKeyAndEsc) {
  SalesRun run;
  run.keys({key::kLeft, key::kEnter, 'x'});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(24, 2, 33), "SYS103:Invalid Operator Response");

  SalesRun esc;
  // Digits are typed before Esc to show that a started field is blanked along with its label,
  // while the menu text stays.
  esc.keys({key::kLeft, key::kEnter, '0', '1', key::kEsc});
  ASSERT_TRUE(esc.run().inputEnded);
  EXPECT_EQ(esc.span(21, 27, 56), std::string(30, ' '));
  EXPECT_EQ(esc.span(12, 55, 74), "Sales for Date Range");
}

// 31 + 29 makes 60 in a leap year. 1900 is not one and 2000 is, so 1 March is day 60 in the first
// and 61 in the second.
TEST(DateRangeEntry, DayOfYear) {
  EXPECT_EQ(dayOfYear(1992, 2, 29), 60);
  EXPECT_EQ(dayOfYear(1992, 3, 1), 61);
  EXPECT_EQ(dayOfYear(1992, 3, 31), 91);
  EXPECT_EQ(dayOfYear(1900, 3, 1), 60);
  EXPECT_EQ(dayOfYear(2000, 3, 1), 61);
}

}  // namespace
}  // namespace korvu::testing
