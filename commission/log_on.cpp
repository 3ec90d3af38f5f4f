/*
 * Sums the commission of a span of days by taking each day's first entry from the person's index
 * record and following the next links through the entry file. The walk remembers the records it
 * has passed and hands a link that would break the chain to cutLink, which works on its own read
 * of the entry. The entry file's record count, taken once per day, bounds the links.
 */
#include "commission/log_on.h"

#include <set>

#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

namespace {
std::string yy(int year) {
  // Adding 100 keeps a leading zero: 2005 gives "105" and then "05".
  const std::string s = std::to_string(100 + year % 100);
  return s.substr(1);
}
constexpr std::size_t kNextOffset = 16;
}  // namespace

std::string logIndexFileName(int year) {
  return "KORVUL" + yy(year) + ".DTA";
}
std::string logItemFileName(int year) {
  return "KORVUT" + yy(year) + ".DTA";
}

LogOnFiles::LogOnFiles(Frame& frame, int year)
    : frame_(frame),
      index_(frame.platform.data(logIndexFileName(year)), kLogIndexLength),
      items_(frame.platform.data(logItemFileName(year)), kLogItemLength) {}

double LogOnFiles::commission(int person, int firstDay, int lastDay) {
  std::vector<std::uint8_t> idx;
  frame_.guard([&] { idx = index_.read(person); });
  // A short record is filled with zero bytes.
  idx.resize(kLogIndexLength);
  double sum = 0;
  // The clamp keeps the offset inside the record: day 1 is at byte 0, day 366 at byte 1460.
  for (int d = std::max(firstDay, 1); d <= std::min(lastDay, kLogDays); ++d) {
    const long first =
        basic::recordNumberOf(field::single(idx, static_cast<std::size_t>(d - 1) * 4));
    sum += dayCommission(first);
  }
  return sum;
}

double LogOnFiles::dayCommission(long r) {
  long count = 0;
  frame_.guard([&] { count = items_.count(); });
  if (r < 0 || r > count) return 0;
  std::set<long> visited{r};
  double sum = 0;
  while (r > 0) {
    std::vector<std::uint8_t> rec;
    frame_.guard([&] { rec = items_.read(r); });
    rec.resize(kLogItemLength);
    sum +=
        static_cast<double>(field::single(rec, 4)) + field::single(rec, 8) + field::single(rec, 12);
    const long next = basic::recordNumberOf(field::single(rec, kNextOffset));
    // A next of 0 is the normal end. The entry's own amounts are already in the sum, so a cut
    // drops only what would follow it.
    if (next != 0 && (next < 0 || next > count || visited.contains(next))) {
      cutLink(r, next);
      break;
    }
    visited.insert(next);
    r = next;
  }
  return sum;
}

void LogOnFiles::cutLink(long entry, long link) {
  MessageLock lock(frame_, 100);
  std::vector<std::uint8_t> rec;
  frame_.guard([&] { rec = items_.read(entry); });
  rec.resize(kLogItemLength);
  if (basic::recordNumberOf(field::single(rec, kNextOffset)) != link) return;
  field::putSingle(rec, kNextOffset, 0);
  frame_.guard([&] { items_.write(entry, rec); });
}

}  // namespace korvu
