#include "item-delete/return_receipt.h"

#include <gtest/gtest.h>

#include <string>

#include "item-delete/item_delete_test_support.h"
#include "platform/keys.h"
#include "testing/line_diff.h"

namespace korvu::testing {
namespace {

// The receipt for consigned item 1234 of consignor 3, printed on
// 15 January 1991 at 14:03:00 to printer 2. Each line ends at its "|", so
// the blanks that pad the record fields show; "<FF>" is the form feed.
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
Returned from Consignment the following;|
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
    Entry Clerk:PAT MORROW                    |
 |
 |
 |
The merchandise described herein, has been returned in|
good condition, to the consignor, by the consignee.|
 |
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
// then CR LF.
std::string printed(const std::string& golden) {
  return printedGolden(golden);
}

constexpr long kItem = 1234;
constexpr long kConsignor = 3;

// A store whose receipts go to printer 2, with consigned item 1234.
void setUpStore(DeleteRun& run) {
  run.setConfig({{0, 30, "HARBOR LIGHT RESALE"},
                 {30, 30, "118 WATER STREET"},
                 {60, 30, "SUITE 4"},
                 {90, 30, "PORT ELLIS, ME 04101"},
                 {120, 30, "(207) 555-0143"},
                 {150, 30, "CONSIGNMENTS WELCOME"},
                 {225, 1, "2"}});
  SUPREC consignor = SUPREC::decode({});
  consignor.name = "JUDITH KEMP";
  consignor.street = "42 ORCHARD LANE";
  consignor.cityStateZip = "PORT ELLIS, ME 04103";
  consignor.telephone = "(207) 555-0199";
  consignor.comment1 = "CALL BEFORE NOON";
  run.putConsignor(kConsignor, consignor);
  INVREC item = uniqueItem(kStatusInventory, "2");
  item.supplierNumber = "3";
  run.putItem(kItem, item);
}

TEST(ReturnReceipt, HasFortyFiveLinesEndingInAFormFeed) {
  const CNFREC config = CNFREC::decode({}, ConfigView::Short);
  const SUPREC consignor = SUPREC::decode({});
  const INVREC item = uniqueItem();
  const auto lines = returnReceiptLines({"01-15-1991", "14:03:00", &config, &consignor, &item, 7});
  ASSERT_EQ(lines.size(), kReturnReceiptLines);
  ASSERT_EQ(lines.back().size(), 1u);
  EXPECT_EQ(lines.back().front().text, "\f");
}

TEST(ReturnReceipt, GoldenReceiptGoesToThePrinterOfTheConfiguration) {
  DeleteRun run;
  setUpStore(run);
  run.script().type("1234").key(key::kEnter).key('Y').key('Y');
  ASSERT_TRUE(run.run().inputEnded);

  const std::string diff = lineDiff(printed(kGoldenReceipt), printerOutput(run.dir.path(), 2));
  EXPECT_TRUE(diff.empty()) << "receipt differs (-expected +printed):\n" << diff;
  EXPECT_EQ(printerOutput(run.dir.path(), 1), "");
  EXPECT_EQ(run.message(), "SYS172:Item Has Been Deleted") << run.dump();
}

TEST(ReturnReceipt, TwoReceiptsFollowEachOther) {
  DeleteRun run;
  setUpStore(run);
  // Delete, restore, delete again: two receipts.
  run.script()
      .type("1234")
      .keys({key::kEnter, 'Y', 'Y'})
      .type("1234")
      .keys({key::kEnter, 'Y'})
      .type("1234")
      .keys({key::kEnter, 'Y', 'Y'});
  ASSERT_TRUE(run.run().inputEnded);
  const std::string one = printed(kGoldenReceipt);
  EXPECT_EQ(printerOutput(run.dir.path(), 2), one + one);
}

// The receipt is out when it has been printed, not when the program ends:
// with a printer program that writes only once its input is closed, the
// paper is there while the program is still waiting at the prompt.
TEST(ReturnReceipt, GoesOutWhenPrintedNotWhenTheProgramEnds) {
  DeleteRun run;
  setUpStore(run);
  const std::filesystem::path paper = run.dir.path() / "paper.txt";
  PrinterSetting sorter;
  sorter.kind = PrinterSetting::Kind::Program;
  sorter.argv = {"sort", "-o", paper.string()};
  run.platform.devices.set(2, sorter);

  std::uintmax_t sizeAtPrompt = 0;
  run.keys.at(0, [&] {
    std::error_code ec;
    sizeAtPrompt = std::filesystem::file_size(paper, ec);
    if (ec) sizeAtPrompt = 0;
  });
  run.script().type("1234").key(key::kEnter).key('Y').key('Y');
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_EQ(sizeAtPrompt, printed(kGoldenReceipt).size());
}

TEST(ReturnReceipt, ConsignorNumberZeroPrintsBlankAddressLines) {
  DeleteRun run;
  setUpStore(run);
  INVREC item = run.item(kItem);
  item.supplierNumber = "";
  run.putItem(kItem, item);
  run.script().type("1234").key(key::kEnter).key('Y').key('Y');
  ASSERT_TRUE(run.run().inputEnded);
  const std::string paper = printerOutput(run.dir.path(), 2);
  EXPECT_NE(paper.find("Consigned From:\r\n \r\n" + std::string(34, ' ') + "\r\n"),
            std::string::npos)
      << paper;
}

}  // namespace
}  // namespace korvu::testing
