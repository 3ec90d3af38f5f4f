#include "inventory-reports/purchase_cost.h"

#include <gtest/gtest.h>

#include "records/purchase_history.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

void entry(RecordFile& f, long n, float up, float down, float bought, float stock, float cost) {
  IPHREC e;
  e.linkUp = up;
  e.linkDown = down;
  e.purchased = bought;
  e.inStock = stock;
  e.unitCost = cost;
  f.write(n, e.encode());
}

TEST(PurchaseCost, WalksTheWholeListFromAnyEntry) {
  testing::TempDir dir;
  {
    RecordFile f(dir / kPurchaseHistoryFile, IPHREC::kLength);
    entry(f, 1, 0, 2, 10, 4, 1.0f);  // top
    entry(f, 2, 1, 3, 10, 2, 2.0f);
    entry(f, 3, 2, 0, 20, 0, 3.0f);  // bottom
  }
  PurchaseCost pc(dir / kPurchaseHistoryFile);
  const PurchaseCostResult r = pc.PURCCOST(10, 2, 5.0);
  EXPECT_DOUBLE_EQ(r.purchased, 40);
  EXPECT_DOUBLE_EQ(r.inStock, 6);
  EXPECT_DOUBLE_EQ(r.averagePurchase, (10 + 20 + 60) / 40.0);
  EXPECT_DOUBLE_EQ(r.averageStock, (4 + 4) / 6.0);
  // 4 units not in the history at the item's own cost, 6 at theirs.
  EXPECT_DOUBLE_EQ(r.costPerUnit, (5.0 * 4 + 8) / 10);
}

TEST(PurchaseCost, NoHistoryNothingOnHandAndDamagedLinks) {
  testing::TempDir dir;
  {
    RecordFile f(dir / kPurchaseHistoryFile, IPHREC::kLength);
    entry(f, 1, 2, 2, 1, 1, 1.0f);  // a cycle: 1 up to 2, 2 up to 1
    entry(f, 2, 1, 1, 1, 1, 1.0f);
  }
  PurchaseCost pc(dir / kPurchaseHistoryFile);
  EXPECT_DOUBLE_EQ(pc.PURCCOST(3, 0, 2.5).costPerUnit, 2.5);
  EXPECT_DOUBLE_EQ(pc.PURCCOST(0, 0, 2.5).costPerUnit, 2.5);
  EXPECT_DOUBLE_EQ(pc.PURCCOST(3, 99, 2.5).costPerUnit, 2.5);  // past the end: blank
  const PurchaseCostResult cyc = pc.PURCCOST(2, 1, 1.0);       // ends, bounded by the count
  EXPECT_LE(cyc.purchased, 2);
  // A negative cost per unit falls back to the item's unit cost.
  EXPECT_DOUBLE_EQ(pc.PURCCOST(-1, 0, 4.0).costPerUnit, 4.0);
}

}  // namespace
}  // namespace korvu
