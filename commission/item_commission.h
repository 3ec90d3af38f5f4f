// The commission of one item line in the commission detail, item by item:
//
//   cost basis  owned items, and consigned items of agreement 1: unit cost
//               x quantity; agreement 2: INT(sale x percent) / 100;
//               agreement 3: unit cost x quantity + INT((sale - unit cost
//               x quantity) x percent) / 100; anything else 0. Divided by
//               the conversion factor (0 counts as 1).
//   code 1      rate = class 1 percentage x share, base = sale
//   code 2      rate = class 2 percentage x share, base = sale - cost basis
//   other       rate 0, base = sale (listed only with "All Items" = YES)
//   commission  INT(base x rate) / 100
//
// The quantity is the line's quantity for a perpetual item and 1 for a
// unique one; a share of 0 lists nothing.
#pragma once

#include <optional>

namespace korvu {

struct INVREC;
struct EMPREC;

// INT(amount x percent) / 100, kept from losing a cent to the binary error
// of a product such as 43.5 x 20 (869.99...).
double percentOfCents(double amount, double percent);

double costBasis(const INVREC& item, double sale, double quantity);

struct ItemCommission {
  int code = 0;
  double sale = 0;
  double base = 0;
  double rate = 0;
  double commission = 0;
};

// Nothing when the line is not listed.
std::optional<ItemCommission> itemCommission(const INVREC& item, const EMPREC& employee,
                                             double sale, double quantity, double share,
                                             bool allItems);

}  // namespace korvu
