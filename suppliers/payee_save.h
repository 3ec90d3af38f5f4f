// The save of a vendor or consignor account: the files updated under lock
// 100, the name keys under lock 102 inside it.
#pragma once

#include <array>
#include <string>

#include "records/payables.h"

namespace korvu {

class Frame;
class RecordFile;
struct PayeeKind;

// What the form owns of an account: fields 1 to 6 as shown (30 characters
// each) and, for a vendor, the six expense accounts.
struct PayeeForm {
  std::array<std::string, 6> fields;
  VEAREC expense;
};

struct PayeeSaved {
  long account = 0;  // the number written
  long count = 0;    // the master's record count afterwards
};

// Saves `form` as account `current`. When `current` is `formCount` + 1 (a
// new account prepared from a count that may be stale), the number is the
// master's record count + 1 at this moment; the new account's head record
// (two zero singles) is written at that number and its first activity is
// `today`. An existing account is read afresh and only fields 1 to 6
// change, so a balance another station posted meanwhile stays; its name
// keys are moved from the name on file to the name typed.
PayeeSaved savePayee(Frame& frame, const PayeeKind& kind, RecordFile& master, RecordFile* expense,
                     long current, long formCount, const PayeeForm& form, const std::string& today);

}  // namespace korvu
