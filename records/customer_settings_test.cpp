/*
 * Exercises the settings files through real record files in a temporary directory, with a second
 * file serving as the lock's message file. Expected records are built byte by byte, so a shifted
 * offset or a changed number format fails even if decode and encode agree with each other. The
 * tests also run the fill and first-write functions on files that already hold records, to show
 * that those are left alone.
 */
#include "records/customer_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::put;

class CustomerSettings : public ::testing::Test {
 protected:
  // Must come before the message file, which is created in it; destruction runs the other way
  // round.
  testing::TempDir dir;
  RecordFile messages{dir / "KORVUMES.DTA", 50};
};

TEST_F(CustomerSettings, QueryTitlesReadAsDefaultsUntilTheEditorWritesThem) {
  RecordFile titles(dir / kQueryTitleFile, QFDREC::kLength);
  EXPECT_EQ(queryTitle(titles, 1), "Query Field #1");
  EXPECT_EQ(queryTitle(titles, 8), "Query Field #8");
  EXPECT_EQ(titles.count(), 0);  // reading writes nothing
  EXPECT_TRUE(writeDefaultQueryTitles(titles, messages, true));
  EXPECT_EQ(titles.count(), 8);
  titles.write(3, QFDREC{"ZONE"}.encode());
  // The file now holds titles, so the second call must return false and leave the edited record 3
  // as it is.
  EXPECT_FALSE(writeDefaultQueryTitles(titles, messages, true));
  // A title is padded to 14 bytes and decoded with its blanks. "Query Field #5" is exactly 14
  // characters, so it shows none.
  EXPECT_EQ(queryTitle(titles, 3), "ZONE          ");
  EXPECT_EQ(queryTitle(titles, 5), "Query Field #5");
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(CustomerSettings, VolumeDiscountRoundTripsAndFillsToTheCustomerCount) {
  Bytes rec(VDFREC::kLength, 0);
  put(rec, 0, "1");
  put(rec, 5, {0, 0, 0, 0, 0, 0, 0x7b, 0x87});      // break 1 up to 125.5
  put(rec, 13, {0x00, 0x00, 0x20, 0x83});           // 5 percent
  // The last break, at 5 + 12 * 4 = 53, with its percentage 8 bytes on at 61.
  put(rec, 53, {0, 0, 0, 0, 0, 0x24, 0x74, 0x94});  // break 5: no limit
  put(rec, 61, {0x00, 0x00, 0x48, 0x86});           // 50 percent
  // Bytes 100 to 103 belong to no field. They come through the round trip below only because
  // encode starts from the raw copy.
  put(rec, 100, "keep");
  const VDFREC v = VDFREC::decode(rec);
  EXPECT_EQ(v.basis, "1");
  EXPECT_EQ(v.straight, 0);
  EXPECT_EQ(v.breaks[0].amount, 125.5);
  EXPECT_EQ(v.breaks[0].percent, 5);
  EXPECT_EQ(v.breaks[4].amount, VDFREC::kNoLimit);
  EXPECT_EQ(v.breaks[4].percent, 50);
  EXPECT_EQ(v.encode(), rec);

  RecordFile file(dir / kVolumeDiscountFile, VDFREC::kLength);
  file.write(1, rec);
  // One record exists and three are wanted, so two are added; the repeated call finds nothing to
  // add.
  EXPECT_EQ(fillVolumeDiscounts(file, messages, true, 3), 2);
  EXPECT_EQ(fillVolumeDiscounts(file, messages, true, 3), 0);
  Bytes fresh(VDFREC::kLength, 0);
  fresh[0] = '0';
  EXPECT_EQ(file.read(3), fresh);
  EXPECT_EQ(file.read(1), rec);
}

TEST_F(CustomerSettings, FinanceDefaultsFirstWriterAndFlagRule) {
  RecordFile fcd(dir / kFinanceDefaultsFile, FCDREC::kLength);
  const FCDREC first = readFinanceDefaults(fcd, messages, true);
  EXPECT_EQ(first.flag, "N");
  // A file without records gets 14 zero bytes and the flag "N" in the last one.
  Bytes expected(FCDREC::kLength, 0);
  expected[14] = 'N';
  EXPECT_EQ(fcd.read(1), expected);

  Bytes rec(FCDREC::kLength, 0);
  put(rec, 0, {0x00, 0x00, 0x10, 0x85});        // 18 percent
  put(rec, 4, {0, 0, 0, 0, 0, 0, 0x00, 0x80});  // .5 minimum
  put(rec, 12, {25, 0});                        // 25 days
  // A lower-case flag is neither "Y" nor "N", so it must come back as "N" while the three figures
  // stay unchanged.
  put(rec, 14, "y");
  fcd.write(1, rec);
  const FCDREC d = readFinanceDefaults(fcd, messages, true);
  EXPECT_EQ(d.rate, 18);
  EXPECT_EQ(d.minimum, 0.5);
  EXPECT_EQ(d.grace, 25);
  EXPECT_EQ(d.flag, "N");
  EXPECT_EQ(fcd.read(1)[14], 'N');  // written back
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(CustomerSettings, FinanceChargeGapsFilledFromTheDefaults) {
  FCDREC defaults;
  defaults.rate = 18;
  defaults.minimum = 0.5;
  defaults.grace = 25;
  defaults.flag = "Y";
  RecordFile cfc(dir / kFinanceChargeFile, CFCREC::kLength);
  CFCREC own = financeChargeFromDefaults(defaults, 1990);
  // Marks record 1 as having its own settings, so the check after the fill can tell whether it was
  // overwritten.
  own.flag = "Y";
  cfc.write(1, own.encode());
  // Records 2, 3 and 4 are missing, so three are added, up to and including account 4.
  EXPECT_EQ(fillFinanceCharges(cfc, messages, true, 4, defaults, 1991), 3);
  EXPECT_EQ(cfc.count(), 4);
  const Bytes gap = cfc.read(3);
  Bytes expected(CFCREC::kLength, 0);
  // The defaults' flag "Y" turns into "D" in the account record.
  put(expected, 0, "D");
  put(expected, 11, {25, 0});
  put(expected, 13, {0x00, 0x00, 0x10, 0x85});
  // The minimum takes four bytes here, against eight in the defaults record.
  put(expected, 17, {0x00, 0x00, 0x00, 0x80});
  // Low byte first: 0x07 * 256 + 0xC7 is 1792 + 199 = 1991.
  put(expected, 29, {0xC7, 0x07});  // 1991
  EXPECT_EQ(gap, expected);
  EXPECT_EQ(CFCREC::decode(gap).encode(), gap);
  EXPECT_EQ(CFCREC::decode(cfc.read(1)).flag, "Y");
  defaults.flag = "N";
  // The file ends at record 4, so only account 5 is added, and it takes the changed flag.
  EXPECT_EQ(fillFinanceCharges(cfc, messages, true, 5, defaults, 1991), 1);
  EXPECT_EQ(CFCREC::decode(cfc.read(5)).flag, "N");
}

}  // namespace
}  // namespace korvu
