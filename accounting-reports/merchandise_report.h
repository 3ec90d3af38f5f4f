// "Merch. Purchase": Merchandise Purchased, the lines of "KORVUMPA.DTA"
// (MPAREC) dated within a period, with their total. The record count is
// taken under lock 100; pages of 57 lines; Esc is tested at every record.
#pragma once

#include <string>

#include "accounting-reports/check_register.h"

namespace korvu {

class Frame;
struct ReportOutput;

// False, with nothing written, when OPENOUT refused the report.
bool printMerchandisePurchased(Frame& frame, ReportOutput& output, int printerDigit,
                               const std::string& company, const RegisterPeriod& period);

}  // namespace korvu
