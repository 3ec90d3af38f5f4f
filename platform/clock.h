// Date and time of day, injectable so tests fix the date and step over
// midnight. The PC's timer ticks 18.2 times a second.
#pragma once

#include <cstdint>
#include <string>

namespace korvu {

inline constexpr double kTicksPerSecond = 18.2;

struct DateTime {
  int year = 1990;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // Waits; a fake clock advances its time instead.
  virtual void sleepMs(int ms) = 0;

  // DATE$: "mm-dd-yyyy"
  std::string dateText() const;
  // TIME$: "hh:mm:ss"
  std::string timeText() const;
  // TIMER: seconds since midnight.
  double secondsSinceMidnight() const;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
  void sleepMs(int ms) override;
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(DateTime start = {}) : now_(start) {}
  DateTime now() const override { return now_; }
  void sleepMs(int ms) override { advanceMs(ms); }
  void set(DateTime t) { now_ = t; }
  void advanceMs(std::int64_t ms);
  void advanceSeconds(std::int64_t s) { advanceMs(s * 1000); }

 private:
  DateTime now_;
};

// "mm-dd-yyyy" and "hh:mm:ss" of one reading of the clock.
std::string dateText(const DateTime& t);
std::string timeText(const DateTime& t);

// Days in month m of year y (Gregorian).
int daysInMonth(int year, int month);

}  // namespace korvu
