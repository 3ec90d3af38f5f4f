// The Checking Account Register of one checking account for a period: the
// balance forward of every line dated before the period, each line of the
// period with its running balance, and the totals of checks, deposits and
// adjustments.
//
// A line whose reference starts "CK " is a check; otherwise one whose
// description starts "DEP" is a deposit, any other an adjustment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/ledger_totals.h"

namespace korvu {

struct RegisterPeriod {
  std::string startText;  // mm-dd-yyyy
  std::string endText;
  std::int16_t startKey = 0;
  std::int16_t endKey = 0;
};

// The body lines of the register (after the page heading): the balance
// forward, the period's lines and the totals, each as printed.
std::vector<std::string> checkRegisterLines(const std::vector<CAREC>& lines,
                                            const RegisterPeriod& period);

}  // namespace korvu
