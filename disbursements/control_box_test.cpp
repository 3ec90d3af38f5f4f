/*
 * Drives the control number box with scripted keys on a test platform and checks the rows it
 * paints and the number it writes. SetUp() fills the payables and vendor files, run() feeds the
 * keys one by one and notes the first item row before each, and the tests compare these notes.
 */
#include "disbursements/control_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using namespace key;

// Vendor 12 with 23 open items (records 2 to 24), one of vendor 13 and a
// paid one; item 2 inside its discount period on June 20, 2026.
class ControlBox : public ::testing::Test {
 protected:
  void SetUp() override {
    APFHEAD head;
    head.scanStart = "2";
    payables.write(1, head.encode());
    for (long n = 2; n <= 26; ++n) {
      APFREC item;
      item.amountDue = n == 26 ? "0" : std::to_string(n);
      item.payee = n == 25 ? "V0013" : "V0012";
      item.dueDate = "07-01-2026";
      // run() passes June 20 as today, so item 2 is on its last discount day and the others are
      // one day late.
      item.discountDate = n == 2 ? "06-20-2026" : "06-19-2026";
      item.discountAmount = "1.5";
      payables.write(n, item.encode());
    }
    SUPREC v;
    v.name = "acme supply";
    vendors.write(12, v.encode());
  }
  bool run(std::vector<int> keys) {
    std::size_t next = 0;
    return box.run(tp.platform.screen, tp.sound, {payables, vendors, consignors, messages, true},
                   "V0012", "06-20-2026", 13, 4, [&] {
                     // Offset 24 is screen column 25, where the item text starts.
                     shown.push_back(tp.row(10).substr(24, 32));
                     // When the keys run out, Esc closes the box; otherwise its loop would not
                     // end.
                     return next < keys.size() ? keys[next++] : kEsc;
                   });
  }
  testing::TempDir dir;
  testing::TestPlatform tp{dir.path()};
  RecordFile payables{dir / kPayablesFile, APFREC::kLength};
  RecordFile vendors{dir / "KORVUVEN.DTA", SUPREC::kLength};
  RecordFile consignors{dir / "KORVUCON.DTA", SUPREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};
  ControlNumberBox box;
  std::vector<std::string> shown;  // row 10 before each key
};

TEST_F(ControlBox, PagesOfTenAndTheDiscountOfToday) {
  EXPECT_FALSE(run({kPgDn, kPgDn, kPgDn, kUp}));
  EXPECT_EQ(box.index().size(), 24u);
  // Four keys and the closing Esc make five notes.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].substr(0, 20), " 00002  06-20-2026  ");
  EXPECT_EQ(shown[0].substr(20, 11), "$      1.50");
  EXPECT_EQ(shown[1].substr(0, 20), " 00012  07-01-2026  ");
  EXPECT_EQ(shown[2].substr(0, 20), " 00022  07-01-2026  ");
  EXPECT_EQ(shown[3].substr(0, 20), " 00002  06-20-2026  ");  // back to the first page
  // Up from the top: the last ten of the list (positions 14 to 23).
  EXPECT_EQ(shown[4].substr(0, 20), " 00015  07-01-2026  ");
}

TEST_F(ControlBox, EnterWritesTheChosenNumber) {
  EXPECT_TRUE(run({kDown, kDown, kEnter}));
  // The field is at column 4, so the digits start at column 5, which is offset 4 here.
  EXPECT_EQ(tp.row(13).substr(4, 6), "00004 ");
}

}  // namespace
}  // namespace korvu
