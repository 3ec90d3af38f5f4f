/*
 * Turns mm-dd-yyyy dates into comparable day numbers and sorts charges less payments into buckets
 * by the difference from today's number. Both add overloads end in the same chain of tests, and a
 * caller runs cascade once after the last line, since credits moved earlier would be netted before
 * later charges arrive.
 */
#include "billing/aging.h"

#include <cmath>
#include <string>

#include "platform/basic_numbers.h"
#include "records/customer_history.h"

namespace korvu {

namespace {

constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

enum { kCurrent = 0, k31To60 = 1, k61To90 = 2, kOver90 = 3 };

// INT(x x 100 + 0.1) / 100
float cents(float x) {
  // The 0.1 lifts a product that single precision left just under a whole cent, and the floor then
  // holds for credits too: -0.50 gives -49.9, then -50, then -0.50.
  return static_cast<float>(basic::intFloor(static_cast<double>(x * 100.0f + 0.1f)) / 100.0);
}

}  // namespace

float agingDayCount(std::string_view date) {
  const std::string t(date);
  const float y = static_cast<float>(basic::val(t.size() >= 4 ? t.substr(t.size() - 4) : t)) - 1900;
  const int m = static_cast<int>(basic::val(t.substr(0, 2)));
  const float d = static_cast<float>(basic::val(t.size() > 3 ? t.substr(3, 2) : std::string()));
  float n = static_cast<float>(basic::intFloor(static_cast<double>(y * 365.25f - 365.25f)));
  // The bound of 12 keeps a month text such as 99 from indexing past the table.
  for (int i = 1; i < m && i <= 12; ++i)
    n += static_cast<float>(kMonthDays[static_cast<std::size_t>(i - 1)]);
  n += d;
  if (m > 2 && std::fmod(y, 4.0f) == 0) n += 1;
  return n;
}

void AgingBuckets::add(const CHSREC& line, float today) {
  const float amount =
      static_cast<float>(basic::val(line.charges)) - static_cast<float>(basic::val(line.payments));
  add(line.date, line.detail, amount, today);
}

void AgingBuckets::add(std::string_view date, std::string_view detail, float amount, float today) {
  float d = agingDayCount(date);
  // 91 days back is the youngest age that passes the last test below, d < today - 90.
  if (detail.starts_with(history::kPayment)) d = today - 91;
  if (d > today - 31) {
    bucket[kCurrent] += amount;
  } else if (d > today - 61 && d < today - 30) {
    bucket[k31To60] += amount;
  } else if (d > today - 91 && d < today - 60) {
    bucket[k61To90] += amount;
  } else if (d < today - 90) {
    bucket[kOver90] += amount;
  }
}

void AgingBuckets::cascade() {
  for (int i = kCurrent; i <= k61To90; ++i) {
    float& b = bucket[static_cast<std::size_t>(i)];
    if (b < 0) {
      bucket[kOver90] = cents(bucket[kOver90] + b);
      b = 0;
    }
  }
  for (int i = kOver90; i > kCurrent; --i) {
    float& from = bucket[static_cast<std::size_t>(i)];
    float& to = bucket[static_cast<std::size_t>(i - 1)];
    if (from < 0) {
      to = cents(to + from);
      from = 0;
    }
  }
}

}  // namespace korvu
