/*
 * Converts between the fixed-length records of the totals files and their structs, and posts
 * journal lines and cash amounts into them. Decoding keeps a copy of the record's bytes and
 * encoding starts from that copy, so a changed record is written back over what was read. The
 * posting routines read one record, change one figure, round it to cents and write it back. They
 * take no lock themselves, except the register append, which locks the message file for its whole
 * run.
 */
#include "records/ledger_totals.h"

#include <algorithm>
#include <cstdio>

#include "frame/money.h"
#include "platform/record_file.h"
#include "records/append.h"
#include "records/chart.h"
#include "records/field_codec.h"
#include "records/journal.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

constexpr std::size_t kAmountWidth = 10;

// Copies at most N bytes. A shorter input leaves the rest of `raw` as it was initialized, which is
// zeros in most of the records and blanks in CAREC, so an empty input decodes as an empty record.
template <std::size_t N>
void copyRaw(std::span<const std::uint8_t> bytes, std::array<std::uint8_t, N>& raw) {
  std::copy_n(bytes.begin(), std::min(bytes.size(), N), raw.begin());
}

// REGDAY's field n: offset and width.
std::pair<std::size_t, std::size_t> regdayField(int n) {
  // Fields 1 to 21 are 10 wide and the last two are 5 wide. Field 8 is at 70, field 22 at 210 and
  // field 23 at 215, which ends at byte 220.
  if (n < 1 || n > REGDAY::kFields) throw std::out_of_range("REGDAY has fields 1 to 23");
  if (n <= 21) return {static_cast<std::size_t>(n - 1) * 10, 10};
  return {210 + static_cast<std::size_t>(n - 22) * 5, 5};
}

// Returns -1 when the text is too short or either character is not a digit. Blanks and signs are
// therefore refused, where a general number conversion might accept them.
int twoDigits(std::string_view text, std::size_t at) {
  if (at + 2 > text.size()) return -1;
  const char a = text[at];
  const char b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::string monthTotalsFile(int year) {
  return "KORVUPL" + std::to_string(year % 10) + ".DTA";
}

std::string cashRegisterFile(int year) {
  char name[16];
  // The two digits are zero-padded, so 2000 gives "00" and the name keeps its length of 12
  // characters.
  std::snprintf(name, sizeof name, "KORVUC%02d.DTA", year % 100);
  return name;
}

// Sums the months before `month` and adds the day. March 1 of year 24 is 31 + 29 + 1 = 61, and of
// year 26 it is 60. Year 00 counts as a leap year because 0 divides by 4. The day is not checked
// against the month's length.
long cashRegisterDay(int yy, int month, int day) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  long before = 0;
  for (int m = 1; m < month && m <= 12; ++m) {
    before += kLengths[m - 1] + (m == 2 && yy % 4 == 0 ? 1 : 0);
  }
  return before + day;
}

PLREC PLREC::decode(std::span<const std::uint8_t> bytes) {
  PLREC r;
  copyRaw(bytes, r.raw);
  for (std::size_t m = 0; m < 12; ++m) r.months[m] = field::dbl(r.raw, 8 * m);
  return r;
}

std::vector<std::uint8_t> PLREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  for (std::size_t m = 0; m < 12; ++m) field::putDouble(out, 8 * m, months[m]);
  return out;
}

ROAREC ROAREC::decode(std::span<const std::uint8_t> bytes) {
  ROAREC r;
  copyRaw(bytes, r.raw);
  r.balance = field::dbl(r.raw, 0);
  r.lastCheck = field::text(r.raw, 10, 10);
  return r;
}

std::vector<std::uint8_t> ROAREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putDouble(out, 0, balance);
  // These two bytes belong to no field, so they are set to blanks here even when the record was
  // read as zeros.
  out[8] = ' ';
  out[9] = ' ';
  field::putText(out, 10, 10, lastCheck);
  return out;
}

CAREC CAREC::decode(std::span<const std::uint8_t> bytes) {
  CAREC r;
  copyRaw(bytes, r.raw);
  r.date = field::text(r.raw, 0, 10);
  r.reference = field::text(r.raw, 10, 10);
  r.description = field::text(r.raw, 20, 30);
  r.amount = field::text(r.raw, 50, 10);
  r.journalLink = field::text(r.raw, 60, 8);
  r.source = field::text(r.raw, 68, 1);
  r.cleared = field::text(r.raw, 69, 1);
  return r;
}

