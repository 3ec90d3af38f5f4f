/*
 * Adds a stock change to an item's linked list of history entries and returns the item's pointer
 * with the number of the entry written. Both public forms turn away methods that record nothing,
 * then pass a list, built on the file or on the caller's atomic change, to one shared routine.
 * That routine finds the end it needs, links the new entry in and updates its neighbours.
 */
#include "inventory/add_history.h"

#include "frame/frame.h"
#include "frame/message_file.h"
#include "inventory/history_list.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

// Methods -1 and 1: from the top end down to the first entry with nothing
// left in stock, or to the bottom end.
long firstEmptyEntry(const HistoryList& list, long pointer) {
  HistoryEntry at = list.topEnd(pointer);
  // A sound list cannot have more entries than the file, so running out of steps means the links
  // loop.
  for (long steps = list.count(); steps > 0; --steps) {
    // Just an exact 0 stops the walk; an entry with negative stock is passed over.
    if (at.e.inStock == 0) return at.n;
    std::optional<HistoryEntry> below = list.below(at);
    if (!below) return at.n;
    at = *below;
  }
  throw HistoryDamaged(pointer, "its links go round in a loop");
}

bool recorded(const HistoryChange& change) {
  const int method = change.costingMethod;
  return method == -1 || method == 1 || method == 2 || method == 3;
}

HistoryUpdate addTo(Frame& frame, HistoryList& list, const HistoryChange& change) {
  HistoryUpdate out{change.historyPointer, 0};
  const int method = change.costingMethod;
  const double q = change.quantityChange;
  const double u = basic::val(change.unitCost);
  const double source = basic::val(change.supplierNumber);

  // Taken before the count is read: next comes from that count, and two stations counting at once
  // would choose the same record number.
  MessageLock lock(frame, mesrec::kUpdateLock);
  const HistoryStamp now = stampOf(frame.platform.clock.now());
  long next = list.count() + 1;
  const long head = list.head(change.historyPointer);
  IPHREC entry = list.fresh(q, u, source, now);

  if (method == -1 || method == 1) {
    // Every read comes before the first write.
    if (head != 0) {
      HistoryEntry end = method == -1 ? list.topEnd(head) : list.bottomEnd(head);
      if (method == -1) {
        entry.linkDown = static_cast<float>(end.n);
        end.e.linkUp = static_cast<float>(next);
      } else {
        entry.linkUp = static_cast<float>(end.n);
        end.e.linkDown = static_cast<float>(next);
      }
      list.write(next, entry);
      list.write(end.n, end.e);
    } else {
      list.write(next, entry);
    }
    out.entry = next;
    out.historyPointer = static_cast<float>(firstEmptyEntry(list, head != 0 ? head : next));
    return out;
  }

  // Methods 2 and 3: the running entry R at the bottom end, the new history
  // line between R and the entry above it.
  HistoryEntry running;
  if (head == 0) {
    running.n = next;
    running.e = list.fresh(0, u, source, now);
    out.historyPointer = static_cast<float>(next);
    ++next;
  } else {
    running = list.bottomEnd(head);
  }
  // Read while the running entry still has its old link up, which is replaced below.
  std::optional<HistoryEntry> above = list.above(running);

  const double s = running.e.inStock;
  const double c = running.e.unitCost;
  running.e.inStock = static_cast<float>(s + q);
  // 10 in stock at 4 plus 10 at 6 gives (40 + 60) / 20 = 5. A total of 0 cannot be divided by, so
  // the new cost is taken as it is.
  running.e.unitCost = static_cast<float>(s + q != 0 ? (s * c + q * u) / (s + q) : u);
  running.e.date = now.date;
  running.e.time = now.minutes;
  running.e.updated = now.date;
  running.e.updatedTime = now.minutes;

  // The running entry already counts this quantity, so the history line must hold none.
  entry.inStock = 0;
  entry.linkUp = above ? static_cast<float>(above->n) : 0;
  entry.linkDown = static_cast<float>(running.n);
  running.e.linkUp = static_cast<float>(next);

  list.write(next, entry);
  list.write(running.n, running.e);
  if (above) {
    above->e.linkDown = static_cast<float>(next);
    list.write(above->n, above->e);
  }
  out.entry = next;
  return out;
}

}  // namespace

HistoryUpdate ADDHIST(Frame& frame, const HistoryChange& change) {
  if (!recorded(change)) return {change.historyPointer, 0};
  HistoryList list(frame, change.itemNumber);
  return addTo(frame, list, change);
}

HistoryUpdate ADDHIST(Frame& frame, const HistoryChange& change, RecordFile& history,
                      AtomicChange& atomic) {
  if (!recorded(change)) return {change.historyPointer, 0};
  HistoryList list(frame, change.itemNumber, history, atomic);
  return addTo(frame, list, change);
}

}  // namespace korvu
