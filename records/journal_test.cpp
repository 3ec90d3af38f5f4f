/*
 * Checks the journal in two layers. The first tests build single lines in memory and compare their
 * bytes, reference, amount and header or trailer state. The later ones append whole transactions
 * to files in a temporary directory and then reread the journal to see what reached the disk.
 * Those appends go through record lock 100 of a second file, so the tests also cover a lock held
 * elsewhere, a disk that fills part way and two processes writing at once. The rule behind them is
 * that a transaction is stored whole or not at all.
 */
#include "records/journal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/numeric_text.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::put;

TEST(Journal, LineWithABinaryReferenceRoundTrips) {
  Bytes rec(GLAREC::kLength, ' ');
  put(rec, 0, "03-07-1991");
  put(rec, 10, "2110");
  // The four bytes after the letter are an MBF single, low byte first. Exponent 0x86 means a
  // factor of 2^6, and 0x64 with its implied top bit is 0xE4, so the value is 228/256 * 64 = 57.
  put(rec, 14, {'Z', 0x00, 0x00, 0x64, 0x86});  // payables control number 57
  put(rec, 19, "-150.25");
  const GLAREC r = GLAREC::decode(rec);
  EXPECT_EQ(r.reference.type(), 'Z');
  EXPECT_EQ(r.reference.linkValue(), 57);
  EXPECT_EQ(r.reference, Reference::linked('Z', 57));
  EXPECT_EQ(r.accountNumber(), 2110);
  EXPECT_EQ(r.amountValue(), -150.25);
  EXPECT_FALSE(r.isHeader());
  // Decoding and encoding again must give the same 29 bytes, including the zero bytes in the
  // reference.
  EXPECT_EQ(r.encode(), rec);
  // Zero bytes inside the reference survive (customer 1 is 00 00 00 81).
  GLAREC c = r;
  c.reference = Reference::linked('C', 1);
  const Bytes out = c.encode();
  EXPECT_EQ(Bytes(out.begin() + 14, out.begin() + 19), (Bytes{'C', 0, 0, 0, 0x81}));
  EXPECT_EQ(GLAREC::decode(out).reference.linkValue(), 1);
}

TEST(Journal, ReferencesAndMarkers) {
  EXPECT_EQ(Reference::numbered('V', 12).rest(), "0012");
  // The number is written as four digits, so 12 becomes "0012" while 12345 has one digit too many
  // and raises error 6.
  EXPECT_EQ(testing::errorOf([] { Reference::numbered('V', 12345); }), 6);
  EXPECT_EQ(Reference::text('G', "R7").rest(), "R7  ");
  EXPECT_TRUE(Reference::blank().isBlank());
  const GLAREC h = headerLine("03-07-1991", marker::kCashReceipts, "910307");
  EXPECT_TRUE(h.isHeader());
  EXPECT_EQ(h.source(), 5);
  const Bytes hb = h.encode();
  // The columns are date (10), account (4), reference (5) and amount (10). A header puts its
  // marker in the account column and its document number in the amount column.
  EXPECT_EQ(std::string(hb.begin(), hb.end()), "03-07-1991XXX5     910307    ");
  EXPECT_FALSE(headerLine("", "XXX0", "1").isHeader());
  EXPECT_TRUE(headerLine("", marker::kInvoiceRegister, "12 VOID").isVoided());
  const GLAREC t = trailerLine("03-07-1991");
  EXPECT_TRUE(t.isTrailer());
  EXPECT_EQ(t.amountValue(), 0);
  // A trailer has no account number in its account column, so asking for one must throw and not
  // return 0.
  EXPECT_THROW(t.accountNumber(3), RecordDamaged);
}

TEST(Journal, AccountLinesWriteAmountsAsTheNumberConversionDoes) {
  // The first character is the sign's place, a blank for zero and positive amounts. This is why
  // 150.25 takes seven characters, as -150.25 does.
  EXPECT_EQ(accountLine("d", 1000, Reference::blank(), 150.25).amount, " 150.25");
  EXPECT_EQ(accountLine("d", 1000, Reference::blank(), -150.25).amount, "-150.25");
  EXPECT_EQ(accountLine("d", 1000, Reference::blank(), 0).amount, " 0");
  // 4.35 has no exact binary form, yet the product must still be written as 87 with no stray
  // decimals.
  EXPECT_EQ(accountLine("d", 1000, Reference::blank(), 20 * 4.35).amount, " 87");
  EXPECT_EQ(accountLine("d", 1000, Reference::blank(), -1234567.5).amount, "-1234567.5");
  EXPECT_EQ(accountLine("d", 1000, Reference::blank(), 1234567.5).amount, " 1234567.5");
  // With the sign's place this needs 11 characters and the amount column has 10, so it is an error
  // and not a cut-off number. The two amounts above fill the column exactly.
  EXPECT_EQ(testing::errorOf([] { accountLine("d", 1000, Reference::blank(), 12345678.5); }), 6);
}

