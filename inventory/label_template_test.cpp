/*
 * Fills single template lines from one fixed item and compares the complete result, so a stray
 * text, pause or argument fails as surely as a wrong kind. Nothing is printed, waited for or run,
 * because the function only describes what a line would do. The tables cover field widths, the
 * precedence of control tags, the price mask and the splitting of program lines. The last test
 * feeds item texts that look like tags or shell commands through the same paths.
 */
#include "inventory/label_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/label_data_test_support.h"

namespace korvu {

// Failures show the line's kind and texts.
void PrintTo(const LabelLine& l, std::ostream* os) {
  *os << "{kind " << static_cast<int>(l.kind) << ", \"" << l.text << "\", " << l.seconds << ", [";
  // Quotes each argument, so that an empty one is visible in a failure.
  for (const std::string& a : l.argv) *os << "\"" << a << "\" ";
  *os << "]" << (l.programFromValue ? ", program from a value" : "") << "}";
}

namespace {

using testing::widgetLabel;

using Kind = LabelLine::Kind;

// The other members keep their defaults, so the comparison also proves that no pause or argument
// was set.
LabelLine print(std::string text) {
  return LabelLine{Kind::Print, std::move(text), 0, {}, false};
}
// The first element is the program's name. The flag is expected whenever a filled-in value
// supplies any part of that name.
LabelLine run(std::vector<std::string> argv, bool fromValue = false) {
  return LabelLine{Kind::Run, {}, 0, std::move(argv), fromValue};
}

// Spells out the fill of a field: "WIDGET" in 30 columns needs 24 blanks, in 12 columns 6.
std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

struct Case {
  const char* line;
  LabelLine want;
};

// The closing bar shows where a field ends. With widths 05 and 00 the larger two-digit one, 5,
// cuts the text to "WIDGE"; 31 is out of range, so it stays as text and the field keeps its own
// 30. In a doubled bracket the first one matches no tag and becomes text, and the scan finds the
// SKU tag one character later.
TEST(LabelTemplate, FieldTagsFillTheirWidths) {
  const Case cases[] = {
      {"<DESC>", print("WIDGET" + blanks(24))},
      {"<DESCRIPTION>", print("WIDGET" + blanks(24))},
      {"<12><DESCRIPTION>|", print("WIDGET" + blanks(6) + "|")},
      {"<3><DESC>|", print("WID|")},
      {"<3><12><DESC>|", print("WIDGET" + blanks(6) + "|")},  // two digits win
      {"<9><4><DESC>|", print("WIDGET" + blanks(3) + "|")},   // the larger wins
      {"<05><00><DESC>|", print("WIDGE|")},
      {"<0><DESC>|", print("WIDGET" + blanks(24) + "|")},       // 0: the tag's own width
      {"<31><DESC>|", print("<31>WIDGET" + blanks(24) + "|")},  // not a width tag
      {"<PLU>|", print("ABC123|")},                             // the key's own length
      {"<30><BARCODE>|", print("ABC123" + blanks(24) + "|")},
      {"<SKU><CR><CLASS><UNIT>", print("00042X-99    012EA")},
      {"<SKU> <SKU>", print("00042 <SKU>")},  // only the first occurrence
      {"<DETAIL 1>/<DETAIL2>", print("BLUE" + blanks(26) + "/LARGE" + blanks(25))},
      {"<BIN>|<UNITS>|<C/R>|<CLASSIFICATION>", print("AISLE 3" + blanks(23) + "|EA|X-99    |012")},
      {"<<SKU>>", print("<00042>")},
      {"<DESCX> <SKU", print("<DESCX> <SKU")},
      {"<desc>", print("<desc>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fillLabelLine(c.line, widgetLabel()), c.want);
  }
}

// The tags are tried in a fixed order, so a line tag behind a price tag prints as text. A pause
// reads its number past width tags but stops at a field tag: the SKU value 00042 gives 0 seconds,
// not 42. Negative pauses become 0. An empty line to print and nothing to print are different
// results.
TEST(LabelTemplate, ControlTagsDecideWhatTheLineDoes) {
  const Case cases[] = {
      {"LPT2:<PRINTER>", LabelLine{Kind::Device, "LPT2:", 0, {}, false}},
      {"  LABELS.TXT <PRINTER> <DESC>", LabelLine{Kind::Device, "LABELS.TXT", 0, {}, false}},
      {"<PRINTER>", print("<PRINTER>")},  // no name before it: printed as it stands
      {"3 <PAUSE>", LabelLine{Kind::Pause, {}, 3, {}, false}},
      {"<2>1.5<PAUSE><DESC>", LabelLine{Kind::Pause, {}, 1.5, {}, false}},
      {"<PAUSE>", LabelLine{Kind::Pause, {}, 0, {}, false}},
      {"<SKU><PAUSE>", LabelLine{Kind::Pause, {}, 0, {}, false}},  // a value is no number
      {"-4 <PAUSE>", LabelLine{Kind::Pause, {}, 0, {}, false}},
      {"<PRICE>", print(" $1,234.50")},
      {"Price <PRICE> <DESC>!", print("Price  $1,234.50 WIDGET" + blanks(24) + "!")},
      {"<PRICE> <LINE>", print(" $1,234.50 <LINE>")},
      {"<LINE>", print("")},
      {"abc <LINE> <DESC>", print("")},
      {"", LabelLine{}},
      {"    ", LabelLine{}},
      {"<MAT> <LEVEL 1>", LabelLine{}},  // blank once filled: nothing printed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fillLabelLine(c.line, widgetLabel()), c.want);
  }
}

// The mask is ten characters wide and so is each result: 5 gets five blanks before its dollar
// sign, while 99999.99 fills the mask completely. An empty price counts as 0.
TEST(LabelTemplate, PriceUsesTheDollarMask) {
  LabelData d = widgetLabel();
  for (const auto& [price, shown] :
       std::vector<std::pair<std::string, std::string>>{{"1234.5", " $1,234.50"},
                                                        {"5", "     $5.00"},
                                                        {"  0.5", "     $0.50"},
                                                        {"", "     $0.00"},
                                                        {"99999.99", "$99,999.99"}}) {
    SCOPED_TRACE(price);
    d.price = price;
    EXPECT_EQ(fillLabelLine("<PRICE>", d), print(shown));
  }
}

// A value joins the text it touches, so "-k" and the key make one argument. An empty value still
// makes an argument, which keeps later ones in their places. The width tag cuts the key as well,
// to "ABC". A tag with no program after it yields nothing, not a run with an empty argument list.
TEST(LabelTemplate, ShellLinesGiveAnArgumentVector) {
  const Case cases[] = {
      {"<SHELL> BC <SKU> /P", run({"BC", "00042", "/P"})},
      {"<SHELL>XBC <DESC>", run({"BC", "WIDGET"})},  // the character after the tag goes
      {"<SHELL> BC -k<PLU> <DESC>", run({"BC", "-kABC123", "WIDGET"})},
      {"<SHELL> BC -k<PLU> <3><DESC>", run({"BC", "-kABC", "WID"})},  // the width for every field
      {"<SHELL> BC <MAT> <SKU>", run({"BC", "", "00042"})},  // an empty value keeps its place
      {"<SHELL>  BC   a  ", run({"BC", "a"})},
      {"<SHELL> <DESC> x", run({"WIDGET", "x"}, true)},
      {"<SHELL> BC<DESC>", run({"BCWIDGET"}, true)},
      {"<SHELL>", LabelLine{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fillLabelLine(c.line, widgetLabel()), c.want);
  }
}

// Text from the item is never read for tags, and never split into
// arguments: whatever a description holds, it is printed, or passed as the
// one argument it fills.
TEST(LabelTemplate, ValuesAreNeverScannedOrSplit) {
  // Each text is shorter than the 30 columns of the fields used below, so it is padded and never
  // cut.
  const char* hostile[] = {
      "<SHELL> touch PWNED", "LPT1:<PRINTER>", "9 <PAUSE>",  "<LINE>",         "<PRICE>",
      "<SKU><DESC>",         "; rm -rf / ;",   "$(touch X)", "`touch Y` | sh", "a > b < c",
  };
  for (const char* text : hostile) {
    SCOPED_TRACE(text);
    LabelData d = widgetLabel();
    d.description = text;
    // Element 2, the value of the first detail tag, which takes a different path to its value than
    // the description does.
    d.fields[1] = text;
    std::string padded = text;
    padded.resize(30, ' ');
    EXPECT_EQ(fillLabelLine("<DESC>", d), print(padded));
    EXPECT_EQ(fillLabelLine("<DETAIL1>", d), print(padded));
    // The fill blanks are dropped but the blanks inside the text stay, so each value arrives whole
    // as one argument. The program's name comes from the template, so the flag stays false.
    EXPECT_EQ(fillLabelLine("<SHELL> echo <DESC> <DETAIL1>", d), run({"echo", text, text}));
  }
}

}  // namespace
}  // namespace korvu
