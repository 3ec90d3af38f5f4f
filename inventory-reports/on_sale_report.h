// PRNTSALE: the on-sale items report. A box asks for a date range; the
// report lists the sale rules of "KORVUSDA.DTA" in force during it: special
// prices of single items and percentage or minimum-price sales of whole
// item classes. The whole screen is saved with SAVESCRN before the box and
// put back afterwards.
#pragma once

#include <string>

#include "frame/day_watch.h"
#include "frame/report_output.h"
#include "records/config.h"

namespace korvu {

class Frame;
class ScreenSave;

// The start and end dates last accepted in this run (mm-dd-yyyy); empty
// before the first call, which offers today's date.
struct SaleDates {
  std::string start;
  std::string end;
};

void PRNTSALE(Frame& frame, ScreenSave& save, SaleDates& dates, const CNFREC& config,
              ReportOutput& output, DayWatch& watch);

}  // namespace korvu
