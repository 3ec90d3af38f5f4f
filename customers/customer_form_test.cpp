// The customer form: start-up, the header, the typing rules and the moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/customer_editor_test_support.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

constexpr int kTab = key::kTab;

// No keys are scripted, so the run ends at the first wait for a key and the screen is just what
// start-up leaves.
TEST(CustomerForm, StartScreen) {
  EditorRun run;
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(out.context.prgstack[2], "KORVU043");
  EXPECT_EQ(run.span(3, 30, 51), "Create/Edit  Customers");
  EXPECT_EQ(run.span(3, 70, 78), "Module 43");
  EXPECT_EQ(run.span(3, 3, 11), " Tuesday ");
  // The account label is listed without its colon because the row pointer stands in that column;
  // it is checked separately below.
  const std::vector<std::pair<int, std::string>> labels = {
      {6, "Customer   No."},   {7, "Customer  Name:"},  {10, "Telephone  No.:"},
      {13, "Finance Charge:"}, {15, "Other Comments:"}, {16, "Query Field #1:"},
      {23, "Query Field #8:"},
  };
  for (const auto& [r, text] : labels) {
    EXPECT_EQ(run.span(r, 4, 3 + static_cast<int>(text.size())), text) << "row " << r;
  }
  EXPECT_EQ(run.span(6, 18, 18), "\x10");  // the pointer on the account row
  EXPECT_EQ(run.span(6, 52, 76), "Customer/Account  History");
  EXPECT_EQ(run.span(13, 52, 66), "Total  Balance:");
  EXPECT_EQ(run.span(6, 19, 19), "_");
  // The start-up tone sounds just before the key loop, so it has to be the last one heard.
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones.back(), (Tone{2000, 1}));
}

// The weekday is centred in nine columns: "Monday" gets two blanks before it and one after.
TEST(CustomerForm, HeaderWeekday) {
  EditorRun run;
  run.tp.clock.set(DateTime{1990, 1, 1, 9, 0, 0, 0});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(3, 3, 11), "  Monday ");
  EXPECT_EQ(run.span(3, 15, 19), "Jan 1");
  EXPECT_EQ(run.span(3, 21, 26), ", 1990");
}

// The clock starts two seconds before midnight on Tuesday the 15th and the pause lasts five, so
// the header must change to Wednesday while the editor is waiting for keys.
TEST(CustomerForm, MidnightShowsTheNewDate) {
  EditorRun run;
  run.tp.clock.set(DateTime{1991, 1, 15, 23, 59, 58, 0});
  run.script().pause(5);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(3, 3, 11), "Wednesday");
}

