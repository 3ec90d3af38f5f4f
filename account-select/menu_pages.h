// The pages of the account selection box: which record a page starts at
// after PgUp, PgDn, Tab and Shift-Tab, and the texts of its lines.
//
// Ledger pages show ten chart records from any start record 1 to 791 (the
// last page 791-800), headed by the range that holds the first. Vendor and
// consignor pages show ten records from 1 up to the next free number, the
// record count + 1, whose line reads "*** NOT ASSIGNED ***"; records past
// it are blank lines.
#pragma once

#include <string>
#include <string_view>

namespace korvu::account_select {

enum class ListKind { Ledger, Vendors, Consignors };

inline constexpr long kLastLedgerStart = 791;

// The start record a list opens at: 0 is taken as 1, and a start past the
// last page is the last page's.
long openingStart(ListKind kind, long start, long count);

// PgUp: ten back (at least 1); from 1 round to the last page (ledger 791,
// vendors the count + 1).
long pageUpStart(ListKind kind, long start, long count);
// PgDn: ten on (at most 791, or the count + 1); from there round to 1
// (ledger) or 2 (vendors; 1 when the count + 1 is below 2).
long pageDownStart(ListKind kind, long start, long count);
// Tab, Right (ledger): the first record of the next range, after the last
// range the first. Shift-Tab, Left: the first record of the previous range,
// before the first the last (751).
long nextRangeStart(long start);
long previousRangeStart(long start);

// The heading of a ledger page: "CURRENT ASSETS (1000-1490)" ..., the range
// of `start`.
std::string ledgerHeading(long start);

// A ledger line: three blanks, the account (record x 10 + 990), a blank,
// the first 20 characters of the name; an unassigned name (blank, or
// beginning with "*") shows as "*** NOT ASSIGNED ***", so it can be named.
std::string ledgerLine(long record, std::string_view name);
// A vendor or consignor line of record n: three blanks, the number as four
// digits, a blank and the first 20 characters of the name upper-cased, up
// to the count; the count + 1 with " *** NOT ASSIGNED ***"; blank beyond.
std::string supplierLine(long n, long count, std::string_view name);

// The four-digit number of a line (its characters 4 to 7).
std::string fourDigits(long n);

}  // namespace korvu::account_select
