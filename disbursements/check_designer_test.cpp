#include "disbursements/check_designer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "disbursements/cash_disbursements.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using namespace key;

constexpr int kAltD = alt('D');

// The check screen of a fresh store, the designer opened with Alt-D.
struct DesignerRun {
  explicit DesignerRun(bool open = true) {
    context.netflag = 1;
    if (open) tp.keys.key(kAltD);
  }
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path(), DateTime{2026, 6, 20, 10, 0, 0, 0}};
  Context context = testing::contextFrom(1);

  testing::ScriptedKeys& keys() { return tp.keys; }
  RunOutcome run() { return runInProcess(tp.platform, context, runCashDisbursements); }
  // The screen as the designer showed it when the keys ran out.
  std::string row(int r) { return tp.shownRow(r); }
  std::string message() { return row(25).substr(1, 58); }
  std::filesystem::path layoutPath() const { return dir / "KORVURCK.DTA"; }
  Bytes layoutFile() const {
    RecordFile f(layoutPath(), 1);
    Bytes all;
    for (long n = 1; n <= f.count(); ++n) all.push_back(f.read(n)[0]);
    return all;
  }
  void writeLayout(const Bytes& bytes) const {
    RecordFile f(layoutPath(), 1);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      f.write(static_cast<long>(i + 1), Bytes{bytes[i]});
  }
  // The bar of the field selection menu: the item row in 15 on 0.
  int barRow() {
    for (int r = 10; r <= 18; ++r) {
      if (tp.shown().attrAt(r, 21) == attrOf(15, 0)) return r;
    }
    return 0;
  }
};

// 21 records of (line, column), each 16-bit little-endian; the ones not
// given are (0, 0).
Bytes layoutOf(std::initializer_list<std::tuple<int, int, int>> positions) {
  Bytes bytes(21 * 4, 0);
  for (const auto& [record, line, column] : positions) {
    const std::size_t at = static_cast<std::size_t>(record - 1) * 4;
    bytes[at] = static_cast<std::uint8_t>(line);
    bytes[at + 2] = static_cast<std::uint8_t>(column);
  }
  return bytes;
}

const Bytes kDefaults = layoutOf(
    {{1, 3, 56}, {2, 8, 54}, {4, 8, 68}, {5, 5, 8}, {6, 11, 10}, {7, 12, 10}, {8, 13, 10}});

std::vector<int> repeat(int k, int n) {
  return std::vector<int>(static_cast<std::size_t>(n), k);
}

TEST(CheckDesigner, AnEmptyLayoutOpensOnTheDefaultItems) {
  DesignerRun r;
  EXPECT_TRUE(r.run().inputEnded);
  EXPECT_EQ(r.layoutFile(), kDefaults);
  // The form: a single-line frame over rows 6 to 23; line L is row L + 6.
  EXPECT_EQ(r.row(6)[0], '\xDA');
  EXPECT_EQ(r.row(23)[79], '\xD9');
  EXPECT_EQ(r.row(9).substr(55, 7), "#######");
  EXPECT_EQ(r.row(14).substr(53, 10), "##-##-####");
  EXPECT_EQ(r.row(14).substr(67, 10), "$##,###.##");
  EXPECT_EQ(r.row(11).substr(7, 8), "\x11" + std::string(7, '\xC4'));
  EXPECT_EQ(r.row(17).substr(9, 30), "\x11\xC4\xC4 PAYEE NAME PRINTS HERE \xC4\xC4\x10");
  EXPECT_EQ(r.row(19).substr(9, 30), "\x11\xC4\xC4 PAYEE CITY, STATE  ZIP \xC4\xC4\x10");
  EXPECT_EQ(r.tp.shown().attrAt(9, 56), attrOf(15, 0));
  EXPECT_EQ(r.tp.shown().attrAt(9, 30), attrOf(0, 7));
  EXPECT_EQ(r.row(24).substr(0, 8), "Esc=Exit");
  EXPECT_EQ(r.row(24).substr(36, 7), "F7=Test");
  EXPECT_EQ(r.row(24).substr(72, 8), "\x11\xC4\xD9=Edit");
  ASSERT_FALSE(r.tp.sound.tones.empty());
  EXPECT_EQ(r.tp.sound.tones.back(), (Tone{2000, 1}));
}

