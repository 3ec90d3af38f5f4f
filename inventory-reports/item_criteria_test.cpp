/*
 * Checks selection and sort keys in memory, without data files. The base item passes the default
 * criteria, and each table case then changes the criteria, the item or both, so a failure points
 * to one rule. The later tests call typeCode, sortKeys, FNSOLDKEY and orderedNumber directly and
 * compare exact texts or their order.
 */
#include "inventory-reports/item_criteria.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvu {
namespace {

// The highest perpetual number in these tests; the default item number 5 lies within it and so
// needs the in-use mark.
constexpr long kLimit = 1000;

// An item that meets defaults() in every respect. The blanks before the location are deliberate:
// the "SHELF" case passes only if they are trimmed before the comparison.
INVREC baseItem() {
  INVREC it;
  it.classNumber = "100";
  it.description = "Blue Widget";
  it.detail1 = "Large";
  it.detail2 = "Steel";
  it.crossReference = "X1234   ";
  it.inUseMark = "@";
  it.location = "  SHELF A";
  it.onHand = 5;
  it.unitCost = "2.00";
  it.regularPrice = "4.00";
  it.markup = "100";
  it.supplierType = "1";
  it.supplierNumber = "12";
  it.status = "Inventory ";
  it.lastSoldDate = "03-15-1991";
  return it;
}

// The supplier bounds "0" and "1" differ in type, which turns the supplier test off; the upper
// amounts are high enough to keep the base item in.
CriteriaInput defaults() {
  CriteriaInput in;
  in.from[9] = "0";
  in.thru[9] = "1";
  in.thru[6] = in.thru[7] = in.thru[8] = "99999.99";
  in.thru[12] = "99999";
  return in;
}

// The cost is fixed at 2.0 in the candidate, and the cost cases turn on that value, because the
// criteria do not read the item's own unitCost. The quantity sold matters only in an analysis.
bool matches(const CriteriaInput& in, const INVREC& it, long number = 5, double sold = 0) {
  const ItemCriteria c(in);
  const ItemCriteria::Candidate cand{number, &it, "BLUE-1        ", 2.0, sold};
  return c.matches(cand, kLimit);
}

TEST(ItemCriteria, EachCriterionSelects) {
  struct Case {
    const char* name;
    std::function<void(CriteriaInput&, INVREC&)> set;
    bool match;
  };
  const std::vector<Case> cases = {
      {"defaults", [](CriteriaInput&, INVREC&) {}, true},
      {"perpetual without the in-use mark", [](CriteriaInput&, INVREC& i) { i.inUseMark = " "; },
       false},
      {"stock key from above", [](CriteriaInput& c, INVREC&) { c.from[1] = "C"; }, false},
      {"stock key prefix from", [](CriteriaInput& c, INVREC&) { c.from[1] = "BLUE"; }, true},
      {"stock key thru below", [](CriteriaInput& c, INVREC&) { c.thru[1] = "A"; }, false},
      {"stock key thru prefix", [](CriteriaInput& c, INVREC&) { c.thru[1] = "BL"; }, true},
      {"cross reference", [](CriteriaInput& c, INVREC&) { c.from[2] = "Y"; }, false},
      {"class range",
       [](CriteriaInput& c, INVREC&) {
         // Equal bounds still take the class itself, as both ends are inclusive.
         c.from[3] = "100";
         c.thru[3] = "100";
       },
       true},
      {"class outside", [](CriteriaInput& c, INVREC&) { c.from[3] = "200"; }, false},
      {"location prefix", [](CriteriaInput& c, INVREC&) { c.from[4] = "SHELF"; }, true},
      {"location differs", [](CriteriaInput& c, INVREC&) { c.from[4] = "BIN"; }, false},
      {"sold from after", [](CriteriaInput& c, INVREC&) { c.from[5] = "04-01-1991"; }, false},
      {"sold thru before", [](CriteriaInput& c, INVREC&) { c.thru[5] = "03-01-1991"; }, false},
      {"sold within",
       [](CriteriaInput& c, INVREC&) {
         // One day as both bounds gives three equal date keys, and the item is kept.
         c.from[5] = "03-15-1991";
         c.thru[5] = "03-15-1991";
       },
       true},
      {"cost from above", [](CriteriaInput& c, INVREC&) { c.from[6] = "2.01"; }, false},
      {"cost thru below", [](CriteriaInput& c, INVREC&) { c.thru[6] = "1.99"; }, false},
      {"price from above", [](CriteriaInput& c, INVREC&) { c.from[7] = "5"; }, false},
      {"markup thru below", [](CriteriaInput& c, INVREC&) { c.thru[8] = "50"; }, false},
      {"vendors only",
       [](CriteriaInput& c, INVREC&) {
         // Type 1 without a number covers 1 to 32000, and the base item's supplier 12 falls
         // inside.
         c.from[9] = "1";
         c.thru[9] = "1";
       },
       true},
      {"consignors only",
       [](CriteriaInput& c, INVREC&) {
         // The wanted type 2 is above the item's type 1, so the lower bound already rejects it.
         c.from[9] = "2";
         c.thru[9] = "2";
       },
       false},
      {"vendor number range",
       [](CriteriaInput& c, INVREC&) {
         // Read as type 1, numbers 13 to 20; supplier 12 is just below.
         c.from[9] = "113";
         c.thru[9] = "120";
       },
       false},
      {"vendors with a number past 32000",
       [](CriteriaInput& c, INVREC& i) {
         // The range without a typed number ends at 32000, so 32001 is one too many.
         c.from[9] = "1";
         c.thru[9] = "1";
         i.supplierNumber = "32001";
       },
       false},
      {"status without on hand", [](CriteriaInput& c, INVREC&) { c.statMask = 14; }, false},
      {"status back order",
       [](CriteriaInput& c, INVREC& i) {
         // Bit 4 asks for items with nothing on hand, and 0 counts as nothing.
         c.statMask = 4;
         i.onHand = 0;
       },
       true},
      {"status sold",
       [](CriteriaInput& c, INVREC& i) {
         // The 5 on hand do no harm here: the sold bit looks at the status alone.
         c.statMask = 2;
         i.status = "** SOLD **";
       },
       true},
      {"status deleted not asked",
       [](CriteriaInput& c, INVREC& i) {
         // Stock on hand is not enough for bit 1, which leaves out deleted items.
         c.statMask = 1;
         i.status = "* DELETED ";
       },
       false},
      {"type unique only", [](CriteriaInput& c, INVREC&) { c.typeMask = 2; }, false},
      {"type service: zero cost vendor item", [](CriteriaInput& c, INVREC&) { c.typeMask = 4; },
       false},
      {"quantity from above", [](CriteriaInput& c, INVREC&) { c.from[12] = "6"; }, false},
      {"quantity from 0 applies none",
       [](CriteriaInput& c, INVREC& i) {
         // With the bound left empty, -5000 would fall below the default of -1000; a typed 0 lifts
         // that limit.
         c.from[12] = "0";
         i.onHand = -5000;
       },
       true},
      {"quantity from empty is -1000", [](CriteriaInput&, INVREC& i) { i.onHand = -1001; }, false},
      {"quantity thru below", [](CriteriaInput& c, INVREC&) { c.thru[12] = "4"; }, false},
      {"description contains", [](CriteriaInput& c, INVREC&) { c.from[14] = "widget"; }, true},
      {"description lacks", [](CriteriaInput& c, INVREC&) { c.from[14] = "GADGET"; }, false},
      {"detail 1", [](CriteriaInput& c, INVREC&) { c.from[15] = "SMALL"; }, false},
      {"detail 2", [](CriteriaInput& c, INVREC&) { c.from[16] = "STEEL"; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh copies for each case keep one change from leaking into the next.
    CriteriaInput in = defaults();
    INVREC it = baseItem();
    c.set(in, it);
    EXPECT_EQ(matches(in, it), c.match);
  }
}

TEST(ItemCriteria, TypeCodes) {
  const ItemCriteria all(defaults());
  INVREC it = baseItem();
  EXPECT_EQ(all.typeCode(kLimit, it, 2, kLimit), '1');  // the limit itself is perpetual
  EXPECT_EQ(all.typeCode(kLimit + 1, it, 2, kLimit), '2');
  // Zero cost makes '3' only together with supplier type "1", which the base item has.
  EXPECT_EQ(all.typeCode(5, it, 0, kLimit), '3');
  it.matrixPointer = 4;
  // The matrix pointer overrides the '1' that the number alone would give.
  EXPECT_EQ(all.typeCode(5, it, 2, kLimit), '4');
  CriteriaInput perpetualOnly = defaults();
  perpetualOnly.typeMask = 1;
  INVREC service = baseItem();
  // With the bit for '3' off, the zero-cost item is still taken as an ordinary perpetual one.
  EXPECT_EQ(ItemCriteria(perpetualOnly).typeCode(5, service, 0, kLimit), '1');
}

TEST(ItemCriteria, AnalysisNeedsSales) {
  CriteriaInput in = defaults();
  // With this flag the quantity sold decides: 0 rejects an item that meets all other criteria, 3
  // lets it in.
  in.analysis = true;
  EXPECT_FALSE(matches(in, baseItem(), 5, 0));
  EXPECT_TRUE(matches(in, baseItem(), 5, 3));
}

TEST(ItemCriteria, SoldKeys) {
  // The key holds the year less 1985 in two places, then month and day: 1991 gives " 6" and 2005
  // gives "20". A date before 1985 gives an empty key, as does a blank one.
  EXPECT_EQ(FNSOLDKEY("03-15-1991"), " 60315");
  EXPECT_EQ(FNSOLDKEY("12-31-2005"), "201231");
  EXPECT_EQ(FNSOLDKEY("12-31-1984"), "");
  EXPECT_EQ(FNSOLDKEY("          "), "");
  // The blank before a one-digit year makes text order follow time: " 9" for 1994 comes before
  // "10" for 1995.
  EXPECT_LT(FNSOLDKEY("12-31-1994"), FNSOLDKEY("01-01-1995"));
}

TEST(ItemCriteria, SortKeysOrderNumbersNumerically) {
  CriteriaInput in = defaults();
  // Builds the keys for a single criterion. The list is cleared first, so nothing remains from an
  // earlier call.
  auto keyOf = [&](int crit, const std::function<void(INVREC&, double&)>& set) {
    in.sortCrit = {};
    in.sortCrit[1] = crit;
    INVREC it = baseItem();
    double cost = 2;
    set(it, cost);
    const ItemCriteria c(in);
    return c.sortKeys({5, &it, "BLUE-1        ", cost, 0}, kLimit);
  };
  // Costs: -500 < -50 < 100 < 100000, also in the file key's own text.
  std::vector<std::string> costs;
  // Compared as plain text, the minus signs and differing lengths would upset this order; the
  // encoded key has to hold it.
  for (double v : {-500.0, -50.0, 100.0, 100000.0}) {
    costs.push_back(keyOf(6, [&](INVREC&, double& cost) { cost = v; }).order);
  }
  EXPECT_TRUE(std::is_sorted(costs.begin(), costs.end()));
  // 12.34 becomes 1234 hundredths, right-aligned in 8 characters.
  EXPECT_EQ(keyOf(6, [](INVREC&, double& cost) { cost = 12.34; }).file.substr(0, 8), "    1234");
  // Quantities: large and negative keep their order.
  std::vector<std::string> qty;
  // These values include some too large for the five characters of the file key, so only the order
  // key can pass this.
  for (double v : {-2000.0, -1.0, 0.0, 999.99, 1000.0, 123456.0}) {
    qty.push_back(keyOf(12, [&](INVREC& it, double&) { it.onHand = v; }).order);
  }
  EXPECT_TRUE(std::is_sorted(qty.begin(), qty.end()));
  // A default (numeric) stock key sorts by its last 7 characters.
  EXPECT_EQ(keyOf(1, [](INVREC&, double&) {}).file.substr(0, 14), "BLUE-1        ");
  in.sortCrit = {};
  in.sortCrit[1] = 1;
  in.sortCrit[2] = 3;
  INVREC it = baseItem();
  const ItemCriteria c(in);
  // The class chosen second does not appear: the stock key takes 14 characters and the other 36
  // stay blank.
  EXPECT_EQ(c.sortKeys({5, &it, "             5", 2, 0}, kLimit).file,
            std::string("      5       ") + std::string(36, ' '));  // nothing after the key
  // Two parts: class, then description.
  in.sortCrit = {};
  in.sortCrit[1] = 3;
  in.sortCrit[2] = 14;
  const ItemCriteria c2(in);
  const std::string k = c2.sortKeys({5, &it, "BLUE-1        ", 2, 0}, kLimit).file;
  EXPECT_EQ(k.size(), 50u);
  // The class takes 3 characters and the description follows without a gap; the padding brings the
  // key to 50.
  EXPECT_EQ(k.substr(0, 14), "100Blue Widget");
}

TEST(ItemCriteria, OrderedNumbers) {
  EXPECT_LT(orderedNumber(-1e20), orderedNumber(-5));
  EXPECT_LT(orderedNumber(-5), orderedNumber(0));
  EXPECT_LT(orderedNumber(0), orderedNumber(7));
  EXPECT_LT(orderedNumber(7), orderedNumber(1e20));
  // The fixed width matters in composite keys: whatever follows a number starts at the same place
  // for every item.
  EXPECT_EQ(orderedNumber(0).size(), 19u);
}

}  // namespace
}  // namespace korvu
