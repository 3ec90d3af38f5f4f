// IDKREC: the stock key of item n at record n of "KORVUIDK.DTA", 14 bytes.
// The reports read it directly; the stock-key index keeps it together with
// its tree file.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   14 text the item's stock key, left-justified as typed; an item
//                    without a key of its own holds its default key
#pragma once

#include <string>
#include <string_view>

namespace korvu {

inline constexpr const char* kStockKeyFile = "KORVUIDK.DTA";
inline constexpr std::size_t kStockKeyLength = 14;

// The default key of item n: STR$(n) (a blank, then the digits)
// right-justified in 14 characters; for item 12, twelve blanks and "12".
std::string defaultStockKey(long itemNumber);

// A key as the files hold it: cut or blank-padded to 14 characters.
std::string stockKeyText(std::string_view key);

}  // namespace korvu
