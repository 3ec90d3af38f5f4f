/*
 * Drives the vendor and consignor editors with scripted keys on a data directory of their own,
 * then reads the record files, the name index and the screen to see what was saved. Accounts are
 * seeded straight into the master file, the script is queued, and run() plays it to the end. An
 * action given to keys.at(n, ...) runs when n scripted keys are still unread, so at(1) sees the
 * screen just before the closing Esc. Adding or removing keys behind such a point shifts it, and
 * its number must be counted again.
 */
#include "suppliers/payee_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "suppliers/opening_balance.h"
#include "suppliers/payee_editor_test_support.h"

namespace korvu {
namespace {

using testing::EditorRun;
using testing::padded;
using testing::payee;

// Gives each of the 12 consignors a head whose first field is its own number, so a test can tell
// an untouched head from one overwritten by a new account.
void twelveConsignors(EditorRun& run) {
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("CONSIGNOR " + std::to_string(n)));
  RecordFile heads(run.file(kConsignorHeadFile), PHHEAD::kLength);
  for (long n = 1; n <= 12; ++n) heads.write(n, PHHEAD{static_cast<float>(n), 0}.encode());
}

// Tab on the empty account row prepares the next number, here 13 after 12 consignors. The script
// holds 13 keys, so at(10) looks at the screen after Tab, V and e.
TEST(PayeeEditor, NewConsignorGetsTheNextNumberItsKeysAndItsHead) {
  EditorRun run(false);
  twelveConsignors(run);
  std::string newFile, message;
  run.script().key(key::kTab);
  run.script().type("Vera Lamb").key(key::kEnter).key('Y').key(key::kEsc);
  run.keys.at(10, [&] { newFile = run.span(8, 19, 32); });
  run.keys.at(1, [&] { message = run.message(); });
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.passed) << run.dump();
  EXPECT_EQ(newFile, "      New File");
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 13 assigned.");
  EXPECT_EQ(run.account(13).name, padded("Vera Lamb"));
  EXPECT_EQ(run.account(13).firstActivity, "01-15-1991");
  // The index keys are in capitals while the record keeps the name as typed. Type 4 is the
  // consignor name key; the type 6 key adds the letter P to the padded name.
  EXPECT_EQ(run.indexed(4, padded("VERA LAMB")), 13);
  EXPECT_EQ(run.indexed(6, padded("VERA LAMB") + "P"), 13);
  EXPECT_EQ(run.count(kConsignorHeadFile, PHHEAD::kLength), 13);
  // A new account starts with a head of eight zero bytes.
  EXPECT_EQ(run.record(kConsignorHeadFile, PHHEAD::kLength, 13), std::vector<std::uint8_t>(8, 0));
  // The others' heads are untouched.
  EXPECT_EQ(PHHEAD::decode(run.record(kConsignorHeadFile, PHHEAD::kLength, 12)).first, 12);
}

// The number shown while typing is only provisional: the save must look at the master again.
// Holding on to 13 would overwrite the other station's consignor.
TEST(PayeeEditor, TwoStationsPreparingNewFilesGetConsecutiveNumbers) {
  EditorRun run(false);
  twelveConsignors(run);
  std::string message;
  run.script().key(key::kTab).type("Second Station").key(key::kEnter).key('Y').key(key::kEsc);
  // While this station types, another saves its new consignor as 13 (and
  // its head record, as every new account gets).
  run.keys.at(5, [&] {
    run.putAccount(13, payee("FIRST STATION"));
    RecordFile heads(run.file(kConsignorHeadFile), PHHEAD::kLength);
    heads.write(13, PHHEAD{}.encode());
  });
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 14 assigned.");
  EXPECT_EQ(run.account(13).name, padded("FIRST STATION"));
  EXPECT_EQ(run.account(14).name, padded("Second Station"));
  EXPECT_EQ(run.indexed(4, padded("SECOND STATION")), 14);
  EXPECT_EQ(run.count(kConsignorHeadFile, PHHEAD::kLength), 14);
}

