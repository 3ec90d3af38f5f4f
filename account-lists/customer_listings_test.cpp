/*
 * Runs the customer report program with scripted keys and compares what it prints, line by line,
 * with the expected paper; one test calls customerLabelLines() directly. Each run is filled with
 * customers first, then given its keys, then started, and printed() is read afterwards. Added
 * customers are numbered from 2, so the first one shows as 00002. A report completed on paper ends
 * the run with passed set, while Esc, or a report on the screen still waiting for its key, ends it
 * with inputEnded.
 */
#include "account-lists/customer_listings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/customer_reports_test_support.h"

namespace korvu::testing {
namespace {

using Lines = std::vector<std::string>;

// Three customers: one with comments and a query field, one without a
// street, one plain.
void threeCustomers(CustomerRun& run) {
  // The negative balance checks that the sign survives the amount format.
  CUSREC a = CustomerRun::customer("SMITH, JOHN", "-15");
  a.comments1 = "VIP";
  a.query[0] = "GOLF";
  run.addCustomer(a);
  CUSREC b = CustomerRun::customer("ACME SUPPLY, INC", "7.5");
  // The blank street must hold its column in the listings and its line on a card, but give up its
  // line on a label.
  b.street = "";
  run.addCustomer(b);
  run.addCustomer(CustomerRun::customer("JONES, MARY", "100"));
}

// Clamped to the end of the output, so a report that comes out too short fails the comparison
// instead of reading past the vector.
Lines slice(const Lines& l, std::size_t from, std::size_t n) {
  if (from >= l.size()) return {};
  return Lines(l.begin() + static_cast<std::ptrdiff_t>(from),
               l.begin() + static_cast<std::ptrdiff_t>(std::min(l.size(), from + n)));
}

// The five lines that open the first page of the brief listing, and every later one with its own
// page number; the title is expected in capitals although the program holds it in mixed case.
const Lines kBriefHead = {
    "                                YOUR STORE NAME                                ",
    "                            CUSTOMER LISTING - BRIEF                           ",
    "",
    "AS OF 03/05/92                                                       PAGE     1",
    " ",
};

TEST(CustomerListings, BriefOneLine) {
  CustomerRun run;
  threeCustomers(run);
  // Enter starts the brief listing, the choice the screen opens on; the 1 answers the question for
  // the one-line form, held back by a pause.
  run.keys().key(key::kEnter).pause(1).key('1');
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.passed.has_value()) << run.tp.dump();
  EXPECT_EQ(out.passed->program, "KORVU037");  // the program starts afresh
  Lines expected = kBriefHead;
  // The city is cut to 18 characters, so "SPRINGFIELD, IL 62701" ends in "62". The missing street
  // leaves its column blank and the city does not move left.
  for (const char* l : {
           "ACCT. CUSTOMER NAME        ADDRESS            CITY/STATE/ZIP     TELEPHONE NO.",
           "-------------------------------------------------------------------------------",
           "00002 SMITH, JOHN          12 OAK ST          SPRINGFIELD, IL 62 (217) 555-0100",
           "00003 ACME SUPPLY, INC                        SPRINGFIELD, IL 62 (217) 555-0100",
           "00004 JONES, MARY          12 OAK ST          SPRINGFIELD, IL 62 (217) 555-0100",
           " ",
           "End Report ---- 10:00:01",
           "\f",
       }) {
    expected.emplace_back(l);
  }
  EXPECT_EQ(run.printed(), expected);
}

TEST(CustomerListings, BriefTwoLinesWithAnyOtherKey) {
  CustomerRun run;
  threeCustomers(run);
  run.keys().key(key::kEnter).pause(1).key('2');
  ASSERT_TRUE(run.run().passed.has_value()) << run.tp.dump();
  // City and telephone keep their full 30 characters, so the first line of a customer ends in
  // blanks and the balance always falls in the same columns.
  const Lines expected = {
      "ACCT  CUSTOMER NAME                  CITY/STATE/ZIP",
      "      STREET ADDRESS                 TELEPHONE NO.                  ACCOUNT BAL",
      "-------------------------------------------------------------------------------",
      "00002 SMITH, JOHN                    SPRINGFIELD, IL 62701         ",
      "      12 OAK ST                      (217) 555-0100                      -15.00",
      " ",
      "00003 ACME SUPPLY, INC               SPRINGFIELD, IL 62701         ",
      "                                     (217) 555-0100                        7.50",
      " ",
      "00004 JONES, MARY                    SPRINGFIELD, IL 62701         ",
      "      12 OAK ST                      (217) 555-0100                      100.00",
      " ",
  };
  const Lines got = run.printed();
  EXPECT_EQ(slice(got, 0, 5), kBriefHead);
  EXPECT_EQ(slice(got, 5, expected.size()), expected);
}

TEST(CustomerListings, BriefOnPaperStartsANewPageAtLine58) {
  CustomerRun run;
  // The eighteenth customer is the one that must open page two.
  for (int i = 0; i < 18; ++i) run.addCustomer(CustomerRun::customer("C" + std::to_string(i)));
  run.keys().key(key::kEnter).pause(1).key('2');
  ASSERT_TRUE(run.run().passed.has_value());
  const Lines got = run.printed();
  // Line count 9 + 17 x 3 = 60 passes 58 after the 17th customer.
  const std::size_t breakAt = 8 + 17 * 3;
  ASSERT_GT(got.size(), breakAt + 10);
  EXPECT_EQ(got[breakAt], "\f");
  // The page number stands in the fourth line of the head, and index 69 is column 70.
  EXPECT_EQ(got[breakAt + 4].substr(69), "PAGE     2");
  // After the form feed come 5 head lines and 3 column lines, so the eighteenth customer, account
  // 19, is 9 lines on.
  EXPECT_EQ(got[breakAt + 9].substr(0, 6), "00019 ");
}

TEST(CustomerListings, DetailFourBlocksAPage) {
  CustomerRun run;
  threeCustomers(run);
  run.addCustomer(CustomerRun::customer("FOURTH"));
  run.addCustomer(CustomerRun::customer("FIFTH"));
  // The detail listing asks no question about its form, so no key follows the pause.
  run.keys().key(key::kPgDn).key(key::kEnter).pause(1);
  ASSERT_TRUE(run.run().passed.has_value()) << run.tp.dump();
  const Lines got = run.printed();
  const Lines first = {
      "                                YOUR STORE NAME                                ",
      "                           CUSTOMER LISTING - DETAIL                           ",
      "",
      "AS OF 03/05/92                                                       PAGE     1",
      " ",
      "Account No.   : 2                                   First Activity : 01-10-1991",
      "Customer Name : SMITH, JOHN                         Last  Activity : 02-20-1992",
      "Address       : 12 OAK ST                           Last Invoice # :          7",
      "City/State/Zip: SPRINGFIELD, IL 62701               Invoice Amount :      42.50",
      "Phone Number  : (217) 555-0100                      Total $ Volume :   1,200.00",
      "Other Comments: VIP                                 Credit $ Limit :     500.00",
      "Other Comments:                                     Total  Balance :     -15.00",
      "Query Field #1: GOLF                 Query Field #5:                     ",
      "Query Field #2:                      Query Field #6:                     ",
      "Query Field #3:                      Query Field #7:                     ",
      "Query Field #4:                      Query Field #8:                     ",
      " ",
      " ",
  };
  EXPECT_EQ(slice(got, 0, first.size()), first);
  // After four blocks (line count 6 + 4 x 13 = 58) the page head of the
  // detail listing's own form.
  const std::size_t breakAt = 5 + 4 * 13;
  // Later pages differ from the first: the title stays in mixed case, the date has dashes and a
  // four-digit year, and a rule closes the head.
  const Lines nextHead = {
      "\f",
      "                                YOUR STORE NAME                                ",
      "                           Customer Listing - Detail                           ",
      "",
      "03-05-1992                                                           Page     2",
      std::string(79, '-'),
      "",
  };
  EXPECT_EQ(slice(got, breakAt, nextHead.size()), nextHead);
  // The fifth customer, account 6, opens the second page.
  EXPECT_EQ(got[breakAt + nextHead.size()].substr(0, 17), "Account No.   : 6");
}

TEST(CustomerListings, RolodexCardsAfterTheAlignmentTest) {
  CustomerRun run;
  threeCustomers(run);
  // Any other key prints the test again; Enter starts the cards.
  run.keys().keys({key::kPgUp, key::kPgUp, key::kEnter}).pause(1).keys({'x', key::kEnter});
  ASSERT_TRUE(run.run().passed.has_value()) << run.tp.dump();
  const Lines got = run.printed();
  // Three test cards of 18 lines and a form feed make 55 lines. The test is printed twice, so the
  // real cards start at index 110.
  const std::size_t test = 3 * 18 + 1;
  ASSERT_GT(got.size(), 2 * test + 36);
  EXPECT_EQ(got[0], "*ROLODEX ALIGNMENT TEST CARD *");
  EXPECT_EQ(got[16], "123456789012345678901234567890");
  EXPECT_EQ(got[test - 1], "\f");
  EXPECT_EQ(got[test], "*ROLODEX ALIGNMENT TEST CARD *");
  // The whole second card, 18 lines: the blank street still takes a line here, so every card has
  // the same height.
  Lines card = {" ",
                "ACCOUNT # 3",
                padTo("ACME SUPPLY, INC", 30),
                std::string(30, ' '),
                padTo("SPRINGFIELD, IL 62701", 30),
                padTo("(217) 555-0100", 30),
                std::string(30, ' '),
                std::string(30, ' ')};
  for (int i = 0; i < 10; ++i) card.emplace_back(" ");
  EXPECT_EQ(slice(got, 2 * test + 18, 18), card);
  EXPECT_EQ(got[2 * test + 1], "ACCOUNT # 2");
  // The first comment is the seventh line of a card, after the blank, the account, the name and
  // three more fields.
  EXPECT_EQ(got[2 * test + 6], padTo("VIP", 30));
  // Three cards take 54 lines, and the closing lines follow at once.
  EXPECT_EQ(slice(got, 2 * test + 54, 3), (Lines{" ", "End Report ---- 10:00:01", "\f"}));
}

TEST(CustomerListings, LabelsTwoAcross) {
  CustomerRun run;
  threeCustomers(run);
  // Enter runs, Enter takes the designer's layout as it opens.
  run.keys().keys({key::kPgUp, key::kEnter, key::kEnter}).pause(1).keys({'5', '2', key::kEnter});
  ASSERT_TRUE(run.run().passed.has_value()) << run.tp.dump();
  const Lines got = run.printed();
  const std::string gap(4, ' ');
  const std::string blank(30, ' ');
  const std::string test[6] = {"**** ALIGNMENT TEST LABEL ****", "LINE NUMBER 1 XXXXXXXXXXXXXXXX",
                               "LINE NUMBER 2 XXXXXXXXXXXXXXXX", "LINE NUMBER 3 XXXXXXXXXXXXXXXX",
                               "123456789012345678901234567890", blank};
  // Four test labels two across make two rows of six lines, which puts the form feed at index 12
  // and the first real label at 13.
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t l = 0; l < 6; ++l) EXPECT_EQ(got[row * 6 + l], test[l] + gap + test[l]);
  }
  EXPECT_EQ(got[12], "\f");
  // The second row holds one label and an empty position, and the labels
  // end after it. A blank street is skipped and the lines below move up.
  const Lines labels = {
      blank + gap + blank,
      padTo("SMITH, JOHN", 30) + gap + padTo("ACME SUPPLY, INC", 30),
      padTo("12 OAK ST", 30) + gap + padTo("SPRINGFIELD, IL 62701", 30),
      padTo("SPRINGFIELD, IL 62701", 30) + gap + blank,
      blank + gap + blank,
      blank + gap + blank,
      blank + gap + blank,
      padTo("JONES, MARY", 30) + gap + blank,
      padTo("12 OAK ST", 30) + gap + blank,
      padTo("SPRINGFIELD, IL 62701", 30) + gap + blank,
      blank + gap + blank,
      blank + gap + blank,
      " ",
      "End Report ---- 10:00:01",
      "\f",
  };
  // Asks for one line more than expected, so anything printed after the last form feed fails the
  // test.
  EXPECT_EQ(slice(got, 13, labels.size() + 1), labels);
}

