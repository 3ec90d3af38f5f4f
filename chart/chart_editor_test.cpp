/*
 * Drives the chart of accounts editor from the keyboard to the stored record. Each test or table
 * case builds a fresh ChartRun, puts in the names or journal lines it needs, scripts the keys and
 * only then calls run(). The run stops when the script is used up, or when the editor passes to
 * another program. Results are read back as screen columns, colour attributes, the message and the
 * chart record. Rows and records are tied together: the first page starts with record 1 on row 9,
 * and record r is account r x 10 + 990, so five Downs reach record 6, account 1050, on row 14.
 */
#include "chart/chart_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_test_support.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

constexpr int kEnter = key::kEnter;
constexpr int kDown = key::kDown;

// The parentheses matter: they ask for n copies of kDown, while braces would make a list of the
// two values n and kDown.
std::vector<int> downs(int n) {
  return std::vector<int>(static_cast<std::size_t>(n), kDown);
}

// Records 1 and 41 are given other names before the start, and both must hold their fixed names
// again afterwards. The rest checks the first picture: range 1 current, its first page shown, the
// highlight on row 9.
TEST(ChartEditor, StartScreenAndTheControlNamesWrittenAgain) {
  ChartRun run;
  run.putName(1, "MY CASH             ");
  run.putName(41, "*** NOT ASSIGNED ***");
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();

  EXPECT_EQ(out.context.prgstack[2], "KORVU031");
  EXPECT_EQ(run.name(1), "CASH ON HAND        ");
  EXPECT_EQ(run.name(41), "ACCOUNTS RECEIVABLE ");
  EXPECT_EQ(run.span(3, 30, 51), "Edit Chart of Accounts");
  EXPECT_EQ(run.span(3, 70, 78), "Module 31");
  EXPECT_EQ(run.span(6, 5, 73),
            "Acct./Range   Account Heading Names      GL #    G / L  Account Names");
  EXPECT_EQ(run.span(8, 5, 32), "1000 - 1490   CURRENT ASSETS");
  EXPECT_EQ(run.span(19, 5, 37), "0000 - 0009   DEPARTMENT HEADINGS");
  // Columns 45 to 73 hold one blank, the account in 46 to 49, four blanks and the 20 characters of
  // the name from column 54.
  EXPECT_EQ(run.span(9, 45, 73), " 1000    CASH ON HAND        ");
  // Never-written records of the chart read as blanks.
  EXPECT_EQ(run.span(10, 45, 73), " 1010                        ");
  EXPECT_EQ(run.span(24, 2, 57), "SYS153:After Selecting the Account to Edit Press Enter \x10");
  const Screen& s = run.tp.platform.screen;
  // The highlight swaps the colours: black on the screen colour (3 here) for the current entry.
  // Other accounts are 7 on black and other ranges 3 on black, so the two lists need different
  // expectations.
  EXPECT_EQ(s.attrAt(9, 46), attrOf(0, 3));   // the current line's account
  EXPECT_EQ(s.attrAt(10, 46), attrOf(7, 0));  // the others
  EXPECT_EQ(s.attrAt(8, 5), attrOf(0, 3));    // the current range
  EXPECT_EQ(s.attrAt(9, 5), attrOf(3, 0));
  ASSERT_FALSE(run.tp.sound.tones.empty());
  EXPECT_EQ(run.tp.sound.tones.back(), (Tone{2000, 1}));
}

// Every case starts on row 9 of the first page and is judged by where the highlight ends and which
// message is left.
TEST(ChartEditor, KeysOfThePages) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int row;              // the current line
    std::string account;  // its account, columns 46-49
    std::string message;
  };
  // Shift-Tab wraps from range 1 to range 12, and three Downs then give record 813 on row 12,
  // shown as 0003. End shows records 41 to 50, so PgDn has nowhere to go and 1400 stays current.
  // Of ten Downs, nine reach row 18 and the tenth opens the next page at record 11, account 1100,
  // on row 9.
  const std::vector<Case> cases = {
      {"Tab", {key::kTab}, 9, "1500", ""},
      {"Shift-Tab to the departments", {key::kShiftTab, kDown, kDown, kDown}, 12, "0003", ""},
      {"PgDn on the fifth page", {key::kEnd, key::kPgDn}, 9, "1400", "SYS147:End of List."},
      {"PgUp on the first page", {key::kPgUp}, 9, "1000", "SYS146:Beginning of List."},
      {"Down from row 18", downs(10), 9, "1100", ""},
      {"another key", {'x'}, 9, "1000", "SYS103:Invalid Operator Response"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartRun run;
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(c.row, 46, 49), c.account) << run.dump();
    EXPECT_EQ(run.tp.platform.screen.attrAt(c.row, 46), attrOf(0, 3));
    EXPECT_EQ(run.message(), c.message);
  }
}

