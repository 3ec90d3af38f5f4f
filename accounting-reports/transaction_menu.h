// SELECTTRANS: the Transaction Selection Menu of the posting audit, a box
// of the ten source journals (0 all of them, 1 to 9 the markers' digits).
//
//   row 8        the box's top, column 26, 28 characters inside (0 on 7)
//   row 9        "Transaction Selection Menu "
//   rows 11-20   the items "  0. All Transactions      " ... at column 27;
//                the bar 15 on 0
//   row 22       the arrows "=Select" and the Enter sign "=Enter"
//
// A digit chooses its item at once; Enter the highlighted one; Esc and F1
// to F10 cancel. The status clock line runs while it waits for a key.
#pragma once

#include <string>

#include "frame/context.h"
#include "frame/day_watch.h"
#include "platform/platform.h"

namespace korvu {

struct TransactionChoice {
  bool chosen = false;
  int number = 0;
  std::string name;  // the item's text from column 32 to 52, upper-cased
};

TransactionChoice SELECTTRANS(Platform& platform, const Context& context, DayWatch& watch);

}  // namespace korvu
