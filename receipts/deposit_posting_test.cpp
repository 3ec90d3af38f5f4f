/*
 * Posts batches through postDepositBatch into real files in a test directory, then reads the
 * records back and compares their bytes. The fixture's post hands the posting an open callback,
 * which notes each file name and can put one file on failing system calls. The tests go from the
 * plain results of a transfer to skipped lines, the turn of the year, damaged data, a full disk
 * and a held lock. The last one runs a second process against the same files to check that the
 * lock hides a posting in progress.
 */
#include "receipts/deposit_posting.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cash-journal/posting_test_support.h"
#include "platform/mbf.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::mbfBytes;
using testing::pad;
using testing::slice;
using testing::text;

constexpr const char* kToday = "03-07-2026";

class DepositPosting : public testing::PostingTest {
 protected:
  // Only the file named in faultyFile goes through sys, so a planned failure hits that file and no
  // other. The noted names let a test show that a posting stopped before opening anything.
  RecordFile open(const std::string& name, std::size_t length) {
    opened.push_back(name);
    if (name == faultyFile) return RecordFile(dir / name, length, OpenMode::Random, sys);
    return RecordFile(dir / name, length);
  }
  long post(const std::vector<DepositLine>& lines, const char* today = kToday) {
    // The true marks the files as being on a network, so lock 100 is really taken.
    PostingFiles files{journal, messages, recap, true,
                       [this](const std::string& n, std::size_t l) { return open(n, l); }};
    return postDepositBatch(files, today, lines);
  }
  std::string journalLine(long n) { return text(journal.read(n)); }

  testing::FaultSysCalls sys;
  std::string faultyFile;
  std::vector<std::string> opened;
};

// 250.00 from cash 1000 into checking 1100 on March 7, 2026 (day 66).
TEST_F(DepositPosting, CashIntoCheckingWritesEveryFile) {
  // The journal starts empty, so the header is record 1, and that number comes back.
  EXPECT_EQ(post({{1000, 1100, "1100  FIRST NATIONAL      ", "", "250.00"}}), 1);
  ASSERT_EQ(journal.count(), 4);
  EXPECT_EQ(journalLine(1), "03-07-2026XXX5     260307    ");
  EXPECT_EQ(journalLine(2), "03-07-20261100A1000250.00    ");
  EXPECT_EQ(journalLine(3), "03-07-20261000A1100-250      ");
  EXPECT_EQ(journalLine(4), "03-07-2026XXXX     0         ");
  EXPECT_FALSE(messages.holds(100));

  // This month's totals in the file of years ending in 6.
  EXPECT_EQ(count("KORVUPL6.DTA", 96), 11);
  // Account 1000 has record 1 and 1100 has record 11. A month takes 8 bytes, so March starts at 2
  // * 8 = 16, and the other eleven months must stay zero.
  const Bytes cash = record("KORVUPL6.DTA", 96, 1);
  EXPECT_EQ(slice(cash, 16, 8), mbfBytes(-250));
  EXPECT_EQ(slice(cash, 0, 16), Bytes(16, 0));
  EXPECT_EQ(slice(cash, 24, 72), Bytes(72, 0));
  const Bytes checking = record("KORVUPL6.DTA", 96, 11);
  EXPECT_EQ(slice(checking, 16, 8), mbfBytes(250));
  // Records between the two accounts are filled with zeros when record 11 is written past the end.
  EXPECT_EQ(record("KORVUPL6.DTA", 96, 5), Bytes(96, 0));

  // The day's cash register: field 8 of record 66 only.
  EXPECT_EQ(count("KORVUC26.DTA", 220), 66);
  // March 7 is day 31 + 28 + 7 = 66. Fields are 10 characters wide, so field 8 starts at 7 * 10 =
  // 70.
  const Bytes day = record("KORVUC26.DTA", 220, 66);
  EXPECT_EQ(text(slice(day, 70, 10)), "250       ");
  EXPECT_EQ(slice(day, 0, 70), Bytes(70, 0));
  EXPECT_EQ(slice(day, 80, 140), Bytes(140, 0));

  // The register: opening record, then the deposit linked to header 1.
  ASSERT_EQ(count("KORVUCA0.DTA", 70), 2);
  EXPECT_EQ(text(record("KORVUCA0.DTA", 70, 1)),
            "03-07-2026" + pad("", 10) + pad("OPENING BALANCE", 30) + pad("0", 10) + pad("", 10));
  EXPECT_EQ(text(record("KORVUCA0.DTA", 70, 2)),
            "03-07-2026" + pad("", 10) + pad("DEPOSIT", 30) + pad(" 250", 10) + pad("1", 8) + "5 ");
  const Bytes balance = recap.read(1);
  EXPECT_EQ(slice(balance, 0, 8), mbfBytes(250));
  EXPECT_EQ(text(slice(balance, 8, 2)), "  ");
  EXPECT_EQ(recap.count(), 1);
}

