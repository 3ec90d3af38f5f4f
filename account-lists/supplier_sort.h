// The alphabetical order of the vendor and consignor lists.
//
// The sort text is the 30-character name ("Sort by First Word"), or the
// name with its first word moved to the end ("Sort by Second Word"), so
// that "JOHN SMITH" sorts by "SMITH ". Names holding ",INC" or ", INC"
// (upper-cased) are business names and keep their order of words.
//
// Only the first six characters count: three keys of two characters each,
// code of the first x 256 + code of the second. The keys compare as
// unsigned 16-bit numbers, so a name with characters of code 128 and above
// sorts after every plain letter instead of overflowing the key. Accounts
// with equal keys keep their account-number order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

enum class SortBy { FirstWord = 1, SecondWord = 2 };

// The 30-character text the keys are taken from.
std::string sortText(std::string_view name, SortBy by);
// The three keys of a sort text's first six characters.
std::array<std::uint16_t, 3> sortKeys(std::string_view sortText);
// The name as the second-word lists show it: "SMITH, JOHN" for "JOHN
// SMITH", "JOHN, SMITH" for "SMITH, JOHN" (at most 17 characters of the
// second word). Business names, names without a blank and every name of
// a first-word list are shown as they stand.
std::string displayName(std::string_view name, SortBy by);

// The account numbers (names[i] is account i + 1) in list order.
std::vector<long> alphabeticalOrder(std::span<const std::string> names, SortBy by);

}  // namespace korvu
