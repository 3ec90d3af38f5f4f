/*
 * Plays scripted keys into the whole program and checks what it leaves on the screen, on the
 * printers and on disk. A run whose keys are used up while the program still wants input ends with
 * inputEnded, and one that hands over to another program has passed set. The cases go from single
 * criteria fields through the ways out to reports, among them two stations working in one data
 * directory and reports stopped by Esc.
 */
#include "account-lists/customer_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/customer_reports_test_support.h"
#include "account-lists/customer_selection.h"
#include "frame/message_texts.h"
#include "testing/keys_with_actions.h"

namespace korvu::testing {
namespace {

// Padded or cut to 50 characters to match the span of columns 2 to 51 it is compared with.
std::string message(int n) {
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

// No keys are sent, so this is the screen as first painted. Three customers are added and the
// upper account limit shows 4, one more than the number added; FieldRules likewise gets 3 from
// two.
TEST(CustomerReports, ScreenAtStart) {
  CustomerRun run;
  for (int i = 0; i < 3; ++i) run.addCustomer(CustomerRun::customer("C"));
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.tp.dump();
  EXPECT_EQ(out.context.prgstack[2], "KORVU037");
  EXPECT_EQ(run.span(3, 70, 78), "Module 37");
  EXPECT_EQ(run.span(6, 5, 13), "[ Brief ]");
  EXPECT_EQ(run.span(9, 5, 43), "Name ( Last  Word ) .. [              ]");
  // The end date is the day the run's clock is set to, 5 March 1992.
  EXPECT_EQ(run.span(13, 50, 65), "[03-05-1992] End");
  EXPECT_EQ(run.span(15, 28, 61), "[-99,999.99]          [999,999.99]");
  EXPECT_EQ(run.span(18, 50, 56), "[    4]");
  EXPECT_EQ(run.span(23, 5, 59), "Queries   ( 1-8 ) .... [" + std::string(30, ' ') + "]");
  // The marker stands in row 8, where the cursor starts and where FieldRules' first typed keys
  // land.
  EXPECT_EQ(run.span(8, 27, 27), "\x10");
}

// Each case types its keys from the starting position, then compares one stretch of the screen
// and, if it names one, the message.
TEST(CustomerReports, FieldRules) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    // Screen columns, both ends included: 29 to 38 are the ten cells of a date or an amount.
    int row, first, last;
    std::string shown;
    int msg = 0;  // the message on row 25, 0 none
  };
  const int down = key::kDown, tab = '\t';
  const std::vector<Case> cases = {
      {"a second priority 1 turns into 0", {tab, tab, '1', down, '1', down}, 9, 70, 71, " 0"},
      {"the first keeps its priority", {tab, tab, '1', down, '1', down}, 8, 70, 71, " 1"},
      {"a on row 8's sort column shows A", {tab, tab, 'a', down}, 8, 70, 71, " A"},
      {"a priority above 12", {tab, tab, '1', '3'}, 8, 70, 71, "1 ", 5},
      {"a date typed as 1 2 3 1 8 9",
       {down, down, down, down, down, '1', '2', '3', '1', '8', '9'},
       13,
       29,
       38,
       "12-31-1989"},
      {"a year of 05 is 2005",
       {down, down, down, down, down, '1', '2', '3', '1', '0', '5'},
       13,
       29,
       38,
       "12-31-2005"},
      {"4 as the month's first digit",
       {down, down, down, down, down, '4'},
       13,
       29,
       38,
       std::string(10, ' '),
       5},
      {"a letter in a date",
       {down, down, down, down, down, 'x'},
       13,
       29,
       38,
       std::string(10, ' '),
       4},
      {"a date left with a blank is cleared",
       {down, down, down, down, down, '1', '2', down},
       13,
       29,
       38,
       std::string(10, ' ')},
      {"an amount shown in its mask",
       {down, down, down, down, down, down, down, '1', '2', '3', '4', '.', '5', down},
       15,
       29,
       38,
       "  1,234.50"},
      {"an amount above the top",
       {down, down, down, down, down, down, down, tab, '9', '9', '9', '9', '9', '9', '9', down},
       15,
       51,
       60,
       "999,999.99"},
      {"a letter in an amount",
       {down, down, down, down, down, down, down, 'x'},
       15,
       29,
       38,
       "-99,999.99",
       4},
      {"account thru 99999 becomes the count",
       {key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, tab, '9', '9', '9', '9', '9', down},
       18,
       51,
       55,
       "    3"},
      {"End on the balance line",
       {down, down, down, down, down, down, down, down, key::kEnd},
       16,
       51,
       60,
       "999,999.99"},
      {"End on a name line", {key::kEnd}, 8, 29, 42, std::string(14, ' '), 3},
      {"Backspace at the field's start", {key::kBackspace}, 8, 29, 42, std::string(14, ' '), 1},
      {"typing past the end",
       {key::kUp, key::kUp, key::kUp, key::kUp, '1', '2', '3', '4'},
       20,
       29,
       31,
       "123",
       2},
      {"typing, Left and Del",
       {'S', 'M', 'X', 'I', key::kLeft, key::kLeft, key::kDel},
       8,
       29,
       42,
       "SMI           "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for each case, so no field, priority or message carries over from the one before.
    CustomerRun run;
    for (int i = 0; i < 2; ++i) run.addCustomer(CustomerRun::customer("C"));
    for (int k : c.keys) run.keys().key(k);
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    std::string shown = run.span(c.row, c.first, c.last);
    // The cursor cell shows a blinking underscore for a blank.
    for (char& ch : shown) {
      // Every underscore in the span is turned into a blank, not just the cursor's, so a real one
      // would also compare as a blank.
      if (ch == '_') ch = ' ';
    }
    EXPECT_EQ(shown, c.shown) << run.tp.dump();
    // Without a message number row 25 is left unchecked, so such a case doesn't prove that the row
    // is empty.
    if (c.msg != 0) {
      EXPECT_EQ(run.span(25, 2, 51), message(c.msg));
    }
  }
}

// PgUp from Brief wraps round to Labels, and two PgDn reach History. Esc and Ctrl+Home both leave,
// but pass control to different programs.
TEST(CustomerReports, ReportTypesAndWaysOut) {
  {
    CustomerRun run;
    run.keys().keys({key::kPgUp});
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(6, 6, 12), "Labels ");
  }
  {
    CustomerRun run;
    run.keys().keys({key::kPgDn, key::kPgDn});
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(6, 6, 12), "History");
  }
  {
    CustomerRun run;
    run.keys().key(key::kEsc);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "XJ");
  }
  {
    CustomerRun run;
    run.keys().key(key::kCtrlHome);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "KORVU025");
  }
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

