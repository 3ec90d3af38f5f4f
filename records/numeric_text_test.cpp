/*
 * Pins down which texts count as numbers, what a damaged field reports and where, and how amounts
 * are rounded and fitted. The refusals matter as much as the values: the cases include texts that
 * a lenient conversion would turn into a wrong figure. One test sets the KORVU_TRACE environment
 * variable and clears it again before its checks.
 */
#include "records/numeric_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text_file.h"
#include "testing/test_platform.h"

using namespace std::string_literals;

namespace korvu {
namespace {

TEST(NumericText, DecimalTextIsANumberOrNothing) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // The s suffix keeps the NULs, which would otherwise end the string after "0". "\x01" and "5"
  // are separate literals because the escape would take the 5 as another hex digit. "1E+400" has a
  // valid form but exceeds a double.
  const Case cases[] = {
      {"          ", 0.0},
      {std::string(10, '\0'), 0.0},
      {" 150.25   ", 150.25},
      {"-12.5", -12.5},
      {"+.5", 0.5},
      {"7.", 7.0},
      {" 1.234568E+07", 12345680.0},
      {" 1D+16", 1e16},
      {"0\0\0\0\0"s, 0.0},
      {"12X4", std::nullopt},
      {"A.00", std::nullopt},
      {"1 2", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"$5", std::nullopt},
      {"1,000", std::nullopt},
      {"1E", std::nullopt},
      {"1E+400", std::nullopt},
      {"\x01"
       "5",
       std::nullopt},
  };
  for (const Case& c : cases) {
    // Comparing optionals keeps a blank field, 0, distinct from a refused one.
    EXPECT_EQ(field::decimalValue(c.text), c.value) << "\"" << c.text << "\"";
  }
}

TEST(NumericText, DamagedFieldNamesFileRecordFieldAndBytes) {
  try {
    // The X makes the text invalid; the control byte after it shows the <xx> form in the message.
    field::decimal("12X\x01", {"KORVUARF.DTA", "receivables total", 1});
    FAIL() << "a damaged amount was read";
  } catch (const RecordDamaged& e) {
    EXPECT_EQ(e.code(), rterr::kBadRecordNumber);
    EXPECT_STREQ(e.what(),
                 "KORVUARF.DTA is damaged at record 1: the receivables total field holds "
                 "\"12X<01>\"");
  }
}

// The trace file collects a damaged record's details, as it does a system
// error's: the error trap's screen names neither file nor record.
TEST(NumericText, DamagedFieldGoesToTheTrace) {
  testing::TempDir dir;
  const auto trace = dir.path() / "trace.txt";
  ::setenv("KORVU_TRACE", trace.c_str(), 1);
  // Copied out of the handler, since the exception is gone after it.
  std::string what;
  try {
    field::decimal("A.00", {"KORVUAPF.DTA", "amount due", 7});
  } catch (const RecordDamaged& e) {
    what = e.what();
  }
  ::unsetenv("KORVU_TRACE");
  // Comes after unsetenv: a failed ASSERT leaves the test at once and would keep the variable set
  // for later tests.
  ASSERT_FALSE(what.empty());
  // Equality also proves that the error is traced just once.
  EXPECT_EQ(readWholeFile(trace), what + "\n");
}

TEST(NumericText, WholeNumbersAndLinks) {
  const FieldPlace at{"F", "n"};
  EXPECT_EQ(field::wholeNumber(" 12       ", at), 12);
  EXPECT_EQ(field::wholeNumber("", at), 0);
  EXPECT_THROW(field::wholeNumber("1.5", at), RecordDamaged);
  // 9E99 is whole, so only the 1e9 limit refuses it.
  EXPECT_THROW(field::wholeNumber("9E99", at), RecordDamaged);
  EXPECT_EQ(field::linkNumber(57, at), 57);
  EXPECT_THROW(field::linkNumber(-1, at), RecordDamaged);
  EXPECT_THROW(field::linkNumber(2.5, at), RecordDamaged);
  EXPECT_THROW(field::linkNumber(1e30, at), RecordDamaged);
}

TEST(NumericText, CentsTextRoundsAndRefusesWhatDoesNotFit) {
  // 4.35 has no exact binary form, so the product can carry a small error that the text must not
  // show.
  EXPECT_EQ(field::centsText(20 * 4.35, 10), "87");
  EXPECT_EQ(field::centsText(1.238, 10), "1.24");
  EXPECT_EQ(field::centsText(-0.5, 10), "-.5");
  // Beyond a single's seven digits: the cent is kept.
  EXPECT_EQ(field::centsText(1234567.89, 10), "1234567.89");
  // Exactly ten characters with the sign, the widest that fits; the next amount needs eleven.
  EXPECT_EQ(field::centsText(-123456.78, 10), "-123456.78");
  try {
    field::centsText(12345678.91, 10);
    FAIL() << "an amount was cut to its field";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), 6);
  }
  EXPECT_EQ(field::strWhole(12), " 12");
  EXPECT_EQ(field::strWhole(-3), "-3");
}

}  // namespace
}  // namespace korvu
