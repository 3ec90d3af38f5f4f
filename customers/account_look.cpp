#include "customers/account_look.h"

#include <optional>
#include <string>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "name-index/pick_list.h"
#include "platform/record_file.h"
#include "records/customer.h"

namespace korvu {

namespace {

constexpr const char* kHeading = " Cus #  Customer Name                  Phone Number    Last Inv ";

// Letters upper-cased; every other character as typed, a control
// character as a blank.
std::optional<char> customerSearchChar(int k) {
  if (k >= 'a' && k <= 'z') return static_cast<char>(k - 32);
  if (k >= 32 && k <= 254) return static_cast<char>(k);
  if (k >= 1 && k < 32) return ' ';
  return std::nullopt;
}

}  // namespace

std::string customerNameKey(std::string_view name) {
  return FNUCASE(name);
}

std::string anyAccountKey(std::string_view name) {
  return FNUCASE(name) + "C";
}

void saveCustomerKeys(Frame& frame, AccountIndex& index, std::string_view oldName,
                      std::string_view newName, long account) {
  // A name kept keeps its keys: taken out and put in again, a save stopped
  // between the two would lose them (putting them in again restores any
  // lost before).
  if (customerNameKey(oldName) != customerNameKey(newName)) {
    keepAccountKey(frame, index, keytype::kCustomer, customerNameKey(oldName), -account);
  }
  if (anyAccountKey(oldName) != anyAccountKey(newName)) {
    keepAccountKey(frame, index, keytype::kAnyAccount, anyAccountKey(oldName), -account);
  }
  keepAccountKey(frame, index, keytype::kCustomer, customerNameKey(newName), account);
  keepAccountKey(frame, index, keytype::kAnyAccount, anyAccountKey(newName), account);
}

long ACCTLOOK(Frame& frame, AccountIndex& index, const RecordFile& customers,
              std::string_view key) {
  PickListStyle style;
  style.keyType = keytype::kCustomer;
  style.heading = kHeading;
  style.line = [&](const IndexResult& at) {
    CUSREC c;
    frame.guard([&] { c = CUSREC::decode(customers.read(at.record)); });
    return accountListLine(at.record, c.name, c.telephone, c.lastActivity);
  };
  style.searchChar = customerSearchChar;
  style.exactKeyPicks = true;
  return showPickList(frame, index, style, key);
}

}  // namespace korvu