// The new head belongs at the record with the account's number, not at the end of the head file.
// With the file cut to 10 heads, an append would land at record 11 and leave the count at 11;
// writing record 13 makes it 13.
TEST(PayeeEditor, AHeadFileOutOfStepStillGetsTheNewAccountsHeadAtItsRecord) {
  EditorRun run(false);
  twelveConsignors(run);
  std::filesystem::resize_file(run.file(kConsignorHeadFile), 10 * PHHEAD::kLength);
  run.script().key(key::kTab).type("Vera").key(key::kEnter).key('Y').key(key::kEsc);
  run.run();
  EXPECT_EQ(run.count(kConsignorHeadFile, PHHEAD::kLength), 13);
  EXPECT_EQ(run.record(kConsignorHeadFile, PHHEAD::kLength, 13), std::vector<std::uint8_t>(8, 0));
}

// putAccount writes no index keys, so the first, unchanged save is what puts OLD NAME into the
// index. Without it the two checks for -1 would pass even if a rename left the old keys behind.
TEST(PayeeEditor, RenamingAVendorMovesBothKeys) {
  EditorRun run(true);
  run.putAccount(1, payee("ACME TOOLS"));
  run.putAccount(2, payee("OLD NAME"));
  // Saved once as it is, then renamed.
  std::string message;
  run.script().type("2").key(key::kTab).key(key::kEnter).key('Y');
  run.script().type("2").key(key::kTab).key(key::kCtrlEnd).type("New Name").key(key::kEnter);
  run.script().key('y').key(key::kEsc);
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  // The number is named although the account is not new, because 2 is the last account in the
  // file.
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 2 assigned.");
  EXPECT_EQ(run.account(2).name, padded("New Name"));
  EXPECT_EQ(run.indexed(3, padded("OLD NAME")), -1);
  EXPECT_EQ(run.indexed(6, padded("OLD NAME") + "V"), -1);
  EXPECT_EQ(run.indexed(3, padded("NEW NAME")), 2);
  EXPECT_EQ(run.indexed(6, padded("NEW NAME") + "V"), 2);
}

// The save may change only what the form edits and must take the balance from the record as it
// stands at that moment. Writing back the record as loaded would restore 100.00 and lose the
// payment.
TEST(PayeeEditor, ABalancePostedByAnotherStationBetweenLoadAndSaveSurvives) {
  EditorRun run(true);
  run.putAccount(1, payee("ACME TOOLS", "100.00"));
  // A second vendor keeps account 1 from being the last one, which decides the wording of the
  // message checked at the end.
  run.putAccount(2, payee("ZENITH"));
  std::string message;
  run.script().type("1").key(key::kTab).key(key::kDown).type("1 Main St");
  run.script().key(key::kEnter).key('Y').key(key::kEsc);
  // After the account is loaded, a check posted elsewhere lowers its
  // balance.
  run.keys.at(12, [&] {
    SUPREC a = run.account(1);
    a.balanceDue = "40.00";
    run.putAccount(1, a);
  });
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  const SUPREC a = run.account(1);
  EXPECT_EQ(FNRTRIM(a.street), "1 Main St");
  EXPECT_EQ(FNRTRIM(a.balanceDue), "40.00");
  EXPECT_EQ(FNRTRIM(a.volume), "100.00");
  EXPECT_EQ(message, "SYS142:Transaction complete.");  // message 42: not the last
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

using testing::EditorRun;
using testing::padded;
using testing::payee;

// With 12 accounts, 14 lies beyond the next number, and even 13 is refused when it is typed and
// left with Tab: a new account is prepared from the empty row. The 13 keys put the four looks
// after keys 3, 6, 10 and 12, each right behind the key that raises the message.
TEST(PayeeEditorAccountRow, NumbersBeyondTheNextAndTheEnds) {
  EditorRun run(false);
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("C" + std::to_string(n)));
  std::vector<std::string> messages;
  auto note = [&] { messages.push_back(run.message()); };
  run.script().type("14").key(key::kTab);  // message 15
  run.script().type("13").key(key::kTab);  // message 15: no "New File" shown
  // Tab goes into the form and Shift-Tab back to the account row, with account 1 loaded, so PgUp
  // has nothing before it.
  run.script().type("1").key(key::kTab).key(key::kShiftTab);
  run.script().key(key::kPgUp);                 // message 46
  run.script().key(key::kEnd).key(key::kPgDn);  // message 47
  run.script().key(key::kEsc);
  run.keys.at(10, note);
  run.keys.at(7, note);
  run.keys.at(3, note);
  run.keys.at(1, note);
  run.run();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "SYS115:Entry Too High or End Before Start.");
  EXPECT_EQ(messages[1], "SYS115:Entry Too High or End Before Start.");
  EXPECT_TRUE(messages[2].starts_with("SYS146")) << messages[2];
  EXPECT_TRUE(messages[3].starts_with("SYS147")) << messages[3];
}

