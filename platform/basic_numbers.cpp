#include "platform/basic_numbers.h"

#include <algorithm>
#include <bit>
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
//
// Digits are kept in small fixed arrays (a double never needs more than 17
// significant ones), so a number text costs no allocation until it is
// appended to its result.

constexpr int kMaxDigits = 24;

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLastExactPower = 22;

// A magnitude as decimal digits: 0.d1d2...dn * 10^exp, d1 not 0 and no
// trailing zeros; no digits at all for zero.
struct Decimal {
  char digits[kMaxDigits];
  int n = 0;
  int exp = 0;
  std::string_view view() const { return {digits, static_cast<std::size_t>(n)}; }
};

// Powers of ten as whole numbers, up to the largest a 64-bit word holds.
constexpr std::uint64_t kWholePowers[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};
constexpr int kLastWholePower = 19;

// The digits of a magnitude from 10^-3 up to 10^significant that is not a
// whole number, computed exactly: the magnitude is m * 2^-shift, so
// magnitude * 10^k is m * 10^k / 2^shift, which 128 bits hold. The k that
// leaves `significant` whole digits is found, and the quotient rounded
// half to even on the exact remainder (as to_chars rounds). False outside
// that range.
bool exactDigits(double magnitude, int significant, Decimal& d) {
  if (!(magnitude >= 1e-3 && magnitude < kExactPowers[significant])) return false;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;
  if (shift <= 0 || shift > 64) return false;
  // Whole digits of the magnitude, a first guess (the quotient's size
  // settles it).
  int whole = 0;
  while (whole < significant && magnitude >= kExactPowers[whole]) ++whole;
  if (whole == 0) whole = magnitude >= 0.1 ? 0 : magnitude >= 0.01 ? -1 : -2;
  int k = significant - whole;
  using Wide = unsigned __int128;
  const std::uint64_t low = kWholePowers[significant - 1];
  const std::uint64_t high = kWholePowers[significant];
  for (int tries = 0;; ++tries) {
    if (k < 0 || k > kLastWholePower || tries > 3) return false;
    const Wide scaled = static_cast<Wide>(m) * kWholePowers[k];
    std::uint64_t q = static_cast<std::uint64_t>(scaled >> shift);
    if (q >= high) {
      --k;
      continue;
    }
    if (q < low) {
      ++k;
      continue;
    }
    const Wide rest = scaled & ((static_cast<Wide>(1) << shift) - 1);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    int exp = significant - k;
    if (q == high) {
      q = low;
      ++exp;
    }
    const auto res = std::to_chars(d.digits, d.digits + kMaxDigits, q);
    d.n = static_cast<int>(res.ptr - d.digits);
    d.exp = exp;
    return true;
  }
}

// `magnitude` (finite, not negative) correctly rounded to `significant`
// digits (at most 16).
Decimal decimalOf(double magnitude, int significant) {
  Decimal d;
  if (magnitude == 0) return d;
  if (magnitude < kExactPowers[significant] && magnitude == std::floor(magnitude)) {
    // A whole number of at most `significant` digits: its digits as they are.
    const auto res =
        std::to_chars(d.digits, d.digits + kMaxDigits, static_cast<std::uint64_t>(magnitude));
    d.n = static_cast<int>(res.ptr - d.digits);
    d.exp = d.n;
  } else if (exactDigits(magnitude, significant, d)) {
    // (trailing zeros are dropped below)
  } else {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   significant - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // "d.ddde+XX"
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
      if (c != '.') d.digits[d.n++] = c;
    }
    int power = 0;
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1);  // to_chars always writes the sign
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    d.exp = (negative ? -power : power) + 1;
  }
  while (d.n > 0 && d.digits[d.n - 1] == '0') --d.n;
  return d;
}

// A whole number as digits: digits[0..n) followed by `zeros` zeros; no
// digits at all for "nothing left".
struct Rounded {
  char digits[kMaxDigits];
  int n = 0;
  long zeros = 0;
  long size() const { return n + zeros; }
  char at(long i) const { return i < n ? digits[i] : '0'; }
};

