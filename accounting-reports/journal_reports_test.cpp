/*
 * Drives the accounting reports through scripted keystrokes and checks what reaches the printer,
 * the screen or the work files. A JournalRun is given its files and keys, run() plays the script,
 * and printed() or row() then shows the result, so files and keys must be in place before run() is
 * called. Golden pages pin whole printouts, while other tests recompute totals from the fixture or
 * look for single lines. Menu items are reached by arrow keys from item 0, Down moving by one and
 * Right by six, so a change in menu order breaks the scripts.
 */
#include "accounting-reports/journal_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "accounting-reports/journal_reports_test_support.h"
#include "accounting-reports/ledger_work_file.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu::testing {
namespace {

// The printed lines as the golden pages hold them: each line closed by
// "|" (so trailing blanks show), a form feed as "<FF>". With
// KORVU_GOLDEN_DUMP set they are also written to that file, to review a
// changed page by eye.
std::string page(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += (l == "\f" ? "<FF>" : l) + "|\n";
  // Appends, so one test run collects the pages it compares in the same file; an old dump has to
  // be removed by hand to start afresh.
  if (const char* p = std::getenv("KORVU_GOLDEN_DUMP")) {
    std::ofstream out(p, std::ios::app);
    out << t;
  }
  return t;
}

// The March 1991 ledger of the whole range: accounts with a line in the
// period, the A/R summary under 1400 (the invoice of 1405 in I/R, the
// balance forward in OTHER), a page break inside 6000 repeating its
// heading, and the General Ledger Summary.
const char* const kLedgerPage =
    R"(                                THE CORNER STORE                               |
                                General Ledger                                 |
 |
AS OF 01/15/91|
|
FROM 03-01-91 THRU 03-31-91                                           PAGE   1|
 |
NO.  G/L ACCOUNT NAME|
     DATE        TRANSACTION     FOLIO / SUB ACCOUNT / DETAIL           AMOUNT|
------------------------------------------------------------------------------|
 |
1100 CHECKING / FIRST    |
     --------------------|
     03-01-1991  BALANCE FORWARD  G/L                                   150.00 |
     03-10-1991  CHK # 0000000123 C/D  P0000                             50.00-|
                                                                    ==========|
                                                                        100.00 |
 |
 |
1400 ACCOUNTS RECEIVABLE |
     --------------------|
     03-01-1991  BALANCE FORWARD  G/L                                    50.00 |
     03-15-1991  INV # 0000000102 I/R  C0002                            300.00 |
                                                                    ==========|
                                                                        350.00 |
 |
 |
A/R (1400) Monthly summary|
|
PERIOD             I/R          A/R          G/J        OTHER           TOTALS|
------------------------------------------------------------------------------|
BAL FWD           0.00         0.00         0.00        50.00            50.00 |
 3 / 91         300.00         0.00         0.00         0.00           300.00 |
             =================================================================|
                300.00         0.00         0.00        50.00           350.00 |
|
|
3990 PROFIT / (LOSS)     |
     --------------------|
     03-01-1991  BALANCE FORWARD  G/L                                     0.00 |
     03-10-1991  CHK # 0000000123 C/D  XXXXX THE CORNER STOR             50.00-|
                                                                    ==========|
                                                                         50.00-|
 |
 |
4000 SALES / REGULAR     |
     --------------------|
     03-01-1991  BALANCE FORWARD  G/L                                   200.00-|
     03-15-1991  INV # 0000000102 I/R                                   300.00-|
                                                                    ==========|
                                                                        500.00-|
 |
 |
6000 SALARY EARNINGS     |
     --------------------|
     03-01-1991  BALANCE FORWARD  G/L                                     0.00 |
     03-10-1991  CHK # 0000000123 C/D  E0003                             50.00 |
<FF>|
                                THE CORNER STORE                               |
                                General Ledger                                 |
 |
AS OF 01/15/91|
|
FROM 03-01-91 THRU 03-31-91                                           PAGE   2|
 |
NO.  G/L ACCOUNT NAME|
     DATE        TRANSACTION     FOLIO / SUB ACCOUNT / DETAIL           AMOUNT|
------------------------------------------------------------------------------|
 |
6000 SALARY EARNINGS       ( continued ... )|
     --------------------|
                                                                    ==========|
                                                                         50.00 |
 |
 |
9000 INCOME TRANSFER     |
     --------------------|
     03-01-1991  BALANCE FORWARD  G/L                                     0.00 |
     03-10-1991  CHK # 0000000123 C/D  XXXXX THE CORNER STOR             50.00 |
                                                                    ==========|
                                                                         50.00 |
 |
 |
<FF>|
                                THE CORNER STORE                               |
                            General Ledger Summary                             |
 |
AS OF 01/15/91|
|
FROM 03-01-91 THRU 03-31-91                                           PAGE   3|
 |
NO.  G/L ACCOUNT NAME      BALANCE FORWARD     REPORT PERIOD     THRU 03-31-91|
------------------------------------------------------------------------------|
 |
1100 CHECKING / FIRST               150.00             50.00-           100.00 |
1400 ACCOUNTS RECEIVABLE             50.00            300.00            350.00 |
3990 PROFIT / (LOSS)                  0.00             50.00-            50.00-|
4000 SALES / REGULAR                200.00-           300.00-           500.00-|
6000 SALARY EARNINGS                  0.00             50.00             50.00 |
9000 INCOME TRANSFER                  0.00             50.00             50.00 |
                                ==========        ==========        ==========|
                                      0.00              0.00              0.00 |

End Report -------|
 14:03:00|
<FF>|
)";