// 75.50 from checking 1110 with check 501 into checking 1120, after a
// batch that opened both registers' files elsewhere.
TEST_F(DepositPosting, TransferOutOfCheckingCarriesTheCheck) {
  {
    // Eleven records are laid down so that the check must land in record 12, which the journal's
    // reference then has to show.
    RecordFile ca1(dir / "KORVUCA1.DTA", 70);
    CAREC old;
    old.description = "OPENING BALANCE";
    for (long n = 1; n <= 11; ++n) ca1.write(n, old.encode());
  }
  // Two records already in the journal push the new header to record 3, the link expected in both
  // register lines below.
  journal.write(1, headerLine(kToday, marker::kGeneralJournal, "1").encode());
  journal.write(2, trailerLine(kToday).encode());
  EXPECT_EQ(post({{1110, 1120, "1120  PAYROLL ACCOUNT     ", "501    ", "75.50"}}), 3);
  ASSERT_EQ(journal.count(), 6);
  EXPECT_EQ(journalLine(3), "03-07-2026XXX5     260307    ");
  EXPECT_EQ(journalLine(4), "03-07-20261120A111075.50     ");
  // The reference "112" is register digit 1 followed by register record 12, not an account number.
  EXPECT_EQ(journalLine(5), "03-07-20261110112  -75.5     ");
  EXPECT_EQ(journalLine(6), "03-07-2026XXXX     0         ");

  EXPECT_EQ(text(record("KORVUCA1.DTA", 70, 12)), "03-07-2026" + pad("CK 501", 10) +
                                                      pad("1120  PAYROLL ACCOUNT", 30) +
                                                      pad("-75.5", 10) + pad("3", 8) + "5 ");
  // This register did not exist, so its first deposit goes to record 2, behind the opening record.
  EXPECT_EQ(text(record("KORVUCA2.DTA", 70, 2)), "03-07-2026" + pad("", 10) + pad("DEPOSIT", 30) +
                                                     pad(" 75.5", 10) + pad("3", 8) + "5 ");
  EXPECT_EQ(slice(recap.read(2), 0, 8), mbfBytes(-75.5));
  EXPECT_EQ(text(slice(recap.read(2), 8, 12)), "  501       ");
  EXPECT_EQ(slice(recap.read(3), 0, 8), mbfBytes(75.5));
  EXPECT_EQ(slice(record("KORVUPL6.DTA", 96, 12), 16, 8), mbfBytes(-75.5));
  EXPECT_EQ(slice(record("KORVUPL6.DTA", 96, 13), 16, 8), mbfBytes(75.5));
  // No cash from 1000: no cash register file.
  EXPECT_EQ(count("KORVUC26.DTA", 220), -1);
}

