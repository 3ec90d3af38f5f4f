/*
 * Adds up an account's journal lines by reading the whole journal once, and judges whether the sum
 * is large enough to count as a balance.
 */
#include "chart/account_balance.h"

#include <cmath>

#include "platform/record_file.h"
#include "records/field_codec.h"
#include "records/journal.h"

namespace korvu::chart {

double journalBalanceCents(const RecordFile& journal, long account) {
  double cents = 0;
  const long count = journal.count();
  for (long n = 1; n <= count; ++n) {
    const GLAREC line = GLAREC::decode(journal.read(n));
    if (line.isHeader() || line.isTrailer()) continue;
    if (field::isBlank(line.account) && field::isBlank(line.amount)) continue;
    if (line.accountNumber(n) != account) continue;
    cents += line.amountValue(n) * 100;
  }
  return cents;
}

bool blocksUnassign(double cents) {
  // Doubles can leave a tiny residue where the sum should be zero; a true one-cent balance still
  // exceeds 0.5.
  return std::fabs(cents) > 0.5;
}

}  // namespace korvu::chart