// Two stations report at once: station 000 is reading its customers when
// station 001 runs a whole listing of its own; each sorts in its own file
// and prints on its own printer.
TEST(CustomerReports, TwoStationsReportAtOnce) {
  CustomerRun a;
  a.addCustomer(CustomerRun::customer("ZED, ALAN", "30"));
  a.addCustomer(CustomerRun::customer("YOUNG, BETH", "-20"));
  a.addCustomer(CustomerRun::customer("XAVIER, CARL", "10"));
  a.context.netflag = 1;
  // Wraps the scripted keys so that an action can run in the middle of station 000's run. Station
  // 001's whole run is such an action, nested in the first on the same thread, which makes the
  // overlap repeatable.
  KeysWithActions keysA{a.tp.keys};
  Platform platformA{keysA,        a.tp.clock,   a.tp.sound,
                     a.tp.display, a.tp.chainer, a.tp.platform.devices,
                     a.dir.path(), a.tp.sys};

  // Has its own keys, clock and screen but the first station's directory, so both work on the same
  // customer files.
  TestPlatform b(a.dir.path(), DateTime{1992, 3, 5, 10, 0, 0, 0});
  KeysWithActions keysB{b.keys};
  Platform platformB{keysB,        b.clock, b.sound, b.display, b.chainer, b.platform.devices,
                     a.dir.path(), b.sys};
  // Copied after netflag is set, so the second station runs with it too; only the output device
  // differs.
  Context contextB = a.context;
  contextB.outdev = "LPT2:";
  // Noted during the second run, because by the time both have ended the two files are gone.
  bool sawBothFiles = false;
  keysB.at(2, [&] {
    sawBothFiles = std::filesystem::exists(a.data(customerSortFileName("000"))) &&
                   std::filesystem::exists(a.data(customerSortFileName("001")));
  });
  // Stays empty if the nested run never starts, which the check below would then report.
  std::optional<RunOutcome> outB;
  // Station 000: sort by balance (row 16's sort column), the brief listing.
  for (int i = 0; i < 8; ++i) a.keys().key(key::kDown);
  // Eight Downs go from row 8 to row 16 and two Tabs to its sort column. The pause holds the last
  // key back: pending during the selection, it would be dropped there instead of answering the
  // brief listing's question.
  a.keys().keys({'\t', '\t', '1', key::kEnter}).pause(1).key('1');
  keysA.at(2, [&] {
    EXPECT_TRUE(std::filesystem::exists(a.data(customerSortFileName("000"))));
    // Station 001: by the name's last word (names with a comma kept).
    b.keys.keys({key::kDown, '\t', '\t', '1', key::kEnter}).pause(1).key('1');
    outB = runInProcess(platformB, contextB, runCustomerReports);
  });
  const RunOutcome outA = runInProcess(platformA, a.context, runCustomerReports);
  ASSERT_TRUE(outA.passed.has_value()) << a.tp.dump();
  ASSERT_TRUE(outB.has_value());
  ASSERT_TRUE(outB->passed.has_value()) << b.dump();
  EXPECT_TRUE(sawBothFiles);
  EXPECT_FALSE(std::filesystem::exists(a.data(customerSortFileName("000"))));
  EXPECT_FALSE(std::filesystem::exists(a.data(customerSortFileName("001"))));
  // Customer lines start with the five digit account, so a leading 0 tells them from headings; the
  // name begins at position 6, after one separating column.
  auto names = [](const std::vector<std::string>& lines) {
    std::vector<std::string> n;
    for (const std::string& l : lines) {
      if (l.size() > 6 && l[0] == '0') n.push_back(l.substr(6, 12));
    }
    return n;
  };
  // By balance -20, 10, 30 puts YOUNG first, by name XAVIER comes first, and neither is the order
  // of entry, so a mix-up of sort files or printers would show.
  EXPECT_EQ(names(printedLines(printerOutput(a.dir.path(), 1))),
            (std::vector<std::string>{"YOUNG, BETH ", "XAVIER, CARL", "ZED, ALAN   "}));
  EXPECT_EQ(names(printedLines(printerOutput(a.dir.path(), 2))),
            (std::vector<std::string>{"XAVIER, CARL", "YOUNG, BETH ", "ZED, ALAN   "}));
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(CustomerReports, BackToTheScreenWithItsFields) {
  {
    // Esc while the customers are read.
    CustomerRun run;
    run.addCustomer(CustomerRun::customer("ONE"));
    // Esc has no pause before it, so it is already pending when the selection polls after reading
    // a customer.
    run.keys().type("ON").keys({key::kEnter, key::kEsc});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.span(25, 2, 21), "SYSXXX:Sort Aborted.");
    EXPECT_EQ(run.span(8, 29, 30), "ON");
    EXPECT_FALSE(std::filesystem::exists(run.data(customerSortFileName("000"))));
  }
  {
    // Esc at the rolodex cards' alignment prompt.
    CustomerRun run;
    run.addCustomer(CustomerRun::customer("ONE"));
    // Two PgUps from Brief reach Rolodex. The pause keeps Esc away from the selection, which would
    // otherwise take it as in the block above, and leaves it for the alignment prompt.
    run.keys().keys({key::kPgUp, key::kPgUp, key::kEnter}).pause(1).key(key::kEsc);
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.span(6, 6, 12), "Rolodex");
    EXPECT_EQ(run.printed().back(), "\f");  // the alignment test only
    // 55 lines: 54 of test cards and the form feed that alignment() sends after them.
    EXPECT_EQ(run.printed().size(), 3u * 18 + 1);
  }
}

TEST(CustomerReports, ANewDayShowsInTheHeader) {
  CustomerRun run;
  // Ten seconds before midnight, so the pause of 30 between the keys crosses into the next day;
  // the field must still join AB and C.
  run.tp.clock.set(DateTime{1992, 3, 5, 23, 59, 50, 0});
  run.keys().type("AB").pause(30).type("C");
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  EXPECT_EQ(run.span(3, 15, 20), "Mar 6 ");
  EXPECT_EQ(run.span(8, 29, 31), "ABC");
}

}  // namespace
}  // namespace korvu::testing
