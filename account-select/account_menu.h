// ACCTMENU: the selection box in which the journals and the vendor editor
// let the operator pick a general-ledger account (range by range, ten to a
// page), a vendor or a consignor, and name on the spot one that does not
// exist yet. The chosen number is printed into the caller's entry field,
// where the caller reads it back from the screen.
//
// The box covers rows 5 to 23, columns 24 to 57, and puts back what it
// covered when it closes. While it waits for a key, CLOCKLINE keeps the
// header clock and the key-state text current; a new day only raises the
// run's day flag, which the caller's main loop takes.
//
// Naming runs under lock 100 of the message file (on a network):
//   - a ledger account is read again under the lock and named only when it
//     is still unassigned (another station may have named it meanwhile);
//   - a vendor or consignor takes the next number, the record count + 1,
//     under the lock, so it never overwrites an account another station
//     appended since the page was shown; the number returned is that one.
#pragma once

#include <cstdint>

#include "frame/day_watch.h"

namespace korvu {

class Frame;

namespace acctmenu {
inline constexpr int kLedger = 1;
inline constexpr int kSwitchable = 97;  // vendors, V and C switch to consignors and back
inline constexpr int kVendors = 98;
inline constexpr int kConsignors = 99;
}  // namespace acctmenu

struct AccountMenuCall {
  int row = 1;                   // the caller's entry field
  int col = 1;                   // the number is printed from col + 1
  long start = 0;                // the first record shown (0 is taken as 1)
  int mode = acctmenu::kLedger;  // any mode but 1 and 99: vendors
};

struct AccountMenuResult {
  bool chosen = false;     // a number was printed into the field
  long number = 0;         // the number chosen (account, vendor or consignor)
  std::uint8_t flags = 0;  // the keyboard flags CLOCKLINE read last
  // The list shown last, so the file the number belongs to: kLedger,
  // kVendors or kConsignors (mode 97 may have switched to consignors).
  int list = acctmenu::kLedger;
};

AccountMenuResult ACCTMENU(Frame& frame, DayWatch& watch, const AccountMenuCall& call);

}  // namespace korvu
