#include "platform/basic_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/run_error.h"

namespace korvu::basic {

namespace {

constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

[[noreturn]] void throwOverflow(const char* what) {
  throw RunError(kOverflow, std::string("Overflow in ") + what);
}

// ---------------------------------------------------------------------------
// Decimal digits of a magnitude

// A magnitude as decimal digits: 0.d1d2...dn * 10^exp, d1 not 0 and no
// trailing zeros; no digits at all for zero.
struct Decimal {
  std::string digits;
  int exp = 0;
};

// `magnitude` (finite, not negative) correctly rounded to `significant`
// digits.
Decimal decimalOf(double magnitude, int significant) {
  Decimal d;
  if (magnitude == 0) return d;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                 significant - 1);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // "d.ddde+XX"
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  int power = 0;
  std::string_view exponent = text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  exponent.remove_prefix(1);  // to_chars always writes the sign
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  d.exp = (negative ? -power : power) + 1;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

// Adds one to a string of decimal digits ("" counts as 0).
void increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The first `count` digits of d, rounded half away from zero on the digit
// after them; "" when nothing is left. May come back one digit longer
// ("999" -> "1000").
std::string leadingDigits(const Decimal& d, int count) {
  if (count < 0 || d.digits.empty()) return "";
  const std::size_t n = static_cast<std::size_t>(count);
  std::string out = d.digits.substr(0, n);
  out.append(n - out.size(), '0');
  if (n < d.digits.size() && d.digits[n] >= '5') increment(out);
  return out;
}

std::string exponentText(char letter, int power) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%c%02d", letter, power < 0 ? '-' : '+', std::abs(power));
  return buf;
}

// ---------------------------------------------------------------------------
// STR$

// Fixed notation covers 0.d * 10^exp for exp from -(significant-2) to
// significant: at most `significant` digits before the point, and down to
// 1E-06 for singles.
std::string strOf(double value, int significant, char letter) {
  if (!std::isfinite(value)) throwOverflow("STR$");
  const Decimal d = decimalOf(std::fabs(value), significant);
  if (d.digits.empty()) return " 0";
  std::string out(1, value < 0 ? '-' : ' ');
  const int n = static_cast<int>(d.digits.size());
  if (d.exp > significant || d.exp < -(significant - 2)) {
    out += d.digits[0];
    if (n > 1) out.append(".").append(d.digits, 1);
    out += exponentText(letter, d.exp - 1);
  } else if (d.exp <= 0) {
    out.append(".").append(static_cast<std::size_t>(-d.exp), '0').append(d.digits);
  } else if (d.exp >= n) {
    out.append(d.digits).append(static_cast<std::size_t>(d.exp - n), '0');
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.exp))
        .append(".")
        .append(d.digits, static_cast<std::size_t>(d.exp));
  }
  return out;
}

// ---------------------------------------------------------------------------
// PRINT USING fields

// The value's digits that PRINT USING rounds: as many as a double holds.
constexpr int kUsingDigits = 16;

struct NumberField {
  bool leadingPlus = false;  // "+" first: the sign, in a position of its own
  char trailing = 0;         // '+' or '-' last, or 0
  bool asterisks = false;    // "**": leading blanks as '*'
  bool dollar = false;       // "$$" or "**$": a "$" just before the digits
  bool commas = false;       // a ',' left of the point
  bool point = false;
  bool exponent = false;  // "^^^^"
  int left = 0;           // positions before the point, "**", "$$" and commas included
  int right = 0;          // digits after the point
};

struct TextField {
  enum class Kind { First, Whole, Fixed } kind = Kind::Whole;
  std::size_t width = 0;  // for Fixed
};

char charAt(std::string_view mask, std::size_t i) {
  return i < mask.size() ? mask[i] : '\0';
}

// The numeric field starting at mask[i], if one does; returns its length.
std::size_t numberFieldAt(std::string_view mask, std::size_t i, NumberField& f) {
  f = NumberField{};
  std::size_t p = i;
  if (charAt(mask, p) == '+') {
    f.leadingPlus = true;
    ++p;
  }
  const char c = charAt(mask, p);
  const char next = charAt(mask, p + 1);
  if (c == '*' && next == '*') {
    f.asterisks = true;
    f.left += 2;
    p += 2;
    if (charAt(mask, p) == '$') {
      f.dollar = true;
      f.left += 1;
      ++p;
    }
  } else if (c == '$' && next == '$') {
    f.dollar = true;
    f.left += 2;
    p += 2;
  } else if (!(c == '#' || (c == '.' && next == '#'))) {
    return 0;
  }
  // A comma belongs to the field only inside it; one at its end is text.
  for (;;) {
    const char d = charAt(mask, p);
    const char after = charAt(mask, p + 1);
    if (d == '#') {
      ++f.left;
    } else if (d == ',' && (after == '#' || after == ',' || after == '.')) {
      ++f.left;
      f.commas = true;
    } else {
      break;
    }
    ++p;
  }
  if (charAt(mask, p) == '.') {
    f.point = true;
    ++p;
    while (charAt(mask, p) == '#') {
      ++f.right;
      ++p;
    }
  }
  if (mask.substr(p, 4) == "^^^^") {
    f.exponent = true;
    p += 4;
  }
  const char last = charAt(mask, p);
  if (!f.leadingPlus && (last == '+' || last == '-')) {
    f.trailing = last;
    ++p;
  }
  return p - i;
}

