/*
 * Tests decoding of the configuration record in its three views, and reading it from a file. Most
 * tests start from sampleRecord, change a few bytes with put or by index, and decode the result
 * directly. The file tests write those bytes to a temporary directory and go through readConfig,
 * which adds the checks for a missing, empty or cut-off file. The fresh installation record is
 * decoded the same way to prove its defaults.
 */
#include "records/config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/run_error.h"
#include "records/inventory_item.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

// Overwrites bytes in place and never grows the record, so at plus the length of s must stay
// within rec.
void put(std::vector<std::uint8_t>& rec, std::size_t at, const std::string& s) {
  std::copy(s.begin(), s.end(), rec.begin() + static_cast<std::ptrdiff_t>(at));
}

// A hand-made 512-byte record: every field filled so that a wrong offset
// shows up as a wrong neighbour.
std::vector<std::uint8_t> sampleRecord() {
  std::vector<std::uint8_t> rec(512, ' ');
  put(rec, 0, "ACME HARDWARE & FEED          ");
  put(rec, 30, "12 MILL ROAD                  ");
  put(rec, 60, "SUITE 4                       ");
  put(rec, 90, "SPRINGFIELD, OR 97477         ");
  put(rec, 120, "(541) 555-0100                ");
  put(rec, 150, "OPEN SUNDAYS                  ");
  put(rec, 180, "NO REFUNDS AFTER 30 DAYS      ");
  // These five bytes belong to no field. A message read too far or a percentage read too early
  // would pick them up.
  put(rec, 210, "XYZZY");
  put(rec, 215, "25   ");
  // The number is right-aligned here and left-aligned in the percentage above, so blanks on either
  // side of a number are covered.
  put(rec, 220, " 5000");
  put(rec, 225, "2");
  // 25.0 as an MBF double: mantissa 0.78125 (hidden bit dropped: 48h),
  // exponent 128 + 5.
  const std::uint8_t mbf25[8] = {0, 0, 0, 0, 0, 0, 0x48, 0x85};
  // The eight bytes fill 233 to 240, ending exactly where the 241-byte view ends.
  std::copy(std::begin(mbf25), std::end(mbf25), rec.begin() + 233);
  rec[241] = 0xFF;  // -1 little-endian
  rec[242] = 0xFF;
  return rec;
}

TEST(ConfigRecord, DecodesEveryFieldAtItsOffset) {
  const CNFREC c = CNFREC::decode(sampleRecord(), ConfigView::Full);
  EXPECT_EQ(c.companyName, "ACME HARDWARE & FEED          ");
  EXPECT_EQ(c.letterhead[0], "12 MILL ROAD                  ");
  EXPECT_EQ(c.letterhead[1], "SUITE 4                       ");
  EXPECT_EQ(c.letterhead[2], "SPRINGFIELD, OR 97477         ");
  EXPECT_EQ(c.letterhead[3], "(541) 555-0100                ");
  EXPECT_EQ(c.letterhead[4], "OPEN SUNDAYS                  ");
  EXPECT_EQ(c.invoiceMessage, "NO REFUNDS AFTER 30 DAYS      ");
  EXPECT_EQ(c.minimumPricePercent(), 25.0);
  EXPECT_EQ(c.perpetualLimit(), 5000);
  EXPECT_EQ(c.printerDigitText, "2");
  EXPECT_EQ(c.printer(), 2);
  ASSERT_TRUE(c.commissionMinimum.has_value());
  EXPECT_EQ(*c.commissionMinimum, 25.0);
  ASSERT_TRUE(c.costingMethod.has_value());
  EXPECT_EQ(*c.costingMethod, -1);
}

TEST(ConfigRecord, ShorterViewsLackTheFieldsBeyondThem) {
  const auto rec = sampleRecord();
  // The commission minimum needs 233 + 8 = 241 bytes, so a 228-byte view leaves it unset rather
  // than zero.
  const CNFREC shortView = CNFREC::decode(std::span(rec).first(228), ConfigView::Short);
  EXPECT_EQ(shortView.perpetualLimit(), 5000);
  EXPECT_FALSE(shortView.commissionMinimum.has_value());
  EXPECT_FALSE(shortView.costingMethod.has_value());

  // 241 bytes are just enough for the commission minimum, while the costing method needs 241 + 2 =
  // 243 and stays unset.
  const CNFREC commission = CNFREC::decode(std::span(rec).first(241), ConfigView::Commission);
  ASSERT_TRUE(commission.commissionMinimum.has_value());
  EXPECT_EQ(*commission.commissionMinimum, 25.0);
  EXPECT_FALSE(commission.costingMethod.has_value());
}

TEST(ConfigRecord, UnwrittenRecordReadsAsBlanksAndZeros) {
  // An empty input stands for a record past the end of the file. The view, not the input's size,
  // decides which optional fields are set.
  const CNFREC c = CNFREC::decode({}, ConfigView::Full);
  EXPECT_EQ(c.companyName, std::string(30, ' '));
  EXPECT_EQ(c.perpetualLimit(), 0);
  EXPECT_EQ(c.minimumPricePercent(), 0.0);
  EXPECT_EQ(c.printerDigitValue(), 0);
  EXPECT_FALSE(c.printer().has_value());
  // An unset optional would not equal 0.0, so this also proves that the field is present.
  EXPECT_EQ(c.commissionMinimum, 0.0);
  EXPECT_EQ(c.costingMethod, 0);
}

