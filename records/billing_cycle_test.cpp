/*
 * Checks the record layout against a hand-built 190-byte text, in both directions, and then the
 * filling of blank messages, starting from a record decoded from no bytes at all.
 */
#include "records/billing_cycle.h"

#include <gtest/gtest.h>

#include <string>

namespace korvu {
namespace {

TEST(BillingCycle, FieldsSitAtTheirOffsets) {
  // Mode "1", type "2", then the four days "L ", "09", "28" and "--", ten bytes in all.
  std::string bytes = "12L 0928--";
  bytes += std::string("Thanks") + std::string(34, ' ');
  bytes += std::string("Late") + std::string(36, ' ');
  bytes += std::string(80, ' ');
  bytes += "12-31-199001-15-1991";
  // 10 + 40 + 40 + 80 + 20 = 190; a miscounted pad would shift the fields after it.
  ASSERT_EQ(bytes.size(), ABCREC::kLength);
  const ABCREC a =
      ABCREC::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(a.mode, "1");
  EXPECT_EQ(a.statementType, "2");
  EXPECT_EQ(a.days[0], "L ");
  EXPECT_EQ(a.days[1], "09");
  EXPECT_EQ(a.days[3], "--");
  EXPECT_EQ(a.messages[0].substr(0, 6), "Thanks");
  EXPECT_EQ(a.messages[1].substr(0, 4), "Late");
  EXPECT_EQ(a.lastStatement, "12-31-1990");
  EXPECT_EQ(a.lastNotices, "01-15-1991");
  // Encoding the untouched record must give back the same bytes, padding included.
  const std::vector<std::uint8_t> back = a.encode();
  EXPECT_EQ(std::string(back.begin(), back.end()), bytes);
}

TEST(BillingCycle, BlankMessagesTakeTheirDefaultsAndAShortRecordReadsBlank) {
  ABCREC a = ABCREC::decode({});
  EXPECT_EQ(a.lastStatement, std::string(10, ' '));
  // Text set before the defaults are applied must survive them.
  a.messages[2] = "Own text";
  a.defaultBlankMessages();
  EXPECT_EQ(a.messages[0], "Your Business is Appreciated");
  EXPECT_EQ(a.messages[2], "Own text");
  EXPECT_EQ(a.messages[3], "Payment Past Due - Final Notice");
}

}  // namespace
}  // namespace korvu