// Enter saves from the account row without leaving it, so the typed 13 is not turned down as too
// high; the empty name stops the save instead, and the master still holds 12 records.
TEST(PayeeEditorAccountRow, TypedNextNumberWithANameSavesANewAccount) {
  EditorRun run(false);
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("C" + std::to_string(n)));
  run.script().type("13").key(key::kDown);   // refused, the cursor stays
  run.script().type("13").key(key::kEnter);  // no name: message 8
  run.script().key(key::kEsc);
  std::string missing;
  run.keys.at(1, [&] { missing = run.message(); });
  run.run();
  EXPECT_EQ(missing, "SYS108:Required Entry Missing or Incomplete.");
  EXPECT_EQ(run.count(kConsignorFile, SUPREC::kLength), 12);
}

// With no vendors on file the next number is 1. The script has 18 keys, so at(17) looks after Home
// and at(16) after the refused Down.
TEST(PayeeEditorAccountRow, AnEmptyMasterShowsAccountOneAndSavesIt) {
  EditorRun run(true);
  // Home shows account 1 with an empty form; leaving the row with it is
  // refused (it is not "New File"); an empty row then prepares it.
  std::string shown, refused;
  run.script().key(key::kHome).key(key::kDown).key(key::kTab);
  run.script().type("first vendor").key(key::kEnter).key('Y').key(key::kEsc);
  run.keys.at(17, [&] { shown = run.span(8, 20, 22) + "|" + run.span(9, 19, 48); });
  run.keys.at(16, [&] { refused = run.message(); });
  std::string message;
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  EXPECT_EQ(shown, "  1|" + std::string(30, ' '));
  EXPECT_EQ(refused, "SYS115:Entry Too High or End Before Start.");
  // The name was typed in small letters; the first letter of each word is stored as a capital.
  EXPECT_EQ(run.account(1).name, padded("First Vendor"));
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 1 assigned.");
  // The expense file holds a record more than there are vendors at start.
  EXPECT_EQ(run.count(kExpenseAccountFile, VEAREC::kLength), 1);
}

// Only digits and "ext 4" are typed: the brackets, the dash and the blanks, including the one
// before "ext", come from the mask. A vendor's telephone is three moves below the name.
TEST(PayeeEditorForm, TelephoneDigitsTakeTheMask) {
  EditorRun run(true);
  run.putAccount(1, payee("ACME"));
  run.script().type("1").key(key::kTab).keys({key::kDown, key::kDown, key::kTab});
  run.script().type("5035550199").type("ext 4").key(key::kEnter).key('Y').key(key::kEsc);
  run.run();
  EXPECT_EQ(run.account(1).telephone, padded("(503) 555-0199 ext 4"));
}

