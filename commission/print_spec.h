// PRINTSPEC, the "Print Specifications" box of the detail and payments
// reports, asked after the date range: rows 10 to 22, columns 22 to 58,
// black on white, the output device in the title, four fields at column
// 40:
//
//   row 14  "All Items Y/N ?: "  YES or NO  (one key: Y or y is YES)
//   row 15  "First Clerk #  :"   employee number, columns 40-44
//   row 16  "Last  Clerk #  :"   employee number, columns 40-44
//   row 17  "Use Table Y/N ?: "  YES or NO
//
// The defaults are NO, 1, the number of employee records and NO. Leaving
// a number field forces it into 1 to that number; on Enter a last number
// below the first becomes the first. Esc or F7 give nothing.
#pragma once

#include <optional>

namespace korvu {

class Frame;
class DayWatch;

struct PrintSpec {
  bool allItems = false;
  long first = 1;
  long last = 1;
  bool useTable = false;
};

std::optional<PrintSpec> PRINTSPEC(Frame& frame, long employeeCount, DayWatch& watch);

}  // namespace korvu
