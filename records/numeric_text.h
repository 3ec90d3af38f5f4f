// Numbers that records hold as decimal text (amounts, counts, invoice
// numbers), and the error for a field whose bytes cannot be what its layout
// says.
//
// Readers take such a field by its numeric value, as VAL does, but only
// when the text is a number: VAL would read "12X4" as 12 and "A.00" as 0,
// a silent wrong figure. A damaged field is reported instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/run_error.h"

namespace korvu {

// A record field that holds what its layout cannot: RunError 63 naming the
// file, the record (0: not known to the reader) and the field, and showing
// the bytes found.
class RecordDamaged : public RunError {
 public:
  RecordDamaged(std::string_view file, long record, std::string_view field, std::string_view found);
};

// Where a field lies, for the message of RecordDamaged.
struct FieldPlace {
  std::string_view file;
  std::string_view field;
  long record = 0;
};

namespace field {

// The value of a decimal-text field when it holds a number: blanks (or
// NULs) around it, an optional "+" or "-", digits with at most one point
// and at least one digit, an optional exponent (E or D, optional sign,
// digits). A blank field is 0. Nothing for anything else.
std::optional<double> decimalValue(std::string_view text);

// decimalValue, or RecordDamaged at `where`.
double decimal(std::string_view text, const FieldPlace& where);

// A decimal-text field that holds a whole number (a count, an invoice
// number), or RecordDamaged at `where`; also for values beyond +-1e9.
long wholeNumber(std::string_view text, const FieldPlace& where);

// An MBF real that links a record (a customer account, a tracer number):
// a whole number from 0 up to 1e9, or RecordDamaged at `where`.
long linkNumber(double value, const FieldPlace& where);

// `amount` rounded to cents (FNROUND) as the shortest decimal text
// ("150.25", "-1", ".5"), for a text field `width` wide. RunError 6
// (overflow) when it does not fit: a cut figure would be a wrong one.
std::string centsText(double amount, std::size_t width);

// The same as STR$ writes it: a blank before a value of 0 or more
// (" 150.25", "-1"), within `width`.
std::string strCents(double amount, std::size_t width);

// STR$ of a whole number: a leading blank for 0 or more (" 12", "-3").
std::string strWhole(long n);

}  // namespace field
}  // namespace korvu
