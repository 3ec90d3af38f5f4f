// Cash Receipts Journal (KORVU047): deposits, that is money moved from a
// cash account or a checking account into a checking account, entered as
// a batch of up to five transfers on one screen and posted with Enter as
// one journal transaction (deposit_posting.h).
//
// The screen is the edit buffer: an accepted field shows its value, and
// the batch is read back from the screen when it is posted. The state
// holds only what the screen cannot: where the cursor is, and each line's
// amount text as accepted.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runCashReceipts(Platform& platform, Context& context);

}  // namespace korvu
