/*
 * Drives the billing program through scripted keys against a data directory of its own, then
 * checks the printed lines, the records written back and the screen rows. A test adds customers,
 * whose numbers begin at 2, fills their histories, queues the keys and runs; the fixture's day is
 * 01-15-1991. In a history, record 1 holds the start point, with the number of the next record to
 * bill in its payments field, and the lines begin at record 2. Scripts that check a menu or
 * selection row often leave out the closing Esc, so the row is still there to read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "billing/billing_test_support.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/customer_history.h"

namespace korvu::testing {
namespace {

// From the menu: D, a typed date (or none), Enter; then Enter on the
// current line and, after the run, Esc back to the caller.
void balanceForwardRun(ScriptedKeys& keys, const std::string& typedDate) {
  // With no typed date the first Enter keeps the stored one; the second starts the marked line,
  // which is the first because no key has moved it.
  keys.key('D');
  if (!typedDate.empty()) keys.type(typedDate);
  keys.key(key::kEnter);
  // The run reads keys at its page heads: the Esc waits for the menu.
  keys.key(key::kEnter).pause(1);
  keys.key(key::kEsc);
}

// The typed 03-01-1990 falls between the two invoices: the 100 before it becomes the forward
// amount, and the 50 after it is listed with a running balance of 150.
TEST(BillingBalanceForward, RunDateSplitsTheForwardAmountFromTheListedLines) {
  BillingRunFixture f;
  const long acct = f.addCustomer("ALICE BROWN", "150");
  f.setHistory(
      acct, openedHeader(),
      {{"01-15-1990", "INVOICE # 1", "100", "0"}, {"03-05-1990", "INVOICE # 2", "50", "0"}});
  balanceForwardRun(f.script(), "030190");
  const RunOutcome out = f.run();
  ASSERT_TRUE(out.passed) << f.dump();

  const auto lines = f.printed();
  const std::string bf = lineWith(lines, "BALANCE FORWARD");
  EXPECT_NE(bf.find("03-01-90"), std::string::npos) << bf;
  EXPECT_NE(bf.find("100.00"), std::string::npos) << bf;
  EXPECT_EQ(lineWith(lines, "INVOICE # 1"), "");
  EXPECT_NE(lineWith(lines, "INVOICE # 2").find("150.00"), std::string::npos);
  EXPECT_NE(lineWith(lines, "Balance This Statement").find("$    150.00"), std::string::npos);
  EXPECT_NE(lineWith(lines, "Account Number C0000002"), "");

  const CHSREC r1 = f.history(acct, 1);
  EXPECT_EQ(r1.date, "01-15-1991");
  EXPECT_EQ(r1.detail, "BALANCE FORWARD     ");
  // Two lines fill records 2 and 3, so the next statement starts at 4.
  EXPECT_EQ(r1.charges, "START AT #");
  EXPECT_EQ(r1.payments, " 4        ");
  EXPECT_EQ(basic::val(r1.balance), 150);
  // The run stamps its own day over the date typed at the menu.
  EXPECT_EQ(f.cycle().lastStatement, "01-15-1991");
}

// Both invoices lie before 12-31-1990, so 100 + 50 is forwarded and nothing is listed, yet the
// start point still moves past them to record 4.
TEST(BillingBalanceForward, ARunDateAfterEveryLineForwardsTheirSum) {
  BillingRunFixture f;
  const long acct = f.addCustomer("ALICE BROWN", "150");
  f.setHistory(
      acct, openedHeader(),
      {{"01-15-1990", "INVOICE # 1", "100", "0"}, {"03-05-1990", "INVOICE # 2", "50", "0"}});
  balanceForwardRun(f.script(), "123190");
  f.run();
  const auto lines = f.printed();
  EXPECT_NE(lineWith(lines, "BALANCE FORWARD").find("150.00"), std::string::npos);
  EXPECT_EQ(lineWith(lines, "INVOICE #"), "");
  EXPECT_EQ(f.history(acct, 1).payments, " 4        ");
}

TEST(BillingBalanceForward, TheNextRunStartsAfterTheLinesOfTheLast) {
  BillingRunFixture f;
  const long acct = f.addCustomer("ALICE BROWN", "150");
  f.setHistory(
      acct, openedHeader(),
      {{"01-02-1991", "INVOICE # 1", "100", "0"}, {"01-05-1991", "INVOICE # 2", "50", "0"}});
  // Space at the date: each customer's own start point.
  f.script().key('D').key(key::kSpace).key(key::kEnter).key(key::kEnter).pause(1).key(key::kEsc);
  f.run();
  {
    // The inner block closes the history before the program opens it again. Record 4 is the one
    // the first run left as start point.
    RecordFile h = openHistory(f.dir.path(), acct);
    CHSREC l;
    l.date = "01-10-1991";
    l.detail = "INVOICE # 3";
    l.charges = "25";
    l.payments = "0";
    l.balance = "175";
    h.write(4, l.encode());
  }
  f.script().key(key::kEnter).pause(1).key(key::kEsc);
  f.run();
  const auto lines = f.printed();
  EXPECT_EQ(countWith(lines, "INVOICE # 1"), 1);
  EXPECT_EQ(countWith(lines, "INVOICE # 3"), 1);
  std::string second;
  for (const auto& l : lines) {
    // Overwriting keeps the last match, the forward line of the second run: 100 + 50 = 150.
    if (l.find("BALANCE FORWARD") != std::string::npos) second = l;
  }
  EXPECT_NE(second.find("150.00"), std::string::npos) << second;
  EXPECT_NE(lineWith(lines, "INVOICE # 3").find("175.00"), std::string::npos);
  EXPECT_EQ(f.history(acct, 1).payments, " 5        ");
}

TEST(BillingBalanceForward, ZeroBalanceCustomersAndEmptyHistoriesAreSkipped) {
  BillingRunFixture f;
  // The balance is 0.0009, not 0: a remainder below a tenth of a cent must not bring a statement.
  const long paid = f.addCustomer("PAID UP", "0.0009");
  f.setHistory(paid, openedHeader(), {{"01-02-1991", "INVOICE # 1", "100", "100"}});
  // This history is created with no record at all; the run skips the customer and also removes the
  // file, unlike the single statement, which leaves it with length 0.
  const long empty = f.addCustomer("NO HISTORY", "10");
  { RecordFile h = openHistory(f.dir.path(), empty); }
  balanceForwardRun(f.script(), "");
  f.run();
  const auto lines = f.printed();
  EXPECT_EQ(lineWith(lines, "PAID UP"), "");
  EXPECT_EQ(lineWith(lines, "NO HISTORY"), "");
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / historyFileName(empty)));
}

TEST(BillingPages, TwentyLinesFillAPageAndContinueOnTheNext) {
  BillingRunFixture f;
  const long acct = f.addCustomer("ALICE BROWN", "25");
  std::vector<HistoryLine> many;
  for (int i = 1; i <= 19; ++i)
    many.push_back({"01-02-1991", "INVOICE # " + std::to_string(i), "1", "0"});
  f.setHistory(acct, openedHeader(), many);
  balanceForwardRun(f.script(), "");
  f.run();
  const auto lines = f.printed();
  // The forward line and 19 lines fill page 1; the closing block stands on page 2.
  EXPECT_EQ(countWith(lines, "Continued on page 2 "), 1);
  EXPECT_EQ(countWith(lines, "Statement Page        2"), 1);
  EXPECT_EQ(countWith(lines, "Balance This Statement"), 1);
  EXPECT_EQ(countWith(lines, "\f"), 2);
}

// The operator stops a statement of 30 lines after its first page, and the start point must cover
// just what is on paper so that the rest is billed next time.
TEST(BillingPages, EscAtAContinuationHeadBillsOnlyThePrintedLines) {
  BillingRunFixture f;
  const long acct = f.addCustomer("ALICE BROWN", "30");
  std::vector<HistoryLine> many;
  for (int i = 1; i <= 30; ++i)
    many.push_back({"01-02-1991", "INVOICE # " + std::to_string(i), "1", "0"});
  f.setHistory(acct, openedHeader(), many);
  f.addCustomer("NEXT CUSTOMER", "5");
  f.script().key('D').key(key::kEnter).key(key::kEnter);
  // A key read at the first page head is dropped; Esc at the second stops.
  f.script().key('x').key(key::kEsc).pause(1).key(key::kEsc);
  f.run();
  const auto lines = f.printed();
  EXPECT_EQ(countWith(lines, "Report terminated at operators request."), 1);
  EXPECT_EQ(lineWith(lines, "NEXT CUSTOMER"), "");
  EXPECT_EQ(countWith(lines, "Balance This Statement"), 1);
  // The forward line and records 2 to 20 were printed.
  const CHSREC r1 = f.history(acct, 1);
  // 19 lines of 1 each are on paper, so the balance is 19 and not 30, and record 21 is the next to
  // bill.
  EXPECT_EQ(r1.payments, " 21       ");
  EXPECT_EQ(basic::val(r1.balance), 19);
}

// The choice rests on the last history line: 10 is still owed in the first history, while the
// payment in the second brings 10 - 10 to 0.
TEST(BillingNotices, OnlyCustomersWhoseLastLineOwesGetANotice) {
  BillingRunFixture f;
  const long owes = f.addCustomer("OWES", "10");
  f.setHistory(owes, openedHeader(), {{"10-01-1990", "INVOICE # 1", "10", "0"}});
  const long paid = f.addCustomer("PAID", "0");
  f.setHistory(
      paid, openedHeader(),
      {{"10-01-1990", "INVOICE # 1", "10", "0"}, {"10-05-1990", "PAYMENT-INV # 1", "0", "10"}});
  f.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter}).pause(1).key(key::kEsc);
  f.run();
  const auto lines = f.printed();
  EXPECT_EQ(countWith(lines, "**** REMINDER NOTICE ****"), 1);
  EXPECT_NE(lineWith(lines, "OWES"), "");
  EXPECT_EQ(lineWith(lines, "PAID "), "");
  EXPECT_NE(lineWith(lines, "Payment Past Due - Please remit"), "");
  EXPECT_EQ(f.cycle().lastNotices, "01-15-1991");
}

// The second fixture presses P twice in different case, so the total is shown and then blanked
// again.
TEST(BillingMenu, ReceivablesTotalShowsAndHides) {
  BillingRunFixture f;
  {
    RecordFile arf(f.data("KORVUARF.DTA"), 35);
    std::string h = "1234.5";
    h.resize(35, ' ');
    arf.write(1, h);
  }
  f.script().key('P');
  f.run();
  EXPECT_NE(f.row(23).find("$  1,234.50"), std::string::npos) << f.dump();
  BillingRunFixture g;
  g.script().key('P').key('p');
  g.run();
  EXPECT_EQ(g.row(23).find("Receivable"), std::string::npos);
}

// Missing digits come from 01-15-91: 1331 becomes 133191 and fails on month 13, after which the
// entry starts empty and 123188 passes; 02 becomes 02-15-1991; Enter alone writes nothing, so the
// blank date stays.
TEST(BillingMenu, TheDateEntryRefusesABadMonthAndKeepsTheStoredDate) {
  BillingRunFixture f;
  f.script().key('D').type("1331").key(key::kEnter).type("123188").key(key::kEnter).key(key::kEsc);
  f.run();
  EXPECT_EQ(f.cycle().lastStatement, "12-31-1988");
  BillingRunFixture g;
  g.script().key('D').type("02").key(key::kEnter).key(key::kEsc);
  g.run();
  EXPECT_EQ(g.cycle().lastStatement, "02-15-1991");
  BillingRunFixture h;
  h.script().key('D').key(key::kEnter).key(key::kEsc);
  h.run();
  EXPECT_EQ(h.cycle().lastStatement, std::string(10, ' '));
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

void addReceipt(BillingRunFixture& f, long number, double total, double due, int clerk) {
  RecordFile receipts(f.data(kReceiptFile), RCPTREC::kLength);
  RCPTREC r;
  r.customer = 2;
  r.soldTo = "SAME";
  r.date = yymmdd(1991, 1, 10);
  r.clerk1 = static_cast<std::int16_t>(clerk);
  r.taxCode = 0;
  r.subTotal = total;
  r.total = total;
  // The deduction is counted in received and taken off again, so what was paid is total - due: for
  // 60 due of 60 it is 20 - 20 = 0.
  r.received = total - due + 20;
  r.deduction = 20;
  r.balanceDue = due;
  receipts.write(number, r.encode());
}

// Invoice 1 has nothing due, so it and its payment are left out. Invoice 2 stands twice in the
// history, which makes its 60 count twice: 120 on the statement and in the recap.
TEST(BillingDetailed, UnpaidOnlyLeavesOutPaidInvoicesAndPrintsTheirDuplicates) {
  BillingRunFixture f;
  const long acct = f.addCustomer("ALICE BROWN", "60");
  addReceipt(f, 1, 100, 0, 1);
  addReceipt(f, 2, 60, 60, 0);
  f.setHistory(acct, openedHeader(),
               {{"01-02-1991", "INVOICE # 1", "100", "0"},
                {"01-03-1991", "PAYMENT-INV # 1", "0", "100"},
                {"01-04-1991", "INVOICE # 2", "60", "0"},
                {"01-05-1991", "INVOICE # 2", "60", "0"}});
  f.script().keys({key::kDown, key::kEnter, 'y', 'Y'}).pause(1).key(key::kEsc);
  f.run();
  const auto lines = f.printed();
  EXPECT_EQ(lineWith(lines, "INVOICE # 1"), "");
  EXPECT_EQ(lineWith(lines, "PAYMENT-INV # 1"), "");
  EXPECT_EQ(countWith(lines, "INVOICE # 2"), 2);
  EXPECT_NE(lineWith(lines, "Balance This Statement").find("120.00"), std::string::npos);
  // Receipt 2 twice, each on its own page, and counted twice in the recap.
  EXPECT_EQ(countWith(lines, "Account #C2  01-10-91  Inv # 2"), 2);
  EXPECT_NE(lineWith(lines, "HOUSE SALE").find("000"), std::string::npos);
  EXPECT_NE(lineWith(lines, "Tax / Basis No.").find(" 001 "), std::string::npos);
  EXPECT_NE(lineWith(lines, "Amt Rec'd").find("0.00"), std::string::npos);
  EXPECT_NE(lineWith(lines, "TOTAL OF INVOICES").find("$    120.00"), std::string::npos);
  EXPECT_NE(lineWith(lines, "TOTAL BALANCE DUE").find("$    120.00"), std::string::npos);
  EXPECT_NE(lineWith(lines, "TOTAL AMOUNT PAID").find("$      0.00"), std::string::npos);
  // The start point passes all four history lines, those left out included: records 2 to 5, next
  // 6.
  EXPECT_EQ(f.history(acct, 1).payments, " 6        ");
}

TEST(BillingDetailed, NoToUnpaidSkipsTheDuplicateQuestionAndClosedAccountsAreSkipped) {
  BillingRunFixture f;
  const long open = f.addCustomer("OPEN ACCOUNT", "10");
  f.setHistory(open, openedHeader(), {{"01-02-1991", "INVOICE # 1", "10", "0"}});
  const long closed = f.addCustomer("SHUT ACCOUNT", "10");
  {
    RecordFile c(f.data(kCustomerFile), CUSREC::kLength);
    CUSREC r = CUSREC::decode(c.read(closed));
    // query[1] is the second query field; the two bytes written below select it, because the
    // program takes the length of that file as the field number.
    r.query[1] = "CLOSED";
    c.write(closed, r.encode());
    std::ofstream(f.data("KORVUQFB.DTA")) << "12";
  }
  f.setHistory(closed, openedHeader(), {{"01-02-1991", "INVOICE # 1", "10", "0"}});
  // N, then the Esc reaches the menu (no duplicate question takes a key).
  f.script().keys({key::kDown, key::kEnter, 'n'}).pause(1).key(key::kEsc);
  const RunOutcome out = f.run();
  EXPECT_TRUE(out.passed);
  const auto lines = f.printed();
  EXPECT_NE(lineWith(lines, "OPEN ACCOUNT"), "");
  EXPECT_EQ(lineWith(lines, "SHUT ACCOUNT"), "");
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

// Single Statement, F1 at the account prompt.
void openSelection(ScriptedKeys& keys) {
  keys.keys({key::kDown, key::kDown, key::kEnter, key::kF1});
}

void addCustomers(BillingRunFixture& f, int total) {
  // The first customer gets number 2, so counting from there makes total the highest account
  // number, and the lower-case names show whether the list puts them in capitals.
  for (int n = 2; n <= total; ++n) f.addCustomer("customer " + std::to_string(n), "10");
}

// Page 1 holds 1 to 13, so page 2 opens with 14 on row 7 and ends with 20 on row 13; the row after
// it must be blank, not left over from page 1.
TEST(BillingSelection, PagesThirteenAccountsAtATime) {
  BillingRunFixture f;
  addCustomers(f, 20);
  openSelection(f.script());
  f.script().key(key::kPgDn);
  f.run();
  EXPECT_EQ(f.row(7).substr(14, 20), "00014  CUSTOMER 14  ") << f.dump();
  EXPECT_EQ(f.row(13).substr(14, 7), "00020  ");
  EXPECT_EQ(f.row(14).substr(14, 5), "     ");
  EXPECT_NE(f.row(22).find("Page 00002 of 00002"), std::string::npos);
  EXPECT_NE(f.row(3).find("Customer Selection Menu - 20 Customers on File"), std::string::npos);
}

// Rows 7 to 19 hold the 13 entries of a full page. Page 2 has only seven, 14 to 20, so the seventh
// Down must wrap to row 7 instead of going on into blank rows.
TEST(BillingSelection, UpOnTheFirstLineHighlightsTheLastAndDownWraps) {
  const Screen* screen = nullptr;
  BillingRunFixture f;
  addCustomers(f, 20);
  openSelection(f.script());
  f.script().key(key::kUp);
  f.run();
  screen = &f.tp.platform.screen;
  EXPECT_EQ(screen->cell(screen->visiblePage(), 19, 15).attr, 0x0F) << f.dump();
  EXPECT_EQ(screen->cell(screen->visiblePage(), 7, 15).attr, 0x70);

  BillingRunFixture g;
  addCustomers(g, 20);
  openSelection(g.script());
  g.script().key(key::kPgDn);
  for (int i = 0; i < 7; ++i) g.script().key(key::kDown);
  g.run();
  const Screen& s = g.tp.platform.screen;
  EXPECT_EQ(s.cell(s.visiblePage(), 7, 15).attr, 0x0F) << g.dump();
}

// 26 accounts are exactly two pages of 13: End must stop on page 2 and not show an empty third.
TEST(BillingSelection, EndShowsTheLastPage) {
  BillingRunFixture f;
  addCustomers(f, 26);
  openSelection(f.script());
  f.script().key(key::kEnd);
  f.run();
  EXPECT_EQ(f.row(7).substr(14, 5), "00014");
  EXPECT_NE(f.row(22).find("Page 00002 of 00002"), std::string::npos);
}

TEST(BillingSingle, TheChosenAccountGetsItsStatementAndItsStartPointOnPaper) {
  BillingRunFixture f;
  addCustomers(f, 4);
  f.setHistory(3, openedHeader(), {{"01-02-1991", "INVOICE # 1", "10", "0"}});
  openSelection(f.script());
  // The list opens on account 1, so two Downs choose account 3; n answers the unpaid question and
  // no duplicate question follows.
  f.script().keys({key::kDown, key::kDown, key::kEnter, 'n'}).pause(1).key(key::kEsc);
  f.run();
  const auto lines = f.printed();
  EXPECT_NE(lineWith(lines, "Account Number C0000003"), "");
  EXPECT_EQ(countWith(lines, "Account Number"), 1);
  EXPECT_EQ(f.history(3, 1).payments, " 3        ");
}

// Account 1 clears the field and brings a message. Account 2 has no history, yet a single
// statement is still printed, and its file is left with length 0 rather than given a start point.
TEST(BillingSingle, AccountOneIsRefusedAndAnEmptyHistoryWritesNoHeader) {
  BillingRunFixture f;
  addCustomers(f, 3);
  f.script().keys({key::kDown, key::kDown, key::kEnter}).type("1").key(key::kEnter);
  f.run();
  EXPECT_EQ(f.row(23).substr(15, 5), "     ");
  EXPECT_NE(f.row(25).find("SYS116"), std::string::npos) << f.dump();

  BillingRunFixture g;
  addCustomers(g, 3);
  g.script().keys({key::kDown, key::kDown, key::kEnter}).type("2").key(key::kEnter).key('n');
  g.script().pause(1).key(key::kEsc);
  g.run();
  EXPECT_NE(lineWith(g.printed(), "Account Number C0000002"), "");
  EXPECT_EQ(std::filesystem::file_size(g.dir.path() / historyFileName(2)), 0u);
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

void changeSettings(ScriptedKeys& keys) {
  keys.keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter});
}

TEST(BillingSettings, AnEmptyPanelSavesItsDefaults) {
  BillingRunFixture f;
  // A record of blanks stands for settings that were never filled in, so the values saved must be
  // the panel's own.
  RecordFile(f.data(kBillingCycleFile), ABCREC::kLength).write(1, std::string(190, ' '));
  changeSettings(f.script());
  // Ten Tabs are enough to pass the mode, the type, four days and four messages once each.
  for (int i = 0; i < 10; ++i) f.script().key(key::kTab);
  f.script().key(key::kEnter);
  f.run();
  const ABCREC a = f.cycle();
  EXPECT_EQ(a.mode, "2");
  EXPECT_EQ(a.statementType, "2");
  for (const std::string& d : a.days) EXPECT_EQ(d, "--");
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(FNRTRIM(a.messages[i]), kDefaultBillingMessages[i]);
  EXPECT_NE(f.row(25).find("Setting changes have been saved"), std::string::npos);
}

TEST(BillingSettings, DaysAndMessagesTakeOnlyWhatTheyMay) {
  BillingRunFixture f;
  changeSettings(f.script());
  // Mode 1; type 3 is refused; day: 3 refused, then 0 9; first notice:
  // 2 then 9 refused at the second digit, L instead; statement message new.
  f.script().key('1').key(key::kTab).key('3').key(key::kTab);
  f.script().type("3").type("09").key(key::kTab);
  // The l replaces the 2 already typed and is stored as a capital followed by a blank. Three Tabs
  // then pass the other two days and reach the first message.
  f.script().type("29").key('l').keys({key::kTab, key::kTab, key::kTab});
  f.script().type("Thank you").key(key::kEnter);
  f.run();
  const ABCREC a = f.cycle();
  EXPECT_EQ(a.mode, "1");
  EXPECT_EQ(a.statementType, "2");
  EXPECT_EQ(a.days[0], "09");
  EXPECT_EQ(a.days[1], "L ");
  EXPECT_EQ(FNRTRIM(a.messages[0]), "Thank you");
  EXPECT_EQ(FNRTRIM(a.messages[1]), "Payment Past Due - Please remit");
}

TEST(BillingSettings, EscLeavesTheRecordAndShowsItAgain) {
  BillingRunFixture f;
  changeSettings(f.script());
  f.script().key('1').keys({key::kTab, key::kTab, key::kTab, key::kTab, key::kTab, key::kTab});
  f.script().type("Changed").key(key::kEsc);
  f.run();
  EXPECT_EQ(FNRTRIM(f.cycle().messages[0]), "Your Business is Appreciated");
  EXPECT_EQ(f.cycle().mode, "2");
  EXPECT_NE(f.row(18).find("Your Business is Appreciated"), std::string::npos) << f.dump();
  EXPECT_NE(f.row(20).find("Change  Settings"), std::string::npos);
}

}  // namespace
}  // namespace korvu::testing