TEST(Journal, DamagedAmountIsAnError) {
  Bytes rec(GLAREC::kLength, ' ');
  put(rec, 10, "1000");
  // A control byte inside the digits must not end the number early and let it pass as 15.
  put(rec, 19, "15\x01.00");
  EXPECT_THROW(GLAREC::decode(rec).amountValue(9), RecordDamaged);
  // Past the end: zero bytes read as a blank line with nothing on it.
  const GLAREC none = GLAREC::decode(Bytes{});
  EXPECT_EQ(none.amountValue(), 0);
  EXPECT_FALSE(none.isHeader());
  EXPECT_FALSE(none.isTrailer());
}

// Gives each test an empty journal and message file. The directory is declared first, so it exists
// before the files are opened and is removed after they are closed.
class JournalAppend : public ::testing::Test {
 protected:
  // The two account lines carry the same amount with opposite signs, so the result balances for
  // whatever amount is passed. Tests that need a malformed transaction start from this one and
  // spoil one thing.
  std::vector<GLAREC> deposit(double amount, const char* document) {
    return {headerLine("03-07-1991", marker::kCashReceipts, document),
            accountLine("03-07-1991", 1100, Reference::numbered('A', 4000), amount),
            accountLine("03-07-1991", 4000, Reference::blank(), -amount),
            trailerLine("03-07-1991")};
  }
  testing::TempDir dir;
  RecordFile journal{dir / kJournalFile, GLAREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};
};

TEST_F(JournalAppend, TransactionGoesInWholeAndItsHeaderIsTheTracer) {
  // Two records are put in first so that the append starts at record 3. The returned number can
  // then only be the header's place in the file, and the four new lines bring the count to 6.
  journal.write(1, headerLine("", marker::kGeneralJournal, "1").encode());
  journal.write(2, trailerLine("").encode());
  const auto lines = deposit(150.25, "910307");
  EXPECT_EQ(appendTransaction(journal, messages, true, lines), 3);
  EXPECT_EQ(journal.count(), 6);
  EXPECT_FALSE(messages.holds(100));
  const auto t = readTransaction(journal, 3);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->lines.size(), 4u);
  EXPECT_EQ(t->lines[1].reference.rest(), "4000");
  EXPECT_TRUE(t->lines[3].isTrailer());
  // Record 4 is inside the transaction and record 99 is past the end. Neither is a header, so
  // neither yields a transaction.
  EXPECT_FALSE(readTransaction(journal, 4));
  EXPECT_FALSE(readTransaction(journal, 99));
}

