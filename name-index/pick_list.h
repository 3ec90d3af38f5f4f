// The pick list over the account name index: seven accounts a page in name
// order in a box on rows 8 to 21, picked by moving a highlight or by typing
// the first letters of a name. The customer editor's list and the general
// list of the vendor and consignor editors are this one list with their own
// heading, lines and typed characters.
//
// Also the key maintenance both keep on every save. Index operations run
// under the frame's trap, so a lock another station holds is tried again
// until it is free. The caller opens and closes the index around each call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "name-index/account_index.h"

namespace korvu {

class Frame;

inline constexpr const char* kIndexErrorText = "SYSXXX:Index Error!";

struct PickListStyle {
  int keyType = keytype::kCustomer;
  // Row 9 between the frame's sides, 64 characters.
  std::string heading;
  // The 64-character line of an index entry whose record is above 0.
  std::function<std::string(const IndexResult&)> line;
  // The search character a key adds, or nothing when the key is ignored.
  std::function<std::optional<char>(int key)> searchChar;
  // An entry whose key is exactly the given one is the result at once,
  // with no list shown.
  bool exactKeyPicks = false;
};

// The chosen record (the number in the highlighted row), or 0 when the
// operator leaves without one.
long showPickList(Frame& frame, AccountIndex& index, const PickListStyle& style,
                  std::string_view key);

// Key maintenance (operation -t): nothing for an empty key; a record number
// of 0 or more inserts (type, key, record), a negative one deletes (type,
// key, -record). An insert the index cannot place shows kIndexErrorText
// blinking on the message line with a low tone.
void keepAccountKey(Frame& frame, AccountIndex& index, int keyType, std::string_view key,
                    long record);

// A vendor's or consignor's name keys moved from `oldName` to `newName`
// (whole 30-character fields): the name upper-cased as a key of
// `nameKeyType` (3 vendor, 4 consignor), and the same followed by `letter`
// ("V" or "P") as a type 6 key. An empty old name removes nothing (a new
// account); removing a key no entry of `record` carries changes nothing.
void moveSupplierKeys(Frame& frame, AccountIndex& index, int nameKeyType, char letter,
                      std::string_view oldName, std::string_view newName, long record);

// The list line of a master record: a blank, the record as five digits,
// two blanks, 29 characters of the name, two blanks, 14 of the telephone,
// two blanks, the last activity as mm-dd-yy and a blank.
std::string accountListLine(long record, std::string_view name, std::string_view telephone,
                            std::string_view lastActivity);

}  // namespace korvu
