/*
 * Decodes and encodes the fixed-length settings records kept beside the customer master, and
 * creates the ones that do not exist yet. Each function that writes takes the update lock before
 * it counts the records, because the count decides what is written and another program could
 * change it in between. Gaps are filled from the end of the file up to the wanted number, so
 * record n stays the record of account n.
 */
#include "records/customer_settings.h"

#include <algorithm>

#include "frame/message_file.h"
#include "platform/record_file.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

std::size_t breakOffset(std::size_t k) {
  // A break takes 12 bytes, an 8-byte amount and a 4-byte percentage. Break 1 (k = 0) starts at 5
  // and break 5 (k = 4) at 53, with its percentage at 61 to 64.
  return 5 + 12 * k;
}

}  // namespace

QFDREC QFDREC::decode(std::span<const std::uint8_t> bytes) {
  // The title covers the whole record, so unlike the other records this one keeps no raw copy.
  std::array<std::uint8_t, kLength> b{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), b.begin());
  return QFDREC{field::text(b, 0, kLength)};
}

std::vector<std::uint8_t> QFDREC::encode() const {
  std::vector<std::uint8_t> out(kLength, 0);
  field::putText(out, 0, kLength, title);
  return out;
}

std::string defaultQueryTitle(int k) {
  return "Query Field #" + std::to_string(k);
}

std::string queryTitle(const RecordFile& titles, int k) {
  // Only a wholly empty file falls back to the defaults. Once it holds a record, the title is read
  // from record k, and k is not checked here.
  if (titles.count() == 0) return defaultQueryTitle(k);
  return QFDREC::decode(titles.read(k)).title;
}

bool writeDefaultQueryTitles(RecordFile& titles, RecordFile& messages, bool network) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  // Checked under the lock, so titles that another station has just written or edited are not
  // overwritten with defaults.
  if (titles.count() != 0) return false;
  for (int k = 1; k <= 8; ++k) titles.write(k, QFDREC{defaultQueryTitle(k)}.encode());
  return true;
}

VDFREC VDFREC::decode(std::span<const std::uint8_t> bytes) {
  VDFREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.basis = field::text(b, 0, 1);
  r.straight = field::single(b, 1);
  for (std::size_t k = 0; k < r.breaks.size(); ++k) {
    r.breaks[k].amount = field::dbl(b, breakOffset(k));
    r.breaks[k].percent = field::single(b, breakOffset(k) + 8);
  }
  return r;
}

std::vector<std::uint8_t> VDFREC::encode() const {
  // Starts from the bytes that were decoded, so whatever lies in 65 to 127, past the last break,
  // survives a rewrite. A record built from nothing has zeros there.
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 1, basis);
  field::putSingle(b, 1, straight);
  for (std::size_t k = 0; k < breaks.size(); ++k) {
    field::putDouble(b, breakOffset(k), breaks[k].amount);
    field::putSingle(b, breakOffset(k) + 8, breaks[k].percent);
  }
  return out;
}

VDFREC noVolumeDiscount() {
  VDFREC r;
  r.basis = "0";
  return r;
}

long fillVolumeDiscounts(RecordFile& file, RecordFile& messages, bool network, long customers) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  const std::vector<std::uint8_t> blank = noVolumeDiscount().encode();
  long added = 0;
  // With 1 record in the file and 3 customers, this writes records 2 and 3 and returns 2. When the
  // file already reaches the count, the loop does not run and the result is 0.
  for (long n = file.count() + 1; n <= customers; ++n, ++added) file.write(n, blank);
  return added;
}

FCDREC FCDREC::decode(std::span<const std::uint8_t> bytes) {
  FCDREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.rate = field::single(b, 0);
  r.minimum = field::dbl(b, 4);
  r.grace = field::int16(b, 12);
  r.flag = field::text(b, 14, 1);
  return r;
}

std::vector<std::uint8_t> FCDREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putSingle(b, 0, rate);
  field::putDouble(b, 4, minimum);
  field::putInt16(b, 12, grace);
  field::putText(b, 14, 1, flag);
  return out;
}

FCDREC readFinanceDefaults(RecordFile& file, RecordFile& messages, bool network) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  if (file.count() < 1) {
    FCDREC fresh;
    fresh.flag = "N";
    file.write(1, fresh.encode());
    // Read back from the file, so the caller gets the record as stored, with its raw bytes filled
    // in.
    return FCDREC::decode(file.read(1));
  }
  FCDREC r = FCDREC::decode(file.read(1));
  // The comparison is case-sensitive: a "y" becomes "N" and is saved that way, while the rate,
  // minimum and grace period are kept.
  if (r.flag != "Y" && r.flag != "N") {
    r.flag = "N";
    file.write(1, r.encode());
  }
  return r;
}

CFCREC CFCREC::decode(std::span<const std::uint8_t> bytes) {
  CFCREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.flag = field::text(b, 0, 1);
  r.reserved1 = field::int16(b, 1);
  r.reserved3 = field::dbl(b, 3);
  r.grace = field::int16(b, 11);
  r.rate = field::single(b, 13);
  r.minimum = field::single(b, 17);
  r.reserved21 = field::dbl(b, 21);
  r.year = field::int16(b, 29);
  return r;
}

std::vector<std::uint8_t> CFCREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 1, flag);
  field::putInt16(b, 1, reserved1);
  field::putDouble(b, 3, reserved3);
  field::putInt16(b, 11, grace);
  field::putSingle(b, 13, rate);
  field::putSingle(b, 17, minimum);
  field::putDouble(b, 21, reserved21);
  field::putInt16(b, 29, year);
  return out;
}

CFCREC financeChargeFromDefaults(const FCDREC& defaults, int year) {
  CFCREC r;
  // The result is "D" or "N", not "Y", which marks an account's own settings. The figures are
  // copied in both cases, so an "N" record still carries the default rate.
  r.flag = defaults.newAccountsUseDefaults() ? "D" : "N";
  r.grace = defaults.grace;
  r.rate = defaults.rate;
  // The defaults hold the minimum as an 8-byte double, but the account record has only a 4-byte
  // single for it, so precision beyond a float is lost here.
  r.minimum = static_cast<float>(defaults.minimum);
  r.year = static_cast<std::int16_t>(year);
  return r;
}

long fillFinanceCharges(RecordFile& file, RecordFile& messages, bool network, long account,
                        const FCDREC& defaults, int year) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  // Encoded once and used for the whole gap, so accounts filled in together share the same
  // defaults and year.
  const std::vector<std::uint8_t> fresh = financeChargeFromDefaults(defaults, year).encode();
  long added = 0;
  for (long n = file.count() + 1; n <= account; ++n, ++added) file.write(n, fresh);
  return added;
}

}  // namespace korvu
