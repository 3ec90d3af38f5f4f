// The rules of row 5 of the item form: which typed entries select which
// item, and which stock keys an item may be given.
//
// The operator types an item number or a stock key into one 14-column
// entry T. The look-up tries, in order: T as typed in the stock-key index;
// T right-justified (so a left-justified entry finds a key stored
// right-justified, as every default key is); T as a plain item number,
// when the key file holds a record for it. An item without a key of its
// own has the default key, its number right-justified in 14 characters.
//
// A key that is a plain number from 1 up with a blank sixth character
// ("12", "00012") is reserved, because such a key would read as an item
// number; "000012" is a key like any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvu {

class RecordFile;
class StockKeyIndex;

// "0" to "00000" followed by blanks: item 0, never allowed.
bool isZeroItemEntry(std::string_view entry);
// "99999" followed by blanks: the point of sale's miscellaneous sale.
bool isReservedItemEntry(std::string_view entry);
// `text` moved right while its last character is blank.
std::string rightJustified(std::string_view text);
// The entry read as a plain item number: it holds only a number
// (basic::holdsOnlyNumber) that is a whole number of 1 or more.
std::optional<long> plainItemNumber(std::string_view entry);
// The entry holds only a number (basic::holdsOnlyNumber) whose value is 0
// ("000000", "0.0"): item 0, when no key of that text exists.
bool isZeroItemNumber(std::string_view entry);
// A key the operator may not give (see above).
bool isReservedStockKey(std::string_view key);

struct FoundItem {
  long item = 0;
  std::string key;  // the item's stock key as stored, 14 characters
};

// The look-up of entry T (14 characters). `keyFile` is "KORVUIDK.DTA".
std::optional<FoundItem> lookUpItem(StockKeyIndex& index, const RecordFile& keyFile,
                                    std::string_view entry);

// Item n's key as "KORVUIDK.DTA" holds it (14 characters): record n, or
// blanks past the end of the file.
std::string storedStockKey(const RecordFile& keyFile, long n);

}  // namespace korvu
