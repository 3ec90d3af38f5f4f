// ACCTLOOK: the customer editor's door to the account name index. It keeps
// a customer's two name keys when the customer is saved, and shows the
// customer pick list: seven customers a page in name order in a box on rows
// 8 to 21, picked by moving a highlight or by typing the first letters of
// the name.
//
// The caller opens the index (AccountIndex::open) and closes it around the
// call, as the customer editor does around each save and each list. Index
// operations run under the frame's trap, so a lock another station holds is
// tried again until it is free.
#pragma once

#include <string>
#include <string_view>

#include "name-index/pick_list.h"

namespace korvu {

class AccountIndex;
class Frame;
class RecordFile;

// A customer's keys: the 30-character name field upper-cased by FNUCASE,
// trailing blanks kept (type 2), and that text followed by "C" (type 6).
std::string customerNameKey(std::string_view name);
std::string anyAccountKey(std::string_view name);

// The save of customer `account`: its old keys go (type 2 of the name as
// loaded, type 6 of it with "C"), the new name's go in. A new customer's old
// name is empty.
void saveCustomerKeys(Frame& frame, AccountIndex& index, std::string_view oldName,
                      std::string_view newName, long account);

// The pick list (operation 2) over the customer master `customers`: the
// chosen account, or 0 when the operator leaves without one. A customer
// whose key is exactly `key` is the result at once, with no list shown.
long ACCTLOOK(Frame& frame, AccountIndex& index, const RecordFile& customers, std::string_view key);

}  // namespace korvu
