/*
 * Pins down the number texts and roundings of the BASIC run-time by comparing them with fixed
 * results. Most checks follow one pattern: a small struct pairs an input with its expected result,
 * a constant table lists the cases, and a loop runs them with a trace naming the case that failed.
 * Errors go through one helper that compares the RunError code. The PRINT USING part also checks
 * two routes against the same expected texts, a mask read on each call and a mask read once and
 * reused, so a change in layout has to show in both.
 */
#include "platform/basic_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_error.h"

namespace korvu {
namespace {

// Runs `call` and expects it to throw RunError `code`.
void expectRunError(int code, const std::function<void()>& call) {
  // Only RunError is caught. Another exception type leaves this helper and the test framework
  // reports it as a failure of the whole test, so it can't pass for the expected error.
  try {
    // The call's result is dropped: the std::function returns void, so a lambda may call a
    // function that yields a value and just ignore it.
    call();
    // Reached only when the call returned normally. The failure is not fatal, so the remaining
    // expectations of the same test still run.
    ADD_FAILURE() << "no RunError " << code;
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), code) << e.what();
  }
}

// --- VAL --------------------------------------------------------------------

struct ValCase {
  // Also serves as the trace label, so each text in the table should be recognisable by itself.
  const char* text;
  // Compared bit-exactly apart from the sign of zero, so write it as the literal whose nearest
  // double is the wanted result.
  double value;
};

// The rows go from plain numbers to texts without one. The zero rows matter as much as the others:
// "$5" and "abc" must give 0 quietly and not raise an error, since reading stops at the first
// character that can't belong to a number.
constexpr ValCase kValCases[] = {
    {"  1 2.5", 12.5},  // blanks anywhere are skipped
    {"\t4\n2", 42},     // so are tabs and line feeds
    {" - 3", -3},       // also between the sign and the digits
    {"+7", 7},
    {"-.5", -0.5},
    {"007", 7},
    {"5.", 5},
    {"4.35", 4.35},                            // the nearest double, as the literal
    {"9007199254740993", 9007199254740993.0},  // past 2^53 and 19 digits too
    {"123456789012345678901", 123456789012345678901.0},
    {"0.000000000000000000000000001", 1e-27},
    {"1.7976931348623157E308", 1.7976931348623157e308},
    {"1,234", 1},      // the comma ends the number
    {"12.3.4", 12.3},  // so does a second point
    {"12abc", 12},
    {"1E3", 1000},
    {"1e3", 1000},
    {"1D-2", 0.01},
    {"2.5d+1", 25},
    {".5E1", 5},
    {"1 E 2", 100},
    {"1E2.5", 100},  // no point in the exponent
    {"2.5E", 2.5},   // an exponent letter without digits is ignored
    {"3E+", 3},
    {"1E-400", 0},  // underflow gives 0
    {"1E-99999999999", 0},
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {"$5", 0},
    {".", 0},
    {"-", 0},
    {"--5", 0},
    {"E5", 0},
};

TEST(Val, ReadsTheLeadingNumber) {
  for (const auto& c : kValCases) {
    SCOPED_TRACE(c.text);
    // EXPECT_EQ and not a tolerant comparison: a result one unit off in the last place fails.
    // Building "4.35" digit by digit with rounded powers of ten could miss the nearest double and
    // would be caught here. The texts "-" and "--5" may give either zero, since -0 equals 0.
    EXPECT_EQ(basic::val(c.text), c.value);
  }
}

TEST(Val, OverflowIsRunError6) {
  // Three ways past the largest double, about 1.8E+308: a large exponent, an exponent that doesn't
  // fit in 32 bits itself, and 400 digits with no exponent at all. The second guards against an
  // exponent counter that wraps round and yields a small number. Its negative counterpart in the
  // table, "1E-99999999999", must give 0 instead.
  expectRunError(6, [] { basic::val("1E999"); });
  expectRunError(6, [] { basic::val("-1E99999999999"); });
  expectRunError(6, [] { basic::val(std::string(400, '9')); });
}

// --- STR$ -------------------------------------------------------------------

struct StrSingleCase {
  float value;
  // The full text with its leading blank or minus sign; a missing blank counts as a failure.
  const char* text;
};