// The March entries with their totals; account 0000 named by the error
// text.
const char* const kJournalPage =
    R"(                                THE CORNER STORE                               |
                                General Journal                                |
 |
AS OF 01/15/91|
|
FROM 03-01-91 THRU 03-31-91                                           PAGE    1|
 |
J/E NO    ENTRY DATE    EXPLANATION AND G/L DETAIL    DEBIT  AMT     CREDIT AMT|
------    ----------    --------------------------    ----------     ----------|
000001    03-05-1991    OWNER'S CASH PUT INTO THE |
                        --------------------------|
                        1000  CASH ON HAND                 25.00|
                        4010  SALES / DISCOUNT                            25.00|
                                                      ==========    ===========|
                                                           25.00          25.00|
|
000002    03-20-1991    CORRECTION OF WAGES       |
                        --------------------------|
                        0000  * G/L ACCT ERROR ! *         10.50|
                        6000  SALARY EARNINGS                             10.50|
                                                      ==========    ===========|
                                                           10.50          10.50|
|

End Report -------|
 14:03:00|
<FF>|
)";

// Both March transactions, each balanced on its own: the check has 50.00 + 50.00 on either side,
// the invoice 300.00, and together they give the grand totals of 400.00. The tracer number is the
// journal record of the transaction's header line. Unlike the ledger, the audit shows the
// invoice's account as posted, 1405 and not 1400, and puts debits and credits in separate columns
// without a minus.
const char* const kAuditAllPage =
    R"(                                THE CORNER STORE                               |
                            DETAILED POSTING AUDIT                             |
                                ALL TRANSACTIONS                               |
 |
AS OF 01/15/91|
|
FROM 03-01-91 THRU 03-31-91                                            PAGE   1|
 |
DATE NO. G/L ACCOUNT NAME      SUB ACCT / DETAIL            DEBIT        CREDIT|
-------------------------------------------------------------------------------|
 |
03-10-91 CHK # 0000000123 C/D|
         TRACER NO 0000000014|
         --------------------|
    1100 CHECKING / FIRST      P0000                                      50.00|
    6000 SALARY EARNINGS       E0003                        50.00|
    3990 PROFIT / (LOSS)       XXXXX THE CORNER STOR                      50.00|
    9000 INCOME TRANSFER ACCT  XXXXX THE CORNER STOR        50.00|
                                                     ============  ============|
                                                           100.00        100.00|
 |
03-15-91 INV # 0000000102 I/R|
         TRACER NO 0000000020|
         --------------------|
    1405 ACCOUNTS RECEIVABLE   C0002                       300.00|
    4000 SALES / REGULAR                                                 300.00|
                                                     ============  ============|
                                                           300.00        300.00|
 |
 |
                                                     ============  ============|
                                       GRAND TOTALS        400.00        400.00|

End Report -------|
 14:03:00|
<FF>|
)";
// The same period limited to the checks: the subtitle changes, the invoice is gone and the grand
// totals fall to the 100.00 of the one check. Its tracer stays 14, since that is a record number
// and not a count of printed transactions.
const char* const kAuditChecksPage =
    R"(                                THE CORNER STORE                               |
                            DETAILED POSTING AUDIT                             |
                              CASH DISBURSEMENTS                               |
 |
