// Inventory Reports (KORVU038): lists of inventory items. A menu of ten
// choices: six item reports (Inventory Analysis, In Stock (Cost), In Stock
// (List), Inventory (Detail), Inventory Reorder, Inventory On Order), each
// through the item specification screen, the selection pass, the sort and
// its layout; the on-sale items report; the component tables report; the
// matrix item listing; and Exit. Reports go to the device of the printer
// panel (F4): a printer, the screen or a spool file.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runInventoryReports(Platform& platform, Context& context);

}  // namespace korvu