// The rows cluster at the edges between plain and exponent form. 9999999 has seven digits and
// stays plain, 10000000 turns into " 1E+07", and 12345678 needs eight digits, so it is rounded to
// 1.234568 and takes the exponent 07.
const StrSingleCase kStrSingleCases[] = {
    {0.0f, " 0"},
    {-0.0f, " 0"},
    {1.0f, " 1"},
    {-1.0f, "-1"},
    {100.0f, " 100"},
    {-32768.0f, "-32768"},
    {12.5f, " 12.5"},
    {0.5f, " .5"},
    {-0.25f, "-.25"},
    // The float is first rounded to 7 digits: 0.1f is 0.100000001490...,
    // 1.1f is 1.10000002384..., 19.99f is 19.9899997711...
    {0.1f, " .1"},
    {1.1f, " 1.1"},
    {19.99f, " 19.99"},
    {1.0f / 3.0f, " .3333333"},
    {2.0f / 3.0f, " .6666667"},
    {999999.9375f, " 999999.9"},
    {1234567.0f, " 1234567"},
    {9999999.0f, " 9999999"},
    {10000000.0f, " 1E+07"},
    {12345678.0f, " 1.234568E+07"},
    {16777216.0f, " 1.677722E+07"},
    {-12345678.0f, "-1.234568E+07"},
    {0x1.fffffep126f, " 1.701412E+38"},
    {0.000001f, " .000001"},
    {0.0000015f, " .0000015"},
    {0.0000001f, " 1E-07"},
    {0.0000001234567f, " 1.234567E-07"},
    {-2.5e-20f, "-2.5E-20"},
};

TEST(StrSingle, SevenDigitsAndTheBasicLayout) {
  for (const auto& c : kStrSingleCases) {
    SCOPED_TRACE(c.text);
    // The float goes in as it is. Passing it through a double text first would show digits beyond
    // the seventh, as the 0.1f row of the double table does.
    EXPECT_EQ(basic::strSingle(c.value), c.text);
  }
}

struct StrDoubleCase {
  double value;
  const char* text;
};

// Sixteen digits are one fewer than a double may need to be read back unchanged, so different
// doubles can share a text: 0.1 + 0.2 and 0.3 both show " .3". The last rows show that ties here
// go to the even digit, 1234567890123456.5 to ...456 and 1234567890123457.5 to ...458, unlike the
// away-from-zero rounding of PRINT USING.
const StrDoubleCase kStrDoubleCases[] = {
    {0.0, " 0"},
    {-0.0, " 0"},
    {0.1, " .1"},
    {0.1 + 0.2, " .3"},  // 0.30000000000000004 to 16 digits
    {-1.5, "-1.5"},
    {100.0, " 100"},
    {12345678.0, " 12345678"},
    {1.0 / 3.0, " .3333333333333333"},
    {2.0 / 3.0, " .6666666666666666"},  // 0.66666666666666662965...
    // A single widened to double shows its binary error: STR$ of a single
    // field belongs to strSingle.
    {static_cast<double>(0.1f), " .1000000014901161"},
    {999999999999999.875, " 999999999999999.9"},
    {1234567890123456.0, " 1234567890123456"},
    {1e15, " 1000000000000000"},
    {1e16, " 1D+16"},
    {-1.25e20, "-1.25D+20"},
    {0x1.fffffffffffffp126, " 1.701411834604692D+38"},
    {1e-15, " .000000000000001"},
    {1e-16, " 1D-16"},
    // The value's exact binary value rounded to 16 digits, halves to even.
    {9.3, " 9.300000000000001"},
    {1234567890123456.5, " 1234567890123456"},
    {1234567890123457.5, " 1234567890123458"},
};

TEST(StrDouble, SixteenDigitsAndDNotation) {
  for (const auto& c : kStrDoubleCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(basic::strDouble(c.value), c.text);
  }
}

TEST(Str, NonFiniteValuesAreOverflow) {
  // Infinity and NaN have no digits to show, so both end in the overflow error and not in a text
  // such as "inf".
  expectRunError(6, [] { basic::strDouble(std::numeric_limits<double>::infinity()); });
  expectRunError(6, [] { basic::strSingle(std::numeric_limits<float>::quiet_NaN()); });
}

// --- PRINT USING, numbers ---------------------------------------------------

struct UsingCase {
  const char* mask;
  double value;
  const char* text;
};