// Esc with nothing changed leaves at once; the check screen is as it was.
TEST(CheckDesigner, EscWithoutChangesGivesBackTheCheckScreen) {
  DesignerRun before(false);
  before.keys().type("1150");
  before.run();
  DesignerRun r;
  r.keys().key(kEsc).type("1150");
  r.run();
  for (int row = 4; row <= 24; ++row) EXPECT_EQ(r.tp.row(row), before.tp.row(row)) << row;
  EXPECT_FALSE(std::filesystem::exists(r.dir / "KORVUCHK.DTA"));
}

TEST(CheckDesigner, TheFieldSelectionMenu) {
  DesignerRun r;
  r.keys().key(kEnter);
  r.run();
  EXPECT_EQ(r.row(7).substr(19, 42), "\xDA" + std::string(40, '\xC4') + "\xBF");
  EXPECT_EQ(r.row(8).substr(20, 40), "Field Selection Menu          Row  Col  ");
  EXPECT_EQ(r.row(10).substr(20, 40), "\xFB A. Check Number (#######)   003  056  ");
  EXPECT_EQ(r.row(12).substr(20, 40), "  C. Check Date (##-##-##)    ---  ---  ");
  EXPECT_EQ(r.row(14).substr(20, 40), "\xFB E. Check Amount (Text)      005  008  ");
  EXPECT_EQ(r.row(20).substr(20, 40),
            "\x18\x19=Select" + std::string(22, ' ') + "\x11\xC4\xD9=Enter");
  EXPECT_EQ(r.row(21).substr(20, 40), "PgUp/Down                      Pg 1 of 3");
  EXPECT_EQ(r.row(22)[60], '\xD9');
  EXPECT_EQ(r.barRow(), 10);
}

TEST(CheckDesigner, MenuKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int page;
    int bar;           // the bar's row
    int row;           // a row to look at
    std::string line;  // its item text
  };
  const Case cases[] = {
      {"a letter turns the page", {'j'}, 2, 10, 10, "  J. Your Company Name        ---  ---"},
      {"upper case too", {'S'}, 3, 10, 10, "  S. Payee Name               ---  ---"},
      {"PgUp from the first page", {kPgUp}, 3, 10, 11, ""},
      {"PgDn round the pages",
       {kPgDn, kPgDn, kPgDn},
       1,
       10,
       10,
       "\xFB A. Check Number (#######)   003  056"},
      {"Up wraps", {kUp}, 1, 18, 18, "  I. Payee Phone Number       ---  ---"},
      {"End then Down wraps", {kEnd, kDown}, 1, 10, 18, "  I. Payee Phone Number       ---  ---"},
      {"Tab and Shift-Tab",
       {kTab, kTab, kShiftTab},
       1,
       11,
       11,
       "\xFB B. Check Date (##-##-####)  008  054"},
      {"Home", {kDown, kDown, kHome}, 1, 10, 10, "\xFB A. Check Number (#######)   003  056"},
      {"a letter past S", {'d', 'z'}, 1, 13, 13, "\xFB D. Check Amount (Numeric)   008  068"},
      {"Space removes", {'b', ' '}, 1, 11, 11, "  B. Check Date (##-##-####)  ---  ---"},
      {"Enter on Q chooses no stub",
       {'q', kEnter},
       2,
       17,
       17,
       "\xFB Q. Do Not Print Stub        ---  ---"},
      {"the stub on top by default", {'q'}, 2, 17, 15, "\xFB O. Print Stub on Top        ---  ---"},
      {"another choice moves the mark",
       {'q', kEnter},
       2,
       17,
       15,
       "  O. Print Stub on Top        ---  ---"},
      {"Space on a stub choice puts it back on top",
       {'p', kEnter, ' '},
       2,
       16,
       15,
       "\xFB O. Print Stub on Top        ---  ---"},
      {"R once", {'r', kEnter}, 2, 18, 18, "\xFB R. Print on Laser (2 Stubs) ---  ---"},
      {"R twice", {'r', kEnter, kEnter}, 2, 18, 18, "  R. Print on Laser (2 Stubs) ---  ---"},
  };
  for (const Case& c : cases) {
    DesignerRun r;
    r.keys().key(kEnter);
    for (int k : c.keys) r.keys().key(k);
    r.run();
    EXPECT_EQ(r.row(21).substr(54, 6), std::to_string(c.page) + " of 3") << c.name;
    EXPECT_EQ(r.barRow(), c.bar) << c.name;
    EXPECT_EQ(r.row(c.row).substr(20, 38), c.line.empty() ? std::string(38, ' ') : c.line)
        << c.name;
  }
  DesignerRun refused;
  refused.keys().key(kEnter).key('z');
  refused.run();
  EXPECT_EQ(refused.tp.sound.tones.back(), (Tone{500, 1}));
}

