// An item's purchase-history list in "KORVUIPH.DTA" (IPHREC), as the
// costing routine and the history window walk it.
//
// Every walk is bounded by the file's record count and checks each link it
// follows: a link must be 0 (the end) or a record of the file, and lead to
// an entry of the same item that is still in a list. A link that breaks
// these rules, or a chain longer than the file (a loop), throws
// HistoryDamaged before the caller has written anything, so a damaged file
// gives a clear error and never a hang or a write through a bad link.
//
// File operations run under the frame's trap; callers take lock 100 around
// their updates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/purchase_history.h"
#include "rollback/atomic_change.h"

namespace korvu {

class Frame;
struct DateTime;

// A purchase-history list that cannot be walked: RunError 63 (bad record
// number) naming the file and the entry where the walk stopped.
class HistoryDamaged : public RunError {
 public:
  HistoryDamaged(long entry, const std::string& what);
  long entry() const { return entry_; }

 private:
  long entry_;
};

// The date key and the minutes since midnight of one moment, as entries
// record their purchase and update times.
struct HistoryStamp {
  std::int16_t date = 0;
  std::int16_t minutes = 0;
};
HistoryStamp stampOf(const DateTime& now);

// An entry and its record number.
struct HistoryEntry {
  long n = 0;
  IPHREC e;
};

class HistoryList {
 public:
  // Opens the history file of the frame's data directory (created when it
  // is missing, as random files are) for the entries of `item`.
  HistoryList(Frame& frame, float item);
  // The entries of `item` in `file` (open on the history file), read and
  // written through `change`: nothing reaches the file before the caller
  // commits the change.
  HistoryList(Frame& frame, float item, RecordFile& file, AtomicChange& change);

  float item() const { return item_; }
  long count() const;
  // Entry n of the file (1 to count, else HistoryDamaged).
  IPHREC read(long n) const;
  void write(long n, const IPHREC& entry);
  // Appends at the record count + 1 (the caller holds lock 100) and
  // returns the record number.
  long append(const IPHREC& entry);

  // The item's pointer as the list's first entry: the record it names when
  // that is a whole number from 1 to the count whose entry belongs to the
  // item and is not cut out; otherwise 0 (a stale pointer, to be replaced
  // by a new list).
  long head(float pointer) const;

  // Entry n, which must belong to the item and be in a list.
  HistoryEntry member(long n) const;
  // The neighbour above or below `at`, nothing at the end of the list.
  std::optional<HistoryEntry> above(const HistoryEntry& at) const { return next(at, true); }
  std::optional<HistoryEntry> below(const HistoryEntry& at) const { return next(at, false); }
  // Follows the up or down links from entry `from` to the end of the list.
  HistoryEntry topEnd(long from) const { return walk(from, true); }
  HistoryEntry bottomEnd(long from) const { return walk(from, false); }

  // A new entry of the item: both links 0, bought and in stock `quantity`,
  // the unit cost and source given, purchase and update time `at`.
  IPHREC fresh(double quantity, double unitCost, double source, HistoryStamp at) const;

 private:
  std::optional<HistoryEntry> next(const HistoryEntry& at, bool up) const;
  HistoryEntry walk(long from, bool up) const;

  Frame& frame_;
  float item_;
  std::optional<RecordFile> own_;
  RecordFile* file_ = nullptr;
  AtomicChange* change_ = nullptr;
};

}  // namespace korvu