// Each case starts on the name row, so n Tabs lead to row 7 + n: three reach the telephone on row
// 10, sixteen the last query field on row 23. The keys in "after" follow the typing; a Tab there
// leaves the row, which is what makes the credit limit and discount reformat. The message expected
// is the one left by the last key, since every key wipes the line first.
TEST(CustomerForm, TypingRules) {
  struct Case {
    const char* name;
    std::vector<int> tabs;  // keys before the typing (from the new account's name row)
    std::string text;
    std::vector<int> after;
    int row;
    std::string shown;  // row, columns 19 on
    std::string message;
  };
  const std::vector<Case> cases = {
      {"street: words upper-cased", {kTab}, "oak st", {}, 8, "Oak St", ""},
      {"comments: as typed",
       {kTab, kTab, kTab, kTab, kTab, kTab, kTab},
       "oak st",
       {},
       14,
       "oak st",
       ""},
      {"telephone mask", {kTab, kTab, kTab}, "5551234567", {}, 10, "(555) 123-4567 ", ""},
      {"telephone takes only digits",
       {kTab, kTab, kTab},
       "5x",
       {},
       10,
       "(5",
       "SYS104:Entry Must Be Numeric."},
      {"credit limit above the maximum",
       {kTab, kTab, kTab, kTab},
       "2000000",
       {kTab},
       11,
       "999,999.99",
       ""},
      {"credit limit: the eleventh character",
       {kTab, kTab, kTab, kTab},
       "12345678901",
       {},
       11,
       "1234567890",
       "SYS102:End of Field."},
      {"discount above 99.99", {kTab, kTab, kTab, kTab, kTab}, "150", {kTab}, 12, "     99.99", ""},
      {"minimum pricing",
       {kTab, kTab, kTab, kTab, kTab},
       "m",
       {},
       12,
       "Qualifies for Minimum Pricing ",
       ""},
      {"finance flag D", {kTab, kTab, kTab, kTab, kTab, kTab}, "d", {}, 13, "Defaults", ""},
      {"finance flag refused",
       {kTab, kTab, kTab, kTab, kTab, kTab},
       "x",
       {},
       13,
       "None    ",
       "SYS103:Invalid Operator Response"},
      {"query field ends at 20",
       std::vector<int>(16, kTab),
       "abcdefghijklmnopqrstu",
       {},
       23,
       "abcdefghijklmnopqrst ",
       "SYS102:End of Field."},
      {"left at the start", {}, "", {key::kLeft}, 7, " ", "SYS101:Start of Field."},
      {"backspace", {}, "ab", {key::kBackspace}, 7, "A  ", ""},
      {"del shifts left", {}, "abc", {key::kLeft, key::kLeft, key::kDel}, 7, "Ac ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so no files, screen or insert state carry over from the one before.
    EditorRun run;
    run.script().key(kTab);  // a new account: the cursor on the name row
    for (int k : c.tabs) run.script().key(k);
    run.script().type(c.text);
    for (int k : c.after) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded) << run.dump();
    // The width comes from the expected text, so blanks at its end are checked too: "Ac " proves
    // that the freed column was cleared.
    std::string shown = run.span(c.row, 19, 18 + static_cast<int>(c.shown.size()));
    for (char& ch : shown) {
      // None of the expected texts holds an underscore, so this can hide nothing but the cursor
      // mark.
      if (ch == '_') ch = ' ';  // the cursor mark on a blank
    }
    EXPECT_EQ(shown, c.shown) << run.dump();
    EXPECT_EQ(run.message(), c.message);
  }
}

TEST(CustomerForm, InsertModeShiftsTheRestRight) {
  EditorRun run;
  // After "ac" the row holds "Ac"; Left puts the cursor on the "c", and the "b" pushes it to
  // column 21. The "b" stays small because an "A", not a blank, stands before it.
  run.script().key(kTab).type("ac").key(key::kLeft).key(key::kIns).pause(0.5).type("b");
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.span(7, 19, 21), "Abc");
}

// Two separate runs, since each key ends the program; "passed" names the program that control goes
// to.
TEST(CustomerForm, EscGoesBackAndCtrlHomeToSignOn) {
  {
    EditorRun run;
    run.script().key(key::kEsc);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "XJ");
  }
  {
    EditorRun run;
    run.script().key(key::kCtrlHome);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "KORVU025");
  }
}

TEST(CustomerForm, StartUpExtendsTheDiscountFile) {
  EditorRun run;
  {
    // The inner block closes the file before the editor opens it. Writing record 3 alone makes the
    // customer count 3.
    RecordFile f(run.file(kCustomerFile), CUSREC::kLength);
    f.write(3, sampleCustomer("ANN LEE").encode());
  }
  ASSERT_TRUE(run.run().inputEnded);
  RecordFile v(run.file(kVolumeDiscountFile), VDFREC::kLength, OpenMode::ReadOnly);
  EXPECT_EQ(v.count(), 3);
  // Compared in encoded form, so every byte of the added record has to match a no-discount record.
  // With no keys scripted, start-up alone can have written it.
  EXPECT_EQ(VDFREC::decode(v.read(3)).encode(), noVolumeDiscount().encode());
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

// F8 opens the calendar over the form; Esc puts the form back.
TEST(CustomerForm, DeskAccessoriesOnF6ToF8) {
  EditorRun run;
  run.script().key(key::kTab).type("ann").key(key::kF8);
  std::string title;
  // Read by an action during the run, because after Esc the calendar is gone from the screen.
  run.keys.at(1, [&] { title = run.span(4, 31, 46); });
  run.script().key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(title, " January, 1991  ");
  // The typed name exists nowhere but on the screen, so it must come back when the calendar closes
  // or the entry would be lost.
  EXPECT_EQ(run.span(7, 19, 21), "Ann");
  EXPECT_EQ(run.span(3, 30, 51), "Create/Edit  Customers");
}

}  // namespace
}  // namespace korvu::testing
