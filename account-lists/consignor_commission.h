// What the store owes a consignor for one sale line, by the item's
// consignment agreement:
//
//   code 1, flat rate                 q x A
//   code 2, percent of sale           INT(pct x S) / 100
//   code 3, cost plus % of profit     q x A + INT(pct x (S - q x A)) / 100
//
// with q the units (a unique item counts as one), A the agreed amount per
// unit, pct the percent and S the line's extended amount. The figures are
// worked in whole cents, so a product such as 20 x 4.35 is 87.00 and never
// 86.99: q x A is rounded to the cent by the suite's money rule, and the
// percent of an amount of cents is cut to the cent below, as INT does.
// An item without one of the three agreements owes nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvu {

struct ConsignmentSale {
  std::string_view agreement;  // "1", "2" or "3"
  double units = 0;            // q
  double agreedAmount = 0;     // A
  double percent = 0;          // pct
  double sale = 0;             // S
};

// An amount of money as whole cents, by the suite's rounding rule.
std::int64_t toCents(double amount);

std::int64_t amountDueCents(const ConsignmentSale& sale);

// q: the line's quantity for a perpetual item (number at most the
// perpetual limit), 1 for a unique one; a quantity of 0 counts as 1.
double unitsOf(long itemNumber, double lineQuantity, long perpetualLimit);

}  // namespace korvu
