// ADDHIST: records a change of an item's quantity on hand in its purchase
// history, by the inventory costing method of the configuration record.
//
//   -1  one entry per purchase, the newest at the top end of the list
//    1  one entry per purchase, the newest at the bottom end
//   2, 3  one running entry at the bottom end holding the total in stock and
//       its weighted average cost; every purchase adds a history line (in
//       stock 0) just above it
//   any other value: nothing is recorded
//
// For -1 and 1 the item's pointer is then set to the highest entry whose
// quantity in stock is 0, or the bottom end. A pointer outside the file,
// to an entry of another item or to an entry cut out of its list starts a
// new list. The whole update runs under lock 100 on a network; a damaged
// list throws HistoryDamaged before anything is written.
#pragma once

#include <cstdint>
#include <string>

namespace korvu {

class AtomicChange;
class Frame;
class RecordFile;

struct HistoryChange {
  double quantityChange = 0;   // added to the quantity on hand (may be 0 or negative)
  float historyPointer = 0;    // INVREC offset 291 as the item record holds it
  std::string supplierNumber;  // INVREC offset 304: the source of the new entry
  std::string unitCost;        // the cost text (the form's row 19)
  float itemNumber = 0;
  std::int16_t costingMethod = 0;  // CNFREC offset 241
};

struct HistoryUpdate {
  float historyPointer = 0;  // the value for INVREC offset 291
  long entry = 0;            // the entry written for this change; 0 when none
};

// The network flag is the frame's (the context's NETFLAG).
HistoryUpdate ADDHIST(Frame& frame, const HistoryChange& change);
// The same with the entries written into `atomic` (for `history`, open on
// the history file) rather than the file: the caller adds the item record
// and commits, so that a save either lands with its entry or not at all.
HistoryUpdate ADDHIST(Frame& frame, const HistoryChange& change, RecordFile& history,
                      AtomicChange& atomic);

}  // namespace korvu
