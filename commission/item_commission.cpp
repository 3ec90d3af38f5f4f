/*
 * Works out the commission of one line: itemCommission() picks rate and base by the item's code,
 * costBasis() gives what code 2 takes off the sale, and both use percentOfCents() so that
 * percentages are cut to cents in one way.
 */
#include "commission/item_commission.h"

#include "frame/money.h"
#include "platform/basic_numbers.h"
#include "records/employee.h"
#include "records/inventory_item.h"

namespace korvu {

double percentOfCents(double amount, double percent) {
  // The result is cut, not rounded: 99.99 at 10 percent gives 999.9, then 999 and so 9.99.
  return basic::intFloor(roundCents(amount * percent)) / 100;
}

double costBasis(const INVREC& item, double sale, double quantity) {
  const double cost = basic::val(item.unitCost) * quantity;
  const double pct = basic::val(item.consignPercent);
  double basis = 0;
  if (item.supplierType == "1" || (item.supplierType == "2" && item.agreement == "1")) {
    basis = cost;
  } else if (item.supplierType == "2" && item.agreement == "2") {
    basis = percentOfCents(sale, pct);
  } else if (item.supplierType == "2" && item.agreement == "3") {
    basis = cost + percentOfCents(sale - cost, pct);
  }
  return basis / item.conversionFactor();
}

std::optional<ItemCommission> itemCommission(const INVREC& item, const EMPREC& employee,
                                             double sale, double quantity, double share,
                                             bool allItems) {
  ItemCommission c;
  c.code = static_cast<int>(basic::val(item.commissionCode));
  const bool paid = c.code == 1 || c.code == 2;
  // A share of 0 goes unlisted even when allItems is set.
  if ((!allItems && !paid) || share == 0) return std::nullopt;
  c.sale = sale;
  c.base = sale;
  if (c.code == 1) {
    // The share scales the rate and leaves the base whole, so half a share of 10 percent shows as
    // 5.
    c.rate = employee.class1() * share;
  } else if (c.code == 2) {
    c.rate = employee.class2() * share;
    c.base = sale - costBasis(item, sale, quantity);
  }
  c.commission = percentOfCents(c.base, c.rate);
  return c;
}

}  // namespace korvu
