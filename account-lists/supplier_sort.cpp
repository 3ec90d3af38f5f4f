/*
 * Turns account names into a list order and into the text a list shows. alphabeticalOrder sends
 * each name through sortText and sortKeys, then sorts the account numbers by the keys. displayName
 * works apart from that but uses the same business-name test.
 */
#include "account-lists/supplier_sort.h"

#include <algorithm>

#include "frame/text_functions.h"

namespace korvu {

namespace {

constexpr std::size_t kNameWidth = 30;
constexpr std::size_t kLongestSecondWord = 18;  // L, the blank included

std::string padded(std::string_view name) {
  std::string t(name.substr(0, kNameWidth));
  // Filled up to 30 characters, so sortKeys can index the first six even of an empty name.
  t.resize(kNameWidth, ' ');
  return t;
}

bool isBusinessName(std::string_view name) {
  const std::string upper = FNUCASE(name);
  return upper.find(",INC") != std::string::npos || upper.find(", INC") != std::string::npos;
}

}  // namespace

std::string sortText(std::string_view name, SortBy by) {
  const std::string t = padded(name);
  if (by == SortBy::FirstWord || isBusinessName(t)) return t;
  const std::size_t blank = t.find(' ');
  if (blank == std::string::npos) return t;
  const std::size_t p = blank + 1;  // the blank's position, from 1
  // In "JOHN SMITH" the blank is character 5, so p is 5 and the text becomes "SMITH", the padding,
  // then "JOHN ".
  return t.substr(p) + t.substr(0, p);
}

std::array<std::uint16_t, 3> sortKeys(std::string_view text) {
  const std::string t = padded(text);
  std::array<std::uint16_t, 3> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto hi = static_cast<unsigned char>(t[2 * i]);
    const auto lo = static_cast<unsigned char>(t[2 * i + 1]);
    // "AB" gives 65 * 256 + 66 = 16706. The unsigned bytes above keep codes from 128 up positive.
    keys[i] = static_cast<std::uint16_t>(hi * 256 + lo);
  }
  return keys;
}

std::string displayName(std::string_view name, SortBy by) {
  const std::string t(name);
  if (by == SortBy::FirstWord || isBusinessName(t)) return t;
  const std::size_t p1 = t.find(' ');
  if (p1 == std::string::npos || p1 == 0) return t;
  std::size_t p2 = t.find(' ', p1 + 1);
  if (p2 == std::string::npos) p2 = t.size();
  // The length counts the blank before the word. In "SMITH, JOHN" p1 is 6 and p2 is 11, so 5 - 1 =
  // 4 characters give "JOHN".
  const std::size_t length = std::min(p2 - p1, kLongestSecondWord);
  std::string first = t.substr(0, p1);
  // back() needs a character to look at; a name with a leading blank has already returned.
  if (first.back() == ',') first.pop_back();
  return t.substr(p1 + 1, length - 1) + ", " + first;
}

std::vector<long> alphabeticalOrder(std::span<const std::string> names, SortBy by) {
  struct Entry {
    long number;
    std::array<std::uint16_t, 3> keys;
  };
  std::vector<Entry> entries;
  entries.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries.push_back({static_cast<long>(i + 1), sortKeys(sortText(names[i], by))});
  }
  // A stable sort, because entries go in by account number and equal keys have to stay that way.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.keys < b.keys; });
  std::vector<long> order;
  order.reserve(entries.size());
  for (const Entry& e : entries) order.push_back(e.number);
  return order;
}

}  // namespace korvu
