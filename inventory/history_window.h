// EDITHIST: the Edit Item Purchase History window of the item editor (F3
// and Alt-H on a perpetual item that is not a consignment).
//
// It shows the item's purchase-history list eight entries at a time with
// the totals, lets the operator correct an entry field by field (date,
// bought, in stock, unit cost, purchase order, vendor), insert blank
// entries and move entries through a clipboard. Every change is written to
// "KORVUIPH.DTA" at once, under lock 100 on a network.
//
// Rules this window keeps:
//   1. A field is written only when something was typed into it: moving
//      over a field never changes the stored value.
//   2. Dates are typed as mm-dd-yyyy (1940 to 2101, the date key's range)
//      or mm-dd-yy (the two-digit-year rule); the hyphens are supplied.
//   3. The item record is changed only in its history pointer (offset 291),
//      on a fresh read under lock 100, whenever the top end of the list
//      changes (a new first entry, an insert above it, a cut of it).
//   4. Every walk of the list is bounded by the file's record count; a
//      damaged list is shown as a message and the window closes without
//      writing through it.
//   5. Entries cut to the clipboard and not pasted again stay in the file
//      with both links -1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/record_file.h"

namespace korvu {

class Frame;
class DayWatch;

struct HistoryWindowArgs {
  long itemNumber = 0;      // also the record of the item in the caller's inventory file
  float unitCost = 0;       // the item's cost, for blank entries
  float vendorNumber = 0;   // the item's vendor, for blank entries
  std::string description;  // INVREC offset 3, shown in the title
};

struct HistoryWindowResult {
  float historyPointer = 0;   // INVREC offset 291 as the window left it (already written)
  std::uint8_t keyFlags = 0;  // the keyboard flags the status clock line read last
};

// `inventory` is the caller's open item file (channel 2); `watch` the
// program's day watch, which the status clock line keeps. The window draws
// over rows 5 to 25; the caller saves and restores the screen around it.
HistoryWindowResult EDITHIST(Frame& frame, RecordFile& inventory, DayWatch& watch,
                             const HistoryWindowArgs& args);

}  // namespace korvu
