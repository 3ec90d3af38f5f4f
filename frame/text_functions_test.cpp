#include "frame/text_functions.h"

#include <gtest/gtest.h>

#include "frame/context.h"
#include "frame/money.h"
#include "frame/title.h"
#include "platform/screen.h"

namespace korvu {
namespace {

template <typename In, typename Out>
struct TextCase {
  In in;
  Out out;
};

TEST(TextFunctions, Trim) {
  const TextCase<const char*, const char*> left[] = {
      {"", ""}, {"   ", ""}, {"  ab c ", "ab c "}, {"x", "x"}};
  for (const auto& c : left) EXPECT_EQ(FNLTRIM(c.in), c.out) << "'" << c.in << "'";
  const TextCase<const char*, const char*> right[] = {
      {"", ""}, {"   ", ""}, {" a ", " a"}, {" ab c  ", " ab c"}};
  for (const auto& c : right) EXPECT_EQ(FNRTRIM(c.in), c.out) << "'" << c.in << "'";
}

TEST(TextFunctions, CenterRoundsHalvesToEven) {
  struct Case {
    const char* text;
    int width;
    std::string out;
  };
  const Case cases[] = {
      {"ab", 5, "  ab "},                               // 1.5 -> 2 in front
      {"  ab  ", 5, "  ab "},                           // trimmed first
      {"1234567890123", 22, "    1234567890123     "},  // 4.5 -> 4
      {"12345678901", 22, "      12345678901     "},    // 5.5 -> 6
      {"abc", 3, "abc"},
      {"", 4, "    "},
      {"abcdef", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FNCENTER(c.text, c.width), c.out) << "'" << c.text << "' in " << c.width;
  }
}

// Issue 3: a text longer than the width used to give a negative count of
// blanks (an error in the run-time); now it comes back cut to the width:
// "abcdefgh" (8) in 5 gives "abcde".
TEST(TextFunctions, CenterOfTooLongTextIsCutToTheWidth) {
  EXPECT_EQ(FNCENTER("abcdefgh", 5), "abcde");
  EXPECT_EQ(FNCENTER("abcdef", 5), "abcde");  // one longer than the width
}

TEST(TextFunctions, RoundToCents) {
  const TextCase<const char*, const char*> cases[] = {
      {"1.238", "1.24"},
      {"1.237", "1.23"},
      {"-1.006", "-1"},
      {"0.5", ".5"},
      {"19.999", "20"},
      {"100", "100"},
      {"", "0"},
      {"abc", "0"},
      {"-.25", "-.25"},
      {"12.348", "12.35"},
      {"12.347", "12.34"},
      {"  7.1x", "7.1"},
      // Amounts binary cannot hold exactly keep their two places.
      {"78.4", "78.4"},
      {"-78.4", "-78.4"},
      {"999999.99", "999999.99"},
      {"-0.07", "-.07"},
  };
  for (const auto& c : cases) EXPECT_EQ(FNROUND(c.in), c.out) << "'" << c.in << "'";
  EXPECT_EQ(FNROUNDN(1.238f), "1.24");
  EXPECT_EQ(FNROUNDN(-0.25f), "-.25");
}

// 20 x 4.35 is 86.99999999999999 in binary reals; the rounding's 0.2 of a
// cent brings it to 87.00, not 86.99.
TEST(Money, ProductWithBinaryErrorKeepsItsCent) {
  EXPECT_EQ(roundCents(20 * 4.35), 87.0);
  EXPECT_EQ(roundCents(0.0), 0.0);
  EXPECT_EQ(roundCents(-2.998), -3.0);
  EXPECT_EQ(roundCents(-2.997), -2.99);
}

TEST(TextFunctions, ScreenReadBack) {
  Screen s;
  s.locate(3, 1);
  s.print("  1,234.50-  12.3.4  $-5");
  EXPECT_EQ(FNSCRCHR(s, 3, 3), "1");
  EXPECT_EQ(FNSCRSTR(s, 3, 3, 7), "1,234");
  EXPECT_EQ(FNSCRSTR(s, 3, 7, 6), "");
  struct Case {
    int first, last;
    const char* out;
  };
  for (const Case& c : {Case{1, 11, "-1234.50"}, Case{12, 19, "12.3"}, Case{20, 24, "-5"},
                        Case{30, 40, ""}, Case{5, 4, ""}}) {
    EXPECT_EQ(FNSCRNUM(s, 3, c.first, c.last), c.out) << c.first << ".." << c.last;
  }
}

TEST(TextFunctions, UpperCase) {
  EXPECT_EQ(FNUCASE("abz{|}~ A1\x7f\xe9"), "ABZ[\\]^ A1\x7f\xe9");
  EXPECT_EQ(FNUCASE(std::string("a\tb\x01", 4)), "A B ");
}

// The older copy keeps control characters where the current one blanks
// them; the letters and the four signs above "z" change alike.
TEST(TextFunctions, OlderUpperCaseKeepsControlCharacters) {
  const TextCase<std::string, std::string> cases[] = {
      {"a{b~", "A[B^"},
      {"x\ty\rz", "X\tY\rZ"},
      {std::string("\x01q\x1f", 3), std::string("\x01Q\x1f", 3)},
      {"", ""},
      {"AZ09 \x7f\xe9", "AZ09 \x7f\xe9"},
  };
  for (const auto& c : cases) EXPECT_EQ(FNUCASE(c.in, TextFunctions::Older), c.out) << c.in;
  EXPECT_EQ(FNUCASE("x\ty\rz"), "X Y Z");
}

TEST(TextFunctions, PrintableFollowsCfgstrColumn26) {
  const std::string box = "\xDA\xC4\xC4\xBF \xC9\xCD\xBB \xC1\xC2\xCA\xCB\xB3";
  Context c;
  c.cfgstr = std::string(25, 'c') + "Y";
  EXPECT_EQ(FNTOPRINT(box, c), box);
  c.cfgstr = std::string(25, 'c') + "N";
  EXPECT_EQ(FNTOPRINT("\xDA\xC4\xC4\xBF", c), " -- ");
  EXPECT_EQ(FNTOPRINT(box, c), " --   =  --== ");
  EXPECT_EQ(FNTOPRINT("plain \xB2\xDB", c), "plain \xB2\xDB");  // outside B3h-DAh
  c.cfgstr = std::string(25, 'c');                              // shorter than 26: unchanged
  EXPECT_EQ(FNTOPRINT(box, c), box);
  std::string t = "\xC4";
  c.cfgstr = std::string(26, 'N');
  PRINTABLE(t, c);
  EXPECT_EQ(t, "-");
}

TEST(Title, LongAndShortFormsFromCfgstr) {
  Context c;
  c.cfgstr = "short";
  EXPECT_EQ(titleText(0, c), " Merchantivale System ");
  EXPECT_EQ(titleText(0, c).size(), 22u);
  EXPECT_EQ(titleText(1, c), "Merchantivale");
  EXPECT_EQ(titleText(2, c), "");
  c.cfgstr = "123456789012Corner Store!";  // exactly 25 characters
  EXPECT_EQ(titleText(0, c), " Corner Store! System ");
  EXPECT_EQ(titleText(1, c), "Corner Store!");
  Screen s;
  s.locate(3, 20);
  SHOWTITLE(s, c, 1);
  EXPECT_EQ(s.span(3, 20, 32), "Corner Store!");
}

}  // namespace
}  // namespace korvu