TEST(ChartEditor, ProtectedAccountsRefuseEditing) {
  struct Case {
    const char* name;
    int downs;  // from 1400, the first line of the fifth page
    bool refused;
  };
  // End puts record 41, account 1400, on row 9. Three Downs give record 44, account 1430, which is
  // still refused, and the fourth gives 1440, which opens the name field.
  const std::vector<Case> cases = {{"1400", 0, true}, {"1430", 3, true}, {"1440", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartRun run;
    run.script().key(key::kEnd);
    for (int k : downs(c.downs)) run.script().key(k);
    run.script().key(kEnter);
    ASSERT_TRUE(run.run().inputEnded);
    if (c.refused) {
      EXPECT_EQ(run.message(), "SYSXXX:System Control Account-No Editing Allowed");
      // A refusal leaves the selection prompt on row 24; the reason appears in the message area
      // instead.
      EXPECT_EQ(run.span(24, 2, 8), "SYS153:");
    } else {
      // The pointer stands in column 32 and the bracket in column 33, so the 20 characters of the
      // name fill columns 34 to 53 and the cursor waits in 34.
      EXPECT_EQ(run.span(24, 2, 54), "SYS154:Enter New Account Name \x10[                    ]")
          << run.dump();
      EXPECT_EQ(run.tp.platform.screen.col(), 34);
    }
  }
}

TEST(ChartEditor, NamingWritesTheRecordInCapitalsAndMovesDown) {
  ChartRun run;
  // Five Downs go from 1000 on row 9 to 1050 on row 14; storing the name then moves the highlight
  // on to 1060 on row 15.
  run.script().keys({kDown, kDown, kDown, kDown, kDown, kEnter}).type("petty cash").key(kEnter);
  ASSERT_TRUE(run.run().inputEnded);

  // Account 1050 is record 6: the name as typed in capitals, blank-filled.
  const std::string expected = "PETTY CASH          ";
  EXPECT_EQ(run.chartBytes(6), std::vector<std::uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(run.span(14, 54, 73), expected);
  // After a name is stored the prompt is SYS152, not the SYS153 of the start screen.
  EXPECT_EQ(run.span(24, 2, 53), "SYS152:After Selecting Account to Edit Press Enter \x10");
  EXPECT_EQ(run.span(15, 46, 49), "1060");
  EXPECT_EQ(run.tp.platform.screen.attrAt(15, 46), attrOf(0, 3));
}

TEST(ChartEditor, TheCheckingAccountPrefix) {
  ChartRun run;
  // PgDn makes record 11 the first line, and four Downs lead to record 15 on row 13.
  run.script().keys({key::kPgDn, kDown, kDown, kDown, kDown, kEnter});
  // The Backspace comes before any typed character and must not eat into the prefix. "CHECKING / "
  // takes 11 of the 20 characters, so of the 12 typed only "PAYROLL A" fits.
  run.script().key(key::kBackspace).type("payroll acct").key(kEnter);
  ASSERT_TRUE(run.run().inputEnded);

  // 1140 is record 15; nine characters follow the prefix.
  const std::string expected = "CHECKING / PAYROLL A";
  EXPECT_EQ(run.chartBytes(15), std::vector<std::uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(run.span(13, 54, 73), "CHECKING / PAYROLL A");
}

TEST(ChartEditor, TypingLimits) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // after Enter on account 1010
    std::string typed;      // row 24, columns 34-53
    std::string message;
  };
  // Account 1010 has no name, so whatever stands in the field comes from the keys. Left erases the
  // character it moves back over: A, B, Left leaves only A. The 21st Q is refused without
  // disturbing the 20 before it. The underscore is character 95, above the limit of 93. Ins
  // changes nothing and, unlike the refused keys, gives no message.
  const std::vector<Case> cases = {
      {"backspace at the first column",
       {key::kBackspace},
       std::string(20, ' '),
       "SYS101:Start of Field."},
      {"left moves back blanking", {'A', 'B', key::kLeft}, "A" + std::string(19, ' '), ""},
      {"a 21st character", std::vector<int>(21, 'Q'), std::string(20, 'Q'), "SYS102:End of Field."},
      {"a character above 93",
       {'A', '_'},
       "A" + std::string(19, ' '),
       "SYS103:Invalid Operator Response"},
      {"Ins is ignored", {'A', key::kIns}, "A" + std::string(19, ' '), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartRun run;
    run.script().keys({kDown, kEnter});
    for (int k : c.keys) run.script().key(k);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.span(24, 34, 53), c.typed) << run.dump();
    EXPECT_EQ(run.message(), c.message);
  }
}

TEST(ChartEditor, EscWhileTypingWritesNothing) {
  ChartRun run;
  run.script().keys({kDown, kEnter}).type("SUNDRY").key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded);
  // The record still holds 20 zero bytes, not blanks: had the abandoned field been saved, even as
  // an empty name, the bytes would differ. On the screen the same record shows as 20 blanks.
  EXPECT_EQ(run.chartBytes(2), std::vector<std::uint8_t>(20, 0));
  EXPECT_EQ(run.span(24, 2, 57), "SYS153:After Selecting the Account to Edit Press Enter \x10");
  EXPECT_EQ(run.span(10, 54, 73), std::string(20, ' '));
}

