#include "inventory/costs_box.h"

#include <gtest/gtest.h>

#include "inventory/popup_test_support.h"
#include "platform/keys.h"

namespace korvu {
namespace {

// Element 6 the quantity, 8 the unit cost, 9 the freight per unit.
CostBoxValues given(std::string quantity, std::string unitCost = "0", std::string freight = "0") {
  CostBoxValues v;
  v[5] = std::move(quantity);
  v[7] = std::move(unitCost);
  v[8] = std::move(freight);
  return v;
}

class CostsBoxRun : public ::testing::Test {
 protected:
  CostBoxResult run(const CostBoxValues& values, bool locked = false) {
    return COSTBOX(*r.frame, values, locked);
  }
  // The nine positions of item k's value (row 7 + k, columns 67-75).
  std::string shown(int k) { return r.at(7 + k, 67, 75); }
  std::string message() { return r.at(19, 53, 76); }

  testing::PopupRun r;
};

// Quantity 10 in, invoice totals 125.00 for the goods and 12.50 freight:
// 125 / 10 = 12.50 a unit, 12.50 / 10 = 1.25 freight a unit, 13.75 a unit
// in all, 137.50 in all, and 1.25 / 12.50 = 10 percent freight.
TEST_F(CostsBoxRun, TotalsGiveTheUnitCosts) {
  r.keys.type("125").key(key::kTab).type("12.50").key(key::kEnter);
  const CostBoxResult res = run(given("10"));
  ASSERT_TRUE(res.accepted);
  EXPECT_EQ(shown(8), "    12.50");
  EXPECT_EQ(shown(9), "     1.25");
  EXPECT_EQ(shown(11), "    13.75");
  EXPECT_EQ(shown(4), "   137.50");
  EXPECT_EQ(shown(5), "    10.00");
  const CostBoxValues want = {"125", "12.50", "",     "137.50", "10.00", "10.00",
                              "",    "12.50", "1.25", "",       "13.75"};
  EXPECT_EQ(res.values, want);
}

TEST_F(CostsBoxRun, DrawsTheBoxAndFillsTheTotalsFromTheUnitAmounts) {
  r.keys.key(key::kEsc);
  run(given("4", "2.5", ".5"));
  EXPECT_EQ(r.at(6, 53, 76), "  Item / Freight Costs  ");
  EXPECT_EQ(r.at(8, 54, 75), "Total Items:     10.00");
  EXPECT_EQ(r.at(9, 54, 75), "Ttl Freight:      2.00");
  EXPECT_EQ(r.at(10, 67, 75), std::string(9, '\xC4'));
  EXPECT_EQ(r.at(11, 54, 75), "Total Costs:     12.00");
  EXPECT_EQ(r.at(12, 54, 75), "% Freight  :     20.00");
  EXPECT_EQ(r.at(13, 54, 75), "Quantity In:      4.00");
  EXPECT_EQ(r.at(18, 54, 75), "Ttl Cost  @:      3.00");
  EXPECT_EQ(r.at(21, 53, 76), "\x18\x19=Move     PgUp/Dn=Mode");
  EXPECT_EQ(r.at(4, 53, 78), std::string(26, '\xDC'));
  EXPECT_EQ(r.screen().attrAt(8, 67), attrOf(0, 7));
  EXPECT_EQ(r.sound.tones.front(), (Tone{2000, 1}));
}

// 20 units at 4.35 are 87.00 in all, not 86.99 (20 * 4.35 is 86.999...
// in binary).
TEST_F(CostsBoxRun, TotalsDoNotLoseACent) {
  r.keys.key(key::kEnter);
  const CostBoxResult res = run(given("20", "4.35", "0"), true);
  EXPECT_EQ(res.values[0], "87.00");
  EXPECT_EQ(res.values[3], "87.00");
}

TEST_F(CostsBoxRun, QuantityZeroIsShownAsOne) {
  r.keys.key(key::kEnter);
  const CostBoxResult res = run(given("0", "3", "1"));
  EXPECT_EQ(shown(6), "     1.00");
  EXPECT_EQ(res.values[5], "1.00");
  EXPECT_EQ(res.values[0], "3.00");
}

TEST_F(CostsBoxRun, UnitCostZeroGivesNoPercentage) {
  r.keys.key(key::kEnter);
  const CostBoxResult res = run(given("5", "0", "2"), true);
  EXPECT_EQ(shown(5), "     0.00");
  EXPECT_EQ(res.values[10], "2.00");
  EXPECT_EQ(res.values[3], "10.00");
}

// A computed value outside its item's range shows nine "*". When it is one
// the caller takes back (the unit cost with freight, the total freight),
// Enter is refused with message 5 rather than handing back an empty value,
// and Esc leaves the values as they were.
TEST_F(CostsBoxRun, OverflowOfAValueTakenBackRefusesEnter) {
  struct Case {
    const char* what;
    CostBoxValues values;
    bool locked;
    std::string_view keys;  // typed into the first typed item
    int starred;
  };
  const Case cases[] = {
      {"unit cost with freight above 99999", given("1", "60000", "50000"), true, "", 11},
      {"unit cost of a small quantity", given(".5"), false, "99999", 11},
      {"total freight above 99999", given("100", "1", "2000"), true, "", 2},
  };
  for (const Case& c : cases) {
    testing::PopupRun run;
    std::string starred, message;
    run.keys.type(c.keys).key(key::kEnter).then([&] {
      starred = run.at(7 + c.starred, 67, 75);
      message = run.at(19, 53, 76);
    });
    run.keys.key(key::kEsc);
    const CostBoxResult res = COSTBOX(*run.frame, c.values, c.locked);
    EXPECT_EQ(starred, "*********") << c.what;
    EXPECT_EQ(message, " Entry out of range     ") << c.what;
    EXPECT_TRUE(run.heard(Tone{500, 1})) << c.what;
    EXPECT_FALSE(res.accepted) << c.what;
    EXPECT_EQ(res.values, c.values) << c.what;
  }
}

// A value only shown (the percentage of freight, the totals of the goods)
// may show asterisks: Enter still hands back the unit cost with freight.
TEST_F(CostsBoxRun, OverflowOfAShownValueStillAccepts) {
  struct Case {
    const char* what;
    CostBoxValues values;
    int starred;
    std::string unitCostWithFreight;
  };
  const Case cases[] = {
      // 200 / 0.01 x 100 = 2,000,000 percent.
      {"percentage above 9999", given("1", ".01", "200"), 5, "200.01"},
      {"total items below -9999", given("100", "-200"), 1, "-200.00"},
  };
  for (const Case& c : cases) {
    testing::PopupRun run;
    run.keys.key(key::kEnter);
    const CostBoxResult res = COSTBOX(*run.frame, c.values, true);
    EXPECT_EQ(run.at(7 + c.starred, 67, 75), "*********") << c.what;
    EXPECT_TRUE(res.accepted) << c.what;
    EXPECT_EQ(res.values[10], c.unitCostWithFreight) << c.what;
  }
}

TEST_F(CostsBoxRun, LockedModeRefusesTheModeKeys) {
  r.keys.key(key::kPgDn).type("7").key(key::kEnter);
  const CostBoxResult res = run(given("2", "1", "1"), true);
  EXPECT_EQ(r.at(21, 53, 76), "\x18\x19=Move                 ");
  EXPECT_TRUE(r.heard(Tone{500, 1}));
  EXPECT_EQ(res.values[7], "7");  // still typing into the unit cost
  EXPECT_EQ(res.values[0], "14.00");
}

TEST_F(CostsBoxRun, ModeKeysSwitchBetweenTotalsAndUnits) {
  // PgDn goes to the unit cost; 4 a unit and 1 freight for 3 units.
  r.keys.key(key::kPgDn).type("4").key(key::kDown).type("1").key(key::kEnter);
  const CostBoxResult res = run(given("3"));
  EXPECT_EQ(res.values[0], "12.00");
  EXPECT_EQ(res.values[1], "3.00");
  EXPECT_EQ(res.values[10], "5.00");
  EXPECT_EQ(res.values[4], "25.00");
}

TEST_F(CostsBoxRun, FieldMessages) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string message;
    std::string field;  // item 1 afterwards
  };
  const Case cases[] = {
      {"a letter", {'1', 'x'}, " Entry must be numeric  ", "1        "},
      {"out of range as typed",
       {'1', '0', '0', '0', '0', '0'},
       " Entry out of range     ",
       "         "},
      {"past the end",
       {'1', '2', '3', '4', '5', '.', '0', '0', '0', '0'},
       " End of field           ",
       "12345.000"},
      {"left at the start", {key::kLeft}, " Start of field         ", "     0.00"},
      {"backspace at the start", {key::kBackspace}, " Start of field         ", "     0.00"},
      {"an unknown key", {key::kF9}, " Invalid response       ", "     0.00"},
  };
  for (const Case& c : cases) {
    testing::PopupRun run;
    for (int k : c.keys) run.keys.key(k);
    EXPECT_THROW(COSTBOX(*run.frame, given("1"), false), InputEnded) << c.what;
    EXPECT_EQ(run.at(19, 53, 76), c.message) << c.what;
    EXPECT_EQ(run.at(8, 67, 75), c.field) << c.what;
  }
}

