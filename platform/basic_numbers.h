// The BASIC run-time's number texts and roundings that records and screens
// depend on. Everything that turns a number into record or screen text, or
// a text into a number, goes through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvu::basic {

// VAL: the leading number of the text (blanks anywhere are ignored, an
// optional sign, digits, one point, an exponent D/E); 0 when there is none.
double val(std::string_view text);

// STR$ of a single-precision value: a leading blank for values of 0 or
// more, a minus sign otherwise; at most 7 significant digits, no trailing
// zeros, ".5" (no zero before the point); exponent form ("1E+07") where
// the run-time used it.
std::string strSingle(float value);
// STR$ of a double-precision value: as strSingle with at most 16 digits.
std::string strDouble(double value);

// PRINT USING with one numeric field: the mask's characters # . , + - $$ **
// ^^^^ and literal text before and after. A value that does not fit gives
// the run-time's overflow form: "%" before the widened number.
std::string printUsing(std::string_view mask, double value);
// PRINT USING with a string field: "!" (first character), "&" (whole
// text), "\  \" (as many characters as the field is wide).
std::string printUsingText(std::string_view mask, std::string_view text);

// INT: the largest whole number not above x.
double intFloor(double x);
// CINT: to the nearest whole number, halves to the even one; RunError 6
// outside -32768..32767.
std::int16_t cint(double x);
// CLNG: the same for 32 bits.
std::int32_t clng(double x);
// FIX: toward zero.
double fix(double x);

// Numbers typed by an operator: digits with an optional leading sign and
// one point, nothing else but trailing blanks.
bool holdsOnlyNumber(std::string_view text);

}  // namespace korvu::basic