// The first `count` digits of d, rounded half away from zero on the digit
// after them; nothing when nothing is left. May come back one digit longer
// ("999" -> "1000").
Rounded leadingDigits(const Decimal& d, long count) {
  Rounded r;
  if (count < 0 || d.n == 0) return r;
  if (count >= d.n) {
    std::copy_n(d.digits, d.n, r.digits);
    r.n = d.n;
    r.zeros = count - d.n;
    return r;
  }
  r.n = static_cast<int>(count);
  std::copy_n(d.digits, r.n, r.digits);
  if (d.digits[count] < '5') return r;
  for (int i = r.n - 1; i >= 0; --i) {  // adds one
    if (r.digits[i] != '9') {
      ++r.digits[i];
      return r;
    }
    r.digits[i] = '0';
  }
  std::copy_backward(r.digits, r.digits + r.n, r.digits + r.n + 1);
  r.digits[0] = '1';
  ++r.n;
  return r;
}

void appendExponent(std::string& out, char letter, int power) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%c%02d", letter, power < 0 ? '-' : '+', std::abs(power));
  out += buf;
}

// ---------------------------------------------------------------------------
// STR$

// Fixed notation covers 0.d * 10^exp for exp from -(significant-2) to
// significant: at most `significant` digits before the point, and down to
// 1E-06 for singles.
std::string strOf(double value, int significant, char letter) {
  if (!std::isfinite(value)) throwOverflow("STR$");
  const Decimal d = decimalOf(std::fabs(value), significant);
  if (d.n == 0) return " 0";
  const std::string_view digits = d.view();
  const auto exp = static_cast<std::size_t>(std::max(d.exp, 0));
  std::string out(1, value < 0 ? '-' : ' ');
  if (d.exp > significant || d.exp < -(significant - 2)) {
    out += digits[0];
    if (d.n > 1) out.append(".").append(digits.substr(1));
    appendExponent(out, letter, d.exp - 1);
  } else if (d.exp <= 0) {
    out.append(".").append(static_cast<std::size_t>(-d.exp), '0').append(digits);
  } else if (d.exp >= d.n) {
    out.append(digits).append(static_cast<std::size_t>(d.exp - d.n), '0');
  } else {
    out.append(digits.substr(0, exp)).append(".").append(digits.substr(exp));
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

// The character of a trailing sign position; 0 without one.
char trailingSign(const NumberField& f, bool negative) {
  if (f.trailing == '+') return negative ? '-' : '+';
  if (f.trailing == '-') return negative ? '-' : ' ';
  return 0;
}

// |value| * 10^places when that is a whole number below 10^12 (prices,
// quantities and whole numbers mostly are): the value then lies within
// 10^-3 of it after the places, so its 16 digits rounded at the places
// give that same number, and no digits need working out. False otherwise.
bool scaledWhole(double magnitude, int places, Rounded& r) {
  if (places > 8) return false;
  const double t = magnitude * kExactPowers[places];
  if (!(t < 1e12) || t != std::floor(t)) return false;
  if (t == 0) return true;  // no digits: nothing left
  const auto res = std::to_chars(r.digits, r.digits + kMaxDigits, static_cast<std::uint64_t>(t));
  r.n = static_cast<int>(res.ptr - r.digits);
  return true;
}

void appendFixed(std::string& out, const NumberField& f, double value) {
  // |value| * 10^right, rounded, as digits (zeros in front up to the
  // places): the whole part, then the places.
  Rounded scaled;
  if (!scaledWhole(std::fabs(value), f.right, scaled)) {
    const Decimal d = decimalOf(std::fabs(value), kUsingDigits);
    scaled = leadingDigits(d, static_cast<long>(d.exp) + f.right);
  }
  const bool negative = value < 0 && scaled.size() != 0;
  const long places = f.right;
  const long total = std::max(scaled.size(), places);
  const long front = total - scaled.size();
  auto digit = [&](long i) { return i < front ? '0' : scaled.at(i - front); };
  const long whole = total - places;

  // Sign, dollar and whole part, right-aligned in the field.
  const bool sign = f.leadingPlus || (!f.trailing && negative);
  const long commas = f.commas && whole > 0 ? (whole - 1) / 3 : 0;
  long core = (sign ? 1 : 0) + (f.dollar ? 1 : 0) + whole + commas;
  const long width = f.left + (f.leadingPlus ? 1 : 0);
  // "0" before the point where there is room, and always in the widened
  // overflow form.
  const bool zero = whole == 0 && core != width;
  if (zero) ++core;

  // The field's length is known: it is written in place.
  const long fill = core > width ? 1 : width - core;  // "%" or the blanks
  const long length = fill + core + (f.point ? 1 + places : 0) + (f.trailing ? 1 : 0);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length));
  char* to = out.data() + start;
  if (core > width) {
    *to++ = '%';
  } else {
    to = std::fill_n(to, width - core, f.asterisks ? '*' : ' ');
  }
  if (f.leadingPlus) {
    *to++ = negative ? '-' : '+';
  } else if (sign) {
    *to++ = '-';
  }
  if (f.dollar) *to++ = '$';
  for (long i = 0; i < whole; ++i) {
    if (f.commas && i > 0 && (whole - i) % 3 == 0) *to++ = ',';
    *to++ = digit(i);
  }
  if (zero) *to++ = '0';
  if (f.point) {
    *to++ = '.';
    for (long i = whole; i < total; ++i) *to++ = digit(i);
  }
  if (const char t = trailingSign(f, negative)) *to = t;
}

