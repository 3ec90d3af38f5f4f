// The aging of a customer's history lines into four buckets, with the
// credit cascade at the end of every statement and notice.
//
//   day count   y = year - 1900: INT(y x 365.25 - 365.25) + the days of the
//               months before m + d, plus 1 after February of a year that
//               divides by 4 (single precision, as the statements keep it)
//   a line      charges - payments into one bucket by its age in days from
//               today: up to 30 (future dates too), 31 to 60, 61 to 90,
//               91 and more; a payment ("PAY...") always ages as over 90
//   cascade     credits of the three newer buckets go to the oldest; then a
//               negative oldest bucket flows back, bucket by bucket, to the
//               newest
#pragma once

#include <array>
#include <string_view>

namespace korvu {

struct CHSREC;

// The day count of a date text mm-dd-yyyy.
float agingDayCount(std::string_view date);

struct AgingBuckets {
  // "0 To 30 Days", "31 To 60 Days", "61 To 90 Days", "Over 90 Days".
  std::array<float, 4> bucket{};

  // Ages one line: `today` the day count of the run's day.
  void add(const CHSREC& line, float today);
  void add(std::string_view date, std::string_view detail, float amount, float today);
  // The credit cascade before the buckets are printed.
  void cascade();
  void clear() { bucket = {}; }
};

}  // namespace korvu
