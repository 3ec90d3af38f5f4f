// Delete / Restore Items (KORVU033): retires a unique item from stock or
// brings a retired one back.
//
// Deleting marks the item's record "* DELETED " with 0 on hand; restoring
// marks it "Inventory " with 1 on hand. Nothing else of the record, and no
// other file, changes. Perpetual items and sold unique items are refused.
// Deleting a consigned item offers the consignor return receipt.
//
// The change is made on a fresh read of the record under lock 100: when
// another station changed what the decision rests on (the in-use mark,
// the status, the on-hand quantity) since the item was shown, nothing is
// written and the operator is told; any other change of the record stays
// as the other station wrote it.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runItemDelete(Platform& platform, Context& context);

}  // namespace korvu
