#include "desk/calculator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desk/desk_host_test.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::DeskHost;
using testing::differences;

std::string right(const std::string& text) {
  return std::string(18 - text.size(), ' ') + text;
}
// A tape entry line: the entry right-aligned in 18 columns, a blank, the key.
std::string entry(const std::string& text, char op) {
  return right(text) + " " + op;
}
std::string total(const std::string& text) {
  return right(text) + " *";
}
const std::string kBlank(20, ' ');

// The last `n` tape lines.
std::vector<std::string> lastTape(const CalcState& st, std::size_t n) {
  return {st.tape.end() - static_cast<std::ptrdiff_t>(n), st.tape.end()};
}

struct KeyCase {
  const char* what;
  std::string keys;               // typed after "P" (the tape shown)
  std::string display;            // row 5, columns 31 to 49
  std::vector<std::string> tape;  // the tape's last lines
};

TEST(Calculator, KeySequencesGiveTheDisplayAndTheTape) {
  const KeyCase cases[] = {
      {"division by zero gives 0",
       "7/0=",
       "=" + right("0"),
       {entry("7", '\xF6'), entry("0", '='), total("0"), kBlank}},
      {"a percentage of the accumulator is added",
       "200+10%",
       "=" + right("220"),
       {entry("200", '+'), entry("10%", '='), total("220"), kBlank}},
      {"a percentage after x is a hundredth",
       "200*10%",
       "=" + right("20"),
       {entry("200", 'x'), entry("10%", '='), total("20"), kBlank}},
      {"results show six decimals at most",
       "1/3=",
       "=" + right(".333333"),
       {entry("1", '\xF6'), entry("3", '='), total(".333333"), kBlank}},
      {"with decimals on, two decimals",
       "D1/3=",
       "=" + right("0.33"),
       {entry("1", '\xF6'), entry("3", '='), total("0.33"), kBlank}},
      {"the sixteenth nine is an error", "9999999999999999", " ----- Error ----- ", {}},
      {"an accumulator beyond 10^15 is an error on the tape",
       "999999999999999*10=",
       " ----- Error ----- ",
       {entry("999999999999999", 'x'), " ----- Error -----  ", kBlank}},
      {"a second = takes the result and shows it again",
       "6*7==",
       "=" + right("42"),
       {entry("6", 'x'), entry("7", '='), total("42"), kBlank, entry("42", '='), total("42"),
        kBlank}},
      {"a second point in one number is ignored",
       "1.5.2+1=",
       "=" + right("2.52"),
       {entry("1.52", '+'), entry("1", '='), total("2.52"), kBlank}},
      {"M after = stores, M in a calculation recalls",
       "12+3=MC4+M=",
       "=" + right("19"),
       {total("0.00"), kBlank, entry("4", '+'), entry("15", '='), total("19"), kBlank}},
      {"C clears, then clears the memory",
       "5+5=MCC",
       " " + right("0"),
       {total("10"), kBlank, total("0.00"), kBlank}},
      {"backspace drops the last digit",
       "123\b+1=",
       "=" + right("13"),
       {entry("12", '+'), entry("1", '='), total("13"), kBlank}},
      {"after C with decimals on, a digit starts a new number",
       "D5C3+1=",
       "=" + right("4.00"),
       {entry("3", '+'), entry("1", '='), total("4.00"), kBlank}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    DeskHost host;
    host.keys().key('P').type(c.keys).key(key::kEsc);
    host.desk.DESKCALC();
    EXPECT_EQ(host.lastShown(5, 31, 49), c.display);
    EXPECT_EQ(lastTape(host.desk.calculator(), c.tape.size()), c.tape);
  }
}

TEST(Calculator, ClearThreeTimes) {
  DeskHost host;
  host.keys().type("8*4=M");
  host.keys().key('C');  // the result
  host.keys().key('C');  // nothing left: the memory
  host.keys().key('C');  // nothing at all
  host.keys().key(key::kEsc);
  host.desk.DESKCALC();
  const CalcState& st = host.desk.calculator();
  EXPECT_EQ(st.accumulator, 0);
  EXPECT_EQ(st.memoryValue, 0);
  EXPECT_EQ(st.memoryText, "");
  EXPECT_EQ(st.pending, 'C');
  EXPECT_EQ(host.lastShown(5, 31, 49), " " + right("0"));
  // The M cap went back to normal (black on white).
  EXPECT_EQ(host.lastAttr(12, 28), attrOf(0, 7));
}

TEST(Calculator, StateLastsFromCallToCall) {
  DeskHost host;
  host.keys().type("P12+").key(key::kEsc);
  host.desk.DESKCALC();
  host.keys().type("30=").key(key::kEsc);
  host.desk.DESKCALC();
  EXPECT_EQ(host.desk.calculator().accumulator, 42);
  EXPECT_EQ(lastTape(host.desk.calculator(), 4),
            (std::vector<std::string>{entry("12", '+'), entry("30", '='), total("42"), kBlank}));
}

TEST(Calculator, TheTapeRecordsNothingWhileHidden) {
  DeskHost host;
  host.keys().type("1+2=P3+4=P5=P").key(key::kEsc);
  host.desk.DESKCALC();
  EXPECT_EQ(lastTape(host.desk.calculator(), 8),
            (std::vector<std::string>{"", "", "", kBlank, entry("3", '+'), entry("4", '='),
                                      total("7"), kBlank}));
  // Shown again: the tape's lines stand at rows 20 to 23 again.
  EXPECT_EQ(host.lastShown(23, 59, 78), kBlank);
  EXPECT_EQ(host.lastShown(22, 59, 78), total("7"));
}

TEST(Calculator, NumLockIsOnWhileOpenWhenTheFlagFileIsEmpty) {
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "empty file" : "no file");
    DeskHost host;
    const auto flagFile = host.dir() / kNumLockFile;
    if (present) std::ofstream(flagFile).flush();
    std::uint8_t during = 0;
    host.run.tp.platform.keyboard.setRefresh(
        [&] { during = host.run.tp.platform.keyboard.flags(); });
    host.keys().key(key::kEsc);
    host.desk.DESKCALC();
    EXPECT_TRUE(during & lockflag::kNum);
    EXPECT_FALSE(host.run.tp.platform.keyboard.flags() & lockflag::kNum);
    EXPECT_FALSE(std::filesystem::exists(flagFile));
  }
  DeskHost host;
  const auto flagFile = host.dir() / kNumLockFile;
  std::ofstream(flagFile) << "N";
  std::uint8_t during = 0xFF;
  host.run.tp.platform.keyboard.setRefresh([&] { during = host.run.tp.platform.keyboard.flags(); });
  host.keys().key(key::kEsc);
  host.desk.DESKCALC();
  EXPECT_FALSE(during & lockflag::kNum);
  EXPECT_TRUE(std::filesystem::exists(flagFile));
}

