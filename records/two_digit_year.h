// The one rule for two-digit years (entry fields, YYMMDD numbers, mm-dd-yy
// texts): 80 to 99 are 1980 to 1999, 00 to 79 are 2000 to 2079.
#pragma once

namespace korvu {

// The years an operator may enter where the form bounds them: the span the
// two-digit years cover.
inline constexpr int kFirstEnteredYear = 1980;
inline constexpr int kLastEnteredYear = 2079;

// `yy` of 0 to 99 as a full year; any other value is returned as it is
// (it is already a full year, or not a year at all).
constexpr int fullYear(int yy) {
  if (yy < 0 || yy > 99) return yy;
  return yy >= 80 ? 1900 + yy : 2000 + yy;
}

}  // namespace korvu
