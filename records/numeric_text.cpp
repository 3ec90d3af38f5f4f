/*
 * Checks and converts numbers held in record fields, and formats amounts for writing back.
 * decimalValue tests the whole text against a strict number form before handing it to the BASIC
 * conversion; decimal and wholeNumber build on it and turn a refusal into RecordDamaged, while
 * linkNumber checks a binary real directly. On the way out, centsText rounds and refuses text that
 * is too wide, and strCents adds the leading blank.
 */
#include "records/numeric_text.h"

#include <cctype>
#include <cmath>

#include "frame/money.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

// Below 2147483647, so the casts to long fit even where long has 32 bits.
constexpr double kLinkLimit = 1e9;

// The bytes as they can be shown in a message: printable as they are,
// anything else as <xx>.
std::string shown(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : bytes) {
    // Through a signed char, a byte above 127 would be negative and index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out += ch;
    } else {
      out.append("<").append(1, kHex[c >> 4]).append(1, kHex[c & 15]).append(">");
    }
  }
  return out;
}

bool isBlankByte(char c) {
  return c == ' ' || c == '\0';
}

bool digit(char c) {
  // isdigit is undefined for negative values, hence the cast.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Constructing the error writes the trace, so the details are recorded even when a caller catches
// it. Record 0 drops the "at record" part.
RecordDamaged::RecordDamaged(std::string_view file, long record, std::string_view field,
                             std::string_view found)
    : RunError(rterr::kBadRecordNumber,
               std::string(file) + " is damaged" +
                   (record > 0 ? " at record " + std::to_string(record) : std::string()) +
                   ": the " + std::string(field) + " field holds \"" + shown(found) + "\"") {
  // The trap shows only the error number: the trace names file and record.
  traceRunError(what());
}

namespace field {

std::optional<double> decimalValue(std::string_view text) {
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && isBlankByte(text[i])) ++i;
  while (end > i && isBlankByte(text[end - 1])) --end;
  if (i == end) return 0.0;
  const std::string_view t = text.substr(i, end - i);
  std::size_t p = 0;
  if (t[p] == '+' || t[p] == '-') ++p;
  std::size_t digits = 0;
  bool point = false;
  for (; p < t.size(); ++p) {
    if (digit(t[p])) {
      ++digits;
    } else if (t[p] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Counting digits rejects "-", "." and "+.", which pass the loop without a number.
  if (digits == 0) return std::nullopt;
  if (p < t.size()) {
    const char e = static_cast<char>(std::toupper(static_cast<unsigned char>(t[p])));
    // The loop stopped at a character that is no part of the mantissa: the X of "12X4" or the
    // inner blank of "1 2" ends here.
    if (e != 'E' && e != 'D') return std::nullopt;
    ++p;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    const std::size_t first = p;
    while (p < t.size() && digit(t[p])) ++p;
    // Rejects "1E", with no exponent digits, and "1E5X", with text after them.
    if (p == first || p != t.size()) return std::nullopt;
  }
  try {
    const double v = basic::val(t);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const RunError&) {
    return std::nullopt;  // beyond the range of a double
  }
}

double decimal(std::string_view text, const FieldPlace& where) {
  const std::optional<double> v = decimalValue(text);
  if (!v) throw RecordDamaged(where.file, where.record, where.field, text);
  return *v;
}

long wholeNumber(std::string_view text, const FieldPlace& where) {
  const std::optional<double> v = decimalValue(text);
  // The empty result is tested first, since *v may not be read without a value. Negative whole
  // numbers down to -1e9 pass.
  if (!v || *v != std::trunc(*v) || std::fabs(*v) > kLinkLimit) {
    throw RecordDamaged(where.file, where.record, where.field, text);
  }
  return static_cast<long>(*v);
}

long linkNumber(double value, const FieldPlace& where) {
  // The negated range test also catches NaN, for which both comparisons are false.
  if (!(value >= 0 && value <= kLinkLimit) || value != std::trunc(value)) {
    throw RecordDamaged(where.file, where.record, where.field, basic::strDouble(value));
  }
  return static_cast<long>(value);
}

std::string centsText(double amount, std::size_t width) {
  // STR$ of a double keeps 16 digits, so FNROUND reads back the amount
  // itself: one rounding rule for every amount text.
  const std::string text = FNROUND(basic::strDouble(amount));
  if (text.size() > width) {
    throw RunError(6, "the amount " + text + " does not fit a field of " + std::to_string(width) +
                          " characters");
  }
  return text;
}

std::string strCents(double amount, std::size_t width) {
  const double cents = roundCents(amount);
  // The sign is judged after rounding, so -0.004 takes the blank of a zero. The blank uses one
  // character of the field, so width must be at least 1.
  return cents < 0 ? centsText(cents, width) : " " + centsText(cents, width - 1);
}

std::string strWhole(long n) {
  return basic::strDouble(static_cast<double>(n));
}

}  // namespace field
}  // namespace korvu
