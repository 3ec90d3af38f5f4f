// KORVU036, Consignor Reports: a menu of eight choices in two columns
// running the consignor lists, the consigned goods report, the consignor
// commission report and the consignor history report, and printing the
// consignors' labels and rolodex cards.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runConsignorReports(Platform& platform, Context& context);

}  // namespace korvu