void appendExponentForm(std::string& out, const NumberField& f, double value) {
  // Without a sign position of its own, the first position holds a blank
  // or "-".
  const bool signSlot = !f.leadingPlus && !f.trailing;
  int lead = std::max(0, signSlot ? f.left - 1 : f.left);
  if (lead + f.right == 0) lead = 1;  // a field too narrow for any digit
  const int count = lead + f.right;

  const Decimal d = decimalOf(std::fabs(value), kUsingDigits);
  Rounded digits;
  digits.zeros = count;  // all zeros
  int power = 0;
  if (d.n > 0) {
    digits = leadingDigits(d, count);
    int exp = d.exp;
    if (digits.size() > count) {  // 9.99 -> 10.0
      --digits.n;
      ++exp;
    }
    power = exp - lead;
  }
  const bool negative = value < 0 && d.n > 0;

  if (f.leadingPlus) {
    out += negative ? '-' : '+';
  } else if (signSlot && f.left >= 1) {
    out += negative ? '-' : (f.asterisks ? '*' : ' ');
  } else if (signSlot && negative) {
    out += "%-";  // no position for the sign
  }
  for (int i = 0; i < lead; ++i) out += digits.at(i);
  if (f.point) {
    out += '.';
    for (int i = lead; i < count; ++i) out += digits.at(i);
  }
  appendExponent(out, 'E', power);
  if (const char t = trailingSign(f, negative)) out += t;
}

void appendNumber(std::string& out, const NumberField& f, double value) {
  if (!std::isfinite(value)) throwOverflow("PRINT USING");
  if (f.exponent) {
    appendExponentForm(out, f, value);
  } else {
    appendFixed(out, f, value);
  }
}