TEST_F(DepositPosting, LinesWithoutASourceAreSkippedAndTwoIntoOneRegisterFollowEachOther) {
  // The first line has a destination and an amount but no source, and still posts nothing. The two
  // lines with a source make 1 + 2 * 2 + 1 = 6 journal records.
  post({{0, 1100, "", "", "10.00"},
        {1000, 1100, "1100  A", "", "10.00"},
        {1150, 1100, "1100  A", "7", "5"},
        {0, 0, "", "", ""}});
  ASSERT_EQ(journal.count(), 6);
  EXPECT_EQ(journalLine(5), "03-07-2026115052   -5        ");
  ASSERT_EQ(count("KORVUCA0.DTA", 70), 3);
  // The second deposit into 1100 must take record 3, although record 2 was not yet written when
  // its number was chosen.
  EXPECT_EQ(text(slice(record("KORVUCA0.DTA", 70, 3), 50, 10)), pad(" 5", 10));
  EXPECT_EQ(text(slice(record("KORVUCA5.DTA", 70, 2), 10, 10)), pad("CK 7", 10));
  // Both deposits reach the one balance: 10 + 5 = 15.
  EXPECT_EQ(slice(recap.read(1), 0, 8), mbfBytes(15));
  EXPECT_EQ(slice(recap.read(6), 0, 8), mbfBytes(-5));
  // With no source on any line the batch is refused, and the journal keeps its 6 records.
  EXPECT_THROW(post({{0, 1100, "", "", "10.00"}}), std::invalid_argument);
  EXPECT_EQ(journal.count(), 6);
}

// The cash register file is the posting day's: over New Year the next
// year's file.
TEST_F(DepositPosting, CashRegisterFileAndMonthTotalsFollowThePostingDay) {
  post({{1000, 1100, "1100  A", "", "1"}}, "12-31-2026");
  post({{1000, 1100, "1100  A", "", "2"}}, "01-01-2027");
  // December 31 is day 365 of 2026, and January 1 starts the 2027 file at record 1.
  EXPECT_EQ(count("KORVUC26.DTA", 220), 365);
  EXPECT_EQ(count("KORVUC27.DTA", 220), 1);
  // January is the first 8 bytes of a totals record; December starts at 11 * 8 = 88.
  EXPECT_EQ(slice(record("KORVUPL7.DTA", 96, 11), 0, 8), mbfBytes(2));
  EXPECT_EQ(slice(record("KORVUPL6.DTA", 96, 11), 88, 8), mbfBytes(1));
  EXPECT_EQ(journalLine(5), "01-01-2027XXX5     270101    ");
}