// Worked through for the overflow rows: 99.999 at two places becomes 100.00, which needs six
// characters where "##.##" has five, so the result is "%100.00". For ".##" and -0.5 there is no
// position for the sign; the wide enough layout then also has room for the zero and gives
// "%-0.50". In "#.#^^^^" the one "#" before the point is kept for the sign, so 9.96 is shown as
// .996E+01, rounds to 1.0E+01 and is written " .1E+02".
const UsingCase kUsingCases[] = {
    // Digits and the point; blanks fill on the left.
    {"##.##", 3.14159, " 3.14"},
    {"###.##", -1.5, " -1.50"},  // the "-" takes a digit position
    {"##.##", 0, " 0.00"},
    {"#####", 0, "    0"},
    {"###.", 12.3, " 12."},
    {"###############.##", 1234567890123.45, "  1234567890123.45"},
    {"#####.#####-", 12.5, "   12.50000 "},
    // A zero before the point where a position is free.
    {"#.##", 0.5, "0.50"},
    {"#.##", -0.5, "-.50"},
    {".##", 0.5, ".50"},
    {"#", 0.4, "0"},
    // Halves away from zero, on the value's 16 digits: 2.675 is stored as
    // 2.67499999999999982..., 1.005 as 1.00499999999999989..., both
    // 16-digit texts end in 5.
    {"##.##", 0.125, " 0.13"},
    {"##.##", -0.125, "-0.13"},
    {"##.##", 2.675, " 2.68"},
    {"##.##", -2.675, "-2.68"},
    {"##.##", 1.005, " 1.01"},
    {"##.##", 0.005, " 0.01"},
    {"#", 2.5, "3"},
    {"##", -2.5, "-3"},
    {"##.##", 1e-20, " 0.00"},
    {"##.#", -0.04, " 0.0"},  // rounds to zero: no sign
    // Thousands commas; each comma is a position.
    {"#,###.##", 1234.5, "1,234.50"},
    {"#,###.##", 12.5, "   12.50"},
    {"##,###.##", -1234.5, "-1,234.50"},
    {"#,###", 999.5, "1,000"},
    {"#,###,###.##", 1234567.891, "1,234,567.89"},
    // Floating dollar and asterisk fill.
    {"$$###.##", 12.3, "  $12.30"},
    {"$$###.##", -12.3, " -$12.30"},
    {"$$###.##", 0, "   $0.00"},
    {"**###.##", 12.3, "***12.30"},
    {"**###.##", -12.3, "**-12.30"},
    {"**$##.##", 12.3, "**$12.30"},
    {" $$##,###,###.##", 1234567.891, "   $1,234,567.89"},
    // Sign positions: a leading "+" is a position of its own.
    {"+##.##", 1.5, " +1.50"},
    {"+##.##", -68.95, "-68.95"},
    {"+##.##", -0.9, " -0.90"},
    {"##.##-", -1.5, " 1.50-"},
    {"##.##-", 1.5, " 1.50 "},
    {"##.##+", -1.5, " 1.50-"},
    {"##.##+", 1.5, " 1.50+"},
    // Overflow: "%" and the number as a wide enough field shows it.
    {"##", 123, "%123"},
    {"##", -12, "%-12"},
    {"##.##", 99.999, "%100.00"},  // rounding carries it over
    // Rounded at the places from the value's 16 digits: 2.675 is held as
    // 2.67499999999999982..., 2.675000000000000 to 16 digits; 9.995 is
    // 9.994999999999999 to 16.
    {"##.##", 2.675, " 2.68"},
    {"##.##", 1.005, " 1.01"},
    {"#.##", 9.995, "9.99"},
    {"#.###############", 9.3, "9.300000000000001"},
    {"################.#", 1234567890123456.5, "1234567890123456.0"},
    {"#,###.##", 1234567, "%1,234,567.00"},
    {"$$#", 1234, "%$1234"},
    {".##", 1.5, "%1.50"},
    {".##", -0.5, "%-0.50"},
    // Literal text around the field; "$" alone is text.
    {"Total: ###.## USD", 5, "Total:   5.00 USD"},
    {"$###,###.##", 1234.5, "$  1,234.50"},
    {"$###,###.##-", -1234.5, "$  1,234.50-"},
    {"##.##%", 12.345, "12.35%"},
    {"**###**", 123, "**123"},  // the second "**" is a field left without a value
    // Exponent form: without a sign position the first one holds the sign.
    {"##.##^^^^", 234.56, " 2.35E+02"},
    {"##.##^^^^", -234.56, "-2.35E+02"},
    {"##.##^^^^", 0, " 0.00E+00"},
    {"###.##^^^^", 0.000123456, " 12.35E-05"},
    {"+.##^^^^", 123, "+.12E+03"},
    {".####^^^^-", 888888, ".8889E+06 "},
    {"#.#^^^^", 9.96, " .1E+02"},  // 9.96 to one digit carries to 10
};

TEST(PrintUsing, NumericMasks) {
  for (const auto& c : kUsingCases) {
    // The value is shown with six decimals, so 1e-20 appears as 0.000000 in a failure message; the
    // mask tells such rows apart.
    SCOPED_TRACE(std::string(c.mask) + " <- " + std::to_string(c.value));
    EXPECT_EQ(basic::printUsing(c.mask, c.value), c.text);
  }
}

TEST(PrintUsing, FieldWidthHoldsForEveryValueThatFits) {
  // Column layout depends on it: every value that fits fills the mask.
  const char* masks[] = {"###,###.##", "$$###,###.##", "**$#,###.##", "#####.#####-", "+###.#"};
  // Chosen around changes of width: 0.004 rounds to zero at two places while -0.006 becomes -0.01
  // and needs a sign, and 999.994 stays 999.99 at two places but carries to 1000.0 at one.
  const double values[] = {0, 0.004, -0.006, 1, -1, 12.345, -99.5, 999.994, 12345.678, -4321.5};
  for (const char* mask : masks) {
    for (double v : values) {
      SCOPED_TRACE(std::string(mask) + " <- " + std::to_string(v));
      const std::string text = basic::printUsing(mask, v);
      // These masks hold no literal text, so a leading "%" can only be the overflow form, which is
      // wider than the field and is left out. For "+###.#" that skips 12345.678, among others. A
      // mask with a literal "%" in front would switch the check off.
      if (text[0] != '%') {
        EXPECT_EQ(text.size(), std::string(mask).size()) << text;
      }
    }
  }
}

