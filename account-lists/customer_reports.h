// Customer Reports (KORVU037): customers selected on the criteria
// screen, sorted, and printed as a brief or detailed listing, a purchase
// history, rolodex cards or mailing labels.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runCustomerReports(Platform& platform, Context& context);

}  // namespace korvu
