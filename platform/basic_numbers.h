// The BASIC run-time's number texts and roundings that records and screens
// depend on. Everything that turns a number into record or screen text, or
// a text into a number, goes through here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvu::basic {

// VAL: the leading number of the text; 0 when there is none. Blanks, tabs
// and line feeds anywhere are skipped ("  1 2.5" is 12.5). The number is an
// optional sign, digits with at most one point, and an optional exponent
// (E or D, either case, with an optional sign); the first other character
// ends it ("1,234" is 1, "12.3.4" is 12.3). RunError 6 when the number is
// beyond the range of a double.
double val(std::string_view text);

// STR$ of a single-precision value: a leading blank for values of 0 or
// more, a minus sign otherwise; the value rounded to 7 significant digits,
// no trailing zeros, no trailing point and no zero before the point
// (" .5", "-.25"). Values from 1E+07 up and below 1E-06 (after rounding)
// take the exponent form " 1.234568E+07", " 1E-07".
std::string strSingle(float value);
// STR$ of a double-precision value: as strSingle with 16 digits; exponent
// form (with D: " 1D+16") from 1D+16 up and below 1D-15.
std::string strDouble(double value);

// PRINT USING with one numeric field; literal text before the field and
// after it (up to the next field) is copied.
//   #      a digit position        .     the decimal point
//   ,      left of the point: thousands commas (and one more position)
//   +      first or last: the sign, + or -      -  last: "-" or a blank
//   $$     a floating dollar sign (two positions, one of them the "$")
//   **     leading blanks shown as "*" (two more positions); **$ both
//   ^^^^   exponent form "E+nn"
// Without a sign position a negative value takes one digit position for
// its "-". A single "#" before the point shows "0" for values below 1 when
// there is room. Rounding is half away from zero at the shown places, on
// the value's first 16 significant digits. A value that does not fit gives
// the run-time's overflow form: "%" before the number laid out as if the
// field were wide enough. A value that rounds to zero shows no sign.
std::string printUsing(std::string_view mask, double value);
// PRINT USING with a string field: "!" (first character), "&" (whole
// text), "\  \" (as many characters as the field is wide, counting both
// backslashes: blank-padded or cut).
std::string printUsingText(std::string_view mask, std::string_view text);

// One value of a PRINT USING list: a number or a text.
class UsingItem {
 public:
  UsingItem(double number) : value_(number) {}
  UsingItem(std::string_view text) : value_(text) {}
  UsingItem(const char* text) : value_(std::string_view(text)) {}
  UsingItem(const std::string& text) : value_(std::string_view(text)) {}
  const std::variant<double, std::string_view>& value() const { return value_; }

 private:
  std::variant<double, std::string_view> value_;
};

// PRINT USING with a list: the mask's fields take the items in order, as
// printUsing and printUsingText lay them out. The mask starts over when
// items remain at its end; output stops at the first field left without
// an item. RunError 13 for a number in a text field or the reverse,
// RunError 5 when items are given to a mask without fields.
std::string printUsingList(std::string_view mask, std::span<const UsingItem> items);
std::string printUsingList(std::string_view mask, std::initializer_list<UsingItem> items);

// A PRINT USING mask read once, for a mask laid out again and again: the
// same texts as printUsingList with the same mask, without reading the
// mask on every call.
class UsingMask {
 public:
  explicit UsingMask(std::string_view mask);
  UsingMask(const UsingMask&);
  UsingMask& operator=(const UsingMask&);
  ~UsingMask();

  std::string format(double value) const;
  std::string format(std::span<const UsingItem> items) const;
  std::string format(std::initializer_list<UsingItem> items) const;
  // The text of format(items), appended to `out`.
  void appendTo(std::string& out, std::span<const UsingItem> items) const;
  void appendTo(std::string& out, double value) const;

 private:
  struct Piece;  // literal text or one field
  std::vector<Piece> pieces_;
  bool anyField_ = false;
};

// INT: the largest whole number not above x.
double intFloor(double x);
// CINT: to the nearest whole number, halves to the even one; RunError 6
// outside -32768..32767 (and for NaN).
std::int16_t cint(double x);
// CLNG: the same for 32 bits.
std::int32_t clng(double x);
// FIX: toward zero.
double fix(double x);

// A number read from a data file used as a record or account number:
// toward zero, and clamped to +-1e9 first, so a damaged value ("9E99")
// stays beyond every record instead of overflowing the conversion.
long recordNumberOf(double x);

// Numbers typed by an operator, checked before VAL. True when the text is
// an optional "+" or "-", then digits with at most one ".", at least one
// digit, then nothing but blanks (" "). So "12", "-1.5", "+.5 " and "7."
// pass; "", " 12" (a leading blank), "-", ".", "1-2", "1.2.3", "$5",
// "1e5" and "1,000" do not.
bool holdsOnlyNumber(std::string_view text);

}  // namespace korvu::basic