AS OF 01/15/91|
|
FROM 03-01-91 THRU 03-31-91                                            PAGE   1|
 |
DATE NO. G/L ACCOUNT NAME      SUB ACCT / DETAIL            DEBIT        CREDIT|
-------------------------------------------------------------------------------|
 |
03-10-91 CHK # 0000000123 C/D|
         TRACER NO 0000000014|
         --------------------|
    1100 CHECKING / FIRST      P0000                                      50.00|
    6000 SALARY EARNINGS       E0003                        50.00|
    3990 PROFIT / (LOSS)       XXXXX THE CORNER STOR                      50.00|
    9000 INCOME TRANSFER ACCT  XXXXX THE CORNER STOR        50.00|
                                                     ============  ============|
                                                           100.00        100.00|
 |
 |
                                                     ============  ============|
                                       GRAND TOTALS        100.00        100.00|

End Report -------|
 14:03:00|
<FF>|
)";

// The empty account range stands for the whole of 1000-9000, which is why the expected page ends
// with the General Ledger Summary. The end date is typed without its year. The golden tests assert
// inputEnded first, so a run that went astray shows its screen and not just a page that differs.
TEST(GeneralLedger, GoldenPage) {
  JournalRun run;
  run.standardFiles();
  run.ledgerKeys("", "030191", "0331");
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(page(run.printed()), kLedgerPage);
}

// The general journal fixture: entry 1 (two lines) and entry 2 (a line
// on account 0000 and one on 6000) in March, entry 3 in April.
void writeGeneralJournal(const std::filesystem::path& dir) {
  RecordFile f(dir / kGeneralJournalFile, JNLREC::kLength);
  // Debits are positive with a blank in the sign place, credits negative, and the two lines of
  // each entry add up to zero.
  auto line = [&](long n, const char* date, const char* account, const char* text,
                  const char* amount, const char* entry) {
    JNLREC r;
    r.date = date;
    r.account = account;
    r.explanation = text;
    r.amount = amount;
    r.entry = entry;
    f.write(n, r.encode());
  };
  // Record 1 is left blank, so the entries start at record 2.
  line(1, "", "", "", "", "");
  line(2, "03-05-1991", "1000", "Owner's cash put into the till", " 25", "1");
  line(3, "03-05-1991", "4010", "Owner's cash put into the till", "-25", "1");
  line(4, "03-20-1991", "0000", "Correction of wages", " 10.5", "2");
  line(5, "03-20-1991", "6000", "Correction of wages", "-10.5", "2");
  line(6, "04-01-1991", "1000", "Later entry", " 99", "3");
  // The April entry lies past the end of the period; a 99.00 on the printed page would mean that
  // the end date was not applied.
  line(7, "04-01-1991", "4010", "Later entry", "-99", "3");
}

TEST(GeneralJournal, GoldenPage) {
  JournalRun run;
  run.standardFiles();
  writeGeneralJournal(run.path);
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter});
  run.script().type("030191").key(key::kTab).type("0331").key(key::kEnter);
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(page(run.printed()), kJournalPage);
}

// Choice 0: every transaction of March; choice 4: only the checks.
TEST(PostingAudit, GoldenPages) {
  // Each choice gets a fresh JournalRun with its own files and script. Two Rights select item 12,
  // the posting audit, and the digit typed last answers the source journal menu that follows the
  // period screen.
  for (int choice : {0, 4}) {
    JournalRun run;
    run.standardFiles();
    run.script().keys({key::kRight, key::kRight, key::kEnter});
    run.script().type("030191").key(key::kTab).type("0331").key(key::kEnter);
    run.script().key('0' + choice);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.inputEnded) << run.dump();
    EXPECT_EQ(page(run.printed()), choice == 0 ? kAuditAllPage : kAuditChecksPage);
  }
}

// The lines of `lines` that contain `text`.
std::vector<std::string> linesWith(const std::vector<std::string>& lines, const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    if (l.find(text) != std::string::npos) out.push_back(l);
  }
  return out;
}

