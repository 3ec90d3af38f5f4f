/*
 * Converts the header and the entries of the open receivables file between bytes and fields, and
 * appends entries while keeping the header totals in step. Decoding keeps the record's raw bytes
 * and encoding writes the fields over them, so bytes outside the fields survive a rewrite. Numbers
 * stay as text until a value method parses them, which is where damage is reported.
 */
#include "records/receivables.h"

#include <algorithm>

#include "frame/message_file.h"
#include "platform/record_file.h"
#include "records/append.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

constexpr std::size_t kAmountWidth = 10;

}  // namespace

// A short buffer leaves the rest of raw at zero bytes.
ARFHEAD ARFHEAD::decode(std::span<const std::uint8_t> bytes) {
  ARFHEAD r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.total = field::text(b, 0, 10);
  r.count = field::text(b, 10, 10);
  return r;
}

std::vector<std::uint8_t> ARFHEAD::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, total);
  field::putText(b, 10, 10, count);
  return out;
}

double ARFHEAD::totalValue() const {
  return field::decimal(total, {kReceivablesFile, "receivables total", 1});
}

long ARFHEAD::countValue() const {
  return field::wholeNumber(count, {kReceivablesFile, "entry count", 1});
}

ARFREC ARFREC::decode(std::span<const std::uint8_t> bytes) {
  ARFREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.openAmount = field::text(b, 0, 10);
  r.invoiceDate = field::text(b, 10, 10);
  r.invoiceNumber = field::text(b, 20, 10);
  r.accountTag = field::text(b, 30, 1);
  r.customer = field::single(b, 31);
  return r;
}

std::vector<std::uint8_t> ARFREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, openAmount);
  field::putText(b, 10, 10, invoiceDate);
  field::putText(b, 20, 10, invoiceNumber);
  field::putText(b, 30, 1, accountTag);
  field::putSingle(b, 31, customer);
  return out;
}

// The fields cover all 35 bytes (10 + 10 + 10 + 1 + 4), so nothing of the zeroed raw bytes reaches
// the file.
ARFREC ARFREC::entry(long customer, std::string_view date, std::string_view invoice,
                     std::string_view amount) {
  ARFREC r;
  r.openAmount = amount;
  r.invoiceDate = date;
  r.invoiceNumber = invoice;
  r.accountTag = "C";
  r.customer = static_cast<float>(customer);
  return r;
}

double ARFREC::openValue(long record) const {
  return field::decimal(openAmount, {kReceivablesFile, "open amount", record});
}

long ARFREC::invoiceValue(long record) const {
  return field::wholeNumber(invoiceNumber, {kReceivablesFile, "invoice number", record});
}

// The tag is tested first: without "C" the four bytes after it are not taken as an account.
long ARFREC::customerAccount(long record) const {
  const FieldPlace where{kReceivablesFile, "customer", record};
  if (accountTag != "C") throw RecordDamaged(where.file, record, where.field, accountTag);
  return field::linkNumber(customer, where);
}

long appendReceivable(RecordFile& file, RecordFile& messages, bool network, const ARFREC& entry) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  // Parsed before the first write, so a bad amount leaves even an empty file untouched.
  const double amount = entry.openValue();
  // Record 1 must exist before the append, or the entry would take the header's place. The blank
  // fields then read as total 0 and count 0.
  if (file.count() == 0) file.write(1, std::string(ARFHEAD::kLength, ' '));
  ARFHEAD head = ARFHEAD::decode(file.read(1));
  const double total = head.totalValue() + amount;
  const long count = head.countValue() + 1;
  head.total = field::centsText(total, kAmountWidth);
  head.count = field::strWhole(count);
  const std::vector<std::uint8_t> bytes = entry.encode();
  // Declared after the lock and so destroyed before it: an entry is cut off again while the lock
  // is still held.
  AppendsTogether together{&file};
  const long n = appendRecord(file, messages, network, bytes);
  file.write(1, head.encode());
  // Reached only when both the entry and the header are written; an exception before this point
  // undoes the append.
  together.done();
  return n;
}

}  // namespace korvu