// A value with no more places than the mask (a price, a quantity) is
// nowhere near a half, so it prints as its decimal text rounded to the
// places does, over the whole range a field of 14 digits holds.
TEST(PrintUsing, NumbersWithinTheirPlacesPrintAsTheirDecimals) {
  // Fourteen positions, the point and four places make 19 characters, the same width as the
  // "%19.4f" that gives the expected text. Change both together.
  const basic::UsingMask mask("##############.####");
  const long long wholes[] = {0, 1, 7, 13, 99, 12345, 999999, 123456789, 99999999999LL};
  char expected[64];
  for (long long whole : wholes) {
    // A step of 37 shares no factor with 10000, so the last digits keep changing without running
    // through all 10000 fractions.
    for (int fraction = 0; fraction < 10000; fraction += 37) {
      for (int places = 0; places <= 4; ++places) {
        static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
        // Stays below 1E+15 even for the largest whole part, so the later conversion to double is
        // exact.
        const long long scaled = whole * 10000 + fraction;
        for (double sign : {1.0, -1.0}) {
          // The integer division cuts the number to the wanted places, then a single division puts
          // the point back. With whole 12, fraction 1221 and two places, 121221 / 100 is 1212 and
          // 1212 / 100.0 is 12.12, printed as "12.1200". One division of two exact values gives
          // the double nearest to the decimal; multiplying by 0.01 might not.
          const double v =
              sign *
              static_cast<double>(scaled / (10000 / static_cast<long long>(kScale[places]))) /
              kScale[places];
          std::snprintf(expected, sizeof expected, "%19.4f", v);
          // (-0 prints as 0)
          ASSERT_EQ(mask.format(v), v == 0 ? std::string(13, ' ') + "0.0000" : expected) << v;
        }
      }
    }
  }
}

TEST(PrintUsing, RefusesWhatItCannotShow) {
  // Each refusal has its own code: 5 for a mask with nowhere to put the value, 13 for a field of
  // the wrong kind, 6 for a value without digits.
  expectRunError(5, [] { basic::printUsing("no field", 1); });
  expectRunError(13, [] { basic::printUsing("&", 1); });
  expectRunError(6, [] { basic::printUsing("##", std::numeric_limits<double>::infinity()); });
}

// --- PRINT USING, texts and lists -------------------------------------------

struct UsingTextCase {
  const char* mask;
  const char* text;
  const char* result;
};

constexpr UsingTextCase kUsingTextCases[] = {
    {"!", "Hello", "H"},
    {"!", "", " "},
    {"&", "Hello", "Hello"},
    {"[&]", "", "[]"},
    {"\\  \\", "Hello", "Hell"},  // two blanks: four characters
    {"\\  \\", "Hi", "Hi  "},
    {"\\\\", "Hello", "He"},
    {"Name: \\   \\.", "Ann", "Name: Ann  ."},
    {"a\\b&", "X", "a\\bX"},  // a backslash without its pair is text
};

TEST(PrintUsingText, StringFields) {
  for (const auto& c : kUsingTextCases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(basic::printUsingText(c.mask, c.text), c.result);
  }
  // A text that reads as a number is still a text: it isn't converted to suit a numeric field.
  expectRunError(13, [] { basic::printUsingText("##.##", "1.5"); });
}

TEST(PrintUsingList, FieldsTakeTheItemsInOrder) {
  const std::string name = "ACME STORE";
  // The text field is ten characters wide, both backslashes included, and "ACME STORE" fills it
  // exactly, so nothing is padded or cut.
  EXPECT_EQ(basic::printUsingList("\\        \\ Page: ###", {name, 3}), "ACME STORE Page:   3");
  EXPECT_EQ(basic::printUsingList("! ##.## &", {"xyz", 1.5, "end"}), "x  1.50 end");
  // The mask starts over for the remaining items ...
  EXPECT_EQ(basic::printUsingList("##,", {1, 2, 3}), " 1, 2, 3,");
  // ... and output stops at the first field left without an item.
  EXPECT_EQ(basic::printUsingList("## and ##", {5}), " 5 and ");
  // Text before the first field comes out even with no items at all; text after it does not.
  EXPECT_EQ(basic::printUsingList("abc ## def", {}), "abc ");
  EXPECT_EQ(basic::printUsingList("", {}), "");
  // The first item suits its field, so the error arises only when the second one reaches "&".
  expectRunError(13, [] { basic::printUsingList("## &", {1, 2}); });
  // Starting an empty mask over could never use up an item, so this has to be an error and not
  // another round.
  expectRunError(5, [] { basic::printUsingList("", {1}); });
}

