/*
 * Splits a journal line into its five texts and puts them back over the bytes it was read from, so
 * unchanged fields keep their NULs. Amount and account stay text until their numeric value is
 * asked for.
 */
#include "records/general_journal.h"

#include <algorithm>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

JNLREC JNLREC::decode(std::span<const std::uint8_t> bytes) {
  JNLREC r;
  // Copies at most one record; shorter input leaves zeros, which read as blanks.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  r.date = field::text(r.raw, 0, 10);
  r.account = field::text(r.raw, 10, 4);
  r.explanation = field::text(r.raw, 14, 30);
  r.amount = field::text(r.raw, 44, 10);
  r.entry = field::text(r.raw, 54, 6);
  return r;
}

std::vector<std::uint8_t> JNLREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, 0, 10, date);
  field::putText(out, 10, 4, account);
  field::putText(out, 14, 30, explanation);
  field::putText(out, 44, 10, amount);
  field::putText(out, 54, 6, entry);
  return out;
}

double JNLREC::amountValue() const {
  return basic::val(amount);
}

double JNLREC::accountValue() const {
  return basic::val(account);
}

}  // namespace korvu
