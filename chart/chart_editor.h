// Edit Chart of Accounts (KORVU031): names the general-ledger accounts
// range by range and the ten department headings.
//
// At every start the system control accounts get their fixed names again;
// those and the other protected accounts cannot be edited. A checking
// account's name keeps the prefix "CHECKING / ". A name that unassigns an
// account (blank, or beginning with "*") is refused while the account's
// journal lines leave a balance. Every name is written at once under lock
// 100. F7 prints the chart on the configured printer at any moment.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runChartEditor(Platform& platform, Context& context);

}  // namespace korvu