// The string field starting at mask[i], if one does; returns its length.
std::size_t textFieldAt(std::string_view mask, std::size_t i, TextField& f) {
  switch (mask[i]) {
    case '!':
      f = {TextField::Kind::First, 0};
      return 1;
    case '&':
      f = {TextField::Kind::Whole, 0};
      return 1;
    case '\\': {
      std::size_t j = i + 1;
      while (charAt(mask, j) == ' ') ++j;
      if (charAt(mask, j) != '\\') return 0;
      f = {TextField::Kind::Fixed, j - i + 1};
      return j - i + 1;
    }
    default:
      return 0;
  }
}

std::string withCommas(const std::string& whole) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

std::string trailingSign(const NumberField& f, bool negative) {
  if (f.trailing == '+') return negative ? "-" : "+";
  if (f.trailing == '-') return negative ? "-" : " ";
  return "";
}

std::string formatFixed(const NumberField& f, double value) {
  // |value| * 10^right, rounded, as digits: the whole part, then the places.
  const Decimal d = decimalOf(std::fabs(value), kUsingDigits);
  std::string scaled = leadingDigits(d, d.exp + f.right);
  const bool negative = value < 0 && !scaled.empty();
  const std::size_t places = static_cast<std::size_t>(f.right);
  if (scaled.size() < places) scaled.insert(0, places - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - places);
  const std::string fraction = scaled.substr(scaled.size() - places);

  std::string core;  // sign, dollar and whole part, right-aligned in the field
  if (f.leadingPlus) {
    core += negative ? '-' : '+';
  } else if (!f.trailing && negative) {
    core += '-';
  }
  if (f.dollar) core += '$';
  core += f.commas ? withCommas(whole) : whole;
  const std::size_t width = static_cast<std::size_t>(f.left + (f.leadingPlus ? 1 : 0));
  // "0" before the point where there is room, and always in the widened
  // overflow form.
  if (whole.empty() && (core.size() < width || core.size() > width)) core += '0';

  std::string out;
  if (core.size() > width) {
    out = "%";
  } else {
    out.assign(width - core.size(), f.asterisks ? '*' : ' ');
  }
  out += core;
  if (f.point) out.append(".").append(fraction);
  return out + trailingSign(f, negative);
}

std::string formatExponent(const NumberField& f, double value) {
  // Without a sign position of its own, the first position holds a blank
  // or "-".
  const bool signSlot = !f.leadingPlus && !f.trailing;
  int lead = std::max(0, signSlot ? f.left - 1 : f.left);
  if (lead + f.right == 0) lead = 1;  // a field too narrow for any digit
  const int count = lead + f.right;

  const Decimal d = decimalOf(std::fabs(value), kUsingDigits);
  std::string digits(static_cast<std::size_t>(count), '0');
  int power = 0;
  if (!d.digits.empty()) {
    digits = leadingDigits(d, count);
    int exp = d.exp;
    if (digits.size() > static_cast<std::size_t>(count)) {  // 9.99 -> 10.0
      digits.pop_back();
      ++exp;
    }
    power = exp - lead;
  }
  const bool negative = value < 0 && !d.digits.empty();

  std::string out;
  if (f.leadingPlus) {
    out += negative ? '-' : '+';
  } else if (signSlot && f.left >= 1) {
    out += negative ? '-' : (f.asterisks ? '*' : ' ');
  } else if (signSlot && negative) {
    out += "%-";  // no position for the sign
  }
  out.append(digits, 0, static_cast<std::size_t>(lead));
  if (f.point) out.append(".").append(digits, static_cast<std::size_t>(lead));
  out += exponentText('E', power);
  return out + trailingSign(f, negative);
}

std::string formatNumber(const NumberField& f, double value) {
  if (!std::isfinite(value)) throwOverflow("PRINT USING");
  return f.exponent ? formatExponent(f, value) : formatFixed(f, value);
}

std::string formatText(const TextField& f, std::string_view text) {
  switch (f.kind) {
    case TextField::Kind::First:
      return text.empty() ? " " : std::string(text.substr(0, 1));
    case TextField::Kind::Whole:
      return std::string(text);
    case TextField::Kind::Fixed: {
      std::string out(text.substr(0, f.width));
      out.resize(f.width, ' ');
      return out;
    }
  }
  return {};
}

