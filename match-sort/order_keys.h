// Order keys: texts whose byte order is the order of what they stand for,
// so that the reports' sorts compare every key as text.
#pragma once

#include <string>
#include <string_view>

namespace korvu {

// FNSOLDKEY: a date text mm-dd-yyyy as a 6-character key that orders dates
// by text comparison (years from 1985); "" when the text is blank or its
// year is before 1985.
std::string FNSOLDKEY(std::string_view dateText);

// The text of a number that sorts in numeric order: 19 digits of the value
// offset by 10^18 (values are held to +-10^18).
std::string orderedNumber(double value);

}  // namespace korvu
