#include "match-sort/match_sort.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace korvu {

namespace {

constexpr long kPollEvery = 4096;  // merge steps between two polls

// std::char_traits<char> compares as unsigned char, so characters 128 and
// above sort after the plain ones whatever the sign of char.
bool before(const std::string& a, const std::string& b) {
  return std::string_view(a) < std::string_view(b);
}

}  // namespace

std::optional<std::vector<long>> sortMatches(const std::vector<std::string>& keys,
                                             const std::function<bool(int level)>& poll) {
  const long n = static_cast<long>(keys.size());
  std::vector<long> idx(static_cast<std::size_t>(n));
  std::iota(idx.begin(), idx.end(), 1L);
  if (n < 2) return idx;
  std::vector<long> tmp(idx.size());
  auto key = [&](long match) -> const std::string& {
    return keys[static_cast<std::size_t>(match - 1)];
  };
  long steps = 0;
  int level = 0;
  for (long width = 1; width < n; width *= 2) {
    ++level;
    if (poll && !poll(level)) return std::nullopt;
    for (long start = 0; start < n; start += 2 * width) {
      const long mid = std::min(start + width, n);
      const long end = std::min(start + 2 * width, n);
      long a = start, b = mid, o = start;
      while (o < end) {
        // Equal keys: the left run's match first.
        if (a < mid && (b >= end || !before(key(idx[static_cast<std::size_t>(b)]),
                                            key(idx[static_cast<std::size_t>(a)])))) {
          tmp[static_cast<std::size_t>(o++)] = idx[static_cast<std::size_t>(a++)];
        } else {
          tmp[static_cast<std::size_t>(o++)] = idx[static_cast<std::size_t>(b++)];
        }
        if (++steps % kPollEvery == 0 && poll && !poll(level)) return std::nullopt;
      }
    }
    idx.swap(tmp);
  }
  return idx;
}

}  // namespace korvu
