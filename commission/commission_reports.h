// Commission Reports (KORVU035): what the sales persons earned, from one
// menu: the commissions logged at the time of sale, the commission detail
// of the receipts, the commissions by payments received, and the
// commission table's editor.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runCommissionReports(Platform& platform, Context& context);

}  // namespace korvu
