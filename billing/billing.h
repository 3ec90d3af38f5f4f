// KORVU030, Billing Functions: customer statements and reminder notices
// and the billing-cycle settings.
#pragma once

namespace korvu {

class Platform;
struct Context;

void runBilling(Platform& platform, Context& context);

}  // namespace korvu
