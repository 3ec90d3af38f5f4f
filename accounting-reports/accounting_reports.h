// Accounting Reports (KORVU034): the accounting reports menu. Its reports
// run inside the program; its other items start suite programs after the
// operator's level check.
//
// Reports go to the device of the printer panel (F4): a printer, the
// screen or a spool file.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runAccountingReports(Platform& platform, Context& context);

}  // namespace korvu
