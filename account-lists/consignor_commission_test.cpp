/*
 * Checks the commission arithmetic to the exact cent for each agreement code, and the choice of
 * units for perpetual and unique items.
 */
#include "account-lists/consignor_commission.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvu::testing {
namespace {

TEST(ConsignorCommission, AmountDueIsExactToTheCent) {
  struct Case {
    const char* name;
    ConsignmentSale sale;
    std::int64_t cents;
  };
  // The sale fields run code, units, agreed amount, percent, sale. Percentages are cut downward,
  // not toward zero, which shows only on negative figures: 33 percent of -1055 cents is -348.15
  // and gives -349, and half of a one-cent loss takes a whole cent off the 1000 agreed.
  const std::vector<Case> cases = {
      // 20 x 4.35 in binary reals is 86.999...: the cents are still 8700.
      {"flat rate, 20 units at 4.35", {"1", 20, 4.35, 0, 120.00}, 8700},
      {"flat rate, 3 units at 0.10", {"1", 3, 0.10, 0, 1.00}, 30},
      // 3.375 stays 3.37: the money rule rounds up from eight tenths of a cent.
      {"flat rate, a weight of 1.5 at 2.25", {"1", 1.5, 2.25, 0, 5.00}, 337},
      {"percent of the extended amount, not per unit", {"2", 4, 0, 33, 10.00}, 330},
      {"percent cut to the cent below", {"2", 1, 0, 33, 10.55}, 348},
      {"percent of 4.35 x 20 sold for 87.00", {"2", 20, 0, 50, 87.00}, 4350},
      {"percent of 0.29 at 50", {"2", 1, 0, 50, 0.29}, 14},
      {"cost plus percent of profit", {"3", 1, 10.00, 40, 25.00}, 1600},
      {"cost plus percent, 20 x 4.35 sold for 100", {"3", 20, 4.35, 10, 100.00}, 8700 + 130},
      {"cost plus percent of a loss", {"3", 1, 10.00, 50, 9.99}, 1000 - 1},
      {"a return: percent of a negative sale", {"2", 1, 0, 33, -10.55}, -349},
      {"no agreement owes nothing", {" ", 1, 10.00, 40, 25.00}, 0},
      {"an unknown agreement owes nothing", {"4", 1, 10.00, 40, 25.00}, 0},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message; EXPECT_EQ lets the remaining rows run.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(amountDueCents(c.sale), c.cents);
  }
}

// The limit itself still counts as perpetual: 500 keeps its 2.5 units, while 501 falls to 1.
TEST(ConsignorCommission, UnitsOfAUniqueItemAreOne) {
  EXPECT_EQ(unitsOf(12, 3, 500), 3);
  EXPECT_EQ(unitsOf(500, 2.5, 500), 2.5);
  EXPECT_EQ(unitsOf(501, 3, 500), 1);  // above the perpetual limit
  EXPECT_EQ(unitsOf(12, 0, 500), 1);   // no quantity counts as one
}

}  // namespace
}  // namespace korvu::testing
