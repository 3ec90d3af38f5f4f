#include "account-lists/consignor_commission.h"

#include <cmath>

#include "frame/money.h"

namespace korvu {

namespace {

// INT(a / b) for b > 0: the whole number at or below.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

// INT(pct x amount) / 100 with the amount in cents: pct is taken to the
// hundredth, so the product is exact.
std::int64_t percentOf(double percent, std::int64_t cents) {
  const auto hundredths = static_cast<std::int64_t>(std::llround(percent * 100));
  return floorDiv(hundredths * cents, 10000);
}

}  // namespace

std::int64_t toCents(double amount) {
  return static_cast<std::int64_t>(std::llround(roundCents(amount) * 100));
}

std::int64_t amountDueCents(const ConsignmentSale& s) {
  const std::int64_t agreed = toCents(s.units * s.agreedAmount);
  const std::int64_t sale = toCents(s.sale);
  if (s.agreement == "1") return agreed;
  if (s.agreement == "2") return percentOf(s.percent, sale);
  if (s.agreement == "3") return agreed + percentOf(s.percent, sale - agreed);
  return 0;
}

double unitsOf(long itemNumber, double lineQuantity, long perpetualLimit) {
  const double q = itemNumber <= perpetualLimit ? lineQuantity : 0;
  return q == 0 ? 1 : q;
}

}  // namespace korvu
