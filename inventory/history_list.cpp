/*
 * Reads, checks and writes the linked entries of one item, either straight in a history file it
 * opens itself or through a caller's pending change. Walks go from entry to entry by way of next,
 * which checks the link, and member, which checks the entry it leads to. Writing and appending
 * leave the links to the caller, who has to update both neighbours.
 */
#include "inventory/history_list.h"

#include <cmath>

#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "records/date_key.h"

namespace korvu {

namespace {

// Drops the leading space that BASIC number text gives to values that are not negative.
std::string number(double v) {
  std::string s = basic::strDouble(v);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

std::string twoDigits(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

HistoryDamaged::HistoryDamaged(long entry, const std::string& what)
    : RunError(rterr::kBadRecordNumber, std::string(kPurchaseHistoryFile) +
                                            " is damaged at entry " + number(entry) + ": " + what),
      entry_(entry) {}

HistoryStamp stampOf(const DateTime& now) {
  const std::string date =
      twoDigits(now.month) + "-" + twoDigits(now.day) + "-" + std::to_string(now.year);
  // 09:30 gives 9 * 60 + 30 = 570; the largest value, 1439, fits 16 bits.
  return HistoryStamp{DATESERIAL(date), static_cast<std::int16_t>(now.hour * 60 + now.minute)};
}

HistoryList::HistoryList(Frame& frame, float item) : frame_(frame), item_(item) {
  const auto path = frame.platform.data(kPurchaseHistoryFile);
  frame_.guard([&] { own_.emplace(path, IPHREC::kLength, OpenMode::Random, frame.platform.sys); });
  // The guard can return without the file having been opened, so this is tested before file_ is
  // set.
  if (!own_) throw RunError(rterr::kBadFileNumber, std::string(kPurchaseHistoryFile) + " not open");
  file_ = &*own_;
}

// own_ stays empty here; the file and the change belong to the caller and must outlive the list.
HistoryList::HistoryList(Frame& frame, float item, RecordFile& file, AtomicChange& change)
    : frame_(frame), item_(item), file_(&file), change_(&change) {}

long HistoryList::count() const {
  long n = 0;
  frame_.guard([&] { n = change_ ? change_->count(*file_) : file_->count(); });
  return n;
}

IPHREC HistoryList::read(long n) const {
  if (n < 1 || n > count()) {
    throw HistoryDamaged(n, "no such entry (the file holds " + number(count()) + ")");
  }
  Bytes bytes;
  frame_.guard([&] { bytes = change_ ? change_->read(*file_, n) : file_->read(n); });
  return IPHREC::decode(bytes);
}

void HistoryList::write(long n, const IPHREC& entry) {
  const Bytes bytes = entry.encode();
  frame_.guard([&] { change_ ? change_->write(*file_, n, bytes) : file_->write(n, bytes); });
}

long HistoryList::append(const IPHREC& entry) {
  const Bytes bytes = entry.encode();
  long n = 0;
  frame_.guard([&] {
    // With a change the count is taken through it too, so entries are numbered as the change sees
    // the file.
    n = (change_ ? change_->count(*file_) : file_->count()) + 1;
    change_ ? change_->write(*file_, n, bytes) : file_->write(n, bytes);
  });
  return n;
}

long HistoryList::head(float pointer) const {
  const long limit = count();
  // Written as a negated range so that a NaN fails it as well; the floor test turns away values
  // such as 2.5.
  if (!(pointer >= 1 && pointer <= static_cast<float>(limit)) || pointer != std::floor(pointer)) {
    return 0;
  }
  const long n = static_cast<long>(pointer);
  const IPHREC e = read(n);
  return e.item == item_ && !e.isCut() ? n : 0;
}

HistoryEntry HistoryList::member(long n) const {
  HistoryEntry at{n, read(n)};
  if (at.e.item != item_) {
    throw HistoryDamaged(n, "it belongs to item " + number(at.e.item) + ", not " + number(item_));
  }
  if (at.e.isCut()) throw HistoryDamaged(n, "it is linked but cut out of its list");
  return at;
}

// A link of 0 ends the list quietly; a value that cannot be a record number throws before it is
// used to read.
std::optional<HistoryEntry> HistoryList::next(const HistoryEntry& at, bool up) const {
  const float link = up ? at.e.linkUp : at.e.linkDown;
  if (link == 0) return std::nullopt;
  const long limit = count();
  if (!(link >= 1 && link <= static_cast<float>(limit)) || link != std::floor(link)) {
    throw HistoryDamaged(at.n, std::string("its link ") + (up ? "up" : "down") + " (" +
                                   number(link) + ") is not an entry of the file");
  }
  return member(static_cast<long>(link));
}

HistoryEntry HistoryList::walk(long from, bool up) const {
  HistoryEntry at = member(from);
  // A list holds at most every entry of the file once.
  for (long steps = count(); steps > 0; --steps) {
    std::optional<HistoryEntry> n = next(at, up);
    if (!n) return at;
    at = *n;
  }
  throw HistoryDamaged(from, "its links go round in a loop");
}

IPHREC HistoryList::fresh(double quantity, double unitCost, double source, HistoryStamp at) const {
  IPHREC e;
  e.purchased = static_cast<float>(quantity);
  e.inStock = static_cast<float>(quantity);
  e.unitCost = static_cast<float>(unitCost);
  e.date = at.date;
  e.time = at.minutes;
  e.updated = at.date;
  e.updatedTime = at.minutes;
  e.item = item_;
  e.source = static_cast<float>(source);
  return e;
}

}  // namespace korvu