// A chart record serves ten account numbers, so 1205 is checked against the record of 1200 and
// 1305 against that of 1300. The record is number / 10 - 99: 21 for 1205, 31 for 1305, 20 for 1199
// and 801 for 9000, which is past the end.
TEST(PayeeEditorForm, ExpenseAccountsCheckedAgainstTheChart) {
  EditorRun run(true);
  run.putChart(1200, "OFFICE SUPPLIES");
  run.putChart(1300, kNotAssigned);
  run.putAccount(1, payee("ACME"));
  std::vector<std::string> seen;
  run.script().type("1").key(key::kShiftTab);  // to row 20
  run.script().type("9000").key(key::kUp);     // message 9, stays
  run.script().type("1199").key(key::kUp);     // message 9
  run.script().type("1305").key(key::kUp);     // unassigned: message 9
  run.script().type("1205").key(key::kUp);     // accepted, to row 19
  run.script().key(key::kEnter).key('Y').key(key::kEsc);
  // Column 19 holds the cursor mark.
  auto note = [&] { seen.push_back(run.message() + "|" + run.span(20, 20, 48)); };
  // The script has 25 keys. The looks come after the second, third and fourth entries; 9000 is
  // only shown to leave the cursor on its row, since 1199 is typed there next.
  run.keys.at(13, note);
  run.keys.at(8, note);
  run.keys.at(3, note);
  run.run();
  ASSERT_EQ(seen.size(), 3u);
  // A refused number is also wiped from the row, not left standing beside the message.
  EXPECT_EQ(seen[0], "SYS109:Invalid or Unassigned Account.|" + std::string(29, ' '));
  EXPECT_EQ(seen[1], "SYS109:Invalid or Unassigned Account.|" + std::string(29, ' '));
  EXPECT_EQ(seen[2], "|205 OFFICE SUPPLIES     " + std::string(5, ' '));
  RecordFile f(run.file(kExpenseAccountFile), VEAREC::kLength, OpenMode::ReadOnly);
  // The number typed is stored, not the 1200 of the chart record. Row 20 is the sixth expense row,
  // hence index 5.
  EXPECT_EQ(VEAREC::decode(f.read(1)).accounts[5], 1205);
}

// Writing 1400 to record 41 when the file ended at record 21 leaves record 31, for 1300, present
// but unwritten. A record that can be read is therefore not enough: it must also carry a name.
TEST(PayeeEditorForm, AChartRecordNeverWrittenOrBlankIsNoExpenseAccount) {
  EditorRun run(true);
  run.putChart(1200, "OFFICE SUPPLIES");
  run.putChart(1400, "");  // blank name; 1300 lies in the gap below it
  run.putAccount(1, payee("ACME"));
  std::vector<std::string> seen;
  run.script().type("1").key(key::kShiftTab);  // to row 20
  run.script().type("1300").key(key::kUp);     // never written: message 9
  run.script().type("1400").key(key::kUp);     // blank: message 9
  run.script().key(key::kEnter).key('Y').key(key::kEsc);
  auto note = [&] { seen.push_back(run.message() + "|" + run.span(20, 20, 48)); };
  run.keys.at(8, note);
  run.keys.at(3, note);
  run.run();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "SYS109:Invalid or Unassigned Account.|" + std::string(29, ' '));
  EXPECT_EQ(seen[1], "SYS109:Invalid or Unassigned Account.|" + std::string(29, ' '));
  RecordFile f(run.file(kExpenseAccountFile), VEAREC::kLength, OpenMode::ReadOnly);
  // After two refusals the row counts as empty and the save stores 0.
  EXPECT_EQ(VEAREC::decode(f.read(1)).accounts[5], 0);
}

// The amounts have columns 67 to 79, 13 in all, and the frame stands in column 80. "%1,234,567.89"
// just fills them; "%12,345,678.90" would take 14 and overwrite the frame, so asterisks are shown
// instead.
TEST(PayeeEditorForm, AHistoryAmountTooWideForThePanelKeepsTheFrame) {
  EditorRun run(true);
  SUPREC a = payee("ACME", "1234567.89");  // "%1,234,567.89" fits before the frame
  a.volume = "12345678.9";                 // the overflow form would not
  run.putAccount(1, a);
  std::string volume, balance, edge, edgeAbove;
  run.script().type("1").key(key::kTab);
  run.keys.at(1, [&] {
    volume = run.span(12, 67, 79);
    balance = run.span(13, 67, 79);
    edge = run.span(12, 80, 80);
    edgeAbove = run.span(11, 80, 80);
  });
  run.script().key(key::kEsc);
  run.run();
  EXPECT_EQ(volume, std::string(10, '*') + "   ");
  EXPECT_EQ(balance, "%1,234,567.89");
  // The frame is compared with the row above it, so the test does not depend on which character
  // draws it.
  EXPECT_EQ(edge, edgeAbove);
}

