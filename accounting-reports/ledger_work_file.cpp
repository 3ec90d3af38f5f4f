/*
 * Makes one forward pass over the journal into chains of record numbers, one chain per account
 * head, and stores them as fixed-length records. buildLedgerChains feeds each line to
 * LedgerBuilder::add, which drops it, adds it to a balance forward or appends a link;
 * writeLedgerWorkFile then encodes the heads and the links. Lines have to arrive in journal order,
 * because add remembers the latest transaction line and links take their order from the calls.
 */
#include "accounting-reports/ledger_work_file.h"

#include <filesystem>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"
#include "records/journal.h"

namespace korvu {

namespace {

constexpr std::size_t kField = 8;

// A record number as the work file holds it: its decimal text with the
// leading blank of STR$ where eight characters hold both.
void putNumber(Bytes& rec, std::size_t offset, long n) {
  // Zero stays as the blanks the encoders filled the record with, and numberAt gives 0 for them
  // again.
  if (n == 0) return;
  std::string t = std::to_string(n);
  if (t.size() < kField) t.insert(0, 1, ' ');
  field::putText(rec, offset, kField, t);
}

long numberAt(std::span<const std::uint8_t> rec, std::size_t offset) {
  return basic::recordNumberOf(basic::val(field::text(rec, offset, kField)));
}

}  // namespace

std::string ledgerWorkFile(const std::string& station) {
  return "KORVUGLA." + station;
}

double ledgerCents(double amount) {
  // The 0.1 lifts products that land just under a whole cent: 0.29 * 100 is 28.999999999999996,
  // which the floor alone would make 28.
  return basic::intFloor(amount * 100 + 0.1);
}

Bytes encodeHead(const LedgerHead& h) {
  Bytes rec(kLedgerWorkLength, ' ');
  putNumber(rec, 0, h.first);
  putNumber(rec, kField, h.last);
  field::putDouble(rec, 2 * kField, h.forward);
  return rec;
}

Bytes encodeLink(const LedgerLink& l) {
  Bytes rec(kLedgerWorkLength, ' ');
  putNumber(rec, 0, l.journal);
  putNumber(rec, kField, l.next);
  putNumber(rec, 2 * kField, l.transaction);
  return rec;
}

LedgerHead decodeHead(std::span<const std::uint8_t> bytes) {
  return {numberAt(bytes, 0), numberAt(bytes, kField), field::dbl(bytes, 2 * kField)};
}

LedgerLink decodeLink(std::span<const std::uint8_t> bytes) {
  return {numberAt(bytes, 0), numberAt(bytes, kField), numberAt(bytes, 2 * kField)};
}

void putPeriodTotal(Bytes& head, double cents) {
  // This overwrites the last-link text, so the last of a later decodeHead means nothing; first and
  // forward lie outside these eight bytes.
  field::putDouble(head, kField, cents);
}

double periodTotalOf(std::span<const std::uint8_t> head) {
  return field::dbl(head, kField);
}

// The start date must hold at least six characters, or substr throws.
LedgerBuilder::LedgerBuilder(const LedgerRange& range, const LedgerPeriod& period)
    : range_(range), period_(period), year_(period.start.substr(6, 4)) {}

void LedgerBuilder::add(long n, std::string_view date, std::string_view account,
                        const std::function<double()>& amount) {
  const bool isMarker = account.substr(0, 3) == "XXX";
  const long a = isMarker ? 0 : basic::recordNumberOf(basic::val(account));
  // The upper end is a multiple of 10 and stands for its whole head: to = 1400 admits 1409.
  if (!isMarker && (a < range_.from || a > range_.to + 9)) return;
  // Dates compare as texts mm-dd-yyyy; within the one year of the period
  // that is the order of month and day.
  if (isMarker || date > std::string_view(period_.end) || date.substr(6, 4) != year_) {
    // Links made from here on carry this n, until another such line replaces it.
    transaction_ = n;
    return;
  }
  if (range_.sub != 0 && range_.sub != a % 10) return;
  LedgerHead& h = chains_.head(ledgerHead(a));
  if (date < std::string_view(period_.start)) {
    h.forward += ledgerCents(amount());
    return;
  }
  // The number is taken before the push: with four links present the new one is 802 + 4 = 806.
  const long link = kFirstLink + static_cast<long>(chains_.links.size());
  chains_.links.push_back({n, 0, transaction_});
  if (h.first == 0) h.first = link;
  if (h.last != 0) chains_.links[static_cast<std::size_t>(h.last - kFirstLink)].next = link;
  h.last = link;
}

LedgerChains buildLedgerChains(const RecordFile& journal, long count, const LedgerRange& range,
                               const LedgerPeriod& period, const std::function<void(long)>& each) {
  LedgerBuilder builder(range, period);
  std::array<std::uint8_t, GLAREC::kLength> rec{};
  // From record 1: the journals post a store's first transaction there (a
  // blank first record is of no period's year and passed over).
  for (long n = 1; n <= count; ++n) {
    each(n);
    journal.read(n, rec);
    const std::string_view bytes(reinterpret_cast<const char*>(rec.data()), rec.size());
    // The views point into rec, which the next read overwrites, so add must not keep them.
    builder.add(n, bytes.substr(0, 10), bytes.substr(10, 4),
                [&] { return GLAREC::decode(rec).amountValue(n); });
  }
  return builder.take();
}

void writeLedgerWorkFile(const std::filesystem::path& path, const LedgerChains& chains) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  RecordFile work(path, kLedgerWorkLength);
  // r runs on from heads to links; the first link lands on kFirstLink because heads has exactly
  // kLedgerHeads entries.
  long r = 1;
  for (const LedgerHead& h : chains.heads) work.write(r++, encodeHead(h));
  for (const LedgerLink& l : chains.links) work.write(r++, encodeLink(l));
}

}  // namespace korvu