// --- a mask read once --------------------------------------------------------

constexpr double kMaskValues[] = {
    0,          1,           -1,      0.5,     -0.5,           0.005,    -0.004,
    12.345,     -12.345,     999.995, 1234.5,  -1234.5,        99999.99, 100000,
    -99999.995, 1234567.891, 1e10,    -2.5e-7, 123456789012.0, 0.125};

// Each mask with its texts for kMaskValues in order, joined by "|", as
// printUsing laid them out before masks were read once.
struct MaskTexts {
  const char* mask;
  // Adjacent string literals join into one, so the line breaks mean nothing and only the bars
  // separate texts. No text may contain a bar itself, and adding a value to kMaskValues means
  // adding a text to every row.
  const char* texts;
};

// A text's place in its row decides which value it belongs to. In the "##.##" row 12.345 fits as
// "12.35", while -12.345 needs one more position and gives "%-12.35"; "##.##-" keeps the sign
// apart and shows "12.35-". The value -2.5e-7 loses its sign in plain fields, where it rounds to
// zero, but keeps it in exponent form as "-2.50E-07".
const MaskTexts kMaskTexts[] = {
    {"#####",
     "    0|    1|   -1|    1|   -1|    0|    0|   12|  -12| 1000| "
     "1235|-1235|%100000|%100000|%-100000|%1234568|%10000000000|    0|%123456789012|    0"},
    {"###,###.##",
     "      0.00|      1.00|     -1.00|      0.50|     -0.50|      0.01|      0.00|     12.35|    "
     "-12.35|  1,000.00|  1,234.50| -1,234.50| "
     "99,999.99|100,000.00|%-100,000.00|%1,234,567.89|%10,000,000,000.00|      "
     "0.00|%123,456,789,012.00|      0.13"},
    {"#,###,###.##",
     "        0.00|        1.00|       -1.00|        0.50|       -0.50|        0.01|        0.00|  "
     "     12.35|      -12.35|    1,000.00|    1,234.50|   -1,234.50|   99,999.99|  100,000.00| "
     "-100,000.00|1,234,567.89|%10,000,000,000.00|        0.00|%123,456,789,012.00|        0.13"},
    {"#######.###",
     "      0.000|      1.000|     -1.000|      0.500|     -0.500|      0.005|     -0.004|     "
     "12.345|    -12.345|    999.995|   1234.500|  -1234.500|  99999.990| 100000.000| "
     "-99999.995|1234567.891|%10000000000.000|      0.000|%123456789012.000|      0.125"},
    {"#####.#",
     "    0.0|    1.0|   -1.0|    0.5|   -0.5|    0.0|    0.0|   12.3|  -12.3| 1000.0| "
     "1234.5|-1234.5|%100000.0|%100000.0|%-100000.0|%1234567.9|%10000000000.0|    "
     "0.0|%123456789012.0|    0.1"},
    {"##.##",
     " 0.00| 1.00|-1.00| 0.50|-0.50| 0.01| "
     "0.00|12.35|%-12.35|%1000.00|%1234.50|%-1234.50|%99999.99|%100000.00|%-100000.00|%1234567.89|%"
     "10000000000.00| 0.00|%123456789012.00| 0.13"},
    {"+##.##",
     " +0.00| +1.00| -1.00| +0.50| -0.50| +0.01| "
     "+0.00|+12.35|-12.35|%+1000.00|%+1234.50|%-1234.50|%+99999.99|%+100000.00|%-100000.00|%+"
     "1234567.89|%+10000000000.00| +0.00|%+123456789012.00| +0.13"},
    {"##.##-",
     " 0.00 | 1.00 | 1.00-| 0.50 | 0.50-| 0.01 | 0.00 |12.35 |12.35-|%1000.00 |%1234.50 "
     "|%1234.50-|%99999.99 |%100000.00 |%100000.00-|%1234567.89 |%10000000000.00 | 0.00 "
     "|%123456789012.00 | 0.13 "},
    {"##.##+",
     " 0.00+| 1.00+| 1.00-| 0.50+| 0.50-| 0.01+| "
     "0.00+|12.35+|12.35-|%1000.00+|%1234.50+|%1234.50-|%99999.99+|%100000.00+|%100000.00-|%"
     "1234567.89+|%10000000000.00+| 0.00+|%123456789012.00+| 0.13+"},
    {"**##.##",
     "***0.00|***1.00|**-1.00|***0.50|**-0.50|***0.01|***0.00|**12.35|*-12.35|1000.00|1234.50|%-"
     "1234.50|%99999.99|%100000.00|%-100000.00|%1234567.89|%10000000000.00|***0.00|%123456789012."
     "00|***0.13"},
    {"**$##.##",
     "***$0.00|***$1.00|**-$1.00|***$0.50|**-$0.50|***$0.01|***$0.00|**$12.35|*-$12.35|$1000.00|$"
     "1234.50|%-$1234.50|%$99999.99|%$100000.00|%-$100000.00|%$1234567.89|%$10000000000.00|***$0."
     "00|%$123456789012.00|***$0.13"},
    {"$$##.##",
     "  $0.00|  $1.00| -$1.00|  $0.50| -$0.50|  $0.01|  $0.00| "
     "$12.35|-$12.35|%$1000.00|%$1234.50|%-$1234.50|%$99999.99|%$100000.00|%-$100000.00|%$1234567."
     "89|%$10000000000.00|  $0.00|%$123456789012.00|  $0.13"},
    {"$$#,###.##",
     "     $0.00|     $1.00|    -$1.00|     $0.50|    -$0.50|     $0.01|     $0.00|    $12.35|   "
     "-$12.35| $1,000.00| "
     "$1,234.50|-$1,234.50|$99,999.99|%$100,000.00|%-$100,000.00|%$1,234,567.89|%$10,000,000,000."
     "00|     $0.00|%$123,456,789,012.00|     $0.13"},
    {"**$#,###.##",
     "******$0.00|******$1.00|*****-$1.00|******$0.50|*****-$0.50|******$0.01|******$0.00|*****$12."
     "35|****-$12.35|**$1,000.00|**$1,234.50|*-$1,234.50|*$99,999.99|$100,000.00|%-$100,000.00|%$1,"
     "234,567.89|%$10,000,000,000.00|******$0.00|%$123,456,789,012.00|******$0.13"},
    {"##.##^^^^",
     " 0.00E+00| 1.00E+00|-1.00E+00| 5.00E-01|-5.00E-01| 5.00E-03|-4.00E-03| 1.23E+01|-1.23E+01| "
     "1.00E+03| 1.23E+03|-1.23E+03| 1.00E+05| 1.00E+05|-1.00E+05| 1.23E+06| 1.00E+10|-2.50E-07| "
     "1.23E+11| 1.25E-01"},
    {"+.##^^^^",
     "+.00E+00|+.10E+01|-.10E+01|+.50E+00|-.50E+00|+.50E-02|-.40E-02|+.12E+02|-.12E+02|+.10E+04|+."
     "12E+04|-.12E+04|+.10E+06|+.10E+06|-.10E+06|+.12E+07|+.10E+11|-.25E-06|+.12E+12|+.13E+00"},
    {"#^^^^",
     " 0E+00| 1E+00|-1E+00| 5E-01|-5E-01| 5E-03|-4E-03| 1E+01|-1E+01| 1E+03| 1E+03|-1E+03| 1E+05| "
     "1E+05|-1E+05| 1E+06| 1E+10|-3E-07| 1E+11| 1E-01"},
    {"###.###^^^^-",
     "000.000E+00 |100.000E-02 |100.000E-02-|500.000E-03 |500.000E-03-|500.000E-05 "
     "|400.000E-05-|123.450E-01 |123.450E-01-|999.995E+00 |123.450E+01 |123.450E+01-|100.000E+03 "
     "|100.000E+03 |100.000E+03-|123.457E+04 |100.000E+08 |250.000E-09-|123.457E+09 |125.000E-03 "},
    {".##",
     ".00|%1.00|%-1.00|.50|%-0.50|.01|.00|%12.35|%-12.35|%1000.00|%1234.50|%-1234.50|%99999.99|%"
     "100000.00|%-100000.00|%1234567.89|%10000000000.00|.00|%123456789012.00|.13"},
    {"#",
     "0|1|%-1|1|%-1|0|0|%12|%-12|%1000|%1235|%-1235|%100000|%100000|%-100000|%1234568|%10000000000|"
     "0|%123456789012|0"},
    {"##,",
     " 0,| 1,|-1,| 1,|-1,| 0,| "
     "0,|12,|%-12,|%1000,|%1235,|%-1235,|%100000,|%100000,|%-100000,|%1234568,|%10000000000,| "
     "0,|%123456789012,| 0,"},
    {"Total: ###,###.## each",
     "Total:       0.00 each|Total:       1.00 each|Total:      -1.00 each|Total:       0.50 "
     "each|Total:      -0.50 each|Total:       0.01 each|Total:       0.00 each|Total:      12.35 "
     "each|Total:     -12.35 each|Total:   1,000.00 each|Total:   1,234.50 each|Total:  -1,234.50 "
     "each|Total:  99,999.99 each|Total: 100,000.00 each|Total: %-100,000.00 each|Total: "
     "%1,234,567.89 each|Total: %10,000,000,000.00 each|Total:       0.00 each|Total: "
     "%123,456,789,012.00 each|Total:       0.13 each"},
    {"##.## %",
     " 0.00 %| 1.00 %|-1.00 %| 0.50 %|-0.50 %| 0.01 %| 0.00 %|12.35 %|%-12.35 %|%1000.00 "
     "%|%1234.50 %|%-1234.50 %|%99999.99 %|%100000.00 %|%-100000.00 %|%1234567.89 "
     "%|%10000000000.00 %| 0.00 %|%123456789012.00 %| 0.13 %"},
};