// Enter only asks; nothing is written until Y. After N the form is still there, and one Esc leaves
// it without saving the typed X.
TEST(PayeeEditorForm, TheSaveWaitsForYesAndGoesBackWithoutIt) {
  EditorRun run(true);
  run.putAccount(1, payee("ACME"));
  run.script().type("1").key(key::kTab).type("X").key(key::kEnter).key('N').key(key::kEsc);
  const RunOutcome out = run.run();
  EXPECT_EQ(run.account(1).name, padded("ACME"));
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "XJ");
}

// --- Set-up mode: the pre-system balance ------------------------------------

struct Posting {
  // Typed into the amount field; "" leaves it untouched, which posts nothing.
  std::string amount;
  std::string date;  // typed into the date field; "" for today
};

// Consignor 12 saved in set-up mode with the balance typed in the box.
EditorRun& setUpSave(EditorRun& run, const Posting& p) {
  // Seeding rewrites accounts 1 to 12, so a test that needs other contents must put them in
  // afterwards. In the script, the second Enter closes the balance box, Y confirms, and the blank
  // answers the result left on the screen.
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("C" + std::to_string(n)));
  run.script().type("12").key(key::kTab).key(key::kEnter);
  run.script().type(p.amount).key(key::kTab).type(p.date).key(key::kEnter);
  run.script().key('Y').key(' ').key(key::kEsc);
  return run;
}

TEST(OpeningBalance, IntoAnEmptyPayablesFileTheHeaderAppears) {
  EditorRun run(false, true);
  std::string total;
  // With two keys left, Y has been read and the blank has not, so the new totals are still
  // showing.
  run.keys.at(2, [&] { total = run.span(9, 51, 61); });
  setUpSave(run, {"150", "03011990"});
  run.run();
  // The payables file holds its header in record 1 and the items from record 2, all 74 bytes long.
  const APFHEAD head = APFHEAD::decode(run.record(kPayablesFile, 74, 1));
  // Totals are kept as number text with a leading blank for the plus sign and no fixed decimals,
  // while the item's amount has two: " 150" against "150.00".
  EXPECT_EQ(head.total, " 150      ");
  EXPECT_EQ(head.count, " 1        ");
  const APFREC item = APFREC::decode(run.record(kPayablesFile, 74, 2));
  EXPECT_EQ(item.amountDue, "150.00    ");
  EXPECT_EQ(item.payee, "P 12 ");
  EXPECT_EQ(item.ledgerAccount, " 2120");
  EXPECT_EQ(item.invoiceNumber, padded("0", 10));
  EXPECT_EQ(item.invoiceDate, "03-01-1990");
  EXPECT_EQ(item.dueDate, "03-01-1990");
  EXPECT_EQ(item.discountDate, "03-01-1990");
  EXPECT_EQ(item.discountAccount, "8000");
  EXPECT_EQ(item.discountAmount, "150.00    ");
  const SUPREC a = run.account(12);
  // The first activity 01-02-1991 is later than the age date: replaced.
  EXPECT_EQ(a.firstActivity, "03-01-1990");
  EXPECT_EQ(a.lastActivity, "03-01-1990");
  EXPECT_EQ(FNRTRIM(a.lastInvoice), "0");
  EXPECT_EQ(FNRTRIM(a.volume), "150");
  EXPECT_EQ(FNRTRIM(a.balanceDue), "150");
  EXPECT_EQ(total, "$    150.00");
}

// The minus sign takes the place of the leading blank in the header total. The account goes from
// 100 to 74.5, and its first activity stays because 01-02-1991 is earlier than the age date.
TEST(OpeningBalance, ANegativeAmountLowersTheTotals) {
  EditorRun run(true, true);
  run.putAccount(1, payee("ACME", "100"));
  run.script().type("1").key(key::kTab).key(key::kEnter);
  run.script().type("-25.50").key(key::kTab).type("0115").key(key::kEnter);
  run.script().key('Y').key(' ').key(key::kEsc);
  run.run();
  const APFHEAD head = APFHEAD::decode(run.record(kPayablesFile, 74, 1));
  EXPECT_EQ(head.total, "-25.5     ");
  const APFREC item = APFREC::decode(run.record(kPayablesFile, 74, 2));
  EXPECT_EQ(FNRTRIM(item.amountDue), "-25.50");
  EXPECT_EQ(item.payee, "V 1  ");
  EXPECT_EQ(item.ledgerAccount, " 2100");
  // Only month and day typed: this year.
  EXPECT_EQ(item.invoiceDate, "01-15-1991");
  EXPECT_EQ(FNRTRIM(run.account(1).balanceDue), "74.5");
  EXPECT_EQ(FNRTRIM(run.account(1).firstActivity), "01-02-1991");
}

