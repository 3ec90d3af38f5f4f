// The menu items of the reports over the journals: General Journal,
// General Ledger and Posting / Audit. Each asks for its period (the
// general ledger also for its account range, the audit for its source
// journal) and opens the output only once those are accepted.
#pragma once

#include "frame/day_watch.h"
#include "records/config.h"

namespace korvu {

class Frame;
class RecordFile;
struct ReportOutput;

// True for the menu items this module runs.
bool isJournalReport(int item);

// Runs menu item `item`; true when the menu is to be painted again (the
// report ran, or its prompts were left), false when OPENOUT refused it.
bool runJournalReport(Frame& frame, ReportOutput& output, DayWatch& watch, const CNFREC& config,
                      RecordFile& chart, int item);

}  // namespace korvu
