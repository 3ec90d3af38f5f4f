/*
 * Keeps the month index in step with the journal and reads one month's range from it. GLINDEX
 * creates the records if the file is empty, files each new journal line under the record its date
 * names, and moves the header count on. monthIndexRecord gives the record both for filing and for
 * the answer, so the two agree.
 */
#include "commission/month_index.h"

#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "records/field_codec.h"
#include "records/journal.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

struct Entry {
  long first = 0;
  long last = 0;
};

Entry readEntry(Frame& frame, const RecordFile& index, long k) {
  std::vector<std::uint8_t> r;
  frame.guard([&] { r = index.read(k); });
  r.resize(kMonthIndexLength);
  return {basic::recordNumberOf(field::single(r, 0)), basic::recordNumberOf(field::single(r, 4))};
}

void writeEntry(Frame& frame, RecordFile& index, long k, Entry e) {
  std::vector<std::uint8_t> r(kMonthIndexLength);
  field::putSingle(r, 0, static_cast<float>(e.first));
  field::putSingle(r, 4, static_cast<float>(e.last));
  frame.guard([&] { index.write(k, r); });
}

// The index record of a journal line's date text, 0 when it names none.
long recordOfDate(const std::string& date) {
  const int month = static_cast<int>(basic::val(date.substr(0, 2)));
  const int yy = static_cast<int>(basic::val(date.substr(date.size() - 2)));
  return monthIndexRecord(month, fullYear(yy));
}

}  // namespace

long monthIndexRecord(int month, int year) {
  if (month < 1 || month > 12) return 0;
  // March 1990 is 90 x 12 + 3 - 1031 = 52. The lowest result is 2, so no month falls on the header
  // record.
  if (year >= 1986 && year <= kLastEnteredYear) return (year - 1900) * 12 + month - 1031;
  // These years sit behind the later ones: December 1985 is 1129 + 60 + 12 = 1201.
  if (year >= kFirstEnteredYear && year < 1986) return 1129 + (year - 1980) * 12 + month;
  return 0;
}

MonthRange GLINDEX(Frame& frame, const RecordFile& journal, int month, int year) {
  std::optional<RecordFile> index;
  frame.guard([&] { index.emplace(frame.platform.data(kMonthIndexFile), kMonthIndexLength); });
  {
    MessageLock lock(frame, 100);
    long count = 0;
    frame.guard([&] { count = index->count(); });
    if (count == 0) {
      // Zeroed records let every later read find its month, and the zero header makes indexing
      // start at journal record 1.
      for (long k = 1; k <= kMonthIndexRecords; ++k) writeEntry(frame, *index, k, {});
    }
    const long done = readEntry(frame, *index, 1).first;
    long n = 0;
    frame.guard([&] { n = journal.count(); });
    if (done < n) {
      for (long r = std::max(done, 0L) + 1; r <= n; ++r) {
        std::vector<std::uint8_t> bytes;
        frame.guard([&] { bytes = journal.read(r); });
        const long k = recordOfDate(GLAREC::decode(bytes).date);
        if (k == 0) continue;
        Entry e = readEntry(frame, *index, k);
        // The first record stays once set, while the last moves with each line filed.
        if (e.first == 0) e.first = r;
        e.last = r;
        writeEntry(frame, *index, k, e);
      }
      // Written after the months: if indexing stops earlier, the old count stands and the same
      // lines are filed again, with the same ranges. Skipped lines count as indexed too.
      writeEntry(frame, *index, 1, {n, n});
    }
  }
  const long k = monthIndexRecord(month, year);
  if (k == 0) return {};
  const Entry e = readEntry(frame, *index, k);
  return {e.first, e.last};
}

}  // namespace korvu
