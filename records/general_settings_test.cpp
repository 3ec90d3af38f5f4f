/*
 * Checks how a 30-byte settings record is split into a tax name, a rate and the cash-on-delivery
 * mark, and which tax codes count as combined. The record cases go through decode, most by way of
 * fromText.
 */
#include "records/general_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

// Texts shorter than 30 characters reach decode unpadded, so these cases also cover its blank
// fill.
TDFREC fromText(const std::string& t) {
  return TDFREC::decode(std::vector<std::uint8_t>(t.begin(), t.end()));
}

TEST(GeneralSettings, TaxNameAndRate) {
  // The x is character 23, between the name (1-20) and the rate (24-30), so it must show up in
  // neither.
  const TDFREC r = fromText("STATE SALES TAX       x  6.250");
  EXPECT_EQ(r.taxName(), "STATE SALES TAX     ");
  EXPECT_DOUBLE_EQ(r.taxRate(), 6.25);
  EXPECT_EQ(r.encode(), std::vector<std::uint8_t>(r.raw.begin(), r.raw.end()));
}

TEST(GeneralSettings, UnwrittenRecordIsBlankWithRateZero) {
  const TDFREC r = TDFREC::decode({});
  EXPECT_EQ(r.taxName(), std::string(20, ' '));
  EXPECT_EQ(r.taxRate(), 0);
  EXPECT_FALSE(r.isCashOnDelivery());
}

TEST(GeneralSettings, CashOnDeliveryMarks) {
  struct Case {
    const char* text;
    bool cod;
  };
  // "CODE 7" lacks the blank after COD; "PAY COD" gets its blank only from the fill to 30
  // characters.
  for (const Case& c : std::vector<Case>{{"C.O.D. ON DELIVERY", true},
                                         {"NET 30 COD TERMS", true},
                                         {"CODE 7", false},
                                         {"NET 30", false},
                                         {"PAY COD", true}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fromText(c.text).isCashOnDelivery(), c.cod);
  }
}

TEST(GeneralSettings, CombinedCodes) {
  EXPECT_TRUE(isCombinedTaxCode(14));
  EXPECT_TRUE(isCombinedTaxCode(28));
  EXPECT_FALSE(isCombinedTaxCode(13));
  // 0 is divisible by 14 too; the c > 0 test rules it out.
  EXPECT_FALSE(isCombinedTaxCode(0));
}

}  // namespace
}  // namespace korvu
