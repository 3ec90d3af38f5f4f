// The check the date fields of the forms share on a typed month and day.
#pragma once

namespace korvu {

// The refusal of a month and day: message 16 ("too low") for a month below
// 1 or a day below 1, 15 ("too high") for a month above 12 or a day above
// 31, the month looked at first; 0 when both are in range.
constexpr int monthDayMessage(int month, int day) {
  constexpr int kTooHigh = 15;
  constexpr int kTooLow = 16;
  if (month < 1) return kTooLow;
  if (month > 12) return kTooHigh;
  if (day < 1) return kTooLow;
  if (day > 31) return kTooHigh;
  return 0;
}

}  // namespace korvu