void appendText(std::string& out, const TextField& f, std::string_view text) {
  switch (f.kind) {
    case TextField::Kind::First:
      out += text.empty() ? ' ' : text[0];
      return;
    case TextField::Kind::Whole:
      out += text;
      return;
    case TextField::Kind::Fixed: {
      const std::string_view shown = text.substr(0, f.width);
      out += shown;
      out.append(f.width - shown.size(), ' ');
      return;
    }
  }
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

// VAL of the common texts without building the number's text: an optional
// sign, at most 19 significant digits with one point, an exponent of at
// most four digits. When the digits fit a double exactly and the power of
// ten is one a double holds exactly, one multiplication or division gives
// the correctly rounded value, as from_chars would. False for anything
// else (valOf then reads the text the long way).
bool quickVal(std::string_view text, double& value) {
  std::size_t i = 0;
  auto peek = [&]() {
    while (i < text.size() && isSkipped(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  bool negative = false;
  if (const char c = peek(); c == '+' || c == '-') {
    negative = c == '-';
    ++i;
  }
  std::uint64_t mantissa = 0;
  int significant = 0;
  int power = 0;  // of ten, applied to the mantissa
  bool point = false;
  bool anyDigit = false;
  for (char c = peek(); isDigit(c) || (c == '.' && !point); c = peek()) {
    ++i;
    if (c == '.') {
      point = true;
      continue;
    }
    anyDigit = true;
    if (mantissa == 0 && c == '0') {
      if (point) --power;
      continue;
    }
    if (++significant > 19) return false;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (point) --power;
  }
  if (!anyDigit) {
    value = 0.0;
    return true;
  }
  if (const char c = peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
    bool below = false;
    if (const char s = peek(); s == '+' || s == '-') {
      below = s == '-';
      ++i;
    }
    int exponent = 0;
    int digits = 0;
    while (isDigit(peek())) {
      if (++digits > 4) return false;
      exponent = exponent * 10 + (text[i++] - '0');
    }
    power += below ? -exponent : exponent;
  }
  double v = 0.0;
  if (mantissa != 0) {
    if (mantissa > (std::uint64_t{1} << 53) || power < -kLastExactPower ||
        power > kLastExactPower) {
      return false;
    }
    const double m = static_cast<double>(mantissa);
    v = power < 0 ? m / kExactPowers[-power] : m * kExactPowers[power];
  }
  value = negative ? -v : v;
  return true;
}

// VAL the long way: the number's text without blanks, read by from_chars.
double valOf(std::string_view text) {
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

}  // namespace

double val(std::string_view text) {
  if (double quick; quickVal(text, quick)) return quick;
  return valOf(text);
}

std::string strSingle(float value) {
  return strOf(value, 7, 'E');
}

std::string strDouble(double value) {
  return strOf(value, 16, 'D');
}

// One piece of a mask: the literal text before a field, then the field
// (none after the mask's last field).
struct UsingMask::Piece {
  enum class Kind { None, Number, Text } kind = Kind::None;
  std::string literal;
  NumberField number;
  TextField text;
};

UsingMask::UsingMask(std::string_view mask) {
  Piece piece;
  std::size_t i = 0;
  while (i < mask.size()) {
    if (const std::size_t length = numberFieldAt(mask, i, piece.number)) {
      piece.kind = Piece::Kind::Number;
      i += length;
    } else if (const std::size_t textLength = textFieldAt(mask, i, piece.text)) {
      piece.kind = Piece::Kind::Text;
      i += textLength;
    } else {
      piece.literal += mask[i++];
      continue;
    }
    pieces_.push_back(std::move(piece));
    piece = Piece{};
    anyField_ = true;
  }
  if (!piece.literal.empty()) pieces_.push_back(std::move(piece));
}

UsingMask::UsingMask(const UsingMask&) = default;
UsingMask& UsingMask::operator=(const UsingMask&) = default;
UsingMask::~UsingMask() = default;

// The fields take the items in order; the mask starts over while items
// remain, and output stops at the first field left without an item.
void UsingMask::appendTo(std::string& out, std::span<const UsingItem> items) const {
  std::size_t next = 0;  // the next item
  for (;;) {
    for (const Piece& piece : pieces_) {
      out += piece.literal;
      if (piece.kind == Piece::Kind::None) continue;
      if (next == items.size()) return;
      if (piece.kind == Piece::Kind::Number) {
        const double* number = std::get_if<double>(&items[next].value());
        if (!number) throw RunError(kTypeMismatch, "PRINT USING: text for a number field");
        appendNumber(out, piece.number, *number);
      } else {
        const std::string_view* text = std::get_if<std::string_view>(&items[next].value());
        if (!text) throw RunError(kTypeMismatch, "PRINT USING: number for a text field");
        appendText(out, piece.text, *text);
      }
      ++next;
    }
    if (next == items.size()) return;
    if (!anyField_) throw RunError(kIllegalFunctionCall, "PRINT USING mask without a field");
  }
}

std::string UsingMask::format(std::span<const UsingItem> items) const {
  std::string out;
  appendTo(out, items);
  return out;
}

std::string UsingMask::format(std::initializer_list<UsingItem> items) const {
  return format(std::span<const UsingItem>(items.begin(), items.size()));
}

void UsingMask::appendTo(std::string& out, double value) const {
  const UsingItem item(value);
  appendTo(out, std::span<const UsingItem>(&item, 1));
}

std::string UsingMask::format(double value) const {
  const UsingItem item(value);
  return format(std::span<const UsingItem>(&item, 1));
}

std::string printUsingList(std::string_view mask, std::span<const UsingItem> items) {
  return UsingMask(mask).format(items);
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
