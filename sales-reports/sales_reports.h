// KORVU040, Sales Reports: a menu of nine choices in a three-by-three grid
// running the day reports (today, this month, this year, a date range)
// from the cash register's day totals, the sales by item class and the
// Sales Trend Report.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runSalesReports(Platform& platform, Context& context);

}  // namespace korvu