// Enter on C, the cursor to line 15, column 40, Enter: the form shows C
// there; leaving with yes writes exactly that one record more.
TEST(CheckDesigner, PlacingAnItemAndSaving) {
  DesignerRun r;
  r.keys().key(kEnter).key('c').key(kEnter);
  for (int k : repeat(kDown, 14)) r.keys().key(k);
  for (int k : repeat(kRight, 38)) r.keys().key(k);
  r.keys().key(kEnter).key(kEsc).key('Y');
  r.run();
  Bytes expected = kDefaults;
  expected[8] = 15;
  expected[10] = 40;
  EXPECT_EQ(r.layoutFile(), expected);
  EXPECT_FALSE(std::filesystem::exists(r.dir / "KORVUCHK.DTA"));
}

TEST(CheckDesigner, ThePlacingCursor) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int line, column;
  };
  const Case cases[] = {
      {"start", {}, 1, 2},
      {"Up wraps to line 16", {kUp}, 16, 2},
      {"Left wraps to column 79", {kLeft}, 1, 79},
      {"Shift-Tab as Left", {kShiftTab}, 1, 79},
      {"Right and Tab", {kRight, kTab}, 1, 4},
      {"End", {kEnd}, 16, 79},
      {"End, Right wraps to column 2", {kEnd, kRight}, 16, 2},
      {"End, Home", {kEnd, kHome}, 1, 2},
      {"PgDn keeps the column", {kRight, kPgDn}, 16, 3},
      {"PgUp", {kDown, kDown, kPgUp}, 1, 2},
  };
  for (const Case& c : cases) {
    DesignerRun r;
    r.keys().key(kEnter).key('g').key(kEnter);
    for (int k : c.keys) r.keys().key(k);
    r.run();
    EXPECT_EQ(static_cast<unsigned char>(r.row(c.line + 6)[c.column - 1]), 254) << c.name;
    EXPECT_EQ(r.tp.shown().attrAt(c.line + 6, c.column), attrOf(31, 0)) << c.name;
    const std::string at = r.row(24);
    EXPECT_EQ(at.substr(29, 34), "[   G. Payee Address             ]") << c.name;
    EXPECT_EQ(at.substr(0, 19),
              "Line " + std::string(c.line < 10 ? " " : "") + std::to_string(c.line) +
                  "   Column " + std::string(c.column < 10 ? " " : "") + std::to_string(c.column))
        << c.name;
  }
}

TEST(CheckDesigner, InvalidPositionsAreRefused) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string message;
  };
  const Case cases[] = {
      {"line 1, column 2", {kEnter}, "SYSXXX:Line 2, column 2 is not a valid position."},
      {"column 79", {kEnd, kEnter}, "SYSXXX:Column 79 is not a valid position."},
  };
  for (const Case& c : cases) {
    DesignerRun r;
    r.keys().key(kEnter).key('c').key(kEnter);
    for (int k : c.keys) r.keys().key(k);
    r.run();
    EXPECT_EQ(r.message().substr(0, c.message.size()), c.message) << c.name;
    EXPECT_EQ(r.tp.sound.tones.back(), (Tone{82, 1})) << c.name;
    // Still placing; nothing changed.
    EXPECT_EQ(r.row(24).substr(29, 4), "[   ") << c.name;
    EXPECT_EQ(r.layoutFile(), kDefaults) << c.name;
  }
}

