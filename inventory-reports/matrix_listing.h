// PRNTMATX: the matrix item listing. Asks for a range of item numbers on
// rows 21 and 22 and prints a "MATRIX ITEM LISTING" of every matrix item in
// it: per cell the quantities on hand, committed, available, on order and
// sold and the cell's comment. Only reads the matrix files.
#pragma once

#include "frame/report_output.h"
#include "records/config.h"

namespace korvu {

class Frame;

void PRNTMATX(Frame& frame, const CNFREC& config, ReportOutput& output);

}  // namespace korvu
