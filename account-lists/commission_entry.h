// The entry of the consignor commission report, on rows 20-23 of the
// Consignor Reports menu screen:
//
//   "Combine Items"        row 20, column 27   "No " / "Yes" at column 44
//   "Starting Date"        row 21              mm-dd-yyyy at columns 44-53
//   "Ending   Date"        row 22              mm-dd at 44-48; the start's
//                                              year shown at 50-53
//   "Enter Consignor No."  row 23              five digits at 49-53
//   pointer at column 42 of a date row, 48 of the consignor row
//
// Y and N turn the combining on and off in any field. Digits type over a
// field from its first column, the hyphens are written for the operator;
// the century of a year is never typed: it follows the suite's two-digit
// year rule, and a blank year is this year. Tab and Shift-Tab check the
// field (an empty date takes today's) and move on (start, end, consignor)
// or back; Enter checks all three and accepts; Esc blanks the rows and
// gives nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvu {

class Frame;

struct CommissionRequest {
  bool combine = false;
  std::string start;  // mm-dd-yyyy
  std::string end;
  long startDay = 0;  // day numbers (frame/header.h)
  long endDay = 0;
  long consignor = 0;
};

std::optional<CommissionRequest> commissionEntry(Frame& frame, long consignorCount,
                                                 const std::function<int()>& nextKey);

}  // namespace korvu
