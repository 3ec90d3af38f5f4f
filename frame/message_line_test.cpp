/*
 * Puts messages, the key-state text and the pointer mark on a test platform's screen, then reads
 * back characters, attributes, tones and cursor. Each test builds a Frame from a platform, a
 * context and the traits of a program number, and those traits decide the row, column and padding
 * that are expected. Tests that loop over programs take a new platform and a copy of the context
 * for each case, so nothing drawn for one program shows up under the next.
 */
#include "frame/message_line.h"

#include <gtest/gtest.h>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_texts.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;

struct LineFixture : ::testing::Test {
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path()};
  Context context = contextFrom(2);
};

TEST_F(LineFixture, MessageLineRowAndPaddingFollowTheProgram) {
  struct Case {
    int program;
    int row;
    int pad;
  };
  for (const Case& c :
       {Case{46, 25, 0}, Case{40, 24, 20}, Case{34, 25, 9}, Case{30, 25, 20}, Case{32, 24, 0}}) {
    SCOPED_TRACE(c.program);
    testing::TestPlatform t{dir.path()};
    Context ctx = context;
    Frame f(t.platform, ctx, programTraits(c.program));
    // The row is filled with X first, so cells the message line does not touch stay visible as X.
    t.platform.screen.locate(c.row, 1);
    t.platform.screen.print(std::string(80, 'X'));
    MSGLINE(f, 8);  // a long message, then a shorter one over it
    MSGLINE(f, 1);
    const std::string row = t.row(c.row);
    // The text field covers columns 2 to 51, which are string offsets 1 to 50; column 1 must
    // survive.
    EXPECT_EQ(row.substr(0, 1), "X");
    EXPECT_EQ(row.substr(1, 50), fitField(messageText(1), 50));
    // For program 40 the pad of 20 blanks offsets 51 to 70, and the last 80 - 51 - 20 = 9 cells
    // keep their X.
    EXPECT_EQ(row.substr(51, c.pad), std::string(c.pad, ' '));
    EXPECT_EQ(row.substr(51 + c.pad), std::string(80 - 51 - c.pad, 'X'));
    EXPECT_EQ(t.platform.screen.attrAt(c.row, 2), attrOf(15, 0));
    // Each MSGLINE call sounds one tone, so two calls leave two.
    EXPECT_EQ(t.sound.tones, (std::vector<Tone>{{82, 1}, {82, 1}}));
  }
}

TEST_F(LineFixture, ProgramBuiltTextIsCutToTheField) {
  Frame f(tp.platform, context, programTraits(46));
  showMessageText(f, std::string(60, 'L'));
  EXPECT_EQ(tp.row(25).substr(1, 51), std::string(50, 'L') + " ");
}

TEST_F(LineFixture, KeyStateTextFollowsTheLockFlags) {
  // Slots 1 to 16 become STATEA to STATEP, so the last letter on screen tells which index was
  // chosen.
  for (int i = 1; i <= 16; ++i) context.locktext[i] = "STATE" + std::string(1, 'A' + i - 1);
  struct Case {
    std::uint8_t flags;
    char state;  // LOCKTEXT index as a letter: A = 1
    bool insert;
  };
  // The index is the high four bits plus 1: 0x40 gives 4 + 1 = 5, letter E, and 0xF0 gives 16,
  // letter P. Insert is expected just where 0x80 is set.
  const Case cases[] = {
      {0x00, 'A', false}, {0x40, 'E', false}, {0x10, 'B', false},
      {0x80, 'I', true},  {0xF0, 'P', true},
  };
  Frame f(tp.platform, context, programTraits(46));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    tp.platform.keyboard.setFlags(c.flags);
    KEYSTAT(f);
    EXPECT_EQ(tp.row(25).substr(60, 6), std::string("STATE") + c.state);
    EXPECT_EQ(f.insflag, c.insert);
  }
}

TEST_F(LineFixture, KeyStatePlaceFollowsTheProgramAndKeepsTheCursor) {
  context.locktext[1] = "NONE";
  struct Case {
    int program;
    int row;
    int col;
  };
  for (const Case& c :
       {Case{46, 25, 61}, Case{36, 25, 60}, Case{32, 24, 60}, Case{41, 24, 61}, Case{40, 24, 61}}) {
    SCOPED_TRACE(c.program);
    testing::TestPlatform t{dir.path()};
    Context ctx = context;
    Frame f(t.platform, ctx, programTraits(c.program));
    // A cursor place and colour that KEYSTAT does not itself use, so the checks below show that it
    // puts them back.
    t.platform.screen.locate(5, 7);
    t.platform.screen.color(3, 1);
    KEYSTAT(f);
    EXPECT_EQ(t.row(c.row).substr(c.col - 1, 4), "NONE");
    EXPECT_EQ(t.platform.screen.attrAt(c.row, c.col), attrOf(15, 0));
    EXPECT_EQ(t.platform.screen.row(), 5);
    EXPECT_EQ(t.platform.screen.col(), 7);
    EXPECT_EQ(t.platform.screen.foreground(), 3);
  }
}

TEST_F(LineFixture, PointerMarkAndErase) {
  context.scrcolor = 11;
  Frame f(tp.platform, context, programTraits(43));
  Screen& s = tp.platform.screen;
  PTRMARK(f, 12, 30);
  EXPECT_EQ(s.charAt(12, 30), 16);
  EXPECT_EQ(s.attrAt(12, 30), attrOf(31, 0));
  // Erasing takes its colour from the context's scrcolor, 11, and not from the mark's 31.
  PTRERASE(f, 12, 30);
  EXPECT_EQ(s.charAt(12, 30), ' ');
  EXPECT_EQ(s.attrAt(12, 30), attrOf(11, 0));
  PTRERASE(f, 12, 30, ':');
  EXPECT_EQ(s.charAt(12, 30), ':');
}

}  // namespace
}  // namespace korvu
