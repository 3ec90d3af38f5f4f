// KORVU048, the Cash Disbursements Journal: writes one check at a time on
// a checking account, prints it and posts it.
#pragma once

namespace korvu {

class Platform;
struct Context;

void runCashDisbursements(Platform& platform, Context& context);

}  // namespace korvu