TEST(CustomerListings, LabelsFromTheDesignersLayout) {
  {
    // Line 1 the account number, line 5 the telephone; one across.
    CustomerRun run;
    run.addCustomer(CustomerRun::customer("SMITH, JOHN"));
    run.keys()
        .keys({key::kPgUp, key::kEnter, '7', key::kDown, key::kDown, key::kDown, key::kDown, '4',
               key::kEnter})
        .pause(1)
        .keys({'1', key::kEnter});
    ASSERT_TRUE(run.run().passed.has_value()) << run.tp.dump();
    const Lines got = run.printed();
    ASSERT_GT(got.size(), 26u);
    // One across, the four test labels take 24 lines and the form feed is index 24, so the
    // customer's label starts at 25.
    EXPECT_EQ(slice(got, 25, 6), (Lines{"00002" + std::string(25, ' '), padTo("SMITH, JOHN", 30),
                                        padTo("12 OAK ST", 30), padTo("SPRINGFIELD, IL 62701", 30),
                                        padTo("(217) 555-0100", 30), std::string(30, ' ')}));
  }
  {
    // Esc in the designer: back to the screen, nothing printed.
    CustomerRun run;
    run.addCustomer(CustomerRun::customer("SMITH, JOHN"));
    run.keys().keys({key::kPgUp, key::kEnter, key::kEsc});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_TRUE(run.printed().empty());
    EXPECT_EQ(run.span(6, 6, 12), "Labels ");
    EXPECT_EQ(run.span(8, 27, 27), "\x10");
  }
}