// F (30 characters) at line 2, column 60 would pass column 78.
TEST(CheckDesigner, ASampleCutAtColumn78IsSaid) {
  DesignerRun r;
  r.keys().key(kEnter).key('f').key(kEnter).key(kDown);
  for (int k : repeat(kRight, 58)) r.keys().key(k);
  r.keys().key(kEnter);
  r.run();
  EXPECT_EQ(r.message().substr(0, 47), "SYSXXX:Current settings will cause truncation !");
  EXPECT_EQ(r.tp.sound.tones.back(), (Tone{500, 1}));
  EXPECT_EQ(r.row(8).substr(59, 19), "\x11\xC4\xC4 PAYEE NAME PRIN");
  EXPECT_EQ(r.row(8)[78], ' ');
  EXPECT_EQ(r.row(24).substr(0, 8), "Esc=Exit");
}

TEST(CheckDesigner, EscAfterAChangeAsks) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool left;  // back on the check screen
    Bytes file;
  };
  const Bytes withoutA =
      layoutOf({{2, 8, 54}, {4, 8, 68}, {5, 5, 8}, {6, 11, 10}, {7, 12, 10}, {8, 13, 10}});
  const Case cases[] = {
      {"N leaves without saving", {'N'}, true, kDefaults},
      {"n too", {'n'}, true, kDefaults},
      {"Y saves", {'Y'}, true, withoutA},
      {"Enter saves", {kEnter}, true, withoutA},
      {"Esc goes back to the form", {kEsc}, false, kDefaults},
      {"other keys wait", {'x', kIns}, false, kDefaults},
  };
  for (const Case& c : cases) {
    DesignerRun r;
    r.keys().key(kEnter).key(' ').key(kEsc).key(kEsc);
    for (int k : c.keys) r.keys().key(k);
    r.run();
    EXPECT_EQ(r.layoutFile(), c.file) << c.name;
    EXPECT_EQ(r.row(7).substr(29, 22) == " Write a Check  (C/D) ", c.left) << c.name;
  }
  DesignerRun box;
  box.keys().key(kEnter).key(' ').key(kEsc).key(kEsc);
  box.run();
  EXPECT_EQ(box.row(9).substr(24, 34), "\xDA" + std::string(32, '\xC4') + "\xBF");
  EXPECT_EQ(box.row(10).substr(25, 32), "Informational Message           ");
  EXPECT_EQ(box.row(13).substr(25, 30), "   Write Changes to File ?    ");
  EXPECT_EQ(box.row(14).substr(25, 26), "   " + std::string(23, '\xC4'));
  EXPECT_EQ(box.row(16).substr(25, 30), "          [ Y / N ]           ");
  EXPECT_EQ(box.row(19).substr(25, 30), "Esc=Exit             Pg 1 of 1");
  EXPECT_EQ(box.row(20).substr(24, 34), "\xC0" + std::string(32, '\xC4') + "\xD9");
  EXPECT_EQ(box.tp.sound.tones.back(), (Tone{2000, 1}));
  DesignerRun back;
  back.keys().key(kEnter).key(' ').key(kEsc).key(kEsc).key(kEsc);
  back.run();
  EXPECT_EQ(back.row(9).substr(55, 7), std::string(7, ' '));  // A is gone from the form
  EXPECT_EQ(back.row(24).substr(0, 8), "Esc=Exit");
}

