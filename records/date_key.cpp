#include "records/date_key.h"

#include "platform/basic_numbers.h"
#include "records/field_codec.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

// MID$(text, start, length) with BASIC's 1-based start, safe past the end.
std::string_view mid(std::string_view text, std::size_t start, std::size_t length) {
  if (start - 1 >= text.size()) return {};
  return text.substr(start - 1, length);
}

// VAL of a piece, NULs read as blanks.
double valueOf(std::string_view piece) {
  std::string s(piece);
  for (char& c : s) {
    if (c == '\0') c = ' ';
  }
  return basic::val(s);
}

// The year of a date text: the last four characters, or for mm-dd-yy the
// two digits after the second hyphen.
double yearOf(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
  if (t.size() == 8 && t[2] == '-' && t[5] == '-') {
    const double yy = valueOf(t.substr(6, 2));
    if (yy >= 0 && yy <= 99 && yy == static_cast<int>(yy)) {
      return fullYear(static_cast<int>(yy));
    }
  }
  return valueOf(text.size() > 4 ? text.substr(text.size() - 4) : text);
}

// A number as exactly `width` digits with leading zeros (values here are
// never negative and never wider).
std::string zeroPadded(long n, std::size_t width) {
  std::string digits = basic::strDouble(static_cast<double>(n));
  if (!digits.empty() && digits.front() == ' ') digits.erase(0, 1);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

long floorDiv(long a, long b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}
long floorMod(long a, long b) {
  return a - floorDiv(a, b) * b;
}

}  // namespace

std::int16_t DATESERIAL(std::string_view text) {
  if (field::isBlank(text)) return 0;
  const double year = yearOf(text);
  const double month = valueOf(mid(text, 1, 2));
  const double day = valueOf(mid(text, 4, 2));
  if (year < 1940) return 0;
  return basic::cint(year * 400 + month * 31 + day - 808031);
}

std::string SERIALDATE(std::int16_t key) {
  if (key == 0) return std::string(10, ' ');
  long n = key;
  long y0 = 0;
  if (key < 0) {
    n = key + 32000;  // exactly 80 years of 400
    y0 = 80;
  }
  // Floor division keeps a damaged key (below -32000) in the text's shape.
  const long r = floorMod(n, 400) - 1;
  const long month = floorDiv(r, 31) + 1;
  const long day = floorMod(r, 31) + 1;
  const long year = floorDiv(n, 400) - y0 + 2020;
  return zeroPadded(month, 2) + "-" + zeroPadded(day, 2) + "-" + zeroPadded(year, 4);
}

std::int16_t TIMETOMIN(std::string_view text) {
  return basic::cint(valueOf(mid(text, 1, 2)) * 60 + valueOf(mid(text, 4, 2)));
}

}  // namespace korvu