TEST_F(DepositPosting, DamagedCashTotalStopsBeforeAnythingIsWritten) {
  {
    RecordFile days(dir / "KORVUC26.DTA", 220);
    REGDAY d;
    // The letter O in place of a zero makes the stored total unreadable as a number.
    d.setField(8, "1O0");
    days.write(66, d.encode());
  }
  EXPECT_THROW(post({{1000, 1100, "1100  A", "", "250"}}), RunError);
  EXPECT_EQ(journal.count(), 0);
  // The register gives -1 because the cash total is checked before the destination's register is
  // opened. The totals file was opened by then, so it exists with 0 records.
  EXPECT_EQ(count("KORVUCA0.DTA", 70), -1);
  EXPECT_EQ(count("KORVUPL6.DTA", 96), 0);
  EXPECT_EQ(recap.count(), 0);
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(DepositPosting, FullDiskPartWayNamesTheFilesNotWritten) {
  // The first write to the month totals fails after the journal has landed. The list must hold
  // that file and those of the steps behind it, in the order they would have run.
  faultyFile = "KORVUPL6.DTA";
  sys.failAt(1, ENOSPC, {testing::Call::Write});
  try {
    post({{1000, 1100, "1100  A", "", "250"}});
    FAIL() << "the posting went through";
  } catch (const PostingStopped& e) {
    EXPECT_EQ(e.code(), rterr::kDiskFull);
    EXPECT_EQ(e.notWritten(), (std::vector<std::string>{"KORVUPL6.DTA", "KORVUC26.DTA",
                                                        "KORVUCA0.DTA", "KORVUROA.DTA"}));
  }
  EXPECT_EQ(journal.count(), 4);
  EXPECT_FALSE(messages.holds(100));

  // The journal's own failure leaves no line of the transaction.
  faultyFile.clear();
  // Now the journal alone runs on the failing calls. The fault comes at the second write, so that
  // one write already made has to be taken back.
  RecordFile fullJournal(dir / kJournalFile, GLAREC::kLength, OpenMode::Random, sys);
  sys.failAt(2, ENOSPC, {testing::Call::Write});
  PostingFiles files{fullJournal, messages, recap, true,
                     [this](const std::string& n, std::size_t l) { return open(n, l); }};
  try {
    postDepositBatch(files, kToday, std::vector<DepositLine>{{1000, 1100, "1100  A", "", "1"}});
    FAIL() << "the posting went through";
  } catch (const PostingStopped& e) {
    EXPECT_EQ(e.notWritten().front(), kJournalFile);
    // The journal and the four files that depend on it.
    EXPECT_EQ(e.notWritten().size(), 5u);
  }
  EXPECT_EQ(journal.count(), 4);
}

TEST_F(DepositPosting, HeldLockStopsThePostingBeforeItsHeader) {
  // A second handle on the message file plays the other station.
  RecordFile otherStation(dir / "KORVUMES.DTA", 50);
  otherStation.lock(100);
  EXPECT_THROW(post({{1000, 1100, "1100  A", "", "1"}}), RunError);
  EXPECT_EQ(journal.count(), 0);
  // No file was opened, which shows that the lock comes before the preparing reads.
  EXPECT_TRUE(opened.empty());
}

// A second process that takes lock 100 whenever it can while batches post
// must always find whole postings: the journal in whole transactions, the
// month's total, the register and the balance agreeing with it.
TEST_F(DepositPosting, AnotherStationUnderTheLockNeverSeesHalfAPosting) {
  constexpr int kBatches = 60;
  // The child watches while the parent posts. It leaves through _exit, so the fixture's cleanup
  // does not run twice on the same directory.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own handles instead of using those inherited from the parent.
    RecordFile m(dir / "KORVUMES.DTA", 50);
    long seen = 0;
    int looks = 0;
    // The cap on looks ends the child even if the batches stop coming; it then exits with 3.
    while (seen < kBatches * 4 && looks < 200000) {
      ++looks;
      try {
        m.lock(100);
      } catch (const RunError&) {
        ::usleep(50);
        continue;
      }
      RecordFile j(dir / kJournalFile, GLAREC::kLength);
      const long lines = j.count();
      const long batches = lines / 4;
      RecordFile pl(dir / "KORVUPL6.DTA", 96);
      RecordFile ca(dir / "KORVUCA0.DTA", 70);
      RecordFile roa(dir / kCheckingRecapFile, ROAREC::kLength);
      // Each batch posts 1.00, so the figures must all follow the batch count: after 12 batches
      // there are 48 journal lines, a March total of 12, 13 register records with the opening one,
      // and a balance of 12. Before the first batch the register has to be empty.
      const bool whole = lines % 4 == 0 && PLREC::decode(pl.read(11)).months[2] == batches &&
                         ca.count() == (batches == 0 ? 0 : batches + 1) &&
                         ROAREC::decode(roa.read(1)).balance == batches;
      m.unlock(100);
      // Exit code 2 means that a posting was seen half done.
      if (!whole) ::_exit(2);
      seen = lines;
      ::usleep(100);
    }
    ::_exit(seen == kBatches * 4 ? 0 : 3);
  }
  for (int i = 0; i < kBatches; ++i) {
    // The child may hold the lock at any moment. A posting refused for that has written nothing,
    // so trying again cannot post the batch twice; another error code fails the test.
    for (;;) {
      try {
        post({{1000, 1100, "1100  A", "", "1"}});
        break;
      } catch (const RunError& e) {
        ASSERT_EQ(e.code(), rterr::kPermissionDenied);
        ::usleep(100);
      }
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code to compare, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace korvu