TEST(PostingAudit, GrandTotalsAddUpToTheJournal) {
  // Every account line of March in the fixture, debits and credits apart.
  double debits = 0;
  double credits = 0;
  for (const GLAREC& l : journalFixture()) {
    // Header and trailer lines are not account lines and are left out. Only the month is compared,
    // so the fixture must not gain a March line of another year, which the period typed below
    // would exclude.
    if (l.isHeader() || l.isTrailer() || l.date.substr(0, 2) != "03") continue;
    const double a = l.amountValue();
    (a >= 0 ? debits : credits) += a;
  }
  JournalRun run;
  run.standardFiles();
  run.script().keys({key::kRight, key::kRight, key::kEnter});
  run.script().type("030191").key(key::kTab).type("0331").key(key::kEnter).key('0');
  run.run();
  const auto grand = linesWith(run.printed(), "GRAND TOTALS");
  ASSERT_EQ(grand.size(), 1u);
  // From offset 53 the line holds the two amounts, 12 characters each with two blanks between
  // them, so the comparison pins their columns as well.
  EXPECT_EQ(grand[0].substr(53), basic::printUsing("#,###,###.##", debits) + "  " +
                                     basic::printUsing("#,###,###.##", -credits));
  // Checks the fixture itself: with a journal out of balance, unequal grand totals would say
  // nothing about the report.
  EXPECT_EQ(debits, -credits);
}

// The journals post a store's first transaction into an empty journal at
// record 1: the audit and the ledger report it like any other.
TEST(JournalReports, ATransactionAtTheJournalsFirstRecordIsReported) {
  // A balanced transaction of four records: header, 150 debit to 1100, 150 credit to 1000,
  // trailer. Each account line refers to the other's account number.
  const std::vector<GLAREC> deposit = {
      headerLine("03-05-1991", marker::kCashReceipts, "910305"),
      accountLine("03-05-1991", 1100, Reference::numbered('A', 1000), 150),
      accountLine("03-05-1991", 1000, Reference::numbered('A', 1100), -150),
      trailerLine("03-05-1991")};
  auto journalFromRecordOne = [&](JournalRun& run) {
    run.standardFiles();
    // standardFiles has already written the usual journal; without the removal, its records after
    // the fourth would still follow the deposit.
    std::filesystem::remove(run.data(kJournalFile));
    RecordFile f(run.data(kJournalFile), GLAREC::kLength);
    long n = 1;
    for (const GLAREC& l : deposit) f.write(n++, l.encode());
  };
  JournalRun audit;
  journalFromRecordOne(audit);
  audit.script().keys({key::kRight, key::kRight, key::kEnter});
  audit.script().type("030191").key(key::kTab).type("0331").key(key::kEnter).key('0');
  audit.run();
  const auto printed = audit.printed();
  EXPECT_EQ(linesWith(printed, "DEP # 0000910305 C/R").size(), 1u) << page(printed);
  // The header is in record 1, and the tracer number is that record number.
  EXPECT_EQ(linesWith(printed, "TRACER NO 0000000001").size(), 1u);
  const auto grand = linesWith(printed, "GRAND TOTALS");
  ASSERT_EQ(grand.size(), 1u);
  EXPECT_EQ(grand[0].substr(53),
            basic::printUsing("#,###,###.##", 150) + "  " + basic::printUsing("#,###,###.##", 150));

  JournalRun ledger;
  journalFromRecordOne(ledger);
  ledger.ledgerKeys("", "030191", "0331");
  ledger.run();
  const auto lines = ledger.printed();
  // Two matches, one under 1000 and one under 1100, because each account line prints its
  // transaction's text. The ledger looks that text up for any transaction record above 0, so
  // record 1 has to count.
  const auto transfer = linesWith(lines, "03-05-1991  DEP # 0000910305 C/R");
  EXPECT_EQ(transfer.size(), 2u) << page(lines);
}

TEST(PostingAudit, ReversalMarksNameTheOtherTracer) {
  for (const char mark : {'V', 'R'}) {
    JournalRun run;
    run.standardFiles();
    // The added entry goes behind the fixture, so its header lands on journal record 28 and its
    // own tracer is 28; adding or removing fixture lines shifts that number. The linked 120 lies
    // beyond the end of this journal, so its text comes from the mark alone.
    std::vector<GLAREC> lines = journalFixture();
    lines.push_back(
        headerLine("03-20-1991", marker::kGeneralJournal, "7", Reference::linked(mark, 120)));
    lines.push_back(accountLine("03-20-1991", 1000, Reference::blank(), 5));
    lines.push_back(accountLine("03-20-1991", 4010, Reference::blank(), -5));
    lines.push_back(trailerLine("03-20-1991"));
    writeJournal(run.path, lines);
    run.script().keys({key::kRight, key::kRight, key::kEnter});
    run.script().type("030191").key(key::kTab).type("0331").key(key::kEnter).key('6');
    run.run();
    const auto printed = run.printed();
    const auto tracer = linesWith(printed, "TRACER NO 0000000120");
    ASSERT_EQ(tracer.size(), 1u) << page(printed);
    EXPECT_EQ(tracer[0], std::string(14, ' ') + (mark == 'V' ? "REVERSAL OF" : "REVERSED BY") +
                             " TRACER NO 0000000120");
    EXPECT_EQ(linesWith(printed, "TRACER NO 0000000028").size(), 1u);
    EXPECT_EQ(linesWith(printed, "J/E # 0000000007 G/J").size(), 1u);
  }
}

