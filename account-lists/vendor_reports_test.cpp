/*
 * Tests the Vendor Reports program from the keyboard to the printed page. Each case lays out its
 * vendors and key script in a VendorRun, calls run(), and then reads the screen, the bar position
 * or the printed lines. Vendors, keys and output device must be set before run(), because the
 * program works through the whole script in that one call. A script ends either with the program
 * still waiting for a key (inputEnded) or with control passed to another program (passed).
 */
#include "account-lists/vendor_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/supplier_menu_screen.h"
#include "account-lists/vendor_run_test_support.h"
#include "frame/frame_test_support.h"
#include "frame/message_texts.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {
namespace {

namespace vm = vendor_menu;

std::string message(int n) {
  // Padded to 50 characters, the width of columns 2 to 51 that the tests read from row 25, so
  // leftovers of a longer message would show up as a difference.
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

TEST(VendorReports, MenuScreenAndBarKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int choice;
  };
  // The bar starts on choice 0. Four Tabs step 1, 2, 3, 4 into the right column. Right from 3 is 3
  // + 4 = 7; Right from 7 is (7 - 4 + 1) % 4 = 0, one row on and wrapped to the top. Left from 0
  // is 4 + (0 + 3) % 4 = 7, and Left from 4 is 4 - 4 = 0.
  const std::vector<Case> cases = {
      {"start", {}, 0},
      {"Down from the rolodex card goes to the other column", {'\t', '\t', '\t', '\t'}, 4},
      {"Up from the first goes to Exit", {key::kUp}, 7},
      {"Right from the rolodex card goes to Exit",
       {key::kDown, key::kDown, key::kDown, key::kRight},
       7},
      {"Right from Exit goes to the first", {key::kUp, key::kRight}, 0},
      {"Left from the first goes to Exit", {key::kLeft}, 7},
      {"Left from the history goes to the first", {key::kRight, key::kLeft}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VendorRun run;
    run.keys(c.keys);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.inputEnded) << run.tp.dump();
    EXPECT_EQ(out.context.prgstack[2], "KORVU042");
    EXPECT_EQ(run.span(3, 70, 78), "Module 42");
    EXPECT_EQ(run.span(7, 30, 51), "    Vendor Reports    ");
    // Choice 7 stands on row 12 + 2 * (7 % 4) = 18, and its 26 characters fill columns 43 to 68.
    EXPECT_EQ(run.span(18, 43, 68), "Exit  /   Leave  This Menu");
    EXPECT_EQ(run.highlighted(), c.choice);
  }
}

TEST(VendorReports, EmptyFileAndOtherKeys) {
  {
    VendorRun run;
    // Up from the first choice lands on Exit, and with no vendors even Exit answers with the
    // message instead of leaving.
    run.keys({key::kUp, key::kEnter});
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(25, 2, 51), "SYSXXX:File has no entries" + std::string(24, ' '));
  }
  {
    VendorRun run;
    run.keys({'x'});
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(25, 2, 51), message(3));
  }
  {
    VendorRun run;
    // Esc, unlike the Exit choice, leaves the menu although the file is empty.
    run.keys({key::kEsc});
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "XJ");
  }
}

TEST(VendorReports, PurchaseOrderMenuStartsTheProgram) {
  VendorRun run;
  run.addVendor(1, "ACME SUPPLY");
  // Right moves from 0 to 4 and Down to 5, the purchase order choice. The vendor is there only to
  // get past the check for an empty file.
  run.keys({key::kRight, key::kDown, key::kEnter});
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.passed.has_value()) << run.tp.dump();
  EXPECT_EQ(out.passed->program, "KORVU080");
}

