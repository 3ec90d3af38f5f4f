#include "accounting-reports/journal_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "accounting-reports/journal_reports_test_support.h"
#include "accounting-reports/ledger_work_file.h"

namespace korvu::testing {
namespace {

// The printed lines as the golden pages hold them: each line closed by
// "|" (so trailing blanks show), a form feed as "<FF>". With
// KORVU_GOLDEN_DUMP set they are also written to that file, to review a
// changed page by eye.
std::string page(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += (l == "\f" ? "<FF>" : l) + "|\n";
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
  line(1, "", "", "", "", "");
  line(2, "03-05-1991", "1000", "Owner's cash put into the till", " 25", "1");
  line(3, "03-05-1991", "4010", "Owner's cash put into the till", "-25", "1");
  line(4, "03-20-1991", "0000", "Correction of wages", " 10.5", "2");
  line(5, "03-20-1991", "6000", "Correction of wages", "-10.5", "2");
  line(6, "04-01-1991", "1000", "Later entry", " 99", "3");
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

}  // namespace
}  // namespace korvu::testing
