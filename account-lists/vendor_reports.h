// KORVU042, Vendor Reports: a menu of eight choices in two columns running
// the vendor lists and starting the purchase order reports (KORVU080) for
// an operator of the level security record 80 asks.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runVendorReports(Platform& platform, Context& context);

}  // namespace korvu
