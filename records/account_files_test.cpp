/*
 * Runs createAccountFiles on temporary directories and checks the result through the record
 * classes that read the files. One test starts from nothing and looks at counts and contents; the
 * other plants a folder and a chart under lower-case names and expects both to survive. The second
 * test's checks for absent upper-case names need a file system that tells letter case apart.
 */
#include "records/account_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/record_file.h"
#include "platform/text_file.h"
#include "records/chart.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/customer_settings.h"
#include "records/receivables.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(AccountFiles, FreshDirectoryHoldsWhatTheProgramsNeed) {
  testing::TempDir dir;
  const CreatedFiles r = createAccountFiles(dir.path());
  EXPECT_TRUE(r.kept.empty());
  EXPECT_TRUE(listed(r.created, "CUSTOMER/"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "CUSTOMER"));

  RecordFile customers(dir / kCustomerFile, CUSREC::kLength, OpenMode::Existing);
  EXPECT_EQ(customers.count(), 1);
  // The decoded name keeps its padding, so the expected one is filled with blanks to the field's
  // 30 characters.
  EXPECT_EQ(CUSREC::decode(customers.read(kCashSaleAccount)).name,
            cashSaleCustomer().name + std::string(30 - cashSaleCustomer().name.size(), ' '));
  RecordFile discounts(dir / kVolumeDiscountFile, VDFREC::kLength, OpenMode::Existing);
  // Discount records pair with customer records by number, so the counts must match.
  EXPECT_EQ(discounts.count(), customers.count());

  RecordFile arf(dir / kReceivablesFile, ARFREC::kLength, OpenMode::Existing);
  // Asserted, not just expected, because the read below needs record 1 to exist.
  ASSERT_EQ(arf.count(), 1);
  EXPECT_EQ(arf.read(1), Bytes(ARFREC::kLength, ' '));

  RecordFile chart(dir / kChartFile, COAREC::kLength, OpenMode::Existing);
  // The highest control account sits at record 801 and so fixes the length of the chart.
  EXPECT_EQ(chart.count(), 801);
  for (const ControlAccount& c : controlAccounts()) {
    EXPECT_EQ(readChartRecord(chart, *chartRecordOf(c.account)).name, c.name) << c.account;
  }
  // Record 2 lies between control accounts, where the NUL filler must read as not assigned.
  EXPECT_FALSE(readChartRecord(chart, 2).isAssigned());

  RecordFile fcd(dir / kFinanceDefaultsFile, FCDREC::kLength, OpenMode::Existing);
  EXPECT_EQ(FCDREC::decode(fcd.read(1)).flag, "N");
  // Spelled out instead of taken from the constants, so a changed constant fails here.
  for (const char* empty :
       {"KORVUQFD.DTA", "KORVUCFC.DTA", "KORVUREC.DTA", "KORVUITM.DTA", "KORVUGLA.DTA"}) {
    EXPECT_EQ(fileLength(dir / empty), 0) << empty;
  }
}

TEST(AccountFiles, ExistingFilesAndFolderAreKept) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir / "customer");
  {
    // The inner block closes the file before createAccountFiles looks at the directory.
    TextFile f(dir / "korvucoa.dta", TextMode::Output);
    f.write("OLD CHART");
  }
  const CreatedFiles r = createAccountFiles(dir.path());
  EXPECT_TRUE(listed(r.kept, "CUSTOMER/"));
  // The report gives the program's own name for the file, not the lower-case spelling on disk.
  EXPECT_TRUE(listed(r.kept, kChartFile));
  EXPECT_FALSE(std::filesystem::exists(dir / "CUSTOMER"));
  EXPECT_FALSE(std::filesystem::exists(dir / "KORVUCOA.DTA"));
  EXPECT_EQ(readWholeFile(dir / "korvucoa.dta"), "OLD CHART");
  // The first run supplied whatever was missing, so the second has nothing left to create.
  const CreatedFiles again = createAccountFiles(dir.path());
  EXPECT_TRUE(again.created.empty());
}

}  // namespace
}  // namespace korvu