// Gives one part more than there are bars. Empty parts are kept, so "a||b" gives "a", "" and "b",
// and an empty text gives one empty part; dropping them would shift later texts to the wrong
// value.
std::vector<std::string> splitAtBars(std::string_view joined) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t bar = joined.find('|', at);
    // Without a further bar the length is huge, and substr cuts it to what is left, so the last
    // part needs no case of its own.
    parts.emplace_back(joined.substr(at, bar - at));
    if (bar == std::string_view::npos) return parts;
    // At most the length of the text, even after a closing bar, so the next substr is still within
    // its allowed range.
    at = bar + 1;
  }
}

TEST(UsingMask, SameTextsAsReadingTheMaskEachTime) {
  for (const auto& c : kMaskTexts) {
    SCOPED_TRACE(c.mask);
    const std::vector<std::string> texts = splitAtBars(c.texts);
    // Has to be fatal: the loop below uses the same index for the texts and the values, and a row
    // with too many texts would read past the end of kMaskValues.
    ASSERT_EQ(texts.size(), std::size(kMaskValues));
    const basic::UsingMask mask(c.mask);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(kMaskValues[i]);
      // The mask object lives across the whole row, overflows and negatives included, so anything
      // one call left behind would spoil the text of a later value.
      EXPECT_EQ(mask.format(kMaskValues[i]), texts[i]);  // one mask, used again and again
      EXPECT_EQ(basic::printUsing(c.mask, kMaskValues[i]), texts[i]);
    }
  }
}

