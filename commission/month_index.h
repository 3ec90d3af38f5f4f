// The journal month index "KORVUGLX.DTA": for each month, the first and
// the last journal record ("KORVUGLA.DTA") posted with a date in it, so a
// month's lines are found without reading the whole journal. Records of
// 8 bytes, two MBF singles (first, last; 0 and 0 for a month without
// lines):
//
//   record 1           the header: both fields the number of journal
//                      records already indexed
//   records 2-169      01-1986 to 12-1999: (yy x 12 + mm - 1031), as the
//                      files of earlier years hold them
//   records 170-1129   01-2000 to 12-2079, on by the same count
//   records 1130-1201  01-1980 to 12-1985
//
// A journal line's month comes from its date text mm-dd-yyyy: the month
// from the first two characters, the year from the last two by the
// suite's two-digit-year rule. A line whose month has no record (not a
// date) is passed over; nothing is ever written to the header for it.
//
// The index only grows: each call indexes the journal lines appended since
// the last one (under lock 100), then answers one month. A month's range
// may enclose lines of other months posted out of date order, so callers
// test each line's date.
#pragma once

#include "platform/record_file.h"

namespace korvu {

class Frame;

inline constexpr const char* kMonthIndexFile = "KORVUGLX.DTA";
inline constexpr std::size_t kMonthIndexLength = 8;
inline constexpr long kMonthIndexRecords = 1201;

struct MonthRange {
  long first = 0;
  long last = 0;
  bool empty() const { return first == 0 && last == 0; }
};

// The index record of month `month` of year `year` (four digits), or 0 when
// the index has none for it.
long monthIndexRecord(int month, int year);

// GLINDEX: brings the index up to date with `journal` and answers the
// range of `month` of `year` (four digits).
MonthRange GLINDEX(Frame& frame, const RecordFile& journal, int month, int year);

}  // namespace korvu
