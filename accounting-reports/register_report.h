// The Checking Account Register printed: the output opened (OPENOUT), the
// register file of the account read (its record count under lock 100),
// the heading on every page (55 lines a page), Esc tested at every record,
// and the end of report.
#pragma once

#include <string>

#include "accounting-reports/check_register.h"

namespace korvu {

class Frame;
struct ReportOutput;

struct RegisterHeading {
  std::string company;  // CNFREC characters 1-30
  std::string accountName;
  long account = 0;
};

// False, with nothing written, when OPENOUT refused the report.
bool printCheckRegister(Frame& frame, ReportOutput& output, int printerDigit,
                        const RegisterHeading& heading, const RegisterPeriod& period);

}  // namespace korvu