TEST(UsingMask, ListsAndErrorsAsPrintUsingList) {
  const basic::UsingMask items("##### \\    \\ #####.### ");
  // A named string, because UsingItem holds only a view of a text and the characters must outlive
  // the call.
  const std::string key = "AB-100";
  EXPECT_EQ(items.format({12, key, 1.5}), "   12 AB-100     1.500 ");
  // The middle field is six wide and cuts the key to "a much"; -0.0004 rounds to zero at three
  // places and so loses its sign.
  EXPECT_EQ(items.format({-3, "a much longer key", -0.0004}), "   -3 a much     0.000 ");
  const basic::UsingMask repeat("##,");
  EXPECT_EQ(repeat.format({1, 2, 3}), " 1, 2, 3,");
  // The list type is spelled out because {4} could also initialise a double, and the overload
  // taking a list is the one meant here.
  EXPECT_EQ(repeat.format(std::initializer_list<basic::UsingItem>{4}), " 4,");
  EXPECT_EQ(basic::UsingMask("## and ##").format(std::initializer_list<basic::UsingItem>{5}),
            " 5 and ");
  EXPECT_EQ(basic::UsingMask("abc ## def").format({}), "abc ");
  // With no items a mask without fields is simply copied. Error 5 arises only when there is a
  // value to place, as the checks further down show.
  EXPECT_EQ(basic::UsingMask("no field").format({}), "no field");
  std::string out = "x";
  const basic::UsingItem one(1.0);
  // The pointer and the count 1 make a list of the single item. The existing "x" must survive,
  // since appendTo adds to the string and doesn't replace it.
  basic::UsingMask("[##]").appendTo(out, std::span<const basic::UsingItem>(&one, 1));
  EXPECT_EQ(out, "x[ 1]");
  const basic::UsingMask mixed("## &");
  expectRunError(13, [&] { mixed.format({1, 2}); });
  // Here the mismatch is at the first field, the other way round from the line above: a text meets
  // a number field.
  expectRunError(13, [&] { mixed.format({"a"}); });
  expectRunError(5, [] { basic::UsingMask("").format(1); });
  expectRunError(5, [] { basic::UsingMask("no field").format(1); });
  expectRunError(6, [] { basic::UsingMask("##").format(std::numeric_limits<double>::infinity()); });
}

// --- INT, FIX, CINT, CLNG ---------------------------------------------------

struct RoundCase {
  double x;
  // Held as a double because INT isn't bound to 16 bits: for -32768.5 it is -32769, which CINT
  // could not return.
  double intOf;  // INT
  double fixOf;  // FIX
  int cintOf;    // CINT
};

