// The note pad's network message (F12).
#include <gtest/gtest.h>

#include <fstream>

#include "desk/desk_host_test.h"
#include "desk/note_pad.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::DeskHost;
using testing::differences;
using testing::field30;
using testing::writeNotes;

// Writes the flag that F12 reads before it sends; the default is the one that lets a message
// through.
void enable(const DeskHost& host, const std::string& flag = "IBM") {
  std::ofstream(host.dir() / kNetworkFlagFile, std::ios::binary) << flag;
}

TEST(NetworkMessage, NotSentWithoutTheFlag) {
  // "IB" is one byte short of the three-byte record and "ibm" differs only in case, so the match
  // must be exact.
  for (const char* flag : {"", "IB", "ibm", "XYZ"}) {
    DeskHost host;
    if (*flag) enable(host, flag);
    host.keys().type("hello").key(key::kF12).key(key::kEsc);
    host.desk.NOTEPAD();
    EXPECT_TRUE(host.broadcast.runs.empty()) << flag;
    // Esc closes the pad without a tone, so the last one recorded is F12's refusal.
    EXPECT_EQ(host.run.tones().back(), (Tone{500, 0.5})) << flag;
  }
}

// Issue 17: the message went through the command interpreter as part of a
// command line, so a quote, a semicolon or "$(...)" in a note could run
// commands. It goes to the broadcast program as one argument now.
TEST(NetworkMessage, TheFirstThreeLinesGoAsOneArgument) {
  DeskHost host;
  enable(host);
  const std::string line1 = "Lunch at 1; \"bring\" $(cash)";
  const std::string line2 = "`rm -rf /` & 'quotes' > out";
  // Down keeps the column, so Home is needed to start the second line at the margin; Tab does
  // both. Both texts have 27 characters and so do not run on into the next line.
  host.keys().type(line1).key(key::kDown).key(key::kHome).type(line2).key(key::kTab);
  host.keys().type("third line").key(key::kTab).type("fourth").key(key::kF12).key(key::kEsc);
  host.desk.NOTEPAD();
  ASSERT_EQ(host.broadcast.runs.size(), 1u);
  EXPECT_EQ(
      host.broadcast.runs[0],
      (std::vector<std::string>{"wall", field30(line1) + field30(line2) + field30("third line")}));
  EXPECT_EQ(host.lastShown(16, 5, 34), "Sent on 12-27-2026 at 14:03:00");
  EXPECT_EQ(host.lastAttr(16, 5), attrOf(15, 0));
  EXPECT_EQ(host.run.tones().back(), (Tone{2000, 1}));
  // The pad's own lines stay as typed.
  EXPECT_EQ(host.lastShown(11, 5, 10), "fourth");
  // The text lines are on rows 8 to 13. With the fourth on row 11, where the cursor also stands,
  // rows 12 and 13 must still be blank.
  EXPECT_EQ(host.lastShown(12, 5, 34), std::string(30, ' '));
  EXPECT_EQ(host.lastShown(13, 5, 34), std::string(30, ' '));
}

TEST(NetworkMessage, ControlCharactersAreLeftOut) {
  DeskHost host;
  enable(host);
  std::string bytes(385 * 30, ' ');
  // Offset 30 is the start of record 2, the first text line of pad 1; the blank record 385 makes
  // pad 1 the one that opens.
  bytes.replace(30, 6, "a\x07z\x1b[H");
  std::ofstream(host.dir() / "KORVUN01.DTA", std::ios::binary) << bytes;
  host.keys().key(key::kF12).key(key::kEsc);
  host.desk.NOTEPAD();
  ASSERT_EQ(host.broadcast.runs.size(), 1u);
  // Three lines give 90 characters. The two control codes go without a blank in their place, which
  // leaves 88: four visible ones and 84 blanks.
  EXPECT_EQ(host.broadcast.runs[0][1], "az[H" + std::string(84, ' '));
}

TEST(NetworkMessage, AFailingProgramIsShownAsFailed) {
  struct Case {
    OutsideRun answer;
    std::string shown;
  };
  // The number is shown for a program that ended by itself; a time-out and a signal share one
  // text, so the 9 does not appear.
  const Case cases[] = {
      {{OutsideRun::End::Exited, 1}, field30("Not sent: program error 1")},
      {{OutsideRun::End::NotStarted, 2}, field30("Not sent: no program wall")},
      {{OutsideRun::End::TimedOut, 0}, field30("Not sent: program stopped")},
      {{OutsideRun::End::Signalled, 9}, field30("Not sent: program stopped")},
  };
  for (const Case& c : cases) {
    DeskHost host;
    enable(host);
    host.broadcast.answer = c.answer;
    host.keys().type("x").key(key::kF12).key(key::kEsc);
    host.desk.NOTEPAD();
    EXPECT_EQ(host.broadcast.runs.size(), 1u);
    EXPECT_EQ(host.lastShown(16, 5, 34), c.shown);
    EXPECT_EQ(host.run.tones().back(), (Tone{500, 0.5}));
  }
}

TEST(NetworkMessage, TheKeyLineComesBackWithTheNextSave) {
  DeskHost host;
  enable(host);
  const Screen::Page before = host.page();
  // The typed character makes PgDn save pad 1 before it moves on; PgUp then brings pad 1 back at
  // its first place, where row 16 is the key line again.
  host.keys().type("x").key(key::kF12).key(key::kPgDn).key(key::kPgUp).key(key::kEsc);
  host.desk.NOTEPAD();
  EXPECT_EQ(host.lastShown(16, 5, 33), "Esc=Exit  [F1]=Help  \x11\xC4\xD9=Save");
  EXPECT_EQ(differences(before, host.page()), "");
}

}  // namespace
}  // namespace korvu
