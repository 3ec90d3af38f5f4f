/*
 * Checks the vendor history choice from the menu through the number prompt to the printed report.
 * Vendors are written to the run's directory first, then the digits and keys are queued, and run()
 * plays them until none are left. Tests of the report read the printed lines; tests of the prompt
 * let the keys end inside it and read the screen, where the message row and the entry field show
 * how the last key was taken.
 */
#include "account-lists/vendor_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/vendor_run_test_support.h"
#include "frame/message_texts.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

// Right: "Vendor /  Complete History".
const std::vector<int> kToHistory = {key::kRight, key::kEnter};

// Filled to 50 characters so that it compares equal to columns 2 to 51 of the message row, which
// also proves that no rest of an earlier message remains.
std::string message(int n) {
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

// Writes a full record straight into the vendor file as number `n`. The invoice number carries
// trailing blanks, which must be trimmed before it is right-aligned, and the balance is negative
// to show where the sign goes.
void addHistoryVendor(VendorRun& run, long n) {
  RecordFile f(run.dir.path() / kVendorFile, SUPREC::kLength);
  SUPREC v;
  v.name = "ACME SUPPLY CO";
  v.street = "12 FOUNDRY LANE";
  v.cityStateZip = "DAYTON OH 45402";
  v.telephone = "513-555-0101";
  v.comment1 = "NET 30";
  v.comment2 = "ASK FOR RUTH";
  v.firstActivity = "01-04-1990";
  v.lastActivity = "02-28-1992";
  v.lastInvoice = "A-1077    ";
  v.lastAmount = "1234.5";
  v.volume = "98765.43";
  v.balanceDue = "-12.3";
  f.write(n, v.encode());
}

TEST(VendorHistory, PrintsTheAccountRecordOnPaper) {
  VendorRun run;
  run.addVendor(1, "FIRST VENDOR");
  addHistoryVendor(run, 2);
  run.keys(kToHistory);
  // The leading zeros are deliberate: the report repeats the number as typed, filled to the five
  // columns of the field, and not the record number 2.
  run.tp.keys.type("002").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  const std::vector<std::string> expected = {
      "[System Request] Vendor History ",
      "[System Engaged] 03-05-1992 10:00:00",
      std::string(79, '-'),
      " ",
      "Account Number:002  ",
      "Business  Name:ACME SUPPLY CO                ",
      "Street Address:12 FOUNDRY LANE               ",
      "City/State/Zip:DAYTON OH 45402               ",
      "Telephone Num.:513-555-0101                  ",
      "Other Comments:NET 30                        ",
      "Other Comments:ASK FOR RUTH                  ",
      "First Activity: 01-04-1990",
      "Last  Activity: 02-28-1992",
      "Invoice Number:    A-1077",
      "Invoice Amount:$  1,234.50",
      "Total $ Volume:$ 98,765.43",
      "Balance Due   :$    -12.30",
      " ",
      "End Report ---- 10:00:00",
      "\f",
  };
  // The sizes must agree before the loop indexes into `lines`. The two extra lines are the ones
  // above the request line, the first of which ends in the page number.
  ASSERT_EQ(lines.size(), expected.size() + 2) << run.tp.dump();
  EXPECT_EQ(lines[0].substr(69), "PAGE    1");
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 2], expected[i]) << i;
  // The menu is painted again with the bar on the first choice.
  EXPECT_EQ(run.highlighted(), 0);
}

// This vendor is added without any history values. The account lines start at index 6, so the two
// dates are at 13 and 14 and the amounts at 16 to 18.
TEST(VendorHistory, BlankHistoryFieldsPrintZeroAmountsAndBlankDates) {
  VendorRun run;
  run.addVendor(1, "PLAIN VENDOR");
  run.keys(kToHistory);
  run.tp.keys.type("1").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[6], "Account Number:1    ");
  EXPECT_EQ(lines[13], "First Activity:           ");
  EXPECT_EQ(lines[14], "Last  Activity:           ");
  EXPECT_EQ(lines[15], "Invoice Number:          ");
  EXPECT_EQ(lines[16], "Invoice Amount:$      0.00");
  EXPECT_EQ(lines[17], "Total $ Volume:$      0.00");
  EXPECT_EQ(lines[18], "Balance Due   :$      0.00");
}

TEST(VendorHistory, NumberEntryKeys) {
  // What is typed, the keys that follow, and what the prompt then shows.
  struct Case {
    const char* name;
    std::string typed;
    std::vector<int> keys;
    std::string message;  // row 25 at the end
    std::string field;    // columns 50-54 at the end
  };
  // The run has two vendors, so 3 is the first number past the count. A refused number empties the
  // field, whereas a refused key leaves it alone: after "123456" the first five digits remain.
  const std::vector<Case> cases = {
      {"0 is below the first vendor", "0", {key::kEnter}, message(16), "     "},
      {"3 is above the count", "3", {key::kEnter}, message(15), "     "},
      {"a sixth digit", "123456", {}, message(2), "12345"},
      {"Backspace at the first column", "", {key::kBackspace}, message(1), "     "},
      {"Backspace blanks the last digit", "12", {key::kBackspace}, std::string(50, ' '), "1    "},
      {"a letter", "", {'x'}, message(4), "     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VendorRun run;
    run.addVendor(1, "ONE");
    run.addVendor(2, "TWO");
    run.keys(kToHistory);
    run.tp.keys.type(c.typed);
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(23, 28, 48), "Enter  Vendor Number ");
    EXPECT_EQ(run.span(25, 2, 51), c.message);
    EXPECT_EQ(run.span(23, 50, 54), c.field);
    // None of these entries completes a valid number, so nothing may have been printed.
    EXPECT_TRUE(printerOutput(run.dir.path(), 1).empty());
  }
}

TEST(VendorHistory, EscLeavesThePromptWithoutAReport) {
  VendorRun run;
  run.addVendor(1, "ONE");
  run.keys(kToHistory);
  run.tp.keys.type("1").key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded);
  // The frame's bottom line that the prompt covered is back.
  EXPECT_EQ(run.span(23, 26, 60), std::string(35, '\xCD')) << run.tp.dump();
  // Esc keeps the bar on the choice that was started, unlike a finished report, which puts it back
  // on the first.
  EXPECT_EQ(run.highlighted(), 4);  // the menu as it was
  EXPECT_TRUE(printerOutput(run.dir.path(), 1).empty());
}

TEST(VendorHistory, ARefusedNumberIsTypedAgain) {
  VendorRun run;
  run.addVendor(1, "ONE");
  run.addVendor(2, "TWO");
  run.keys(kToHistory);
  // The refusal of 7 empties the field, so the following 2 is read as vendor 2 and not as 72.
  run.tp.keys.type("7").key(key::kEnter).type("2").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded);
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[6], "Account Number:2    ");
  EXPECT_EQ(lines[7].substr(0, 18), "Business  Name:TWO");
}

}  // namespace
}  // namespace korvu::testing