TEST_F(CostsBoxRun, EditingKeysChangeTheFieldAndTheTotals) {
  // "125"; Home and Del remove the 1; End and seven Lefts put the cursor
  // after the 5, which Backspace removes: 2 for 2 units is 1.00 a unit.
  r.keys.type("125").keys({key::kHome, key::kDel, key::kEnd});
  r.keys.keys({key::kLeft, key::kLeft, key::kLeft, key::kLeft, key::kLeft, key::kLeft, key::kLeft,
               key::kBackspace, key::kEnter});
  const CostBoxResult res = run(given("2"));
  EXPECT_EQ(res.values[0], "2");
  EXPECT_EQ(res.values[7], "1.00");
}

TEST_F(CostsBoxRun, InsertStateShiftsTheField) {
  r.platform.keyboard.setFlags(lockflag::kInsert);
  r.keys.type("15").key(key::kLeft).type("2").key(key::kEnter);
  const CostBoxResult res = run(given("1"));
  EXPECT_EQ(res.values[0], "125");
}

TEST_F(CostsBoxRun, EscLeavesTheValuesAsTheyWere) {
  r.keys.type("999").key(key::kEsc);
  const CostBoxValues v = given("0", "3", "1");
  const CostBoxResult res = run(v);
  EXPECT_FALSE(res.accepted);
  EXPECT_EQ(res.values, v);
}

TEST_F(CostsBoxRun, StatusClockLineRunsWhileWaiting) {
  r.keys.then([&] { r.clock.set(DateTime{1991, 1, 15, 13, 5, 9, 0}); }).key(key::kEsc);
  run(given("1"));
  EXPECT_EQ(r.at(3, 57, 68), " 1:05:09  pm");
}

}  // namespace
}  // namespace korvu
