// "Consignor  History   Report": for one consignor every consigned item
// still in stock and every one sold, with the quantity sold, the total
// sales and total cost recorded on the item and, on request, the profit,
// then totals.
//
//   entry   "Enter Consignor No.   " at row 21, column 27; the pointer at
//           48, five digits at 49-53 (NumberPrompt); Enter asks "Show
//           Profit? [Y/N]" on row 22 (Y, y or Enter: yes), then a number
//           below 1 or above the consignor count is refused (messages 16,
//           15) and typed again
//   report  after the program's page heading ("Consignor History"): the
//           heading block (the number as typed and the name, the column
//           heads), then for each item of the consignor (supplier type
//           "2", the supplier number the consignor's) an "In Stock" line
//           when nothing of it is sold or its status is "Inventory ", and a
//           sold line when its status is "** SOLD **"; a blank line after
//           each. From line 56 on, the heading block again (on paper after
//           a form feed). Then the totals.
#pragma once

namespace korvu {

class AccountReport;
class Frame;
class RecordFile;

inline constexpr const char* kConsignorHistoryTitle = "Consignor History";

// The whole choice once the program has found consignors: the entry, then
// the report from the output opening to the report end, over the item
// file and its stock keys. False when nothing was printed (Esc at the
// entry, or the output refused).
bool consignorHistory(Frame& frame, AccountReport& report, const RecordFile& consignors,
                      const RecordFile& items, const RecordFile& stockKeys);

}  // namespace korvu
