#include "desk/note_print.h"

#include <gtest/gtest.h>

#include <fstream>

#include "desk/desk_host_test.h"
#include "desk/note_file.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::DeskHost;
using testing::field30;
using testing::fileBytes;
using testing::printerOutput;
using testing::writeNotes;

// The configuration's printer digit (offset 225 of record 1).
void setPrinterDigit(const DeskHost& host, char digit) {
  std::fstream f(host.dir() / "KORVUCNF.DTA", std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(225);
  f.put(digit);
}

const std::string kUnderline = " " + std::string(30, '_');
const std::string kCrLf = "\r\n";
const std::string kHeading = std::string(34, ' ') + "PAT MORROW" + kCrLf +  // centred in 80
                             std::string(29, ' ') + "12-27-2026  14:03:00" + kCrLf + kCrLf + kCrLf +
                             kCrLf;

std::string pageEnd(int fromLine, int page) {
  std::string out;
  for (int line = fromLine; line < 58; ++line) out += kCrLf;
  return out + std::string(37, ' ') + "PAGE " + std::to_string(page) + kCrLf + "\f";
}

std::string textLine(const std::string& text) {
  return std::string(9, ' ') + field30(text) + kUnderline + kCrLf;
}

// The golden page: a plain pad, a template pad whose title leaves its line
// open, and a stamped pad with its eighth line; blank records are skipped.
TEST(NotePrint, TheGoldenPage) {
  DeskHost host;
  setPrinterDigit(host, '0');  // no printer configured: LPT1
  writeNotes(host.dir() / "KORVUN01.DTA", {{1, "Shopping list"},
                                           {2, "Milk"},
                                           {9, "\x01   Late Afternoon Schedule  \x01"},
                                           {10, " 3:00 pm :Dentist"},
                                           {377, "Dated:12-26-26  Timed:09:15:00"},
                                           {378, "Call Bob"},
                                           {384, "EIGHTH LINE"}});
  host.keys().key(key::kF9).key(key::kEsc);
  host.desk.NOTEPAD();
  const std::string expected =
      kHeading + textLine("Shopping list") + textLine("Milk") + kCrLf +  // pad 1: lines 6-8
      std::string(9, ' ') + "\x01   Late Afternoon Schedule  \x01" + kCrLf +
      textLine(" 3:00 pm :Dentist") + kCrLf +  // pad 2: the title's line ends at the next
      std::string(9, ' ') + "Dated:12-26-26  Timed:09:15:00" + kCrLf + textLine("Call Bob") +
      textLine("EIGHTH LINE") + kCrLf +  // pad 48: line count 15
      pageEnd(15, 1);
  EXPECT_EQ(printerOutput(host.dir(), 1), expected);
  EXPECT_EQ(host.lastShown(16, 5, 12), "Esc=Exit");
}

TEST(NotePrint, AllBlankPadsPrintTheHeadingAndThePageEnd) {
  DeskHost host;
  setPrinterDigit(host, '0');
  host.keys().key(key::kF9).key(key::kEsc);
  host.desk.NOTEPAD();
  EXPECT_EQ(printerOutput(host.dir(), 1), kHeading + pageEnd(5, 1));
}

TEST(NotePrint, AFullPageEndsAtLine55AndTheNextHasItsHeading) {
  DeskHost host;
  setPrinterDigit(host, '0');
  std::map<long, std::string> records;
  // Eight pads of six lines: 7 lines each with the empty line after.
  for (int pad = 1; pad <= 8; ++pad) {
    for (int i = 1; i <= 6; ++i) records[8L * pad - 7 + i] = "pad " + std::to_string(pad);
  }
  writeNotes(host.dir() / "KORVUN01.DTA", records);
  host.keys().key(key::kF9).key(key::kEsc);
  host.desk.NOTEPAD();
  std::string expected = kHeading;
  for (int p = 1; p <= 7; ++p) {
    for (int i = 0; i < 6; ++i) expected += textLine("pad " + std::to_string(p));
    expected += kCrLf;
  }
  // 5 + 7 x 7 = 54 lines; the eighth pad's first line is the 55th.
  expected += textLine("pad 8") + pageEnd(55, 1) + kHeading;
  for (int i = 0; i < 5; ++i) expected += textLine("pad 8");
  expected += kCrLf + pageEnd(11, 2);
  EXPECT_EQ(printerOutput(host.dir(), 1), expected);
}

// Issue 17: the pads always printed on LPT1; they go to the configured
// printer now, as the other forms do.
TEST(NotePrint, GoesToTheConfiguredPrinter) {
  DeskHost host;
  setPrinterDigit(host, '3');
  host.keys().key(key::kF9).key(key::kEsc);
  host.desk.NOTEPAD();
  EXPECT_EQ(printerOutput(host.dir(), 3), kHeading + pageEnd(5, 1));
  EXPECT_EQ(printerOutput(host.dir(), 1), "");
}

}  // namespace
}  // namespace korvu