TEST(VendorReports, ListByNumberOnPaper) {
  VendorRun run;
  // One vendor more than the first page holds, so that the list has to break the page.
  for (long n = 1; n <= 17; ++n)
    run.addVendor(n, "VENDOR NUMBER " + std::to_string(n) + " AND SONS");
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 9u);
  // Index 69 is column 70, since the strings count from 0.
  EXPECT_EQ(lines[0].substr(69), "PAGE    1");
  EXPECT_EQ(lines[2], "[System Request] Vendor Listing");
  // The date comes from the clock VendorRun sets; the time after it is left out of the comparison.
  EXPECT_EQ(lines[3].substr(0, 27), "[System Engaged] 03-05-1992");
  EXPECT_EQ(lines[4], std::string(79, '-'));
  EXPECT_EQ(lines[6],
            " No.  Business Name              Address                         Phone Number");
  // A vendor takes three lines: name, street and telephone; city and comment; an empty line.
  // Vendor n of the first page therefore starts at index 9 + 3 * (n - 1).
  EXPECT_EQ(lines[9],
            "   1  VENDOR NUMBER 1 AND SONS   1 MAIN ST                       555-1234      ");
  // The comment "NET 30 DAYS ALWAYS PAID" is cut to the 14 characters of the telephone column.
  EXPECT_EQ(lines[10],
            "                                 SPRINGFIELD IL 62701            NET 30 DAYS AL");
  EXPECT_EQ(lines[11], "");
  // Sixteen vendors fill the first page (line count 9 + 48 passes 56).
  const auto vendor17 = 9 + 16 * 3;
  ASSERT_GT(lines.size(), static_cast<std::size_t>(vendor17 + 7));
  // vendor17 is 9 + 48 = 57, where the next vendor would have stood. The form feed takes that
  // place, page 2's headings follow, and vendor 17 itself comes at 57 + 8 = 65.
  EXPECT_EQ(lines[vendor17], "\f");
  EXPECT_EQ(lines[vendor17 + 1].substr(69), "PAGE    2");
  EXPECT_EQ(lines[vendor17 + 3].substr(0, 5), " No. ");
  EXPECT_EQ(lines[vendor17 + 6], std::string(79, '-'));
  EXPECT_EQ(lines[vendor17 + 8].substr(0, 6), "  17  ");
  // The form feed after the report end is the last line, so the end text is the one before it.
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 16), "End Report ---- ");
  // The menu comes back with the bar on the first choice.
  EXPECT_EQ(run.highlighted(), 0);
}

TEST(VendorReports, AlphabeticalListBySecondWord) {
  VendorRun run;
  run.addVendor(1, "JOHN SMITH");
  run.addVendor(2, "ACME SUPPLY, INC");
  run.addVendor(3, "ANNE BAKER");
  // Down and Enter choose the alphabetical list; '2' answers its sort prompt with the second word.
  run.keys({key::kDown, key::kEnter, '2'});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printed();
  ASSERT_GE(lines.size(), 18u);
  EXPECT_EQ(lines[2], "[System Request] Vendor Listing");
  // ACME SUPPLY, INC is neither turned round nor sorted under SUPPLY, which would put it after
  // SMITH. The two plain names print with the last word first.
  EXPECT_EQ(lines[9],
            "   2  ACME SUPPLY, INC           1 MAIN ST                       555-1234      ");
  EXPECT_EQ(lines[12],
            "   3  BAKER, ANNE                1 MAIN ST                       555-1234      ");
  EXPECT_EQ(lines[15],
            "   1  SMITH, JOHN                1 MAIN ST                       555-1234      ");
  // The menu is painted again, the bar on the first choice.
  EXPECT_EQ(run.highlighted(), 0);
}

TEST(VendorReports, SortPromptOnRow23) {
  VendorRun run;
  run.addVendor(1, "ACME SUPPLY");
  // A key the sort prompt does not know gives message 3 and leaves the prompt standing.
  run.keys({key::kDown, key::kEnter, 'x'});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(23, 4, 75),
            "Specify Sort Routine: [1]Sort by First Word  [2]Sort by Second Word  [_]");
  EXPECT_EQ(run.span(25, 2, 51), message(3));
  // Esc puts back the menu frame's bottom line the prompt covered.
  VendorRun esc;
  esc.addVendor(1, "ACME SUPPLY");
  esc.keys({key::kDown, key::kEnter, key::kEsc});
  ASSERT_TRUE(esc.run().inputEnded);
  // Columns 4 to 76 are 73 characters of 0xCD, the double horizontal line of code page 437.
  EXPECT_EQ(esc.span(23, 4, 76), std::string(73, '\xCD'));
}