// Negative values separate the three functions: -2.7 gives -3 for INT, -2 for FIX and -3 for CINT.
// The value 0.49999999999999994 is the largest double below one half; adding 0.5 to it rounds to
// 1, so rounding by "add a half and cut" would return 1 where 0 is due.
constexpr RoundCase kRoundCases[] = {
    {0.0, 0, 0, 0},
    {2.3, 2, 2, 2},
    {-2.3, -3, -2, -2},
    {2.7, 2, 2, 3},
    {-2.7, -3, -2, -3},
    {-2.0, -2, -2, -2},
    // Halves go to the even neighbour in CINT.
    {0.5, 0, 0, 0},
    {1.5, 1, 1, 2},
    {2.5, 2, 2, 2},
    {-0.5, -1, 0, 0},
    {-1.5, -2, -1, -2},
    {-2.5, -3, -2, -2},
    {0.49999999999999994, 0, 0, 0},
    {0.51, 0, 0, 1},
    {-0.51, -1, 0, -1},
    {32767.4, 32767, 32767, 32767},
    {-32768.5, -32769, -32768, -32768},  // the even neighbour still fits
};

TEST(Rounding, IntFixAndCint) {
  for (const auto& c : kRoundCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(basic::intFloor(c.x), c.intOf);
    // For -0.5 the result may be a negative zero, which compares equal to the 0 in the table.
    EXPECT_EQ(basic::fix(c.x), c.fixOf);
    EXPECT_EQ(basic::cint(c.x), c.cintOf);
    // CLNG shares CINT's column: both round alike, and every expected value fits in 16 bits.
    EXPECT_EQ(basic::clng(c.x), c.cintOf);
  }
}

TEST(Rounding, ClngCoversThirtyTwoBits) {
  // Both ends of the range are reached by rounding inward: 2147483647.4 goes down to the largest
  // value, and the half at -2147483648.5 goes to the even neighbour, which is the smallest.
  EXPECT_EQ(basic::clng(2147483647.4), 2147483647);
  EXPECT_EQ(basic::clng(-2147483648.5), std::numeric_limits<std::int32_t>::min());
  // Beyond what CINT accepts, the halves still go to the even neighbour, once downward and once
  // upward.
  EXPECT_EQ(basic::clng(40000.5), 40000);
  EXPECT_EQ(basic::clng(40001.5), 40002);
}

TEST(Rounding, OutOfRangeIsOverflow) {
  // The limits apply to the rounded value and are not symmetrical. 32767.5 goes to the even 32768
  // and is refused, while -32768.5 still fits, so the first refusals below start at -32768.6. NaN
  // is less than no limit and greater than none, so a plain test for "too small or too large"
  // would let it through.
  const double cintRefused[] = {32767.5, -32768.6, 1e10, std::nan("")};
  for (double x : cintRefused) {
    SCOPED_TRACE(x);
    expectRunError(6, [x] { basic::cint(x); });
  }
  // The same edge one size up: 2147483647.5 rounds to the even 2147483648, one more than 32 bits
  // can hold.
  const double clngRefused[] = {2147483647.5, -2147483649.0, 1e300, std::nan("")};
  for (double x : clngRefused) {
    SCOPED_TRACE(x);
    expectRunError(6, [x] { basic::clng(x); });
  }
}

// --- Typed numbers ----------------------------------------------------------

struct TypedCase {
  const char* text;
  bool number;
};

// Stricter than VAL on purpose of the rule, not by accident of the table: VAL reads "1 2" as 12,
// "1e5" as 100000 and "1,000" as 1, and each of these is refused here. Trailing blanks pass but a
// trailing tab does not.
constexpr TypedCase kTypedCases[] = {
    {"12", true},    {"-1.5", true},   {"+.5 ", true}, {"7.", true},     {"0", true},
    {"12   ", true}, {"", false},      {"   ", false}, {" 12", false},   {"-", false},
    {".", false},    {"+.", false},    {"1-2", false}, {"1.2.3", false}, {"$5", false},
    {"1e5", false},  {"1,000", false}, {"1 2", false}, {"--1", false},   {"12\t", false},
};

TEST(HoldsOnlyNumber, SignDigitsOnePointTrailingBlanks) {
  for (const auto& c : kTypedCases) {
    // The quotes make leading and trailing blanks visible, which is all that sets several of these
    // cases apart.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(basic::holdsOnlyNumber(c.text), c.number);
  }
}

}  // namespace
}  // namespace korvu

namespace korvu::basic {
namespace {

// Record numbers from damaged data stay beyond every record, never
// overflow the conversion.
TEST(RecordNumberOf, TowardZeroAndClamped) {
  // -7.5 gives -7, not the -8 that INT would return. The two values of size 1e30 are cut to the
  // limit before the conversion, since converting a double that doesn't fit in a long is undefined
  // in C++.
  const std::pair<double, long> cases[] = {
      {12, 12}, {12.9, 12}, {-7.5, -7}, {0, 0}, {1e30, 1000000000L}, {-1e30, -1000000000L},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(recordNumberOf(in), out) << in;
  // NaN lies on neither side of the limits, so clamping can't place it; it becomes 0 here, where
  // CINT and CLNG raise an error.
  EXPECT_EQ(recordNumberOf(std::nan("")), 0);
}

}  // namespace
}  // namespace korvu::basic
