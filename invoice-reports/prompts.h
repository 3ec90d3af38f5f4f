// The selection prompts of the invoice reports, on rows 21 to 23 from
// column 28 of the menu screen:
//
//   number range  "  Enter Start #" (row 22) and "  Enter End   #" (row 23),
//                 five digits at columns 47-51, pointer at 44
//   date range    "Starting Date" (row 22, mm-dd-yyyy at 43-52) and
//                 "Ending   Date" (row 23, mm-dd at 43-48, the year the
//                 start's), pointer at 42
//   clerk         "Sales Clerk #" (row 21, two digits at 43-44), then the
//                 date range
//   sales tax     " Include Sales Tax?(Y/N) " at row 21
//
// Tab, Shift-Tab, Up and Down check the field and move to the other; Enter
// checks all and accepts; Esc blanks the prompt rows and gives nothing.
// Two-digit years follow the suite's year rule; entered years run from
// 1980 to 2079.
#pragma once

#include <optional>
#include <string>

namespace korvu {

class Frame;

struct NumberRange {
  long start = 0;
  long end = 0;
};

struct DateRange {
  std::string start;  // mm-dd-yyyy
  std::string end;
  long startKey = 0;  // day keys (dayNumber)
  long endKey = 0;
  bool holds(long key) const { return startKey <= key && key <= endKey; }
};

struct ClerkSelection {
  int clerk = 0;
  DateRange dates;
};

enum class NumberKind {
  Invoices,   // start below 1 is 1
  Customers,  // start below 1 is 2
};

// The number range; an end below 1 or above `count` is `count`.
std::optional<NumberRange> numberRangePrompt(Frame& frame, NumberKind kind, long count);
std::optional<DateRange> dateRangePrompt(Frame& frame);
std::optional<ClerkSelection> clerkPrompt(Frame& frame);
// Y or N (either case); no other key is taken.
bool includeSalesTax(Frame& frame);

// The day key of a date text mm-dd-yyyy.
long dayKeyOf(const std::string& mmddyyyy);

}  // namespace korvu
