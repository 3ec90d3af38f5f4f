/*
 * Builds, checks, stores and reads back journal lines. Writers make them with headerLine,
 * accountLine and trailerLine and pass them in that order to appendTransaction, whose result is
 * the number readTransaction later starts from. The account field decides what a line is, and only
 * on account lines does the amount field hold money to be summed.
 */
#include "records/journal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "frame/message_file.h"
#include "frame/money.h"
#include "platform/fixed_text.h"
#include "platform/mbf.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/append.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

constexpr std::size_t kAmountWidth = 10;

}  // namespace

// Customer 10 becomes "C" followed by the bytes 00 00 20 84.
Reference Reference::linked(char type, float number) {
  Reference r;
  r.bytes[0] = static_cast<std::uint8_t>(type);
  const mbf::Single b = mbf::singleOf(number);
  std::copy(b.begin(), b.end(), r.bytes.begin() + 1);
  return r;
}

Reference Reference::numbered(char type, int number) {
  // Checked before formatting because the field has four places: 12345 needs five, and -1 would
  // print as "-001", which fits but is not four digits.
  if (number < 0 || number > 9999) {
    throw RunError(6, "reference number " + std::to_string(number) + " does not fit four digits");
  }
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return text(type, digits);
}

Reference Reference::text(char type, std::string_view rest) {
  Reference r;
  r.bytes[0] = static_cast<std::uint8_t>(type);
  const std::string four = fitField(rest, 4);
  std::copy(four.begin(), four.end(), r.bytes.begin() + 1);
  return r;
}

bool Reference::isBlank() const {
  // NULs count as blank, so a reference from a record of NULs is blank as well.
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == ' ' || b == 0; });
}

float Reference::linkValue() const {
  return field::single(bytes, 1);
}

std::string Reference::rest() const {
  return field::text(bytes, 1, 4);
}

GLAREC GLAREC::decode(std::span<const std::uint8_t> bytes) {
  GLAREC r;
  // A short buffer leaves the rest of raw as NULs; bytes beyond 29 are ignored.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.date = field::text(b, 0, 10);
  r.account = field::text(b, 10, 4);
  // Copied byte for byte, because reading it as text could change NULs inside an MBF single.
  std::copy_n(r.raw.begin() + 14, 5, r.reference.bytes.begin());
  r.amount = field::text(b, 19, 10);
  return r;
}

std::vector<std::uint8_t> GLAREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, date);
  field::putText(b, 10, 4, account);
  std::copy(reference.bytes.begin(), reference.bytes.end(), out.begin() + 14);
  field::putText(b, 19, 10, amount);
  return out;
}

bool GLAREC::isHeader() const {
  return source() != 0;
}

bool GLAREC::isTrailer() const {
  return account == marker::kTrailer;
}

// The trailer "XXXX" gives 0 since its last character is no digit, so a line is never both header
// and trailer.
int GLAREC::source() const {
  if (account.size() != 4 || account.compare(0, 3, "XXX") != 0) return 0;
  const char d = account[3];
  return d >= '1' && d <= '9' ? d - '0' : 0;
}

bool GLAREC::isVoided() const {
  return amount.find("VOID") != std::string::npos;
}

double GLAREC::amountValue(long record) const {
  return field::decimal(amount, {kJournalFile, "amount", record});
}

long GLAREC::accountNumber(long record) const {
  const FieldPlace where{kJournalFile, "account", record};
  // std::stol alone is too lenient: it would take " 123" or "-123" and read "12AB" as 12.
  const bool digits =
      std::all_of(account.begin(), account.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) throw RecordDamaged(where.file, record, where.field, account);
  return std::stol(account);
}

// Account 150 is written as "0150", keeping the four-digit form accountNumber expects.
GLAREC accountLine(std::string_view date, long account, const Reference& reference, double amount) {
  GLAREC r;
  r.date = date;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04ld", account);
  r.account = digits;
  r.reference = reference;
  r.amount = field::strCents(amount, kAmountWidth);
  return r;
}

GLAREC headerLine(std::string_view date, std::string_view markerText, std::string_view document,
                  const Reference& reference) {
  GLAREC r;
  r.date = date;
  r.account = markerText;
  r.reference = reference;
  r.amount = document;
  return r;
}

GLAREC trailerLine(std::string_view date) {
  GLAREC r;
  r.date = date;
  r.account = marker::kTrailer;
  // The reference needs no assignment: a new Reference is already five blanks.
  r.amount = "0";
  return r;
}

long appendTransaction(RecordFile& journal, RecordFile& messages, bool network,
                       std::span<const GLAREC> lines) {
  if (lines.size() < 2 || !lines.front().isHeader() || !lines.back().isTrailer()) {
    throw std::invalid_argument("a journal transaction runs from a header line to a trailer");
  }
  double sum = 0;
  // Skips the first and last lines, whose amount fields hold a document number and "0", not
  // postings.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (lines[i].isHeader() || lines[i].isTrailer()) {
      throw std::invalid_argument("a marker line inside a journal transaction");
    }
    sum += lines[i].amountValue();
  }
  // Binary fractions leave residue: 0.10 + 0.20 - 0.30 comes to about 5.6e-17, which must count as
  // balanced.
  if (roundCents(sum) != 0) {
    throw std::invalid_argument("a journal transaction that does not balance");
  }
  std::vector<std::vector<std::uint8_t>> bytes;
  bytes.reserve(lines.size());
  // Encoded before the lock is taken, so an error here leaves the journal untouched.
  for (const GLAREC& line : lines) bytes.push_back(line.encode());

  // Declared before the append group and so destroyed after it: when an append throws, the group
  // is unwound while other stations are still locked out.
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  AppendsTogether together{&journal};
  long tracer = 0;
  for (const auto& b : bytes) {
    const long n = appendRecord(journal, messages, network, b);
    // Record numbers start at 1, so 0 means no line is written yet; only the header's number is
    // kept.
    if (tracer == 0) tracer = n;
  }
  // Reached only when every line has been appended; an exception earlier skips it, and the group
  // then counts as failed.
  together.done();
  return tracer;
}

// Reads forward from the header and includes the trailer. Callers that need a complete transaction
// must check that the last line is a trailer.
std::optional<Transaction> readTransaction(const RecordFile& journal, long tracer) {
  const long count = journal.count();
  // Numbers outside the file give nothing rather than a blank record.
  if (tracer < 1 || tracer > count) return std::nullopt;
  Transaction t{tracer, {GLAREC::decode(journal.read(tracer))}};
  if (!t.lines.front().isHeader()) return std::nullopt;
  for (long n = tracer + 1; n <= count; ++n) {
    t.lines.push_back(GLAREC::decode(journal.read(n)));
    if (t.lines.back().isTrailer()) break;
  }
  return t;
}

}  // namespace korvu