// The seven fields together cover all 70 bytes, so nothing of `raw` shows through in the result.
std::vector<std::uint8_t> CAREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, 0, 10, date);
  field::putText(out, 10, 10, reference);
  field::putText(out, 20, 30, description);
  field::putText(out, 50, 10, amount);
  field::putText(out, 60, 8, journalLink);
  field::putText(out, 68, 1, source);
  field::putText(out, 69, 1, cleared);
  return out;
}

REGDAY REGDAY::decode(std::span<const std::uint8_t> bytes) {
  REGDAY r;
  copyRaw(bytes, r.raw);
  return r;
}

std::string REGDAY::field(int n) const {
  const auto [offset, width] = regdayField(n);
  // Before `::` the name `field` can only mean the namespace, not this method, so the call goes to
  // the text codec.
  return field::text(raw, offset, width);
}

void REGDAY::setField(int n, std::string_view text) {
  const auto [offset, width] = regdayField(n);
  field::putText(raw, offset, width, text);
}

// Uses the tens digit alone, so 1100 gives 1 and 1190 gives 10. Accounts outside 1100 to 1190 also
// map to some record, so the caller must pass a checking account.
long checkingRecapRecord(long account) {
  return account / 10 % 10 + 1;
}

// Reads the digits at 0, 6 and 8, so "03-07-2026" gives month 3 and 20 * 100 + 26 = 2026. The day
// and the separators are not looked at.
LineMonth lineMonth(const GLAREC& line) {
  const int month = twoDigits(line.date, 0);
  const int century = twoDigits(line.date, 6);
  const int yy = twoDigits(line.date, 8);
  if (month < 1 || month > 12 || century < 0 || yy < 0) {
    throw RecordDamaged(kJournalFile, 0, "date", line.date);
  }
  return {century * 100 + yy, month};
}

// Account, amount and date are all checked before the record is read, so a damaged line throws
// with the file unchanged. The line's year is not compared with the file, so the caller must open
// the one that belongs to it.
void addLineToMonthTotal(RecordFile& totals, const GLAREC& line) {
  const std::optional<long> record = chartRecordOf(line.accountNumber());
  if (!record) throw RecordDamaged(kJournalFile, 0, "account", line.account);
  const double amount = line.amountValue();
  const int month = lineMonth(line).month;
  PLREC r = PLREC::decode(totals.read(*record));
  // A reference into `r`, so that the new total is part of what encode() writes.
  double& total = r.months[static_cast<std::size_t>(month - 1)];
  total = roundCents(total + amount);
  totals.write(*record, r.encode());
}

long appendRegisterLine(RecordFile& reg, RecordFile& messages, bool network, const CAREC& line,
                        std::string_view today) {
  RecordLock lock(messages, 100, network);
  // Declared after the lock and therefore destroyed before it, so whatever its destructor does
  // happens while the lock is still held. done() is reached only when both appends have succeeded.
  AppendsTogether together{&reg};
  // The count is taken under the lock. Otherwise two stations could both find the register empty
  // and each write an opening record.
  if (reg.count() == 0) {
    CAREC opening;
    opening.date = today;
    opening.description = kOpeningBalanceText;
    opening.amount = "0";
    appendRecord(reg, messages, network, opening.encode());
  }
  const long n = appendRecord(reg, messages, network, line.encode());
  together.done();
  return n;
}

void updateCheckingBalance(RecordFile& recap, long account, double change,
                           const std::optional<std::string>& lastCheck) {
  const long n = checkingRecapRecord(account);
  ROAREC r = ROAREC::decode(recap.read(n));
  r.balance = roundCents(r.balance + change);
  // Without a check number the one already in the record is carried over, so a deposit does not
  // wipe out the last check.
  if (lastCheck) r.lastCheck = *lastCheck;
  recap.write(n, r.encode());
}

void addCashDeposit(RecordFile& days, long day, double amount) {
  REGDAY r = REGDAY::decode(days.read(day));
  const std::string text = r.field(REGDAY::kCashDeposits);
  // The field is text and has to be parsed first. If that throws, nothing has been written and the
  // damaged text stays as it was.
  const double before =
      field::decimal(text, {days.path().filename().string(), "cash deposits", day});
  r.setField(REGDAY::kCashDeposits, field::centsText(before + amount, kAmountWidth));
  days.write(day, r.encode());
}

}  // namespace korvu
