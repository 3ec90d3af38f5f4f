/*
 * Converts the payables header, open items and two small binary records, and performs the two
 * updates that change the header. The text records keep their raw bytes across a rewrite, while
 * the binary ones are rebuilt from zeros. Posting an item and storing the scan start both take the
 * same lock record in the message file before reading the header, so neither can overwrite the
 * other's change with an old copy.
 */
#include "records/payables.h"

#include <algorithm>

#include "frame/message_file.h"
#include "frame/money.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/append.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

constexpr std::size_t kNumberWidth = 10;

// A header figure as STR$ of an 8-byte real; overflow rather than a cut
// figure when it does not fit its ten characters.
std::string headerText(std::string text) {
  // The leading blank of STR$ counts too: " 123456.78" just fits. A cut figure would still read as
  // a valid but wrong number.
  if (text.size() > kNumberWidth)
    throw RunError(6, "the payables header figure " + text + " does not fit ten characters");
  return text;
}

}  // namespace

// Bytes 20 to 39 are not decoded; they pass through raw unchanged when the header is written back.
APFHEAD APFHEAD::decode(std::span<const std::uint8_t> bytes) {
  APFHEAD r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.total = field::text(b, 0, 10);
  r.count = field::text(b, 10, 10);
  r.scanStart = field::text(b, 40, 10);
  return r;
}

std::vector<std::uint8_t> APFHEAD::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, total);
  field::putText(b, 10, 10, count);
  field::putText(b, 40, 10, scanStart);
  return out;
}

// A blank total counts as 0; other text that is no number throws, naming record 1, where the
// header lies.
double APFHEAD::totalValue() const {
  return field::decimal(total, {kPayablesFile, "payables total", 1});
}

long APFHEAD::countValue() const {
  return field::wholeNumber(count, {kPayablesFile, "open item count", 1});
}

APFREC APFREC::decode(std::span<const std::uint8_t> bytes) {
  APFREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.amountDue = field::text(b, 0, 10);
  r.invoiceDate = field::text(b, 10, 10);
  r.invoiceNumber = field::text(b, 20, 10);
  r.payee = field::text(b, 30, 5);
  r.ledgerAccount = field::text(b, 35, 5);
  r.dueDate = field::text(b, 40, 10);
  r.discountDate = field::text(b, 50, 10);
  r.discountAccount = field::text(b, 60, 4);
  r.discountAmount = field::text(b, 64, 10);
  return r;
}

std::vector<std::uint8_t> APFREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, amountDue);
  field::putText(b, 10, 10, invoiceDate);
  field::putText(b, 20, 10, invoiceNumber);
  field::putText(b, 30, 5, payee);
  field::putText(b, 35, 5, ledgerAccount);
  field::putText(b, 40, 10, dueDate);
  field::putText(b, 50, 10, discountDate);
  field::putText(b, 60, 4, discountAccount);
  field::putText(b, 64, 10, discountAmount);
  return out;
}

double APFREC::amountValue(long record) const {
  return field::decimal(amountDue, {kPayablesFile, "amount due", record});
}

// strWhole puts a blank before the number and the last four characters are kept: 1234 loses just
// that blank, while 12 keeps it and gives the letter followed by " 12".
std::string payeeKey(char letter, long account) {
  const std::string number = field::strWhole(account);
  const std::size_t keep = std::min<std::size_t>(4, number.size());
  return std::string(1, letter) + number.substr(number.size() - keep);
}

// No raw copy outlives this call, so encode can write only the two reals over zeros.
PHHEAD PHHEAD::decode(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kLength> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), raw.begin());
  PHHEAD r;
  r.first = field::single(raw, 0);
  r.last = field::single(raw, 4);
  return r;
}

std::vector<std::uint8_t> PHHEAD::encode() const {
  std::vector<std::uint8_t> out(kLength, 0);
  field::putSingle(out, 0, first);
  field::putSingle(out, 4, last);
  return out;
}

VEAREC VEAREC::decode(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kLength> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), raw.begin());
  VEAREC r;
  // Account k is a 2-byte integer at 2 * k, the same position encode uses.
  for (int k = 0; k < kAccounts; ++k) r.accounts[k] = field::int16(raw, 2 * k);
  return r;
}

std::vector<std::uint8_t> VEAREC::encode() const {
  std::vector<std::uint8_t> out(kLength, 0);
  for (int k = 0; k < kAccounts; ++k) field::putInt16(out, 2 * k, accounts[k]);
  return out;
}

// Adds the item's amount to the header total, raises the count by one, appends the item and
// returns its record number. A damaged amount or a figure too wide for the header throws before
// anything is written.
long postPayablesItem(RecordFile& file, RecordFile& messages, bool network, const APFREC& item) {
  // Held until the function returns. Without it, two stations could read the same total and one
  // posting would vanish from it, or both could choose the same new record.
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  const double amount = item.amountValue();
  APFHEAD head = APFHEAD::decode(file.read(1));
  // Rounded to cents, so a sum such as .1 + .2 does not show as a long tail.
  head.total = headerText(basic::strDouble(roundCents(head.totalValue() + amount)));
  head.count = headerText(field::strWhole(head.countValue() + 1));
  AppendsTogether together{&file};
  // The header first, so an empty file's first item lands at record 2.
  file.write(1, head.encode());
  // Counted after the header write: in an empty file an earlier count would give 1 and the item
  // would overwrite the header. With 7 records the item becomes record 8.
  const long n = file.count() + 1;
  file.write(n, item.encode());
  // Reached only when both writes succeeded; an exception leaves the scope with together not
  // marked done.
  together.done();
  return n;
}

void writeScanStart(RecordFile& file, RecordFile& messages, bool network, long start) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  // Without a header there is nothing to update, and writing one here would create a record in an
  // empty file.
  if (file.count() == 0) return;
  // Read under the lock, so the total and count written back include postings made up to now.
  APFHEAD head = APFHEAD::decode(file.read(1));
  head.scanStart = field::strWhole(start);
  file.write(1, head.encode());
}

}  // namespace korvu
