/*
 * Turns names into fixed-width keys and sorts positions instead of the records themselves, so a
 * caller can walk its own data in the order returned.
 */
#include "accounting-reports/sort_keys.h"

#include <algorithm>
#include <numeric>

namespace korvu {

std::string swapAtFirst(std::string_view text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return std::string(text);
  return std::string(text.substr(at + 1)) + std::string(text.substr(0, at + 1));
}

std::string sortKey(std::string_view text, std::size_t width) {
  std::string key(text.substr(0, std::min(width, text.size())));
  key.resize(width, ' ');
  return key;
}

bool keyBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Plain char may be signed, which would make byte 0x90 negative and put it before "A".
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

std::vector<std::size_t> orderByKeys(const std::vector<std::string>& keys) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort must be stable: positions start ascending, so equal keys stay in record order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keyBefore(keys[a], keys[b]); });
  return order;
}

}  // namespace korvu
