/*
 * Drives the menu program with scripted keys and checks what the selection prompts leave on the
 * screen, in the message row and in the printed output. Apart from the day key test, which calls
 * dayKeyOf directly, a test queues its keys on an InvoiceRun first and then calls run() once. The
 * run ends when the keys are used up, so a script that stops inside a prompt leaves that prompt
 * standing for span(row, first column, last column) to read.
 */
#include "invoice-reports/prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "invoice-reports/invoice_reports_test_support.h"

namespace korvu::testing {
namespace {

// The date sold report's prompt (choice 3).
void toDatePrompt(InvoiceRun& run) {
  // This only queues keys, so it has to come before the test's own keys and before run().
  run.script().keys({key::kTab, key::kTab, key::kEnter});
}

TEST(InvoicePrompts, StartDateTypedAsSixDigits) {
  struct Case {
    const char* typed;
    const char* shown;
    const char* endYear;
  };
  // The years run from 1980 to 2079, so 90 falls in the 1900s and 05 in the 2000s.
  for (const Case& c :
       {Case{"010590", "01-05-1990", "1990"}, Case{"010505", "01-05-2005", "2005"}}) {
    SCOPED_TRACE(c.typed);
    InvoiceRun run;
    toDatePrompt(run);
    // Tab leaves the start field and so checks it; the full date and the end row's year are there
    // only after that check.
    run.script().type(c.typed).key(key::kTab);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(22, 28, 40), "Starting Date");
    EXPECT_EQ(run.span(22, 43, 52), c.shown);
    EXPECT_EQ(run.span(23, 49, 52), c.endYear);
  }
}

TEST(InvoicePrompts, DateRefusals) {
  struct Case {
    const char* name;
    const char* typed;
    const char* message;
    int row;
  };
  // The row is that of the refused field. In the last case 0101 takes the start's year, so
  // 01-01-1990 is compared with 06-05-1990.
  const Case cases[] = {
      {"month 13", "130590", "SYS115", 22},
      {"day 0", "010090", "SYS116", 22},
      {"no year", "0105", "SYS116", 22},
      {"79 is 2079, the last year", "010579", "", 22},
      {"end before start", "060590\t0101", "SYS188", 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceRun run;
    toDatePrompt(run);
    run.script().type(c.typed).key(c.row == 22 ? key::kTab : key::kEnter);
    ASSERT_TRUE(run.run().inputEnded);
    // A case without a message is an accepted date, so there is no refusal to look for.
    if (std::string(c.message).empty()) {
      EXPECT_EQ(run.span(22, 43, 52), "01-05-2079");
      continue;
    }
    EXPECT_EQ(run.span(25, 2, 7), c.message) << run.dump();
    // A refused field is blanked for a new entry. Columns 43-48 stop short of the year at 49-52.
    EXPECT_EQ(run.span(c.row, 43, 48), "      ");
    EXPECT_EQ(run.printed(), "") << "the prompt stays";
  }
}

TEST(InvoicePrompts, TypingTheEndDateKeepsItsYear) {
  InvoiceRun run;
  toDatePrompt(run);
  // The keys end in mid-field, before the end date is checked, so the half-typed text is still on
  // the screen.
  run.script().type("010590\t03");
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(23, 43, 52), "03    1990");
}

TEST(InvoicePrompts, BlankDatesAreToday) {
  InvoiceRun run;
  toDatePrompt(run);
  run.script().key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  // Today is the test clock's 01-15-1991.
  EXPECT_NE(run.printed().find("FROM 01-15-1991 THRU 01-15-1991"), std::string::npos);
}

TEST(InvoicePrompts, DigitsOnlyAndFieldEnds) {
  InvoiceRun run;
  toDatePrompt(run);
  run.script().type("x");
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(25, 2, 7), "SYS103");

  InvoiceRun full;
  // The number field holds five digits; the sixth is refused and the first five stay.
  full.script().key(key::kEnter).type("123456");
  ASSERT_TRUE(full.run().inputEnded);
  EXPECT_EQ(full.span(25, 2, 7), "SYS102");
  EXPECT_EQ(full.span(22, 47, 51), "12345");

  InvoiceRun back;
  back.script().key(key::kEnter).key(key::kBackspace);
  ASSERT_TRUE(back.run().inputEnded);
  EXPECT_EQ(back.span(25, 2, 7), "SYS101");
}

TEST(InvoicePrompts, EscLeavesWithoutOutput) {
  InvoiceRun run;
  run.script().key(key::kEnter).type("12").key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(22, 28, 53), std::string(26, ' '));
  EXPECT_EQ(run.printed(), "");
  // Leaving the prompt comes before the output is opened, so not even an empty printer file
  // appears.
  EXPECT_FALSE(std::filesystem::exists(run.data("LPT1.PRN")));
}

TEST(InvoicePrompts, PromptsStayInsideTheFrame) {
  // The prompt rows 21 to 23 lie inside the menu frame: neither showing a
  // prompt nor blanking it on Esc breaks the frame's edges.
  InvoiceRun run;
  run.script().key(key::kEnter).key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded);
  for (int r = 21; r <= 23; ++r) {
    EXPECT_EQ(run.span(r, 2, 2), "\xBA") << "row " << r;
    EXPECT_EQ(run.span(r, 79, 79), "\xBA") << "row " << r;
  }
  // Two corners and 76 bars fill the 78 columns from 2 to 79.
  EXPECT_EQ(run.span(24, 2, 79), "\xC8" + std::string(76, '\xCD') + "\xBC");
}

TEST(InvoicePrompts, NumberRangeLimits) {
  InvoiceRun run;
  for (int i = 0; i < 3; ++i) run.addReceipt({});
  // With three receipts both 3 and 2 exist, so only their order can be refused. The start stays
  // and the end is blanked.
  run.script().key(key::kEnter).type("3\t2").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(25, 2, 7), "SYS115") << "an end below the start";
  EXPECT_EQ(run.span(22, 47, 51), "    3");
  EXPECT_EQ(run.span(23, 47, 51), "     ");

  InvoiceRun past;
  for (int i = 0; i < 3; ++i) past.addReceipt({});
  // Start 0 becomes 1 and end 99 becomes the receipt count, 3.
  past.script().key(key::kEnter).type("0\t99").key(key::kEnter);
  ASSERT_TRUE(past.run().inputEnded);
  EXPECT_NE(past.printed().find("INVOICES 1 THRU 3"), std::string::npos);
}

TEST(InvoicePrompts, ClerkPrompt) {
  InvoiceRun blank;
  blank.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter}).type("n").key(key::kEnter);
  ASSERT_TRUE(blank.run().inputEnded);
  EXPECT_EQ(blank.span(21, 28, 40), "Sales Clerk #");
  EXPECT_EQ(blank.span(25, 2, 7), "SYS108");

  InvoiceRun zero;
  // Had the question taken the x, the n would have gone to the clerk field. Instead n answers it
  // and the clerk field gets the 0 that Tab refuses.
  zero.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter}).type("x").type("n0");
  zero.script().key(key::kTab);
  ASSERT_TRUE(zero.run().inputEnded);
  EXPECT_EQ(zero.span(25, 2, 7), "SYS116") << "x is not taken by the question";
}

TEST(InvoicePrompts, DayKeys) {
  // 1992 is a leap year, so February 29 lies between the two dates.
  EXPECT_EQ(dayKeyOf("03-01-1992") - dayKeyOf("02-28-1992"), 2);
  EXPECT_EQ(dayKeyOf("01-01-2000") - dayKeyOf("12-31-1999"), 1);
}

}  // namespace
}  // namespace korvu::testing
