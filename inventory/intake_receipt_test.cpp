#include "inventory/intake_receipt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "inventory/popup_test_support.h"
#include "testing/line_diff.h"

namespace korvu {
namespace {

// The receipt for consigned item 1234 (class 012), three pieces at a cost
// of 125.50, taken in on 15 January 1991 at 14:03:00 and printed to
// printer 2. Each line ends at its "|", so the blanks that pad the record
// fields show; "<FF>" is the form feed and "<AGREEMENT>" the agreement's
// line, which the cases below fill in.
constexpr const char* kGoldenReceipt =
    R"(01-15-1991               HARBOR LIGHT RESALE                       Reference #|
14:03:00                 118 WATER STREET                          012 1234 |
                         SUITE 4                       |
                         PORT ELLIS, ME 04101          |
                         (207) 555-0143                |
 |
                         CONSIGNMENTS WELCOME          |
 |
 |
 |
 |
 |
Received on Consignment for resale the following;|
 |
Consigned From:|
 |
    JUDITH KEMP                   |
    42 ORCHARD LANE               |
    PORT ELLIS, ME 04103          |
    (207) 555-0199                |
 |
 |
Item Consigned:|
 |
    Description:OAK ROCKING CHAIR             |
    Item Detail:CARVED ARMS                   |
    Item Detail:CIRCA 1920                    |
    Quantity In:****3|
    Entry Clerk:PAT MORROW                    |
 |
 |
Compensation Agreement:|
 |
<AGREEMENT>|
 |
 |
 |
 |
__________________________________________________   _____/_____/_____|
( Name of Consignor )                                   (  Date  )|
 |
 |
__________________________________________________   _____/_____/_____|
( Name of Consignee )                                   (  Date  )|
<FF>|
)";

// The golden text as the printer receives it: each line up to its "|",
// then CR LF; the agreement's line replaced, or left out when there is
// none.
std::string printed(const std::optional<std::string>& agreement) {
  return testing::printedGolden(kGoldenReceipt, "<AGREEMENT>", agreement);
}

IntakeReceipt receiptFor(const std::string& agreement) {
  IntakeReceipt r;
  r.date = "01-15-1991";
  r.time = "14:03:00";
  r.config.companyName = "HARBOR LIGHT RESALE";
  r.config.letterhead = {"118 WATER STREET", "SUITE 4", "PORT ELLIS, ME 04101", "(207) 555-0143",
                         "CONSIGNMENTS WELCOME"};
  for (std::string& line : r.config.letterhead) line.resize(30, ' ');
  r.consignor = SUPREC::decode({});
  r.consignor.name = fitField("JUDITH KEMP", 30);
  r.consignor.street = fitField("42 ORCHARD LANE", 30);
  r.consignor.cityStateZip = fitField("PORT ELLIS, ME 04103", 30);
  r.consignor.telephone = fitField("(207) 555-0199", 30);
  r.item = INVREC::decode({});
  r.item.classNumber = "012";
  r.item.description = fitField("OAK ROCKING CHAIR", 30);
  r.item.detail1 = fitField("CARVED ARMS", 30);
  r.item.detail2 = fitField("CIRCA 1920", 30);
  r.item.entryClerk = fitField("PAT MORROW", 30);
  r.item.unitCost = fitField("125.50", 10);
  r.item.consignPercent = "40";
  r.item.agreement = agreement;
  r.itemNumber = 1234;
  r.quantity = 3;
  return r;
}

TEST(IntakeReceipt, GoldenReceiptForEachAgreement) {
  struct Case {
    const char* agreement;
    std::optional<std::string> line;
  };
  const Case cases[] = {
      {"1", "         $125.50  when sold."},
      {"2", "    40  Percent of the price the item(s) sold for."},
      {"3", "         $125.50  plus 40 percent of sold amount over      $125.50"},
      {"4", std::nullopt},  // no agreement line
      {" ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agreement);
    testing::PopupRun run;
    printIntakeReceipt(*run.frame, 2, receiptFor(c.agreement));
    EXPECT_EQ(testing::printerOutput(run.dir.path(), 2), printed(c.line));
    EXPECT_EQ(testing::printerOutput(run.dir.path(), 1), "");
    EXPECT_EQ(intakeReceiptLines(receiptFor(c.agreement)).size(),
              c.line ? kIntakeReceiptLines : kIntakeReceiptLines - 1);
  }
}

TEST(IntakeReceipt, QuantityFillsFivePositionsWithAsterisks) {
  const struct {
    double quantity;
    const char* shown;
  } cases[] = {{1, "****1"}, {25, "***25"}, {12345, "12345"}, {2.5, "****3"}};
  for (const auto& c : cases) {
    IntakeReceipt r = receiptFor("2");
    r.quantity = c.quantity;
    const FormLine line = intakeReceiptLines(r)[27];
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].column, 5);
    EXPECT_EQ(line[0].text, std::string("Quantity In:") + c.shown) << c.quantity;
  }
}

}  // namespace
}  // namespace korvu
