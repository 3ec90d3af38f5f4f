/*
 * Builds fixed-width texts from dates and numbers so that comparing bytes gives their order.
 */
#include "match-sort/order_keys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/basic_numbers.h"

namespace korvu {

std::string FNSOLDKEY(std::string_view dateText) {
  const bool blank =
      std::all_of(dateText.begin(), dateText.end(), [](char c) { return c == ' ' || c == '\0'; });
  if (blank || dateText.size() < 10) return "";
  const int year = static_cast<int>(basic::val(dateText.substr(6, 4)));
  if (year < 1985) return "";
  std::string y = " " + std::to_string(year - 1985);
  // Keeps two characters: 03-15-1992 gives " 7" and the key " 70315", the blank sorting before any
  // digit.
  y = y.substr(y.size() - 2);
  return y + std::string(dateText.substr(0, 2)) + std::string(dateText.substr(3, 2));
}

std::string orderedNumber(double value) {
  constexpr double kLimit = 1e18;
  const double v = std::clamp(std::round(value), -kLimit, kLimit);
  // The offset makes negatives positive: -5 becomes 0999999999999999995, before 3 as
  // 1000000000000000003.
  const auto u = static_cast<unsigned long long>(static_cast<long long>(v) + 1000000000000000000LL);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%019llu", u);
  return buf;
}

}  // namespace korvu
