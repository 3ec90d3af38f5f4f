#include "inventory/item_pricing.h"

#include <gtest/gtest.h>

#include "frame/message_texts.h"
#include "inventory/item_form_test_support.h"
#include "platform/keys.h"

namespace korvu {
namespace {

// One keystroke's step as the form runs it: the gathered texts, the
// computation of the row, the redraw with that row current.
struct PriceCase {
  const char* what;
  int row;
  PriceTexts gathered;  // C, M, G, P, N as read from the screen
  double conversion;
  double percent;  // the configuration's minimum-price percentage
  // The ten shown values, rows 19-23: IN column and OUT column.
  std::array<const char*, 5> in;
  std::array<const char*, 5> out;
  bool cleared;  // message 5
};

const PriceCase kCases[] = {
    {"cost 10, mark-up 50 typed",
     price_row::kMarkup,
     {"10", "50", "4.76", "10.5", "0"},
     1,
     0,
     {"   10.00", "   50.00", "   33.34", "   15.00", "    0.00"},
     {"   10.00000", "50         ", "   33.33334", "   15.00000", "    0.00000"},
     false},
    {"cost 12 over a conversion of 12, mark-up 0",
     price_row::kCost,
     {"12", "0", "0", "", ""},
     12,
     0,
     {"12      ", "    0.00", "    0.00", "   12.00", "    0.00"},
     {"    1.00000", "    0.00000", "    0.00000", "    1.00000", "    0.00000"},
     false},
    {"a sixth digit takes the cost past 99999",
     price_row::kCost,
     {"100000", "0", "0", "10", "5"},
     1,
     0,
     {"        ", "    0.00", "    0.00", "    0.00", "    0.00"},
     {"    0.00000", "    0.00000", "    0.00000", "    0.00000", "    0.00000"},
     true},
    {"the cost times the mark-up past 99999",
     price_row::kCost,
     {"60000", "100", "50", "1", "0"},
     1,
     0,
     {"        ", "    0.00", "    0.00", "    0.00", "    0.00"},
     {"    0.00000", "    0.00000", "    0.00000", "    0.00000", "    0.00000"},
     true},
    {"a margin of 99.99 is above the single-precision limit",
     price_row::kMargin,
     {"10", "50", "99.99", "15", "0"},
     1,
     0,
     {"   10.00", "    0.00", "    0.00", "    0.00", "    0.00"},
     {"   10.00000", "    0.00000", "           ", "    0.00000", "    0.00000"},
     true},
    {"a margin of 99.98: only the price limit is tested",
     price_row::kMargin,
     {"10", "50", "99.98", "15", "0"},
     1,
     0,
     {"   10.00", "%499900.", "   99.98", "50000.01", "    0.00"},
     {"   10.00000", "%499900.000", "99.98      ", "50000.00001", "    0.00000"},
     false},
    {"a price typed while the cost is 0",
     price_row::kPrice,
     {"0", "0", "0", "25", "0"},
     1,
     0,
     {"    0.00", "    0.00", "    0.00", "   25.00", "    0.00"},
     {"    0.00000", "    0.00000", "    0.00000", "25         ", "    0.00000"},
     false},
    {"a minimum price above the regular price",
     price_row::kMinimum,
     {"4", "150", "60", "10", "12"},
     1,
     0,
     {"    4.00", "  150.00", "   60.00", "   10.00", "    0.00"},
     {"    4.00000", "  150.00000", "   60.00000", "   10.00000", "           "},
     true},
    {"a price lowered below the minimum lowers the minimum",
     price_row::kPrice,
     {"4", "150", "60", "8", "9"},
     1,
     0,
     {"    4.00", "  100.00", "   50.00", "    8.00", "    8.00"},
     {"    4.00000", "  100.00000", "   50.00000", "8          ", "    8.00000"},
     false},
    {"the conversion factor replaces the minimum price by the default",
     price_row::kConversion,
     {"12", "50", "33.33", "18", "17"},
     2,
     10,
     {"   12.00", "   50.00", "   33.34", "   18.00", "   16.37"},
     {"    6.00000", "   50.00000", "   33.33000", "    9.00000", "    8.18182"},
     false},
    {"the cost keeps the minimum price",
     price_row::kCost,
     {"20", "50", "33.33", "15", "5"},
     1,
     10,
     {"20      ", "   50.00", "   33.34", "   30.00", "    5.00"},
     {"   20.00000", "   50.00000", "   33.33000", "   30.00000", "    5.00000"},
     false},
    // Shown values round up: any fraction of a cent (IN) or of the fifth
    // decimal (OUT) goes to the next one; an exact cent stays.
    {"half-cent edges of the shown values",
     price_row::kMinimum,
     {"2.005", "0", "0", "1.000001", "0.99999"},
     3,
     0,
     {"    2.01", "   49.63", "   33.17", "    3.01", "    3.00"},
     {"    0.66834", "    0.00000", "    0.00000", "    1.00001", "0.99999    "},
     false},
    {"an exact cent is not rounded up",
     price_row::kNone,
     {"2", "25", "20", "2.5", "2.5"},
     1,
     0,
     {"    2.00", "   25.00", "   20.00", "    2.50", "    2.50"},
     {"    2.00000", "   25.00000", "   20.00000", "    2.50000", "    2.50000"},
     false},
};

TEST(ItemPricing, OneKeystrokeToTheTenShownValues) {
  for (const PriceCase& c : kCases) {
    SCOPED_TRACE(c.what);
    PriceTexts t = c.gathered;
    applyGatheringRule(t);
    const bool cleared = computePrices(t, c.row, c.conversion, c.percent);
    const PriceDisplay d = priceDisplay(t, c.conversion, c.row);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(d.in[i], c.in[i]) << "IN, row " << 19 + i;
      EXPECT_EQ(d.out[i], c.out[i]) << "OUT, row " << 19 + i;
    }
    EXPECT_EQ(cleared, c.cleared);
  }
}

TEST(ItemPricing, MarginComesFromTheMarkup) {
  EXPECT_EQ(marginFromMarkup("50"), priceText(50.0 / 150 * 100));
  EXPECT_EQ(marginFromMarkup("0"), "0");
  EXPECT_EQ(marginFromMarkup(""), "0");
  EXPECT_EQ(marginFromMarkup("-100"), "0");
}

class PricingOnTheForm : public testing::FormTest {
 protected:
  PricingOnTheForm() { writeItem(12, testing::savedItem("BRASS LAMP")); }
  // Item 12 selected, then Tab from row 6 to the cost on row 19 (a vendor
  // item skips row 17).
  void toCost() {
    tp.keys.type("12").keys({key::kTab, key::kTab});
    for (int i = 0; i < 16; ++i) tp.keys.key(key::kTab);
  }
};

// The example of cost 10.00 and mark-up 50, typed key by key: each
// keystroke computes the price again.
TEST_F(PricingOnTheForm, TypingCostAndMarkupComputesThePrice) {
  toCost();
  tp.keys.type("10.00").key(key::kTab).type("50").key(key::kTab);
  runForm();
  SCOPED_TRACE(tp.dump());
  EXPECT_EQ(at(19, 24, 43), "   10.00/   10.00000");
  EXPECT_EQ(at(20, 24, 43), "   50.00/   50.00000");
  // The margin's field is current now: its text as gathered.
  EXPECT_EQ(at(21, 24, 43),
            "   33.34\x10"
            "33.33334   ");
  EXPECT_EQ(at(22, 24, 43), "   15.00/   15.00000");
  EXPECT_EQ(pointer(), std::make_pair(21, 32));
}

TEST_F(PricingOnTheForm, AnAmountPastItsLimitIsClearedWithMessage5) {
  toCost();
  tp.keys.type("100000");
  runForm();
  SCOPED_TRACE(tp.dump());
  EXPECT_EQ(message(), fitField(messageText(5), 59));
  EXPECT_EQ(at(19, 24, 31), "        ");
  EXPECT_EQ(at(22, 33, 43), "    0.00000");
  // The cursor went back to the field's first column.
  toCost();
  tp.keys.type("100000").type("7");
  runForm();
  EXPECT_EQ(at(19, 24, 43), "7       /    7.00000");
}

}  // namespace
}  // namespace korvu