TEST_F(JournalAppend, MalformedTransactionsAreRefusedBeforeAnythingIsWritten) {
  auto unbalanced = deposit(10, "1");
  // 10 against -9.99 leaves 0.01, the smallest imbalance an amount in cents can have.
  unbalanced[2].amount = "-9.99";
  auto noTrailer = deposit(10, "1");
  noTrailer.pop_back();
  auto markerInside = deposit(10, "1");
  markerInside[1] = headerLine("", marker::kPayables, "2");
  for (const auto& lines : {unbalanced, noTrailer, markerInside}) {
    EXPECT_THROW(appendTransaction(journal, messages, true, lines), std::invalid_argument);
  }
  auto damaged = deposit(10, "1");
  // The second character is the letter O. An amount that is no number is reported as damage, not
  // as a transaction that fails to balance.
  damaged[1].amount = "1O";
  EXPECT_THROW(appendTransaction(journal, messages, true, damaged), RecordDamaged);
  EXPECT_EQ(journal.count(), 0);
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(JournalAppend, FullDiskPartWayLeavesNoHalfTransaction) {
  const auto first = deposit(5, "1");
  appendTransaction(journal, messages, true, first);
  testing::FaultSysCalls sys;
  // Opened on the same path as the fixture's journal, so the fault hits only this handle, and the
  // fixture's handle can check what is really in the file.
  RecordFile faulty(dir / kJournalFile, GLAREC::kLength, OpenMode::Random, sys);
  // The third line's write takes 7 bytes and then the disk is full.
  sys.failAt(3, ENOSPC, {testing::Call::Write}, 7);
  EXPECT_EQ(testing::errorOf([&] { appendTransaction(faulty, messages, true, deposit(9, "2")); }),
            rterr::kDiskFull);
  EXPECT_TRUE(sys.fired());
  EXPECT_EQ(journal.count(), 4);
  // The length is checked as well as the count, because the 7 bytes of the broken write must be
  // gone along with the two whole lines before them.
  EXPECT_EQ(journal.size(), 4 * static_cast<std::int64_t>(GLAREC::kLength));
  EXPECT_FALSE(messages.holds(100));
  sys.disarm();
  // The same transaction now lands at record 5, directly after the first one, which shows that the
  // failed attempt left no gap.
  EXPECT_EQ(appendTransaction(faulty, messages, true, deposit(9, "2")), 5);
}

TEST_F(JournalAppend, HeldLockStopsTheTransactionBeforeItsHeader) {
  RecordFile otherStation(dir / "KORVUMES.DTA", 50);
  otherStation.lock(100);
  EXPECT_EQ(testing::errorOf([&] { appendTransaction(journal, messages, true, deposit(1, "1")); }),
            rterr::kPermissionDenied);
  EXPECT_EQ(journal.count(), 0);
}

// Two processes append transactions as fast as they can, each retrying
// while the other holds lock 100; the journal must hold whole transactions
// only, each process's in its own order.
TEST_F(JournalAppend, TwoProcessesAppendingAtOnceNeverInterleave) {
  constexpr int kEach = 300;
  auto run = [&](const char* tag) {
    // Each process opens its own files here, after the fork, and does not use the handles it
    // inherited from the fixture.
    RecordFile j(dir / kJournalFile, GLAREC::kLength);
    RecordFile m(dir / "KORVUMES.DTA", 50);
    for (int i = 0; i < kEach; ++i) {
      const std::string document = tag + std::to_string(i);
      std::vector<GLAREC> lines = deposit(i + 1, document.c_str());
      // More lines make a window for the other process to slip into.
      for (int k = 0; k < 4; ++k) {
        // Inserting before the last element keeps the trailer at the end. Each pair adds 1 and -1,
        // so the transaction still balances, and four pairs make it 4 + 8 = 12 lines.
        lines.insert(lines.end() - 1, accountLine("03-07-1991", 1000, Reference::blank(), 1));
        lines.insert(lines.end() - 1, accountLine("03-07-1991", 1000, Reference::blank(), -1));
      }
      for (;;) {
        const int e = testing::errorOf([&] { appendTransaction(j, m, true, lines); });
        if (e == 0) break;
        // Only a refused lock is worth another try. Any other error ends the run as a failure.
        if (e != rterr::kPermissionDenied) return false;
        ::usleep(200);
      }
    }
    return true;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it does not run the fixture's destructors, which would
  // remove the directory while the parent is still using it, nor go on with the remaining tests.
  if (child == 0) ::_exit(run("B") ? 0 : 1);
  const bool parentOk = run("A");
  int status = 0;
  // The child is waited for before the parent's own result is asserted, so a failed parent does
  // not tear down the directory while the child is still writing.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(parentOk);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  constexpr long kLines = 12;
  ASSERT_EQ(journal.count(), 2 * kEach * kLines);
  int nextA = 0;
  int nextB = 0;
  // Each transaction has 12 lines, so a header must stand at records 1, 13, 25 and so on. A single
  // interleaved line would break this step.
  for (long n = 1; n <= journal.count(); n += kLines) {
    const auto t = readTransaction(journal, n);
    ASSERT_TRUE(t) << "record " << n << " is not a header";
    ASSERT_EQ(static_cast<long>(t->lines.size()), kLines) << "transaction at " << n;
    double sum = 0;
    for (std::size_t k = 1; k + 1 < t->lines.size(); ++k) {
      ASSERT_FALSE(t->lines[k].isHeader()) << "record " << n + static_cast<long>(k);
      sum += t->lines[k].amountValue();
    }
    // An exact comparison is right here because the amounts are small whole numbers, which a
    // double holds without error.
    EXPECT_EQ(sum, 0) << "transaction at " << n;
    const std::string doc = t->lines[0].amount;
    int& next = doc[0] == 'A' ? nextA : nextB;
    // The header holds the process's letter, its counter and blank padding. For "A17" the first
    // blank is at 3, so two characters from position 1 give "17", which must be the next number
    // due from that process.
    EXPECT_EQ(doc.substr(1, doc.find(' ') - 1), std::to_string(next)) << "transaction at " << n;
    ++next;
  }
  EXPECT_EQ(nextA, kEach);
  EXPECT_EQ(nextB, kEach);
}

}  // namespace
}  // namespace korvu
