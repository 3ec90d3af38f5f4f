// "Accounts / Pay.": the Accounts Payable Ledger, every open payables item
// of "KORVUAPF.DTA" under its vendor and then its consignor, with the gross
// amount due and the net amount payable today.
//
// Open items (amount due not 0) are collected from the header's first
// record to scan (field 6, at least 2) to the end; the first open record
// found becomes the new scan start, written back under lock 100 (0 when
// none was found). When fewer were found than the header's open count,
// records 2 up to the old start are scanned too, and the first open one
// there becomes the scan start. The check program's control number box
// starts its scan there.
//
// Each item sorts by one date key: its discount date while that has not
// passed, else its due date, else its invoice date. Payees are listed in
// record order or by the sort choice's keys (sort_keys.h), vendors and
// consignors from record 1.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/payables.h"

namespace korvu {

class Frame;
class RecordFile;
struct ReportOutput;

// The date key an open item sorts by; `today` is today's key.
std::int16_t openItemKey(const APFREC& item, std::int16_t today);
// The discount still holds: a discount date today or later.
bool discountHolds(const APFREC& item, std::int16_t today);

struct LedgerAmounts {
  double gross = 0;  // the amount due
  double net = 0;    // the discounted amount while the discount holds, else gross;
                     // never above gross
};
LedgerAmounts ledgerAmounts(const APFREC& item, long record, std::int16_t today);

// The item line: control number, invoice number, discount date (or
// "00-00-0000" once passed), due date, gross and net.
std::string ledgerItemLine(long control, const APFREC& item, std::int16_t today,
                           const LedgerAmounts& amounts);

// The item belongs to payee `account`: its payee field is `letter`
// followed by the account's number in characters 2 to 5.
bool payeeMatches(const APFREC& item, char letter, long account);

// The text a payee sorts by: 0 none (record order), 1 the name, 2 the
// text after the name's first blank followed by the text up to it.
std::string payeeSortText(std::string_view name, int choice);

struct OpenItem {
  long record = 0;
  APFREC item;
  std::int16_t key = 0;
};

// The open items of records 2 to `itemCount`, ordered by key (equal keys
// in record order), with the header's scan start rewritten as described
// above. `perRecord` runs before each record is read (the Esc test).
std::vector<OpenItem> collectOpenItems(RecordFile& payables, RecordFile& messages, bool network,
                                       const APFHEAD& head, long itemCount, std::int16_t today,
                                       const std::function<void()>& perRecord = {});

// False when nothing was run (Esc at the sort question, OPENOUT refused).
bool printPayablesLedger(Frame& frame, ReportOutput& output, int printerDigit,
                         const std::string& company);

}  // namespace korvu
