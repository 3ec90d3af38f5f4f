// PRNTCOMP: the component tables report. COMPSPEC asks in a box which
// tables of "KORVUTBL.DTA" to print and whether to show costs; the report
// "INVENTORY COMPONENT TABLES" lists each table's components with their
// quantities (and costs) and totals. Esc while printing terminates it.
#pragma once

#include <optional>
#include <string>

#include "frame/day_watch.h"
#include "frame/report_output.h"
#include "records/config.h"

namespace korvu {

class Frame;

struct ComponentSpec {
  bool showCost = true;
  long first = 1;
  long last = 0;
};

// The box; nothing when it was left with Esc or F7.
std::optional<ComponentSpec> COMPSPEC(Frame& frame, long tableCount, DayWatch& watch);

void PRNTCOMP(Frame& frame, const CNFREC& config, ReportOutput& output, DayWatch& watch);

}  // namespace korvu
