// Date keys: the compact, sortable 16-bit form of a calendar date that
// records store and date ranges compare.
//
//   key = year x 400 + month x 31 + day - 808031
//       = (year - 2020) x 400 + (month - 1) x 31 + day
//
// Each year is a block of 400 values and each month a block of 31 in it,
// so key order is date order (a difference of keys is not a day count).
// Key 0 means no date; no valid date has it (12-31-2019 is -28, 01-01-2020
// is 1). Keys fit 16 bits from 01-01-1940 (-31999) to 12-26-2101 (32767).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvu {

// Date text mm-dd-yyyy to its key. Blanks (or an empty text) give 0, and so
// does a year before 1940. Month and day are taken as they stand, not
// checked. A text of the two-digit form mm-dd-yy (trailing blanks ignored)
// takes its year by the two-digit-year rule (fullYear). A date after
// 12-26-2101 throws RunError 6 (overflow).
std::int16_t DATESERIAL(std::string_view text);

// Key to date text mm-dd-yyyy; key 0 gives ten blanks.
std::string SERIALDATE(std::int16_t key);

// Time of day hh:mm or hh:mm:ss to minutes since midnight.
std::int16_t TIMETOMIN(std::string_view text);

}  // namespace korvu