TEST(GeneralJournal, EntryTotalsAddUpToTheEntries) {
  JournalRun run;
  run.standardFiles();
  writeGeneralJournal(run.path);
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter});
  run.script().type("030191").key(key::kTab).type("0331").key(key::kEnter);
  run.run();
  const auto lines = run.printed();
  double debits = 0;
  double credits = 0;
  // The totals stand on the line after each double rule, so the loop stops one short of the end to
  // keep lines[i + 1] valid. The debit is cut from the 12 characters at offset 52, the credit from
  // offset 67 to the end.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("==========    ===========") == std::string::npos) continue;
    debits += basic::val(lines[i + 1].substr(52, 12));
    credits += basic::val(lines[i + 1].substr(67));
  }
  // 25 + 10.5 for the two March entries; the April entry would add another 99. These values are
  // exact in binary, so comparing doubles with EXPECT_EQ holds.
  EXPECT_EQ(debits, 35.5);
  EXPECT_EQ(credits, 35.5);
}

TEST(GeneralLedger, TwoStationsAtOnceEachWithItsOwnWorkFile) {
  JournalRun a;
  a.standardFiles();
  a.ledgerKeys("14001400", "030191", "0331");
  // The second station shares the first one's directory and files, so it writes none itself. It
  // gets its own printer to keep the two printouts apart.
  JournalRun b(a.path);
  b.context.outdev = "LPT2:";
  b.ledgerKeys("", "010191", "1231");
  RunOutcome bOut;
  // Station 001 runs its whole ledger while station 000 reads the journal.
  a.keys.at(0, [&] { bOut = b.run(); });
  const RunOutcome aOut = a.run();
  ASSERT_TRUE(aOut.inputEnded) << a.dump();
  ASSERT_TRUE(bOut.inputEnded) << b.dump();

  RecordFile mine(a.data("KORVUGLA.000"), kLedgerWorkLength);
  RecordFile theirs(a.data("KORVUGLA.001"), kLedgerWorkLength);
  EXPECT_EQ(mine.count(), kLedgerHeads + 1);  // the one March line of 1400-1409
  // Account numbers follow head * 10 + 990, so 1400 is head 41 and 1100 is head 11. Amounts are in
  // cents: 5000 is the 50.00 forward and 30000 the 300.00 of March. Head 11 has an empty chain
  // although 1100 has a March line, because it lies outside the range 1400-1400.
  EXPECT_EQ(decodeHead(mine.read(41)).forward, 5000);
  EXPECT_EQ(decodeHead(mine.read(11)).first, 0);
  EXPECT_EQ(periodTotalOf(mine.read(41)), 30000);
  // The whole year 1991: every line but those of 1990.
  EXPECT_EQ(theirs.count(), kLedgerHeads + 12);
  // With the period starting in January, the 50.00 that was the balance forward for March falls
  // inside it: 50.00 + 300.00 + 75.00 after March makes 425.00, or 42500 cents.
  EXPECT_EQ(decodeHead(theirs.read(41)).forward, 0);
  EXPECT_EQ(periodTotalOf(theirs.read(41)), 42500);

  const auto mineOut = a.printed(1);
  EXPECT_EQ(linesWith(mineOut, "1400 ACCOUNTS RECEIVABLE").size(), 1u);
  EXPECT_TRUE(linesWith(mineOut, "General Ledger Summary").empty());
  EXPECT_TRUE(linesWith(mineOut, "CHECKING").empty());
  const auto theirsOut = a.printed(2);
  EXPECT_EQ(linesWith(theirsOut, "General Ledger Summary").size(), 1u);
  // Each page prints this line once in its heading, so 3 means two ledger pages and the summary.
  EXPECT_EQ(linesWith(theirsOut, "FROM 01-01-91 THRU 12-31-91").size(), 3u);
}

