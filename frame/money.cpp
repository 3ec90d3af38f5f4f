/*
 * Rounds symmetrically about zero: -1.239 becomes -123.9 - 0.2 = -124.1, cut to -1.24.
 */
#include "frame/money.h"

#include "platform/basic_numbers.h"

namespace korvu {

double roundCents(double amount) {
  const double sign = amount > 0 ? 1.0 : (amount < 0 ? -1.0 : 0.0);
  return basic::fix(amount * 100.0 + 0.2 * sign) / 100.0;
}

}  // namespace korvu
