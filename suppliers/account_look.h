// ACCTLOOK, general variant: the vendor and consignor editors' door to the
// account name index, for every list type of the index (customers 2,
// vendors 3, consignors 4, employees 5, tables 17).
//
// It differs from the customer editor's variant in three points: the list
// type is chosen by the operation; the list is always shown, even when the
// key matches an entry exactly; typed search characters are limited to
// codes 32 to 122 (a to z upper-cased).
#pragma once

#include <cstddef>
#include <string_view>

namespace korvu {

class AccountIndex;
class Frame;
class RecordFile;

namespace acctlook {
inline constexpr int kOpen = 0;
inline constexpr int kClose = 255;
inline constexpr int kTables = 17;
}  // namespace acctlook

// A field of the master file's record layout.
struct MasterField {
  std::size_t offset = 0;
  std::size_t width = 0;
};

// The master file whose records a list of types 2 to 5 shows, and its name,
// telephone and last-activity fields.
struct AccountMaster {
  const RecordFile* file = nullptr;
  MasterField name;
  MasterField telephone;
  MasterField lastActivity;
};

// The vendor and consignor masters (SUPREC fields 1, 4 and 8).
AccountMaster supplierMaster(const RecordFile& file);

// Operation 0 opens the index, 255 closes it; -t keeps a key of type t
// (nothing for an empty key; `record` of 0 or more inserts it, a negative
// one removes the key of record -`record`); 2, 3, 4, 5 or 17 shows that pick
// list from `key` and returns the chosen record, 0 when the operator leaves
// without one. The other operations return `record` as given.
long ACCTLOOK(Frame& frame, AccountIndex& index, int operation, std::string_view key, long record,
              const AccountMaster& master);

}  // namespace korvu
