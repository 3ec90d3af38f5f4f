// The balance check before an account is unassigned: an account whose
// journal lines do not sum to zero is still in use and keeps its name.
#pragma once

namespace korvu {

class RecordFile;

namespace chart {

// The sum, in cents, of the amounts of every account line of the journal
// "KORVUGLA.DTA" whose account field has the numeric value `account`
// (a department heading d: the value d). Transaction headers and trailers
// are not account lines and never count, so department 0 does not meet
// the markers' document numbers; wholly blank lines (a record never
// written) are skipped. A line whose account or amount is not a number
// throws RecordDamaged naming it: an unreadable line could hide a balance.
double journalBalanceCents(const RecordFile& journal, long account);

// The balance keeps the account: more than half a cent either way.
bool blocksUnassign(double cents);

}  // namespace chart
}  // namespace korvu
