/*
 * Turns clock readings into fixed-width date and time texts, and supplies two sources of readings:
 * the system clock in local time, and a settable clock whose time moves only through its own
 * calls. The Clock members take one reading through the virtual now() and pass it to the free
 * functions, so both kinds of clock share the same formatting. The settable clock carries over
 * month and year ends in either direction with the help of daysInMonth().
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace korvu {

namespace {

// `value` as `width` digits with zeros in front (values that do not fit
// keep their last digits).
char* putDigits(char* to, int value, int width) {
  unsigned v = static_cast<unsigned>(value < 0 ? 0 : value);
  // Fills from the right: 5 in width 2 gives "05", 123 in width 2 gives "23".
  for (int i = width - 1; i >= 0; --i) {
    to[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return to + width;
}

}  // namespace

std::string dateText(const DateTime& t) {
  // Holds exactly 2+1+2+1+4 characters and no terminating zero, so the string must be built with
  // an explicit length.
  char buf[10];
  char* to = putDigits(buf, t.month, 2);
  *to++ = '-';
  to = putDigits(to, t.day, 2);
  *to++ = '-';
  putDigits(to, t.year, 4);
  return std::string(buf, sizeof buf);
}

std::string timeText(const DateTime& t) {
  char buf[8];
  char* to = putDigits(buf, t.hour, 2);
  *to++ = ':';
  to = putDigits(to, t.minute, 2);
  *to++ = ':';
  putDigits(to, t.second, 2);
  return std::string(buf, sizeof buf);
}

std::string Clock::dateText() const {
  return korvu::dateText(now());
}

std::string Clock::timeText() const {
  return korvu::timeText(now());
}

double Clock::secondsSinceMidnight() const {
  const DateTime t = now();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

DateTime SystemClock::now() const {
  using namespace std::chrono;
  const auto tp = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(tp);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto ms = duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

void SystemClock::sleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + ((month == 2 && leap) ? 1 : 0);
}

void FakeClock::advanceMs(std::int64_t ms) {
  std::int64_t total = now_.millisecond + ms;
  std::int64_t secs = now_.hour * 3600LL + now_.minute * 60LL + now_.second;
  secs += total / 1000;
  now_.millisecond = static_cast<int>(total % 1000);
  // Division truncates toward zero, so a step back can leave a negative remainder: -1 ms from 0
  // gives -1, which becomes 999 with one second borrowed.
  if (now_.millisecond < 0) {
    now_.millisecond += 1000;
    --secs;
  }
  while (secs >= 86400) {
    secs -= 86400;
    if (++now_.day > daysInMonth(now_.year, now_.month)) {
      now_.day = 1;
      if (++now_.month > 12) {
        now_.month = 1;
        ++now_.year;
      }
    }
  }
  while (secs < 0) {
    secs += 86400;
    if (--now_.day < 1) {
      if (--now_.month < 1) {
        now_.month = 12;
        --now_.year;
      }
      // The month has already stepped back, so this is the new month's last day: 1 March 2000 goes
      // to 29 February.
      now_.day = daysInMonth(now_.year, now_.month);
    }
  }
  now_.hour = static_cast<int>(secs / 3600);
  now_.minute = static_cast<int>(secs / 60 % 60);
  now_.second = static_cast<int>(secs % 60);
}

}  // namespace korvu