// The balance check before unassigning: every account line of the account
// adds its amount; the markers never count.
TEST(ChartEditor, UnassigningChecksTheJournalBalance) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> lines;
    bool department;    // department 3 instead of account 1050
    std::string typed;  // the name typed (blank: unassign)
    std::string message;
    std::string stored;
  };
  const std::string kept = "PETTY CASH          ";
  const std::string unassigned = "*** NOT ASSIGNED ***";
  // The lines of each case add up to zero over all accounts, so only a sum limited to the chosen
  // account can give the expected result. In the first case 20 - 7.5 leaves 12.50 on 1050, while
  // the -12.5 belongs to 1000. Positive amounts carry a blank where the minus sign would stand.
  const std::vector<Case> cases = {
      {"a balance of 12.50",
       {{"1050", " 20"}, {"1050", "-7.5"}, {"1000", "-12.5"}},
       false,
       "",
       "SYSXXX:Cannot Unasign, Account Active $     12.50",
       kept},
      {"a credit balance",
       {{"1050", "-1234.5"}, {"1000", " 1234.5"}},
       false,
       "",
       "SYSXXX:Cannot Unasign, Account Active $ -1,234.50",
       kept},
      {"0.004 is no balance", {{"1050", " .004"}, {"1000", "-.004"}}, false, "", "", unassigned},
      {"lines that balance", {{"1050", " 5"}, {"1050", "-5"}}, false, "", "", unassigned},
      {"a name beginning with * is checked too",
       {{"1050", " 12.5"}, {"1000", "-12.5"}},
       false,
       "*GONE",
       "SYSXXX:Cannot Unasign, Account Active $     12.50",
       kept},
      {"a department's lines",
       {{"0003", " 12.5"}, {"4000", "-12.5"}},
       true,
       "",
       "SYSXXX:Cannot Unasign, Account Active $     12.50",
       "HOUSEWARES          "},
      {"another account's lines",
       {{"1060", " 12.5"}, {"1000", "-12.5"}},
       false,
       "",
       "",
       unassigned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartRun run;
    // Record 813 is department 3, which the journal lines call 0003; record 6 is account 1050.
    const long record = c.department ? 813 : 6;
    run.putName(record, c.department ? "HOUSEWARES          " : kept);
    run.post(c.lines);
    if (c.department) {
      run.script().keys({key::kShiftTab, kDown, kDown, kDown, kEnter});
    } else {
      run.script().keys({kDown, kDown, kDown, kDown, kDown, kEnter});
    }
    // With nothing typed this is Enter alone on the empty field, which asks to unassign the
    // account.
    run.script().type(c.typed).key(kEnter);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(run.message(), c.message) << run.dump();
    EXPECT_EQ(run.name(record), c.stored);
    // The prompt is the same whether the name was kept or replaced, so a refused change also ends
    // the typing and returns to the selection.
    EXPECT_EQ(run.span(24, 2, 53), "SYS152:After Selecting Account to Edit Press Enter \x10");
  }
}

TEST(ChartEditor, DepartmentZeroMeetsNoMarkerLines) {
  ChartRun run;
  run.putName(810, "GENERAL             ");
  // These lines belong to 1050 and 1000 only. Department 0 has the account text 0000, and nothing
  // in the journal may be taken for its balance, so the second Enter unassigns it without a
  // message.
  run.post({{"1050", " 12.5"}, {"1000", "-12.5"}});
  run.script().keys({key::kShiftTab, kEnter, kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.message(), "");
  EXPECT_EQ(run.name(810), "*** NOT ASSIGNED ***");
}

TEST(ChartEditor, TheUnassignedCheckingAccountWithNothingAfterThePrefix) {
  ChartRun run;
  run.putName(13, "CHECKING / SAVINGS  ");
  // PgDn and two Downs lead to record 13, account 1120. The second Enter leaves nothing after the
  // prefix, and the record must then hold the unassigned mark, not the bare prefix.
  run.script().keys({key::kPgDn, kDown, kDown, kEnter, kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.name(13), "*** NOT ASSIGNED ***");
}

TEST(ChartEditor, LeavingByEscAndCtrlHome) {
  struct Case {
    int key;
    std::string program;
  };
  // Both keys are pressed while an account is being selected. There Esc leaves the editor, whereas
  // during typing it only gives up the name.
  for (const Case& c : {Case{key::kEsc, "XJ"}, Case{key::kCtrlHome, "KORVU025"}}) {
    SCOPED_TRACE(c.program);
    ChartRun run;
    run.script().key(c.key);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, c.program);
  }
}

TEST(ChartEditor, MidnightShowsTheNewDate) {
  ChartRun run;
  // The clock stands two seconds before the end of a Tuesday, so a pause of 3 carries the run past
  // midnight.
  run.tp.clock.set(DateTime{1991, 1, 15, 23, 59, 58, 0});
  run.script().pause(3).key(kDown);
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(run.span(3, 3, 11), "Wednesday") << run.dump();
  // The key pressed after the change of date must still move the highlight: 1010 is on row 10.
  EXPECT_EQ(run.span(10, 46, 49), "1010");
}

}  // namespace
}  // namespace korvu::testing