TEST(CustomerListings, LabelLinesOfALayout) {
  CUSREC c = CustomerRun::customer("SMITH, JOHN");
  c.street = "";
  c.comments2 = "BACK DOOR";
  const LabelLines layout{7, 1, 2, 6, 0, 4};
  const std::array<std::string, 6> expected = {
      "00042" + std::string(25, ' '), padTo("SMITH, JOHN", 30),    padTo("BACK DOOR", 30),
      std::string(30, ' '),           padTo("(217) 555-0100", 30), std::string(30, ' ')};
  EXPECT_EQ(customerLabelLines(layout, 42, c), expected);
}

TEST(CustomerListings, EscEndsAListingOnPaperAndKeepsTheScreen) {
  CustomerRun run;
  threeCustomers(run);
  // Esc is already waiting when the listing starts to look for it, so it ends the report between
  // two customers.
  run.keys().key(key::kEnter).pause(1).keys({'1', key::kEsc});
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.tp.dump();
  const Lines got = run.printed();
  ASSERT_GE(got.size(), 3u);
  // Checked from the end, so the test does not depend on how many customers were printed before
  // Esc was seen.
  EXPECT_EQ(slice(got, got.size() - 3, 3),
            (Lines{" ", "Report terminated at operator's request ----------------", "\f"}));
  EXPECT_EQ(run.span(25, 2, 47), "SYSXXX:Report terminated at operator's request");
  EXPECT_EQ(run.span(18, 50, 56), "[    4]");
}

TEST(CustomerListings, OnTheScreenTheReportEndsWithAKey) {
  CustomerRun run;
  threeCustomers(run);
  run.context.outdev = "SCRN:";
  // No key is given for the prompt at the report's end, so the run stops there with the listing
  // still on the screen.
  run.keys().key(key::kEnter).pause(1).key('1');
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.tp.dump();
  EXPECT_EQ(run.tp.shownRow(2).substr(0, 38), "                            CUSTOMER L");
  // Five page head lines and two column lines come first, which puts the first customer on row 8.
  EXPECT_EQ(run.tp.shownRow(8).substr(0, 17), "00002 SMITH, JOHN");
  EXPECT_EQ(run.tp.shownRow(25).substr(1, 32), "SYSXXX:Press any key to continue");
}

}  // namespace
}  // namespace korvu::testing