// Three vendors, the second without a street line.
void addLabelVendors(VendorRun& run) {
  // The file object closes when this function returns, before the program under test opens the
  // same file. Records count from 1 and the arrays from 0, hence n - 1 below.
  RecordFile f(run.dir.path() / kVendorFile, SUPREC::kLength);
  const char* names[] = {"ACME SUPPLY", "BOLT WORKS", "CAPE GOODS"};
  const char* streets[] = {"1 MAIN ST", "", "9 SEA RD"};
  for (int n = 1; n <= 3; ++n) {
    SUPREC v;
    v.name = names[n - 1];
    v.street = streets[n - 1];
    v.cityStateZip = "DAYTON OH 45402";
    v.telephone = "937-555-0" + std::to_string(n);
    v.comment1 = "CALL FIRST";
    f.write(n, v.encode());
  }
}

// The forms print their fields at full width, 30 characters with trailing blanks.
std::string f30(const std::string& t) {
  std::string s = t;
  s.resize(30, ' ');
  return s;
}

std::vector<int> typed(const std::string& t) {
  // Each character becomes one key code; in the range entry '\t' goes from the first number to the
  // last and '\r' finishes.
  return {t.begin(), t.end()};
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  // The left list is taken by value, so appending to it does not change the caller's.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The printed lines up to the report end's time, which the clock moves.
std::vector<std::string> withoutTime(std::vector<std::string> lines) {
  for (std::string& l : lines) {
    // Just the end line is cut to its fixed part; the other lines are still compared character for
    // character.
    if (l.starts_with("End Report ---- ")) l = "End Report ---- ";
  }
  return lines;
}

TEST(VendorReports, LabelsOfTheRangeAfterTheDesignerAndTheAlignmentTest) {
  VendorRun run;
  addLabelVendors(run);
  // Labels; line 5 of the label prints the telephone; vendors 2 to 3; the
  // alignment test is good.
  run.keys(std::vector<int>{key::kDown, key::kDown, key::kEnter, key::kDown, key::kDown, key::kDown,
                            key::kDown, '4', key::kEnter} +
           typed("2\t3\r") + std::vector<int>{key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  std::vector<std::string> expected;
  // The alignment test prints five labels of six lines, 30 lines in all, and then one form feed.
  for (int i = 0; i < 5; ++i) {
    expected.insert(expected.end(),
                    {"***  ALIGNMENT TEST LABEL  ***", "LINE 1 XXXXXXXXXXXXXXXXXXXXXXX",
                     "LINE 2 XXXXXXXXXXXXXXXXXXXXXXX", "LINE 3 XXXXXXXXXXXXXXXXXXXXXXX",
                     "123456789012345678901234567890", " "});
  }
  expected.push_back("\f");
  // Vendor 2 has no street: the city and telephone move up.
  expected.insert(expected.end(),
                  {"", f30("BOLT WORKS"), f30("DAYTON OH 45402"), f30("937-555-02"), "", ""});
  // With a street the label has four text lines between two empty ones. The label of BOLT WORKS
  // has three and a second empty line at its foot, so both take six lines and the next label
  // starts at its edge.
  expected.insert(expected.end(), {"", f30("CAPE GOODS"), f30("9 SEA RD"), f30("DAYTON OH 45402"),
                                   f30("937-555-03"), ""});
  // These three come from VendorReport::end() on paper: a blank, the end text and the form feed.
  expected.insert(expected.end(), {" ", "End Report ---- ", "\f"});
  EXPECT_EQ(withoutTime(run.printed()), expected);
  // The menu is painted again, the bar on the first choice.
  EXPECT_EQ(run.highlighted(), 0);
  EXPECT_EQ(run.span(25, 2, 13), "SYSXXX:READY");
}

TEST(VendorReports, RolodexCardsOfTheRangeAfterATestPrintedTwice) {
  VendorRun run;
  addLabelVendors(run);
  // The range 0 to 1 prints vendor 1 alone. At the alignment test 'x' prints the test again and
  // Enter accepts it.
  run.keys(std::vector<int>{key::kDown, key::kDown, key::kDown, key::kEnter} + typed("0\t1\r") +
           std::vector<int>{'x', key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  // A test card has 1 + 15 + 2 = 18 lines.
  std::vector<std::string> card = {"*ROLODEX ALIGNMENT TEST CARD *"};
  for (int l = 1; l <= 15; ++l) card.push_back("LINE " + std::to_string(l));
  card.insert(card.end(), {"123456789012345678901234567890", " "});
  std::vector<std::string> expected;
  // Two tests of three cards each, with a form feed after the third and the sixth card.
  for (int i = 0; i < 6; ++i) {
    expected.insert(expected.end(), card.begin(), card.end());
    if (i == 2 || i == 5) expected.push_back("\f");
  }
  // Eight lines here and the ten blank ones below make 18, the same length as the test card, so
  // the cards stay in step with the paper.
  expected.insert(expected.end(),
                  {" ", f30("ACME SUPPLY"), f30("1 MAIN ST"), f30("DAYTON OH 45402"),
                   f30("937-555-01"), f30("CALL FIRST"), f30(""), "Account # 1"});
  for (int i = 0; i < 10; ++i) expected.push_back(" ");
  expected.insert(expected.end(), {" ", "End Report ---- ", "\f"});
  EXPECT_EQ(withoutTime(run.printed()), expected);
}

TEST(VendorReports, EscInTheDesignerTheRangeOrTheTestPrintsNoForms) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool testPrinted;
  };
  // The first two cases stop before the report is opened; the third stops after the test has
  // reached the printer.
  const std::vector<Case> cases = {
      {"Esc in the designer", {key::kDown, key::kDown, key::kEnter, key::kEsc}, false},
      {"Esc in the range",
       {key::kDown, key::kDown, key::kEnter, key::kEnter, '2', key::kEsc},
       false},
      {"Esc at the alignment test",
       std::vector<int>{key::kDown, key::kDown, key::kDown, key::kEnter} + typed("1\t2\r") +
           std::vector<int>{key::kEsc},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VendorRun run;
    addLabelVendors(run);
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    const std::vector<std::string> lines = run.printed();
    if (c.testPrinted) {
      // Three cards of 18 lines and the form feed make 55. No report end follows, because the
      // print job gave up.
      ASSERT_EQ(lines.size(), 3u * 18u + 1u);
      EXPECT_EQ(lines.back(), "\f");
    } else {
      EXPECT_TRUE(lines.empty());
    }
    // Back on the menu: the designer's box is gone, the prompt rows blank.
    EXPECT_EQ(run.span(10, 12, 56), std::string(45, ' '));
    EXPECT_EQ(run.span(21, 28, 63), std::string(36, ' '));
    // Choice 2 is on row 12 + 2 * 2 = 16.
    EXPECT_EQ(run.span(16, 12, 37), "Vendor List / Print Labels");
  }
}

TEST(VendorReports, LabelsOnTheScreenWithoutTheAlignmentTest) {
  VendorRun run;
  addLabelVendors(run);
  run.context.outdev = "SCRN:";
  // '7' in the designer changes what the first label line prints, here the account number as five
  // digits.
  run.keys(std::vector<int>{key::kDown, key::kDown, key::kEnter, '7', key::kEnter} +
           typed("1\t1\r"));
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  // The label starts on row 1 with no test before it. Its six lines take rows 1 to 6, the blank of
  // the report end row 7, and the end text row 8.
  EXPECT_EQ(run.tp.shownRow(1).substr(0, 5), "00001");
  EXPECT_EQ(run.tp.shownRow(2).substr(0, 11), "ACME SUPPLY");
  EXPECT_EQ(run.tp.shownRow(8).substr(0, 16), "End Report ---- ");
  // The script has run out, so the program is still waiting at the prompt; index 1 is column 2.
  EXPECT_EQ(run.tp.shownRow(25).substr(1, 32), "SYSXXX:Press any key to continue");
}

}  // namespace
}  // namespace korvu::testing
