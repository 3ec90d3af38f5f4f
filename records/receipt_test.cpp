/*
 * Checks receipt headers and item lines at byte level, then the append that writes both. The
 * header tests start from one hand-built 360-byte record, decode it, compare the values and encode
 * it back to the same bytes. The item line tests build the 50-character text from its columns and
 * read the numbers out again. The append tests use real files in a temporary directory and look at
 * record numbers, the released lock and the state left after a failed write.
 */
#include "records/receipt.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/numeric_text.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::put;

// A sale to customer 57 on 03-07-1991 at 14:05, lines 12 to 12.
Bytes receiptFixture() {
  Bytes rec(RCPTREC::kLength, ' ');
  // The last byte is the exponent plus 128 and the top mantissa bit is implied: 0x64 becomes 0xE4,
  // 228/256 x 2^6 = 57.
  put(rec, 0, {0x00, 0x00, 0x64, 0x86});                            // 1: customer 57
  put(rec, 4, "SAME");                                              // 2
  put(rec, 34, "SHIP LINE 1");                                      // 3
  put(rec, 94, "SHIP LINE 3");                                      // 5
  put(rec, 124, {0x00, 0x00, 0x40, 0x84});                          // 6: 12
  put(rec, 128, {0x00, 0x00, 0x40, 0x84});                          // 7: 12
  put(rec, 132, {3, 0});                                            // 8
  put(rec, 134, {7, 0});                                            // 9
  put(rec, 136, {0x00, 0x00, 0x48, 0x86});                          // 10: 50
  // Low byte first, 0xFFFE; a negative clerk number shows that the field is read as signed.
  put(rec, 140, {0xFE, 0xFF});                                      // 11: -2
  put(rec, 142, {0x00, 0x00, 0x48, 0x86});                          // 12: 50
  put(rec, 146, {1, 0});                                            // 13
  put(rec, 148, {1, 2, 3, 4});                                      // 14: reserved, kept
  put(rec, 152, {0xEA, 0x03});                                      // 15: 1002
  put(rec, 154, "4111-XXXX");                                       // 16
  put(rec, 186, "MGR");                                             // 17
  put(rec, 218, "MEMO");                                            // 18
  put(rec, 250, {0, 0, 0, 0, 0, 0x40, 0x16, 0x88});                 // 19: 150.25
  put(rec, 258, {0, 0, 0, 0, 0, 0, 0, 0});                          // 20: 0
  put(rec, 266, {0x98, 0x99, 0x99, 0x99, 0x99, 0x99, 0x29, 0x84});  // 21: 10.6
  put(rec, 274, {0, 0, 0, 0, 0, 0, 0x00, 0x80});                    // 22: .5
  put(rec, 282, {0x78, 0x14, 0xae, 0x47, 0xe1, 0xfa, 0x47, 0x87});  // 23: 99.99
  put(rec, 290, {0, 0, 0, 0, 0, 0, 0x48, 0x87});                    // 24: 100
  put(rec, 298, {0, 0, 0, 0, 0, 0, 0x00, 0x81});                    // 25: 1
  // Exponent byte 0x74 gives about 2^-13 = 0.00012, not zero but below the 0.01 limit, so isPaid
  // must accept a small remainder.
  put(rec, 306, {0x01, 0, 0, 0, 0, 0, 0x00, 0x74});                 // 26: ~1e-4: paid
  put(rec, 314, {0, 0, 0, 0, 0, 0, 0, 0});                          // 27
  put(rec, 322, {0, 0, 0, 0, 0, 0, 0x10, 0x85});                    // 28: 18
  put(rec, 330, {9, 9, 9, 9});                                      // 29
  put(rec, 334, {8, 8, 8, 8});                                      // 35
  put(rec, 338, {7, 7, 7, 7, 7, 7, 7, 7});                          // 30
  put(rec, 346, {6, 6, 6, 6});                                      // 31
  put(rec, 350, {5, 5, 5, 5});                                      // 34
  put(rec, 354, {0x30, 0x3e, 0x5e, 0x94});                          // 32: 910307
  put(rec, 358, {0x81, 0x05});                                      // 33: 1409
  return rec;
}

