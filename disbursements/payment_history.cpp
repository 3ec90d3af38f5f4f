/*
 * Turns a posted transaction into history entries and links them into chains, one per payee.
 * PAYHIST() checks that a history is kept and that the header's marker is one it records, then
 * walks the lines from the third up to the trailer. Lines of payables accounts become VPHREC
 * records at the end of the history file, and a payee's head record is updated after each of its
 * entries.
 */
#include "disbursements/payment_history.h"

#include <algorithm>

#include "frame/message_file.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/field_codec.h"
#include "records/journal.h"
#include "records/payables.h"

namespace korvu {

VPHREC VPHREC::decode(std::span<const std::uint8_t> b) {
  VPHREC r;
  r.previous = field::single(b, 0);
  std::copy(b.begin() + 4, b.begin() + 8, r.item.begin());
  r.header = field::single(b, 8);
  r.account = field::single(b, 12);
  r.date = field::text(b, 16, 10);
  r.invoiced = field::dbl(b, 26);
  r.paid = field::dbl(b, 34);
  r.letter = field::text(b, 42, 1);
  r.source = field::text(b, 43, 1);
  return r;
}

std::vector<std::uint8_t> VPHREC::encode() const {
  std::vector<std::uint8_t> b(kLength, 0);
  field::putSingle(b, 0, previous);
  std::copy(item.begin(), item.end(), b.begin() + 4);
  field::putSingle(b, 8, header);
  field::putSingle(b, 12, account);
  field::putText(b, 16, 10, date);
  field::putDouble(b, 26, invoiced);
  field::putDouble(b, 34, paid);
  field::putText(b, 42, 1, letter);
  field::putText(b, 43, 1, source);
  return b;
}

int PAYHIST(PostingFiles& f, RecordFile& payables, long header) {
  RecordFile history = f.open(kPaymentHistoryFile, VPHREC::kLength);
  if (history.count() == 0) return 0;
  const auto transaction = readTransaction(f.journal, header);
  if (!transaction || transaction->lines.size() < 2) return 0;
  const GLAREC& head = transaction->lines[0];
  const std::string marker = head.account;
  if (marker != "XXX1" && marker != "XXX2" && marker != "XXX4" && marker != "XXX7") return 0;
  // The accepted markers are four characters long, so index 3 exists; "XXX4" gives "4".
  const std::string source(1, marker[3]);
  const Reference& key = transaction->lines[1].reference;
  const std::string checkPayee(key.bytes.begin(), key.bytes.end());
  const bool numbered = basic::val(head.amount) > 0;

  RecordFile vendorHeads = f.open(kVendorHeadFile, PHHEAD::kLength);
  RecordFile consignorHeads = f.open(kConsignorHeadFile, PHHEAD::kLength);
  // One hold of the lock for every entry: another station taking it
  // between two entries would make the trap run the whole history again.
  RecordLock lock(f.messages, mesrec::kUpdateLock, f.network);
  int appended = 0;
  for (std::size_t i = 2; i < transaction->lines.size(); ++i) {
    const GLAREC& line = transaction->lines[i];
    if (line.isTrailer()) break;
    const long account = static_cast<long>(basic::val(line.account));
    if (account < 2100 || account > 2129) continue;
    std::string payee = checkPayee;
    // Lines from 2120 on find their payee through the payables item they refer to. Those from 2100
    // to 2119 take the check's payee and count only when the header carries a number.
    if (account >= 2120) {
      const long item = static_cast<long>(line.reference.linkValue());
      if (item <= 0) continue;
      payee = APFREC::decode(payables.read(item)).payee;
    } else if (!numbered) {
      continue;
    }
    VPHREC e;
    // Skipping the first byte leaves the four that e.item holds; a longer reference would run past
    // the array.
    std::copy(line.reference.bytes.begin() + 1, line.reference.bytes.end(), e.item.begin());
    e.header = static_cast<float>(header);
    e.account = static_cast<float>(account);
    e.date = line.date;
    e.paid = basic::val(line.amount);
    e.letter = payee.substr(0, 1);
    e.source = source;

    // Counted anew for each entry, because the write below adds a record.
    const long n = history.count() + 1;
    const long number = static_cast<long>(basic::val(payee.substr(1, 4)));
    const char letter = payee.empty() ? ' ' : payee[0];
    if ((letter == 'V' || letter == 'P') && number > 0) {
      RecordFile& heads = letter == 'V' ? vendorHeads : consignorHeads;
      PHHEAD h = PHHEAD::decode(heads.read(number));
      // A first entry of 0 marks a payee without history. Otherwise the new entry points back to
      // the old last one: with entries 2 and 3 in the chain, entry 4 gets previous 3.
      if (h.first == 0) {
        h.first = static_cast<float>(n);
        e.previous = 0;
      } else {
        e.previous = h.last;
      }
      h.last = static_cast<float>(n);
      // The entry first: a head never points to an entry not written.
      history.write(n, e.encode());
      heads.write(number, h.encode());
    } else {
      // Without a usable letter and number there is no chain to join, and the entry stands alone
      // with previous 0.
      history.write(n, e.encode());
    }
    ++appended;
  }
  releasePostingLock(lock);
  return appended;
}

}  // namespace korvu