TEST(ConfigRecord, PrinterDigitAcceptedOnlyAsOneToFour) {
  struct Case {
    const char* digit;
    int value;
    std::optional<int> printer;
  };
  // The digit 5 keeps its value for callers of printerDigitValue but names no printer. A blank and
  // a letter both evaluate to 0.
  const Case cases[] = {
      {"0", 0, std::nullopt},
      {"1", 1, 1},
      {"4", 4, 4},
      {"5", 5, std::nullopt},
      {" ", 0, std::nullopt},
      {"A", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    auto rec = sampleRecord();
    // The field is one byte wide, so only the first character of the case counts.
    rec[225] = static_cast<std::uint8_t>(c.digit[0]);
    const CNFREC r = CNFREC::decode(rec, ConfigView::Short);
    EXPECT_EQ(r.printerDigitValue(), c.value) << "digit '" << c.digit << "'";
    EXPECT_EQ(r.printer(), c.printer) << "digit '" << c.digit << "'";
  }
}

// A limit written in exponent form beyond any item number still reads as
// "every item is perpetual" (or none), never as a wrapped-around number.
TEST(ConfigRecord, PerpetualLimitBeyondAnyItemNumberKeepsItsSide) {
  struct Case {
    const char* text;
    ItemKind kind;
  };
  // Both texts are five characters long and fill the field exactly, leaving nothing of the
  // sample's 5000 behind.
  const Case cases[] = {{"1E30 ", ItemKind::Perpetual}, {"-1E30", ItemKind::Unique}};
  for (const Case& c : cases) {
    auto rec = sampleRecord();
    put(rec, 220, c.text);
    const long limit = CNFREC::decode(rec, ConfigView::Short).perpetualLimit();
    // The lowest and highest item numbers are both tried, so a limit that landed anywhere between
    // them would fail one of the two checks.
    EXPECT_EQ(itemKind(1, limit), c.kind) << c.text;
    EXPECT_EQ(itemKind(kMaxItemNumber, limit), c.kind) << c.text;
  }
}

TEST(ConfigRecord, FreshRecordHoldsTheInstallationDefaults) {
  const auto rec = freshConfigRecord();
  ASSERT_EQ(rec.size(), 512u);
  const CNFREC c = CNFREC::decode(rec, ConfigView::Full);
  EXPECT_EQ(c.companyName, "YOUR STORE NAME               ");
  EXPECT_EQ(c.letterhead[0].substr(0, 14), "STREET ADDRESS");
  EXPECT_EQ(c.letterhead[2].substr(0, 15), "CITY, STATE ZIP");
  EXPECT_EQ(c.printer(), 1);
  EXPECT_EQ(c.perpetualLimit(), 1000);
  EXPECT_EQ(c.minimumPricePercent(), 0.0);
  EXPECT_EQ(c.costingMethod, 1);
  EXPECT_EQ(c.commissionMinimum, 0.0);
  // The short view of the same bytes agrees.
  EXPECT_EQ(CNFREC::decode(std::span(rec).first(228), ConfigView::Short).perpetualLimit(), 1000);
}

TEST(ConfigRecord, ReadsRecordOneOfTheFile) {
  testing::TempDir dir;
  const auto rec = sampleRecord();
  std::ofstream(dir / kConfigFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
  // Record 1 starts at byte 0 whatever the record length, so the 512-byte file can be opened with
  // the 228-byte view too.
  EXPECT_EQ(readConfig(dir / kConfigFile, ConfigView::Short).perpetualLimit(), 5000);
  EXPECT_EQ(readConfig(dir / kConfigFile, ConfigView::Full).costingMethod, -1);
}

TEST(ConfigRecord, MissingOrEmptyFileIsAClearError) {
  testing::TempDir dir;
  try {
    readConfig(dir / kConfigFile, ConfigView::Short);
    FAIL() << "no error for a missing file";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kFileNotFound);
  }
  // This creates a file of zero bytes. It can be opened, so the error now comes from the size
  // check and carries a different code than the missing file.
  std::ofstream(dir / kConfigFile, std::ios::binary).flush();
  try {
    readConfig(dir / kConfigFile, ConfigView::Short);
    FAIL() << "no error for an empty file";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kInputPastEnd);
  }
}

TEST(ConfigRecord, FileCutOffBeforeThePerpetualLimitIsAClearError) {
  testing::TempDir dir;
  const auto rec = sampleRecord();
  const auto write = [&](std::size_t length) {
    // Truncation makes each call replace the file, so its size is exactly length bytes.
    std::ofstream(dir / kConfigFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(length));
  };
  // The lengths end inside the letterhead, inside the perpetual limit, and one byte short of the
  // short view. At 227 the printer digit is present, yet the file is still refused.
  for (const std::size_t length : {101u, 222u, 227u}) {
    write(length);
    try {
      // The limit tested is the short view's 228 bytes even though the full view is asked for.
      readConfig(dir / kConfigFile, ConfigView::Full);
      FAIL() << "no error for a file of " << length << " bytes";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), rterr::kInputPastEnd) << length;
    }
  }
  // A file that reaches past the short view keeps the fields it holds.
  write(300);
  // 300 bytes are fewer than the 512 requested but more than 228, so the read succeeds and the
  // limit at 220 is intact.
  EXPECT_EQ(readConfig(dir / kConfigFile, ConfigView::Full).perpetualLimit(), 5000);
}

}  // namespace
}  // namespace korvu
