/*
 * Sums quantities, and quantities times unit cost, over one item's linked history, then turns the
 * sums into averages. The two average fields hold plain money sums until the walk is over.
 */
#include "inventory-reports/purchase_cost.h"

#include "platform/basic_numbers.h"
#include "records/purchase_history.h"

namespace korvu {

PurchaseCostResult PurchaseCost::PURCCOST(double onHand, double historyPointer, double unitCost) {
  if (!file_) file_.emplace(path_, IPHREC::kLength, OpenMode::Random);
  PurchaseCostResult r;
  const long count = file_->count();
  auto entry = [&](long n) {
    // 0 and past the end read as a blank entry: both links 0.
    if (n < 1 || n > count) return IPHREC{};
    return IPHREC::decode(file_->read(n));
  };
  // A pointer outside the file skips the walk, leaving all sums 0 and every unit on hand at
  // unitCost.
  long n = basic::recordNumberOf(historyPointer);
  if (n > 0 && n <= count) {
    IPHREC e = entry(n);
    for (long steps = 0; e.linkUp > 0 && steps < count; ++steps) {
      n = basic::recordNumberOf(e.linkUp);
      e = entry(n);
    }
    for (long steps = 0; steps < count; ++steps) {
      r.purchased += e.purchased;
      r.inStock += e.inStock;
      r.averagePurchase += static_cast<double>(e.purchased) * e.unitCost;
      r.averageStock += static_cast<double>(e.inStock) * e.unitCost;
      if (e.linkDown <= 0) break;
      e = entry(basic::recordNumberOf(e.linkDown));
    }
  }
  const double unaccounted = onHand - r.inStock;
  // Needs averageStock while it is still a sum, so it precedes the division below. With 10 on
  // hand, 6 in stock worth 8 and unitCost 5: (5 * 4 + 8) / 10 = 2.8.
  r.costPerUnit = onHand != 0 ? (unitCost * unaccounted + r.averageStock) / onHand : unitCost;
  r.averageStock = r.inStock != 0 ? r.averageStock / r.inStock : 0;
  r.averagePurchase = r.purchased != 0 ? r.averagePurchase / r.purchased : 0;
  if (r.costPerUnit < 0) r.costPerUnit = unitCost;
  return r;
}

}  // namespace korvu