// Neither field is filled in. No item is posted, the payables file stays empty and the account's
// last activity is not dated.
TEST(OpeningBalance, AmountZeroPostsNothing) {
  EditorRun run(false, true);
  setUpSave(run, {"", ""});
  run.run();
  EXPECT_EQ(run.count(kPayablesFile, 74), 0);
  EXPECT_EQ(FNRTRIM(run.account(12).balanceDue), "");
  EXPECT_EQ(run.account(12).lastActivity, std::string(10, ' '));
}

// A refused date also reports on which side it failed, which picks the message. A month or day of
// 00 and the year 1979 are too low; month 13, a day past the end of its month and the year 2080
// are too high. The leap day passes in 1992 and not in 1991.
TEST(OpeningBalance, AgeDatesByTheYearWindowAndTheLeapDay) {
  struct Case {
    std::string date;
    bool valid;
    bool tooHigh;
  };
  const Case cases[] = {
      {"02-29-1992", true, false},  {"02-29-1991", false, true},  {"13-01-1990", false, true},
      {"00-10-1990", false, false}, {"01-01-1979", false, false}, {"01-01-2000", true, false},
      {"12-31-2079", true, false},  {"01-01-2080", false, true},  {"04-31-1990", false, true},
      {"01-00-1990", false, false},
  };
  for (const Case& c : cases) {
    bool high = false;
    EXPECT_EQ(validPayeeAgeDate(c.date, high), c.valid) << c.date;
    // The flag is compared only for refused dates; for an accepted one its value does not matter.
    if (!c.valid) {
      EXPECT_EQ(high, c.tooHigh) << c.date;
    }
  }
}

// The refused date leaves the cursor in its field, so the next digits replace it. Six digits are
// read with a two-digit year: 022992 becomes 02-29-1992. Of 25 keys, 10 are left right after the
// refusal.
TEST(OpeningBalance, TwoDigitYearsAndRefusedDatesInTheBox) {
  EditorRun run(false, true);
  std::string refused;
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("C" + std::to_string(n)));
  run.script().type("12").key(key::kTab).key(key::kEnter);
  run.script().type("5").key(key::kTab).type("02291991").key(key::kEnter);  // message 15
  run.script().type("022992").key(key::kEnter).key('Y').key(' ').key(key::kEsc);
  run.keys.at(10, [&] { refused = run.message(); });
  run.run();
  EXPECT_EQ(refused, "SYS115:Entry Too High or End Before Start.");
  EXPECT_EQ(APFREC::decode(run.record(kPayablesFile, 74, 2)).invoiceDate, "02-29-1992");
}

// The limit is checked when the amount is entered: 1000000 is turned down and 999999.99, the
// largest with two decimals, is taken. The box then closes without a date being typed.
TEST(OpeningBalance, AnAmountThatWouldNotFitIsRefused) {
  EditorRun run(false, true);
  std::string refused;
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("C" + std::to_string(n)));
  run.script().type("12").key(key::kTab).key(key::kEnter);
  run.script().type("1000000").key(key::kEnter);
  run.script().type("999999.99").key(key::kEnter).key('Y').key(' ').key(key::kEsc);
  run.keys.at(13, [&] { refused = run.message(); });
  run.run();
  EXPECT_EQ(refused, "SYSXXX:Amount must be below 1,000,000.00");
  EXPECT_EQ(FNRTRIM(APFREC::decode(run.record(kPayablesFile, 74, 2)).amountDue), "999999.99");
}

