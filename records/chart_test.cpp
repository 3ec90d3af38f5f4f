/*
 * Checks the account arithmetic at its edges, the rules for assigned names and checking accounts,
 * and a round trip through real chart and message files in a temporary directory. The last test
 * depends on order, as the control accounts must be written before the file's size, its gaps and
 * the later department heading are checked.
 */
#include "records/chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

TEST(Chart, RecordNumbersFromAccounts) {
  struct Case {
    long account;
    std::optional<long> record;
  };
  const Case cases[] = {{1000, 1},           {1100, 11},          {8990, 800},
                        {9000, 801},         {3990, 300},         {1005, std::nullopt},
                        {990, std::nullopt}, {9010, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(chartRecordOf(c.account), c.record) << c.account;
  EXPECT_EQ(chartRecordOfText("8990"), 800);
  EXPECT_EQ(chartRecordOfText("1000"), 1);
  EXPECT_EQ(chartRecordOfText("XXX1"), std::nullopt);
  EXPECT_EQ(chartRecordOfText("09"), std::nullopt);
  // Three digits are present, but 99 - 99 = 0 lies below the first record.
  EXPECT_EQ(chartRecordOfText("0990"), std::nullopt);
  EXPECT_EQ(accountOfRecord(801), 9000);
  EXPECT_EQ(departmentRecord(3), 813);
  EXPECT_EQ(rangeHeading(1), "CURRENT ASSETS");
  EXPECT_EQ(rangeHeading(300), "CAPITAL");
  EXPECT_EQ(rangeHeading(813), "DEPARTMENT HEADINGS");
  // 805 lies in the gap between the last account and the department headings.
  EXPECT_EQ(rangeHeading(805), "");
}

TEST(Chart, NamesAndCheckingAccounts) {
  EXPECT_TRUE(isAssignedName("CASH ON HAND        "));
  EXPECT_FALSE(isAssignedName(kNotAssigned));
  EXPECT_FALSE(isAssignedName("*OLD"));
  EXPECT_FALSE(isAssignedName(std::string(20, ' ')));
  EXPECT_FALSE(COAREC::decode(std::vector<std::uint8_t>{}).isAssigned());  // past the end
  EXPECT_TRUE(isCheckingAccount(1130));
  EXPECT_FALSE(isCheckingAccount(1200));
  EXPECT_EQ(checkingRegisterFile(1130), "KORVUCA3.DTA");
}

TEST(Chart, ControlAccountsWrittenAtTheirRecords) {
  testing::TempDir dir;
  RecordFile chart(dir / kChartFile, COAREC::kLength);
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  // A name of another length would not compare equal to the 20-character text read back below.
  for (const ControlAccount& c : controlAccounts()) ASSERT_EQ(std::string(c.name).size(), 20u);
  writeControlAccounts(chart, messages, true);
  // The count follows the highest record written, 801 for account 9000, not the 34 names.
  EXPECT_EQ(chart.count(), 801);
  EXPECT_EQ(readChartRecord(chart, 41).name, "ACCOUNTS RECEIVABLE ");
  EXPECT_EQ(readChartRecord(chart, 300).name, "PROFIT / (LOSS)     ");
  EXPECT_EQ(readChartRecord(chart, 801).name, "INCOME TRANSFER     ");
  // Record 2 is account 1010, which is no control account, so it is a gap in the file.
  EXPECT_FALSE(readChartRecord(chart, 2).isAssigned());
  writeChartRecord(chart, messages, true, 813, COAREC{"HARDWARE"});
  EXPECT_EQ(readChartRecord(chart, departmentRecord(3)).name, "HARDWARE            ");
  // The lock must be gone once the write functions have returned.
  EXPECT_FALSE(messages.holds(100));
}

}  // namespace
}  // namespace korvu