// The fixture gives most elements different values, so a field read at a wrong offset shows up as
// a wrong value. The final comparison of the encoded bytes also covers the reserved elements,
// which have no check of their own.
TEST(Receipt, ThirtyFiveElementsAtTheirOffsets) {
  const Bytes in = receiptFixture();
  const RCPTREC r = RCPTREC::decode(in);
  EXPECT_EQ(r.customer, 57);
  EXPECT_FALSE(r.isCashSale());
  EXPECT_EQ(r.soldTo, "SAME" + std::string(26, ' '));
  EXPECT_EQ(r.address[0], "SHIP LINE 1" + std::string(19, ' '));
  EXPECT_EQ(r.address[2], "SHIP LINE 3" + std::string(19, ' '));
  EXPECT_EQ(r.lines().first, 12);
  EXPECT_EQ(r.lines().last, 12);
  EXPECT_EQ(r.department, 3);
  EXPECT_EQ(r.clerk1, 7);
  EXPECT_EQ(r.share1, 50);
  EXPECT_EQ(r.clerk2, -2);
  EXPECT_EQ(r.taxCode, 1);
  EXPECT_EQ(r.paymentBasis, 1002);
  EXPECT_EQ(r.checkNumber, "4111-XXXX" + std::string(23, ' '));
  EXPECT_EQ(r.memo, "MEMO" + std::string(28, ' '));
  EXPECT_EQ(r.subTotal, 150.25);
  EXPECT_EQ(r.other, 0);
  EXPECT_DOUBLE_EQ(r.salesTax, 10.6);
  EXPECT_EQ(r.shipping, 0.5);
  EXPECT_DOUBLE_EQ(r.total, 99.99);
  EXPECT_EQ(r.received, 100);
  EXPECT_EQ(r.deduction, 1);
  EXPECT_TRUE(r.isPaid());
  EXPECT_EQ(r.gst, 18);
  EXPECT_EQ(r.date, 910307);
  EXPECT_EQ(r.time, 1409);
  EXPECT_EQ(r.dateText(), "03-07-1991");
  EXPECT_EQ(r.encode(), in);

  // Changing element 33 changes its two bytes only.
  RCPTREC changed = r;
  // 905 is 0x0389, stored low byte first as 0x89 0x03 at offsets 358 and 359.
  changed.time = 905;
  const Bytes out = changed.encode();
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 358), Bytes(in.begin(), in.begin() + 358));
  EXPECT_EQ(out[358], 0x89);
  EXPECT_EQ(out[359], 0x03);
}

// Values alone could not restore arbitrary bytes: an MBF number with exponent byte 0 is zero
// whatever its other bytes hold, and an MBF double has 56 mantissa bits against 53 in a C++
// double. Untouched fields must therefore come back bit for bit. The fixed seed makes a failure
// repeatable.
TEST(Receipt, RandomBytesDecodeAndEncodeUnchanged) {
  std::mt19937 rng(360);
  for (int round = 0; round < 200; ++round) {
    Bytes in(RCPTREC::kLength);
    for (auto& b : in) b = static_cast<std::uint8_t>(rng());
    ASSERT_EQ(RCPTREC::decode(in).encode(), in);
  }
}

TEST(Receipt, DatesFollowTheTwoDigitYearRule) {
  struct Case {
    float yymmdd;
    const char* text;
  };
  // Years 80 to 99 fall in the 1900s and 00 to 79 in the 2000s. 50102 has lost its leading zero
  // and is read as 050102; 1000307 has seven digits, of which the last six, 000307, count. Zero
  // means no date and gives ten blanks instead of an error.
  const Case cases[] = {{910307, "03-07-1991"}, {50102, "01-02-2005"},  {261227, "12-27-2026"},
                        {800101, "01-01-1980"}, {791231, "12-31-2079"}, {1000307, "03-07-2000"},
                        {0, "          "}};
  for (const Case& c : cases) {
    RCPTREC r;
    r.date = c.yymmdd;
    EXPECT_EQ(r.dateText(), c.text) << c.yymmdd;
  }
  EXPECT_EQ(yymmdd(2026, 12, 27), 261227);
  EXPECT_EQ(yymmdd(1991, 3, 7), 910307);
}

TEST(Receipt, DamagedDatesAndLineNumbersAreErrors) {
  // In turn: month 13, day 0, a fraction, a negative number and a number far too large for six
  // digits.
  for (const float bad : {911307.0f, 910300.0f, 9103.5f, -910307.0f, 1e30f}) {
    RCPTREC r;
    r.date = bad;
    EXPECT_THROW(r.dateText(4), RecordDamaged) << bad;
  }
  RCPTREC r;
  EXPECT_THROW(r.lines(4), RecordDamaged);  // past the end: no lines
  r.firstLine = 9;
  r.lastLine = 8;
  EXPECT_THROW(r.lines(4), RecordDamaged);
  // The range 9 to 9.5 is in order, so only the whole-number rule can reject it.
  r.lastLine = 9.5f;
  EXPECT_THROW(r.lines(4), RecordDamaged);
}

// 12 + 100000 = 100012 leaves "00012"; 123456 + 100000 = 223456 leaves "23456", so the printed
// number drops the higher digits.
TEST(Receipt, NumberPrintedAsFiveDigits) {
  EXPECT_EQ(receiptNumberText(12), "00012");
  EXPECT_EQ(receiptNumberText(123456), "23456");
}

