// The orders the accounting reports list their customers and payees in.
//
// A name is rearranged by the report's sort choice and its first few
// characters are its key. Keys compare byte by byte as unsigned
// characters, so the code page's letters above 127 sort after "Z" and
// never wrap round before "A", and no key can overflow. Equal keys keep
// record order, as the repeated exchange sort of the reports keeps them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

// The text after the first `mark` followed by the text up to and
// including it ("SMITH, JOHN" at "," is " JOHNSMITH,"); the text unchanged
// when it holds no `mark`.
std::string swapAtFirst(std::string_view text, char mark);

// The first `width` characters of `text`, blank-padded.
std::string sortKey(std::string_view text, std::size_t width);

// True when key `a` sorts before key `b` (unsigned bytes).
bool keyBefore(std::string_view a, std::string_view b);

// The positions 0 to n - 1 of `keys`, ascending by key; equal keys keep
// their order.
std::vector<std::size_t> orderByKeys(const std::vector<std::string>& keys);

}  // namespace korvu