TEST(JournalReports, OutputOpensOnlyOnceThePromptsAreAccepted) {
  // Esc on the period screen of each report; Esc in the audit's menu.
  const std::vector<std::vector<int>> scripts = {
      {key::kRight, key::kEnter, key::kEsc},
      {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter, key::kEsc},
      {key::kRight, key::kRight, key::kEnter, key::kEnter, key::kEsc},
  };
  // A missing printer file shows that no output was opened, and the title in row 6 that leaving a
  // prompt leads back to the menu. The scripts differ in length, so the key count in the failure
  // message tells which one it was.
  for (const auto& keys : scripts) {
    JournalRun run;
    run.standardFiles();
    for (int k : keys) run.script().key(k);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.inputEnded) << run.dump();
    EXPECT_FALSE(std::filesystem::exists(run.data("LPT1.PRN"))) << keys.size();
    EXPECT_EQ(run.row(6).substr(29, 22), "  Accounting Reports  ") << run.dump();
  }
}

TEST(GeneralLedger, EscEndsTheReportWithTheTerminationLine) {
  JournalRun run;
  run.standardFiles();
  run.ledgerKeys("", "030191", "0331");
  // This Esc waits behind the ledger's own keys, so the running report is what meets it. The raw
  // output is compared because the termination text mixes bare line feeds with carriage return and
  // line feed pairs. No page heading comes out, but the end lines and the form feed still do.
  run.script().key(key::kEsc);
  run.run();
  // Esc is seen while the journal is read, before the first heading.
  EXPECT_EQ(printerOutput(run.path, 1),
            "\r\nReport Terminated At Operator's Request\n\nEnd Report -------\r\n 14:03:00\r\n\f");
}

TEST(CheckRegister, PrintedPageHeadingAndEnd) {
  JournalRun run;
  run.standardFiles();
  run.script().keys({key::kDown, key::kDown, key::kDown, key::kEnter});
  run.script().type("030191").key(key::kTab).type("0331").key(key::kEnter);
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  const auto lines = run.printed();
  ASSERT_EQ(lines.size(), 20u) << page(lines);
  EXPECT_EQ(lines[1], FNCENTER("Checking Account Register", 79));
  EXPECT_EQ(lines[2], FNCENTER("1100 CHECKING / FIRST", 79));
  EXPECT_EQ(lines[5],
            "FROM 03-01-1991 THRU 03-31-1991                                    PAGE    1");
  EXPECT_EQ(lines[11].substr(0, 41), "03-01-1991     0000000  BALANCE FORWARD  ");
  EXPECT_EQ(lines[17], "\nEnd Report -------");
  EXPECT_EQ(lines[19], "\f");
}

TEST(PeriodScreen, AccountRangeFieldRefusesABadRange) {
  struct Case {
    const char* typed;
    // Number of the expected message; 0 means that the range is accepted.
    int message;
  };
  // 1101-1202 and 1400-1505 end in different digits and 2000-1000 runs backwards, while 1405-1505
  // has the same last digit at both ends and is taken. The common digit matters because the ledger
  // puts a single one on each account number it prints. A lone 0 has a message of its own.
  const Case cases[] = {
      {"11011202", 5}, {"20001000", 5}, {"0", 16}, {"14001505", 5}, {"14051505", 0},
  };
  for (const Case& c : cases) {
    JournalRun run;
    run.standardFiles();
    run.script().keys({key::kRight, key::kEnter}).type(c.typed);
    // The 0 is refused as it is typed, without waiting for Tab to leave the field.
    if (c.message != 16) run.script().key(key::kTab);
    run.run();
    const std::string row = run.row(25);
    if (c.message == 0) {
      // The marker in row 17 shows that the input moved on from the range; a refused range keeps
      // it in row 15.
      EXPECT_EQ(run.row(17).substr(41, 1), "\x10") << c.typed;
      EXPECT_EQ(run.row(15).substr(42, 9), "1405-1505") << c.typed;
      continue;
    }
    EXPECT_NE(row.find(FNRTRIM(messageRecord(run.path, c.message).substr(7))), std::string::npos)
        << c.typed << "\n"
        << run.dump();
    EXPECT_EQ(run.row(15).substr(41, 1), "\x10") << c.typed << "\n" << run.dump();
  }
}

}  // namespace
}  // namespace korvu::testing