TEST(CheckDesigner, TheStubChoiceIsKeptInTheFlagFile) {
  const auto flag = [](const DesignerRun& r) -> std::string {
    const auto path = r.dir / "KORVUCHK.DTA";
    if (!std::filesystem::exists(path)) return "(none)";
    RecordFile f(path, 8);
    const Bytes b = f.read(1);
    return std::string(b.begin(), b.end());
  };
  DesignerRun bottom;
  bottom.keys().key(kEnter).key('p').key(kEnter).key(kEsc).key(kEsc).key('Y');
  bottom.run();
  EXPECT_EQ(flag(bottom), "TOP STUB");
  Bytes expected = kDefaults;
  expected[15 * 4] = 1;
  expected[15 * 4 + 2] = 9;
  EXPECT_EQ(bottom.layoutFile(), expected);

  // The choice is found again from the file; choosing the top deletes it.
  DesignerRun top;
  top.writeLayout(expected);
  {
    RecordFile f(top.dir / "KORVUCHK.DTA", 8);
    f.write(1, Bytes{'T', 'O', 'P', ' ', 'S', 'T', 'U', 'B'});
  }
  top.keys().key(kEnter).key('o');
  DesignerRun shown;
  shown.writeLayout(expected);
  shown.keys().key(kEnter).key('o');
  shown.run();
  EXPECT_EQ(shown.row(16).substr(20, 38), "\xFB P. Print Stub on Bottom     ---  ---");
  top.keys().key(kEnter).key(kEsc).key(kEsc).key('Y');
  top.run();
  EXPECT_EQ(flag(top), "(none)");
  Bytes onTop = kDefaults;
  onTop[14 * 4] = 1;
  onTop[14 * 4 + 2] = 9;
  EXPECT_EQ(top.layoutFile(), onTop);

  DesignerRun none;
  none.keys().key(kEnter).key('q').key(kEnter).key(kEsc).key(kEsc).key('Y');
  none.run();
  EXPECT_EQ(flag(none), "TOP STUB");
}

// A record beyond line 25 reads as not placed and is written back so at
// once, even when the clerk leaves without saving.
TEST(CheckDesigner, AnOutOfRangeRecordIsRepairedAtOnce) {
  DesignerRun r;
  Bytes damaged = kDefaults;
  damaged[4] = 30;
  r.writeLayout(damaged);
  r.keys().key(kEnter);
  r.run();
  EXPECT_EQ(r.row(11).substr(20, 38), "  B. Check Date (##-##-####)  ---  ---");
  Bytes repaired = kDefaults;
  repaired[4] = 0;
  repaired[6] = 0;
  EXPECT_EQ(r.layoutFile(), repaired);
}

std::string pad79(const std::string& text) {
  return text + std::string(79 - text.size(), ' ');
}

// F7 saves and prints the samples where the layout puts them: with the
// stub on top, 23 blank lines for the stub first, then the page of 23
// lines; Y ejects the form.
TEST(CheckDesigner, TheTestPage) {
  DesignerRun r;
  r.keys().key(kF7).pause(1).key('Y');
  r.run();
  const std::string frame = "\x11\xC4\xC4";
  const std::string end = "\xC4\xC4\x10";
  std::vector<std::string> page(21, std::string(79, ' '));
  page[2] = pad79(std::string(55, ' ') + "#######");
  page[4] = pad79(std::string(7, ' ') + "\x11" + std::string(31, '\xC4') + " TEXT " +
                  std::string(31, '\xC4') + "\x10");
  page[7] = pad79(std::string(53, ' ') + "##-##-####    $##,###.##");
  page[10] = pad79(std::string(9, ' ') + frame + " PAYEE NAME PRINTS HERE " + end);
  page[11] = pad79(std::string(9, ' ') + frame + " PAYEE STREET ADDRESS 1 " + end);
  page[12] = pad79(std::string(9, ' ') + frame + " PAYEE CITY, STATE  ZIP " + end);
  std::string expected;
  for (int i = 0; i < 23; ++i) expected += " \r\n";
  for (const std::string& line : page) expected += line + "\r\n";
  expected += "\r\n\r\n\f";
  EXPECT_EQ(testing::printerOutput(r.dir.path(), 1), expected);
  EXPECT_EQ(r.layoutFile(), kDefaults);
  // Back on the form after the test page.
  EXPECT_EQ(r.row(24).substr(0, 8), "Esc=Exit");
  EXPECT_EQ(r.message(), std::string(58, ' '));
}

}  // namespace
}  // namespace korvu
