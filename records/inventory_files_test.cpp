/*
 * Runs createInventoryFiles on temporary directories, once empty and once holding older files, and
 * checks both the report and the sizes on disk.
 */
#include "records/inventory_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

TEST(InventoryFiles, FreshDirectoryGetsSizedItemFileAndEmptySupplierFiles) {
  testing::TempDir dir;
  const CreatedFiles report = createInventoryFiles(dir.path());
  EXPECT_EQ(report.created, (std::vector<std::string>{"KORVUINV.DTA", "KORVUVEN.DTA",
                                                      "KORVUCON.DTA", "KORVUCLK.DTA"}));
  EXPECT_TRUE(report.kept.empty());
  EXPECT_EQ(std::filesystem::file_size(dir / "KORVUINV.DTA"), 99998u * 410u);
  for (const char* name : {"KORVUVEN.DTA", "KORVUCON.DTA", "KORVUCLK.DTA"}) {
    EXPECT_EQ(std::filesystem::file_size(dir / name), 0u) << name;
  }
  RecordFile items(dir / "KORVUINV.DTA", INVREC::kLength);
  // The count comes from the file length, so it must equal the highest item number exactly.
  EXPECT_EQ(items.count(), kMaxItemNumber);
  // The last record is all NULs; its mark reads as a blank, not "@", so the item is unused.
  EXPECT_FALSE(INVREC::decode(items.read(kMaxItemNumber)).inUse());
}

TEST(InventoryFiles, ExistingFilesAreNeverTouched) {
  testing::TempDir dir;
  { std::ofstream(dir / "KORVUINV.DTA") << "old items"; }
  { std::ofstream(dir / "korvuven.dta") << "vendors copied from DOS media"; }
  // The count of 5 must have no effect here: the existing file stays at the 9 bytes of "old items"
  // instead of growing to 2050.
  const CreatedFiles report = createInventoryFiles(dir.path(), 5);
  // The report gives the standard upper-case name even though the file found is korvuven.dta.
  EXPECT_EQ(report.kept, (std::vector<std::string>{"KORVUINV.DTA", "KORVUVEN.DTA"}));
  EXPECT_EQ(std::filesystem::file_size(dir / "KORVUINV.DTA"), 9u);
  // Where file names are case-sensitive, an upper-case twin would mean the lower-case file had
  // been overlooked.
  EXPECT_FALSE(std::filesystem::exists(dir / "KORVUVEN.DTA"));
  EXPECT_EQ(std::filesystem::file_size(dir / "KORVUCON.DTA"), 0u);
}

}  // namespace
}  // namespace korvu