// The account is not written before the box is completed, so Esc there drops the new street along
// with the balance. Account and opening item are saved together or not at all.
TEST(OpeningBalance, EscInTheBoxWritesNothing) {
  EditorRun run(false, true);
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("C" + std::to_string(n)));
  run.script().type("12").key(key::kTab).key(key::kDown).type("New Street").key(key::kEnter);
  run.script().type("50").key(key::kEsc);
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(run.account(12).street, std::string(30, ' '));
  EXPECT_EQ(run.count(kPayablesFile, 74), 0);
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

// The script has 14 keys. Six times Down leads from the name on row 9 to row 15, the first expense
// row. The first Enter only takes the account from the box; the second starts the save.
TEST(PayeeEditorForm, F10PicksAnExpenseAccountFromTheSelectionBox) {
  testing::EditorRun run(true);
  run.putChart(6000, "ADVERTISING");
  run.putAccount(1, testing::payee("ACME"));
  std::string row15, refused;
  // F10 on the name row is refused; on the first expense row the box opens
  // at the expense range and Enter takes its first account.
  run.script().type("1").key(key::kTab).key(key::kF10);
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown});
  run.script().key(key::kF10).key(key::kEnter).key(key::kEnter).key('Y').key(key::kEsc);
  run.keys.at(11, [&] { refused = run.message(); });
  run.keys.at(3, [&] { row15 = run.span(15, 19, 43); });
  run.run();
  EXPECT_EQ(refused, "SYSXXX:F10 Key not valid from this field.");
  EXPECT_EQ(row15, "6000 ADVERTISING         ");
  RecordFile f(run.file(kExpenseAccountFile), VEAREC::kLength, OpenMode::ReadOnly);
  EXPECT_EQ(VEAREC::decode(f.read(1)).accounts[0], 6000);
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

// The file is extended when the editor starts, since Esc is the only key: 7 vendors give 8
// records, and the one already written is not overwritten.
TEST(PayeeEditorStart, TheExpenseFileHoldsARecordMoreThanThereAreVendors) {
  testing::EditorRun run(true);
  for (long n = 1; n <= 7; ++n) run.putAccount(n, testing::payee("V" + std::to_string(n)));
  RecordFile(run.file(kExpenseAccountFile), VEAREC::kLength).write(1, VEAREC{{1205}}.encode());
  run.script().key(key::kEsc);
  run.run();
  EXPECT_EQ(run.count(kExpenseAccountFile, VEAREC::kLength), 8);
  // What was there stays.
  EXPECT_EQ(VEAREC::decode(run.record(kExpenseAccountFile, VEAREC::kLength, 1)).accounts[0], 1205);
}

// With insert off, the five typed characters would have replaced LAMB instead of pushing it to the
// right.
TEST(PayeeEditorForm, InsertModeAndDeleteOnATextRow) {
  testing::EditorRun run(false);
  run.putAccount(1, testing::payee("LAMB"));
  // Insert on: "Vera " goes in before the name; Del then takes the "L".
  run.script().type("1").key(key::kTab).key(key::kIns).type("Vera ").key(key::kDel);
  run.script().key(key::kEnter).key('Y').key(key::kEsc);
  run.run();
  EXPECT_EQ(run.account(1).name, testing::padded("Vera AMB"));
}

// Every total is checked before anything is posted. 999999.99 + 5 is 1000004.99, too wide for the
// account, so no payables item is written either, though the amount alone would fit.
TEST(OpeningBalance, ATotalThatWouldNotFitPostsNothing) {
  testing::EditorRun run(false, true);
  for (long n = 1; n <= 12; ++n) run.putAccount(n, testing::payee("C" + std::to_string(n)));
  SUPREC big = testing::payee("C12", "999999.99");
  // Put in after the loop, which would otherwise overwrite record 12 with an empty balance.
  run.putAccount(12, big);
  std::string message;
  run.script().type("12").key(key::kTab).key(key::kEnter);
  run.script().type("5").key(key::kEnter).key('Y').key(' ').key(key::kEsc);
  run.keys.at(2, [&] { message = run.message(); });
  run.run();
  EXPECT_EQ(message, "SYSXXX:Total would not fit - balance not posted");
  EXPECT_EQ(run.count(kPayablesFile, 74), 0);
  EXPECT_EQ(FNRTRIM(run.account(12).balanceDue), "999999.99");
}

}  // namespace
}  // namespace korvu
