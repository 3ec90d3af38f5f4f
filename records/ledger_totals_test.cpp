/*
 * Checks the totals records against exact bytes and the posting routines against real files in a
 * temporary directory. The first tests need no files and cover names, record numbers and
 * conversions. The others post amounts and then reread the records, comparing raw bytes where the
 * layout matters and decoded values where only the figure does. The amount 250 is used throughout
 * because it has a short, exact form both as a double and as text.
 */
#include "records/ledger_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/default_account.h"
#include "records/journal.h"
#include "records/numeric_text.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

std::string text(const Bytes& b) {
  return {b.begin(), b.end()};
}

// 250 and -250 as MBF doubles: exponent 0x88, mantissa 0x7A (sign bit set
// for the negative).
const Bytes kPlus250{0, 0, 0, 0, 0, 0, 0x7A, 0x88};
// With its implied top bit 0x7A becomes 0xFA, and 250/256 times 2^8 is 250. The stored top bit
// holds the sign, so the negative number stores 0xFA itself.
const Bytes kMinus250{0, 0, 0, 0, 0, 0, 0xFA, 0x88};

// The range is not checked, so `from + n` must not pass the end of `b`.
Bytes slice(const Bytes& b, std::size_t from, std::size_t n) {
  return {b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n)};
}

TEST(LedgerTotals, FileNamesAndRecordNumbers) {
  EXPECT_EQ(monthTotalsFile(2026), "KORVUPL6.DTA");
  // Ten years apart gives the same name, since only the last digit of the year goes into it.
  EXPECT_EQ(monthTotalsFile(2016), "KORVUPL6.DTA");
  EXPECT_EQ(monthTotalsFile(1991), "KORVUPL1.DTA");
  EXPECT_EQ(cashRegisterFile(2026), "KORVUC26.DTA");
  EXPECT_EQ(cashRegisterFile(2000), "KORVUC00.DTA");
  EXPECT_EQ(cashRegisterFile(1991), "KORVUC91.DTA");
  EXPECT_EQ(checkingRecapRecord(1100), 1);
  EXPECT_EQ(checkingRecapRecord(1190), 10);
  struct Day {
    int yy, month, day;
    long record;
  };
  // The entries are year, month, day and expected record. March 1 appears for 24, 26 and 00 to
  // show the leap day being added or left out, and the two December 31 entries show the full
  // year's length.
  const Day days[] = {{26, 1, 1, 1},     {24, 3, 1, 61},    {26, 3, 1, 60}, {0, 3, 1, 61},
                      {26, 12, 31, 365}, {24, 12, 31, 366}, {26, 2, 28, 59}};
  for (const Day& d : days) {
    EXPECT_EQ(cashRegisterDay(d.yy, d.month, d.day), d.record)
        << d.yy << "-" << d.month << "-" << d.day;
  }
}

TEST(LedgerTotals, RecordsKeepEveryByteTheyDoNotChange) {
  Bytes pl(PLREC::kLength, 0);
  // Offset 16 is 8 * 2, the third month. Its neighbours stay zero, so a conversion that was off by
  // one month would show.
  std::copy(kPlus250.begin(), kPlus250.end(), pl.begin() + 16);
  const PLREC p = PLREC::decode(pl);
  EXPECT_EQ(p.months[2], 250);
  EXPECT_EQ(p.months[0], 0);
  EXPECT_EQ(p.encode(), pl);

  // Every byte starts as 'x', so a byte changed outside field 8 would show up in the slices on
  // either side of it. The second slice, 140 bytes from 80, reaches the end of the record.
  Bytes day(REGDAY::kLength, 'x');
  REGDAY r = REGDAY::decode(day);
  r.setField(8, "250");
  const Bytes out = r.encode();
  EXPECT_EQ(text(slice(out, 70, 10)), "250       ");
  EXPECT_EQ(text(slice(out, 60, 10)), std::string(10, 'x'));
  EXPECT_EQ(text(slice(out, 80, 140)), std::string(140, 'x'));
  EXPECT_EQ(r.field(23), "xxxxx");

  const ROAREC none = ROAREC::decode(Bytes{});
  EXPECT_EQ(none.balance, 0);
  EXPECT_EQ(none.lastCheck, std::string(10, ' '));

  DFTREC d = DFTREC::decode(Bytes{'1', '1', '9', '0'});
  EXPECT_EQ(d.account, "1190");
  d.account = "10";
  // The field is four wide, so a shorter account is padded with blanks and leaves none of the old
  // digits behind.
  EXPECT_EQ(text(d.encode()), "10  ");
}

class LedgerFiles : public ::testing::Test {
 protected:
  testing::TempDir dir;
  RecordFile messages{dir / "KORVUMES.DTA", 50};
};