TEST(Calculator, PutsTheScreenBackCellForCell) {
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    DeskHost host(testing::deskContext(mono));
    const Screen::Page before = host.page();
    host.keys().type("PH12+7=HP").key(key::kF1).type("P").key(key::kF6);
    host.desk.DESKCALC();
    EXPECT_EQ(differences(before, host.page()), "");
    EXPECT_EQ(host.screen().row(), 12);
    EXPECT_EQ(host.screen().col(), 40);
    EXPECT_EQ(host.screen().foreground(), 14);
  }
}

// Issue 17: the cells under the tape and the help panel were saved only the
// first time they were shown, so hiding them in a later call put back the
// caller's screen of that first time. They are saved each time now.
TEST(Calculator, HidingTheTapeOrHelpPutsBackTheScreenAsItIsNow) {
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    DeskHost host(testing::deskContext(mono));
    host.keys().type("PH").key(key::kEsc);
    host.desk.DESKCALC();
    // The caller's screen changes between the calls.
    host.screen().color(2, 0);
    host.screen().printAt(10, 60, "CHANGED UNDER TAPE");
    host.screen().printAt(10, 2, "CHANGED HELP");
    const Screen::Page now = host.page();
    host.keys().type("PH").key(key::kEsc);  // both come back shown; hide both
    host.desk.DESKCALC();
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c : {1, 2, 10, 22, 59, 60, 70, 79}) {
        EXPECT_EQ(host.last.cell(r, c), now[static_cast<std::size_t>((r - 1) * 80 + c - 1)])
            << r << "," << c;
      }
    }
  }
}

// Issue 17: the accessories' clock rewrote only the minutes and seconds,
// so across 12:59:59 -> 1:00:00 the hour stood still and the digits landed
// one column off. The whole clock is drawn now, except where the face (or
// the tape) stands over it.
TEST(Calculator, TheCallersClockRunsOnBesideTheFace) {
  DeskHost host(testing::deskContext(), DateTime{2026, 12, 27, 12, 59, 58, 0});
  host.keys().pause(3).key(key::kEsc);
  host.desk.DESKCALC();
  EXPECT_EQ(host.lastShown(3, 55, 57), "\xCD\xBB\xDE");  // the face's corner and shadow
  EXPECT_EQ(host.lastShown(3, 58, 66), "00:00  pm");     // " 1:00:00  pm" from column 55
  EXPECT_EQ(host.lastAttr(3, 58), attrOf(0, 3));

  // A full tape stands over the clock's row: the clock leaves it alone.
  DeskHost full(testing::deskContext(), DateTime{2026, 12, 27, 12, 59, 58, 0});
  full.keys().key('P');
  for (int i = 0; i < 6; ++i) full.keys().type("1+2=");
  full.keys().pause(3).key(key::kEsc);
  full.desk.DESKCALC();
  EXPECT_EQ(full.lastShown(3, 59, 78), full.desk.calculator().tape[1]);
  EXPECT_EQ(full.lastShown(3, 58, 58), "0");
}

}  // namespace
}  // namespace korvu