// The seven columns take 5 + 3 + 16 + 2 + 6 + 2 + 10 = 44 characters, and the six separators bring
// the line to exactly 50.
TEST(ItemLine, ColumnsOfTheOpeningBalanceLine) {
  const std::string text =
      ITMREC::lineTextOf({"99999", "XXX", " ACCOUNT BAL FWD", "99", " 00001", "EA", "    150.25"});
  const std::string sep(1, static_cast<char>(186));
  EXPECT_EQ(text, "99999" + sep + "XXX" + sep + " ACCOUNT BAL FWD" + sep + "99" + sep + " 00001" +
                      sep + "EA" + sep + "    150.25");
  ASSERT_EQ(text.size(), 50u);
  // Positions count from 1 as in the record layout, hence the p - 1.
  for (const std::size_t p : {6u, 10u, 27u, 30u, 37u, 40u}) EXPECT_EQ(text[p - 1], sep[0]) << p;

  ITMREC line;
  line.lineText = text;
  line.extendedAmount = "150.25";
  const Bytes b = line.encode();
  const ITMREC back = ITMREC::decode(b);
  EXPECT_EQ(back.encode(), b);
  EXPECT_TRUE(back.isMiscellaneous());
  // Read from position 32, past the leading blank of the column: "00001" is 1.
  EXPECT_EQ(back.quantity(), 1);
  EXPECT_EQ(back.extendedValue(), 150.25);
  // The unit cost was never set, and an empty field counts as 0, not as damage.
  EXPECT_EQ(back.unitCostValue(), 0);
  EXPECT_EQ(back.columns().description, " ACCOUNT BAL FWD");
  EXPECT_EQ(back.columns().unitPrice, "    150.25");
}

// A return carries a negative quantity, which must survive the fixed-width column. Text that is
// only partly numeric, such as "12A45" or "1x", must throw and not yield its leading digits.
TEST(ItemLine, ReturnsAndDamage) {
  ITMREC line;
  line.lineText = ITMREC::lineTextOf({"  123", "012", "LAMP", "SC", "    -2", "EA", "12.50"});
  EXPECT_EQ(line.itemNumber(), 123);
  EXPECT_EQ(line.quantity(), -2);
  line.lineText = ITMREC::lineTextOf({"12A45", "012", "LAMP", "SC", "   1x", "EA", "12.50"});
  EXPECT_THROW(line.itemNumber(5), RecordDamaged);
  EXPECT_THROW(line.quantity(5), RecordDamaged);
}

TEST(Receipt, AppendedWithItsLinesUnderTheLock) {
  testing::TempDir dir;
  RecordFile receipts(dir / kReceiptFile, RCPTREC::kLength);
  RecordFile items(dir / kItemLineFile, ITMREC::kLength);
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  // A record already in the item file makes the new lines start at 2, so first and last line
  // cannot be mistaken for indexes into the array passed in.
  items.write(1, Bytes(ITMREC::kLength, 'x'));
  ITMREC a;
  a.lineText = "A";
  ITMREC b;
  b.lineText = "B";
  RCPTREC r;
  r.customer = 2;
  const ITMREC two[] = {a, b};
  EXPECT_EQ(appendReceipt(receipts, items, messages, true, r, two), 1);
  EXPECT_EQ(r.lines().first, 2);
  EXPECT_EQ(r.lines().last, 3);
  // The caller's receipt was checked above; the stored header must hold the same line numbers.
  const RCPTREC back = RCPTREC::decode(receipts.read(1));
  EXPECT_EQ(back.lines().first, 2);
  EXPECT_EQ(back.lines().last, 3);
  EXPECT_EQ(ITMREC::decode(items.read(3)).lineText[0], 'B');
  EXPECT_FALSE(messages.holds(100));
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

// The item lines are written before the header, so a failing header write would leave lines that
// no receipt points to unless both files are cut back.
TEST(Receipt, FailedHeaderTakesItsItemLinesBackOut) {
  testing::TempDir dir;
  testing::FaultSysCalls sys;
  // Only the receipt file goes through the failing system calls; the item lines are written
  // normally.
  RecordFile receipts(dir / kReceiptFile, RCPTREC::kLength, OpenMode::Random, sys);
  RecordFile items(dir / kItemLineFile, ITMREC::kLength);
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  sys.failAt(1, EIO, {testing::Call::Write});
  ITMREC a;
  a.lineText = "A";
  const ITMREC one[] = {a, a};
  RCPTREC r;
  EXPECT_EQ(testing::errorOf([&] { appendReceipt(receipts, items, messages, true, r, one); }),
            rterr::kDeviceIo);
  EXPECT_EQ(items.count(), 0);
  EXPECT_EQ(receipts.count(), 0);
}

}  // namespace
}  // namespace korvu
