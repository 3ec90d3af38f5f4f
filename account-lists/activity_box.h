// The specification box of the vendor activity report: start and end
// dates and the range of vendors.
//
//   rows 9-21 from column 24, 34 wide, black on white: a double frame,
//   "Print Specifications  (      )" with OUTDEV at column 49 in SCRCOLOR
//   on white, a single divider, "Start Date:" (row 13), "End Date:",
//   "Starting Vendor:", "Ending Vendor:" (row 16) with their values from
//   column 43, a divider, "Tab=Next Field", the Enter symbol and "=Start",
//   "Esc=Exit". The current field is white on black.
//
// Dates are typed at the positions 1, 2, 4, 5, 9 and 10 of mm-dd-yyyy:
// a digit at position 1 blanks the rest, "-" follows position 2 and "-19"
// position 5; the century follows the two-digit-year rule once the year's
// last digit is typed. Vendors are up to five digits, right-aligned.
// Tab and Down go to the next field, Shift-Tab and Up to the one before;
// every change of field normalises the values (normaliseActivitySpec).
// Enter gives the values, normalised once more; Esc gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvu {

class Frame;

struct ActivitySpec {
  std::string startDate;  // mm-dd-yyyy
  std::string endDate;
  std::string firstVendor;  // the digits as typed
  std::string lastVendor;
};

// Today for both dates, vendors 1 to the count.
ActivitySpec defaultActivitySpec(std::string_view today, long vendorCount);

// A date whose month is not 1-12, whose day is not 1-31, or whose year
// (two digits typed, by the two-digit-year rule) is before 1980 or after
// this year becomes today; an end date before the start date moves the
// start date to it. The ending vendor is kept from 1 to the count, the
// starting vendor from 1 to the ending one.
void normaliseActivitySpec(ActivitySpec& spec, std::string_view today, long vendorCount);

// The box on the screen and its keys.
std::optional<ActivitySpec> activitySpecBox(Frame& frame, long vendorCount);

}  // namespace korvu