// ---------------------------------------------------------------------------
// VAL

bool isSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// Where the first significant digit of "<mantissa>e<power>" stands: n for
// a value from 10^(n-1) up to 10^n. Used only to tell an overflow from an
// underflow.
long magnitudeOf(std::string_view mantissa, long power) {
  const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return 0;
  const long position = first < pointAt ? static_cast<long>(pointAt - first)
                                        : -static_cast<long>(first - pointAt - 1);
  return position + power;
}

}  // namespace

double val(std::string_view text) {
  std::size_t i = 0;
  auto peek = [&]() {
    while (i < text.size() && isSkipped(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  std::string number;  // the number without blanks, as from_chars reads it
  bool negative = false;
  if (peek() == '+' || peek() == '-') {
    negative = text[i] == '-';
    ++i;
  }
  bool point = false;
  bool anyDigit = false;
  for (char c = peek(); isDigit(c) || (c == '.' && !point); c = peek()) {
    point = point || c == '.';
    anyDigit = anyDigit || isDigit(c);
    number += c;
    ++i;
  }
  if (!anyDigit) return 0.0;
  const std::size_t mantissaLength = number.size();

  std::string exponent;
  if (const char c = peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
    std::string sign;
    if (peek() == '+' || peek() == '-') {
      sign = text[i];
      ++i;
    }
    std::string digits;
    while (isDigit(peek())) digits += text[i++];
    if (!digits.empty()) exponent = sign + digits;
  }
  if (!exponent.empty()) number += "e" + exponent;

  double value = 0.0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too many exponent digits to read are clamped; only the direction
    // matters here.
    long power = 0;
    if (!exponent.empty()) {
      const std::string_view digits = std::string_view(exponent).substr(
          exponent.front() == '+' || exponent.front() == '-' ? 1 : 0);
      power = digits.size() > 9 ? 999999999L : std::stol(std::string(digits));
      if (exponent.front() == '-') power = -power;
    }
    if (magnitudeOf(std::string_view(number).substr(0, mantissaLength), power) <= 0) return 0.0;
    throwOverflow("VAL");
  }
  return negative ? -value : value;
}

std::string strSingle(float value) {
  return strOf(value, 7, 'E');
}

std::string strDouble(double value) {
  return strOf(value, 16, 'D');
}

std::string printUsingList(std::string_view mask, std::span<const UsingItem> items) {
  std::string out;
  std::size_t next = 0;  // the next item
  bool anyField = false;
  std::size_t i = 0;
  for (;;) {
    if (i == mask.size()) {
      if (next == items.size()) break;
      if (!anyField) throw RunError(kIllegalFunctionCall, "PRINT USING mask without a field");
      i = 0;  // the mask starts over for the remaining items
      continue;
    }
    NumberField numberField;
    TextField textField;
    if (const std::size_t length = numberFieldAt(mask, i, numberField)) {
      if (next == items.size()) break;
      const double* number = std::get_if<double>(&items[next].value());
      if (!number) throw RunError(kTypeMismatch, "PRINT USING: text for a number field");
      out += formatNumber(numberField, *number);
      anyField = true;
      ++next;
      i += length;
    } else if (const std::size_t textLength = textFieldAt(mask, i, textField)) {
      if (next == items.size()) break;
      const std::string_view* text = std::get_if<std::string_view>(&items[next].value());
      if (!text) throw RunError(kTypeMismatch, "PRINT USING: number for a text field");
      out += formatText(textField, *text);
      anyField = true;
      ++next;
      i += textLength;
    } else {
      out += mask[i++];
    }
  }
  return out;
}

std::string printUsingList(std::string_view mask, std::initializer_list<UsingItem> items) {
  return printUsingList(mask, std::span<const UsingItem>(items.begin(), items.size()));
}

std::string printUsing(std::string_view mask, double value) {
  return printUsingList(mask, {UsingItem(value)});
}

std::string printUsingText(std::string_view mask, std::string_view text) {
  return printUsingList(mask, {UsingItem(text)});
}

double intFloor(double x) {
  return std::floor(x);
}

double fix(double x) {
  return std::trunc(x);
}

namespace {

double roundHalfEven(double x) {
  const double below = std::floor(x);
  const double diff = x - below;  // exact
  if (diff < 0.5) return below;
  if (diff > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace

std::int16_t cint(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) throwOverflow("CINT");
  return static_cast<std::int16_t>(r);
}

std::int32_t clng(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throwOverflow("CLNG");
  return static_cast<std::int32_t>(r);
}

bool holdsOnlyNumber(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return false;
  text = text.substr(0, end + 1);
  std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  bool point = false;
  bool anyDigit = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      anyDigit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return anyDigit;
}

long recordNumberOf(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<long>(fix(std::clamp(x, -1e9, 1e9)));
}

}  // namespace korvu::basic