TEST_F(LedgerFiles, JournalLinesAddIntoTheirMonthOfTheirYearsFile) {
  RecordFile totals(dir / monthTotalsFile(2026), PLREC::kLength);
  addLineToMonthTotal(totals, accountLine("03-07-2026", 1100, Reference::blank(), 250));
  addLineToMonthTotal(totals, accountLine("03-09-2026", 1000, Reference::blank(), -250));
  addLineToMonthTotal(totals, accountLine("04-01-2026", 1100, Reference::blank(), 100.25));
  // Account 1100 belongs to record 1100 / 10 - 99 = 11 and account 1000 to record 1. Writing
  // record 11 makes the file 11 records long, though only two were written.
  ASSERT_EQ(totals.count(), 11);
  const Bytes cash = totals.read(1);
  // March starts at byte 16. The line dated the 9th went into the same month as the one dated the
  // 7th would, since the day plays no part.
  EXPECT_EQ(slice(cash, 16, 8), kMinus250);
  EXPECT_EQ(slice(cash, 0, 16), Bytes(16, 0));
  const PLREC checking = PLREC::decode(totals.read(11));
  EXPECT_EQ(checking.months[2], 250);
  EXPECT_EQ(checking.months[3], 100.25);
  // Records between stay unwritten: zero totals.
  EXPECT_EQ(PLREC::decode(totals.read(5)).months[2], 0);

  // Each bad line has one fault only, first a month of 13 and then a header marker in place of the
  // account number.
  GLAREC bad = accountLine("13-07-2026", 1100, Reference::blank(), 1);
  EXPECT_THROW(addLineToMonthTotal(totals, bad), RecordDamaged);
  bad = accountLine("03-07-2026", 1100, Reference::blank(), 1);
  bad.account = "XXX5";
  EXPECT_THROW(addLineToMonthTotal(totals, bad), RecordDamaged);
  // The century comes from the date's own text, so 1999 is not turned into a year of this century.
  EXPECT_EQ(lineMonth(accountLine("12-31-1999", 1000, Reference::blank(), 1)).year, 1999);
}

TEST_F(LedgerFiles, FirstRegisterLineComesAfterTheOpeningRecord) {
  RecordFile reg(dir / "KORVUCA9.DTA", CAREC::kLength);
  CAREC deposit;
  deposit.date = "03-07-2026";
  deposit.description = "DEPOSIT";
  deposit.amount = field::strCents(250, 10);
  deposit.journalLink = "17";
  deposit.source = "5";
  EXPECT_EQ(appendRegisterLine(reg, messages, true, deposit, "03-07-2026"), 2);
  // The file is no longer empty, so no second opening record is written and the later `today` is
  // not used.
  EXPECT_EQ(appendRegisterLine(reg, messages, true, deposit, "03-08-2026"), 3);
  EXPECT_FALSE(messages.holds(100));
  // The reference is blank and the description fills 30 characters, so the "0" is at column 50.
  // The 19 blanks after it complete the 70 bytes.
  EXPECT_EQ(text(reg.read(1)),
            "03-07-2026          OPENING BALANCE               0" + std::string(19, ' '));
  // The amount field begins with a blank in the sign's place, so the digits of 250 start at column
  // 51.
  EXPECT_EQ(text(reg.read(2)),
            "03-07-2026          DEPOSIT                        250      17      5 ");
}

TEST_F(LedgerFiles, CheckingBalanceAndLastCheck) {
  RecordFile recap(dir / kCheckingRecapFile, ROAREC::kLength);
  updateCheckingBalance(recap, 1190, 250);
  // Account 1110 maps to record 2 and 1190 to record 10, so the two updates must not touch each
  // other's record.
  updateCheckingBalance(recap, 1110, -250, std::string("501"));
  const Bytes r10 = recap.read(10);
  EXPECT_EQ(slice(r10, 0, 8), kPlus250);
  EXPECT_EQ(text(slice(r10, 8, 2)), "  ");
  // No check number: the field stays as it was (never written: NULs).
  EXPECT_EQ(slice(r10, 10, 10), Bytes(10, 0));
  const Bytes r2 = recap.read(2);
  EXPECT_EQ(slice(r2, 0, 8), kMinus250);
  // The slice starts at 8 to take in the two filler blanks before the check number, which is
  // padded to 10 characters.
  EXPECT_EQ(text(slice(r2, 8, 12)), "  501       ");
  updateCheckingBalance(recap, 1110, 300);
  // -250 + 300 = 50, and the check number stays because this last update did not pass one.
  EXPECT_EQ(ROAREC::decode(recap.read(2)).balance, 50);
  EXPECT_EQ(ROAREC::decode(recap.read(2)).lastCheck, "501       ");
}

TEST_F(LedgerFiles, CashDepositsAddIntoTheDaysField) {
  RecordFile days(dir / cashRegisterFile(2026), REGDAY::kLength);
  // Record 66 is March 7 of a year without a leap day: 31 + 28 + 7. It has not been written yet,
  // so the first deposit adds to zero.
  addCashDeposit(days, 66, 250);
  addCashDeposit(days, 66, 0.1);
  addCashDeposit(days, 66, 0.2);
  // Tenths are not exact in binary, so the text shows that the sum is rounded to cents before it
  // is stored.
  EXPECT_EQ(REGDAY::decode(days.read(66)).field(8), "250.3     ");
  EXPECT_EQ(days.count(), 66);
  REGDAY damaged;
  damaged.setField(8, "12X");
  days.write(67, damaged.encode());
  EXPECT_THROW(addCashDeposit(days, 67, 1), RecordDamaged);
  // The unreadable text must still be there after the error, not replaced by the new deposit
  // alone.
  EXPECT_EQ(REGDAY::decode(days.read(67)).field(8), "12X       ");
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

TEST_F(LedgerFiles, HeldLockStopsARegisterLineBeforeItsOpeningRecord) {
  RecordFile reg(dir / "KORVUCA0.DTA", CAREC::kLength);
  // A second handle on the same message file stands in for another station that holds the lock.
  RecordFile otherStation(dir / "KORVUMES.DTA", 50);
  otherStation.lock(100);
  CAREC line;
  line.description = "DEPOSIT";
  EXPECT_THROW(appendRegisterLine(reg, messages, true, line, "03-07-2026"), RunError);
  EXPECT_EQ(reg.count(), 0);
  otherStation.unlock(100);
  // The result is 2 because the refused attempt left the register empty, so this call writes the
  // opening record as well as the line.
  EXPECT_EQ(appendRegisterLine(reg, messages, true, line, "03-07-2026"), 2);
}

}  // namespace
}  // namespace korvu
