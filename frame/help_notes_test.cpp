/*
 * Drives the help box with scripted keys and checks what it leaves in the message file, on the
 * screen and among the recorded tones. Keys are queued before each call because the box keeps
 * waiting until it is left. A script that ends without a leave key makes the call throw
 * InputEnded, and the tests use that to look at the box while it is still on the screen. Most
 * tests share a fixture at operator level 99 or 50; the network and monochrome tests build their
 * own setting.
 */
#include "frame/help_notes.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "frame/message_file.h"
#include "platform/keys.h"
#include "suite/init.h"

namespace korvu {
namespace {

constexpr long kIndex = mesrec::kHelpIndexBase + 38;  // the inventory reports program

class HelpBoxRun : public ::testing::Test {
 protected:
  explicit HelpBoxRun(const char* level = "99") : run(contextAt(level)) {}

  // Static because the constructor calls it while run is still being built.
  static Context contextAt(const char* level) {
    Context c = testing::startContext();
    c.operlevel = level;
    return c;
  }

  // Opens the file anew at each call, so the checks read the records through a handle of their
  // own, not through the frame's.
  RecordFile messages() {
    return RecordFile(run.dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  }
  std::string record(long n) { return messageRecordText(messages(), n); }
  int slot(int topic) {
    const Bytes b = messages().read(kIndex);
    // Decodes the slot here because the box's own slotOf is local to its source file. Topic 3, for
    // example, is bytes 4 and 5, low byte first.
    return static_cast<std::int16_t>(b[2 * topic - 2] | (b[2 * topic - 1] << 8));
  }
  // Changes the index only. The box accepts the slot only if all ten records of the block exist,
  // so a test must write those as well.
  void setSlot(int topic, int s) {
    Bytes b = messages().read(kIndex);
    b.resize(50, 0);
    b[2 * topic - 2] = static_cast<std::uint8_t>(s & 0xFF);
    b[2 * topic - 1] = static_cast<std::uint8_t>(s >> 8);
    messages().write(kIndex, b);
  }
  HelpCall topic(int t, const std::string& title = "Item Listing") {
    HelpCall c;
    c.topic = t;
    c.noteline[1] = title;
    return c;
  }
  bool toneHeard(const Tone& t) {
    for (const Tone& x : run.tones()) {
      if (x == t) return true;
    }
    return false;
  }
  // The row string counts from 0, so position 16 is column 17, where the note text starts.
  std::string text(int row) { return run.row(row).substr(16, 46); }

  testing::FrameRun run;
};

class HelpBoxLevel50 : public HelpBoxRun {
 protected:
  HelpBoxLevel50() : HelpBoxRun("50") {}
};

TEST_F(HelpBoxRun, FirstOpeningMakesABlankBlock) {
  // The numbers below depend on this start: with fewer than 401 records the first block is block
  // 1, records 401 to 410.
  ASSERT_EQ(messages().count(), kInitialMessageRecords);
  HelpCall call = topic(3);
  run.keys().key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_EQ(slot(3), 1);
  EXPECT_EQ(messages().count(), 410);
  // Covers the whole block, including the last two records, which no box line uses.
  for (long r = 401; r <= 410; ++r) EXPECT_EQ(record(r), std::string(50, ' ')) << r;
  EXPECT_TRUE(toneHeard({2000, 9.1}));
  EXPECT_TRUE(toneHeard({1082, 9.1}));
  EXPECT_EQ(call.topic, 0);
  EXPECT_FALSE(call.exec);

  // The second topic gets the next block; the first keeps its own.
  HelpCall second = topic(7);
  run.keys().key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, second);
  // With 410 records, (410 - 391) / 10 + 1 is 2, so the block starts at record 411.
  EXPECT_EQ(slot(7), 2);
  EXPECT_EQ(slot(3), 1);
  EXPECT_EQ(messages().count(), 420);
}

TEST_F(HelpBoxRun, ANewBlockLiesPastTheLastRecordWhateverTheCount) {
  // Five stray records after the help area: the count is not a multiple of
  // ten. The new block must not start inside them.
  {
    RecordFile m = messages();
    for (long r = 401; r <= 405; ++r) m.write(r, std::string(50, 'X'));
  }
  HelpCall call = topic(4);
  run.keys().key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  // With 405 records the formula gives block 2 at record 411; records 406 to 410 belong to no
  // topic.
  EXPECT_EQ(slot(4), 2);
  EXPECT_EQ(messages().count(), 420);
  for (long r = 401; r <= 405; ++r) EXPECT_EQ(record(r), std::string(50, 'X')) << r;
  for (long r = 411; r <= 420; ++r) EXPECT_EQ(record(r), std::string(50, ' ')) << r;
}

TEST(HelpBlocks, PlaceOfANewBlock) {
  struct Case {
    long count;
    int s;
  };
  // The pairs 400 and 401, then 410 and 411, stand on either side of the counts where the block
  // number steps up.
  const Case cases[] = {{0, 1},   {300, 1}, {400, 1}, {401, 2}, {405, 2},
                        {410, 2}, {411, 3}, {419, 3}, {420, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(newHelpBlock(c.count), c.s) << c.count;
    // The new block starts past the last record, so it overlays nothing, and never below 401, so
    // it stays clear of the index records.
    EXPECT_GT(helpBlockStart(c.s), c.count);
    EXPECT_GE(helpBlockStart(c.s), 401);
  }
}

TEST_F(HelpBoxRun, Level99EditsAndStores) {
  HelpCall call = topic(3);
  // Typing marks the box as edited; without that, Enter would run the choice but store nothing.
  run.keys().type("Prints").key(key::kEnter);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_TRUE(call.exec);                                // Enter on a topic runs the choice
  EXPECT_EQ(record(401), fitField("Item Listing", 50));  // the title row as shown
  EXPECT_EQ(record(402), fitField("Prints", 50));

  // Opened again, the box shows the stored line.
  HelpCall again = topic(3);
  // F5 does not leave the box. The script then ends, and the exception passes over the restoring
  // of the screen, so the rows can still be read.
  run.keys().key(key::kF5);
  EXPECT_THROW(FKEYNOTES(*run.frame, HelpBox::Current, again), InputEnded);
  EXPECT_EQ(text(12), fitField("Prints", 46));
  EXPECT_EQ(text(11), fitField("Item Listing", 46));
}

TEST_F(HelpBoxRun, EditingKeys) {
  // Points topic 2 at block 1, whose ten records are written next, so the box finds a block and
  // makes none.
  setSlot(2, 1);
  {
    RecordFile m = messages();
    for (long r = 401; r <= 410; ++r) m.write(r, std::string(50, ' '));
    m.write(402, fitField("ABCDEF", 50));
    m.write(403, fitField("second line", 50));
  }
  HelpCall call = topic(2);
  // Row 12: Del at A, End and type "Z" at column 62 (wraps to row 13),
  // Backspace at column 17 of row 13 deletes "s"; Ins on: "<" pushed in.
  run.keys()
      .key(key::kDel)
      .key(key::kEnd)
      .type("Z")
      .key(key::kBackspace)
      .key(key::kIns)
      .type("<")
      .key(key::kDown)
      .key(key::kCtrlEnd)
      .key(key::kF1);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  // F1 stores the edits as Enter does but never asks for the choice to be run.
  EXPECT_FALSE(call.exec);
  // Five letters, 40 blanks and the Z fill the 46 columns; the last four characters are padding up
  // to the record length.
  EXPECT_EQ(record(402), fitField("BCDEF" + std::string(40, ' ') + "Z", 50));
  EXPECT_EQ(record(403), fitField("<econd line", 50));
  // Down keeps column 18, so Ctrl-End clears row 14 from there to column 62; the row was blank
  // already and stays so.
  EXPECT_EQ(record(404), std::string(50, ' '));
}

TEST_F(HelpBoxRun, TypingAtTheLastColumnWrapsToTheNextRow) {
  HelpCall call = topic(5);
  // The y leaves the cursor at column 18 of row 13, which is why it takes three Lefts to reach
  // column 61 above.
  run.keys().key(key::kEnd).type("xy").key(key::kLeft).key(key::kLeft).key(key::kLeft).type("w");
  EXPECT_THROW(FKEYNOTES(*run.frame, HelpBox::Current, call), InputEnded);
  EXPECT_EQ(run.screen().charAt(12, 62), 'x');
  EXPECT_EQ(run.screen().charAt(13, 17), 'y');
  // Left from column 17 goes to column 62 of the row above; left again to 61.
  EXPECT_EQ(run.screen().charAt(12, 61), 'w');
}

TEST_F(HelpBoxRun, UpFromTheFirstRowWrapsToTheLast) {
  HelpCall call = topic(5);
  // Up goes from row 12 to 11 and wraps to 18. The q moves the cursor to column 18, and Down from
  // row 18 wraps to 12, so the r lands in column 18.
  run.keys().key(key::kUp).type("q").key(key::kDown).type("r");
  EXPECT_THROW(FKEYNOTES(*run.frame, HelpBox::Current, call), InputEnded);
  EXPECT_EQ(run.screen().charAt(18, 17), 'q');
  EXPECT_EQ(run.screen().charAt(12, 18), 'r');
}

TEST_F(HelpBoxRun, LeavingWithoutAnEditStoresNothing) {
  HelpCall call = topic(3, "A Title");
  run.keys().key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, call);  // makes the block
  HelpCall again = topic(3, "A Title");
  // F1 is a storing key, but as the first key pressed it finds no edit, and the current box then
  // writes nothing.
  run.keys().key(key::kF1);
  FKEYNOTES(*run.frame, HelpBox::Current, again);
  EXPECT_EQ(record(401), std::string(50, ' '));  // the title was not stored

  HelpCall escape = topic(3, "A Title");
  // The typed letters exist only on the screen, and Esc leaves without copying them to the file.
  run.keys().type("gone").key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, escape);
  EXPECT_EQ(record(402), std::string(50, ' '));
}

TEST_F(HelpBoxRun, FunctionKeyPage) {
  HelpCall call;
  call.topic = kFunctionKeyTopic;
  // The letter makes this an edited box, so Enter stores the page, including the title that the
  // box fills in itself.
  run.keys().type("a").key(key::kEnter);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_FALSE(call.exec);  // Enter on the function-key page runs nothing
  EXPECT_EQ(record(401), fitField("Function Keys", 50));
  EXPECT_EQ(record(402), fitField("a", 50));
}

TEST_F(HelpBoxRun, FooterOfEachBox) {
  HelpCall call = topic(3);
  run.keys().key('x').key(key::kBackspace);  // edit keys; the script then ends
  EXPECT_THROW(FKEYNOTES(*run.frame, HelpBox::Current, call), InputEnded);
  EXPECT_EQ(run.row(19).substr(14, 50),
            "\xB3 Press (\x11\xC4\xD9) Enter to Execute or [Esc] to Exit  \xB3");
  // The title of an ordinary topic takes the screen colour as its background; the function-key
  // page below keeps the plain 7.
  EXPECT_EQ(run.screen().attrAt(11, 17), attrOf(0, 3));  // the title on the screen colour

  HelpCall page;
  page.topic = kFunctionKeyTopic;
  run.keys().key('x');
  EXPECT_THROW(FKEYNOTES(*run.frame, HelpBox::Current, page), InputEnded);
  EXPECT_EQ(run.row(19).substr(14, 50), "\xB3    Press the Esc key to exit this help box.    \xB3");
  EXPECT_EQ(run.screen().attrAt(11, 17), attrOf(0, 7));
}

TEST_F(HelpBoxRun, OutsideTheTopicsNothingHappens) {
  HelpCall call = topic(26);
  // No key is queued: a box that opened would throw InputEnded here, so returning at all shows
  // that it never waited.
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_EQ(messages().count(), kInitialMessageRecords);
  EXPECT_TRUE(run.tones().empty());
}

TEST_F(HelpBoxRun, LinesFilledByTheCallerAreOnlyShown) {
  HelpCall call = topic(2, "Report Choices");
  // Any mode but 0 skips the file and turns editing off even at level 99, so each z below earns a
  // refusing tone.
  call.mode = 1;
  call.noteline[2] = "Prints the stock list.";
  run.keys().type("zz").key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_EQ(messages().count(), kInitialMessageRecords);  // the file is not touched
  EXPECT_EQ(call.mode, 0);
  int refused = 0;
  for (const Tone& t : run.tones()) refused += t == Tone{82, 1};
  EXPECT_EQ(refused, 2);
}

TEST_F(HelpBoxRun, LeavingRestoresTheScreen) {
  Screen& s = run.screen();
  s.locate(15, 20);
  // Row 15, columns 20 to 30, lies under the box, so the text can only reappear if the screen is
  // put back.
  s.print("MENU CHOICE");
  s.copyPage(0, 1);
  HelpCall call = topic(3);
  run.keys().key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_EQ(run.row(15).substr(19, 11), "MENU CHOICE");
  // The box's top left corner is drawn in this cell, so another character here shows that the
  // frame is gone.
  EXPECT_NE(s.charAt(10, 15), 0xDA);
}

TEST_F(HelpBoxLevel50, CannotEdit) {
  HelpCall call = topic(3);
  run.keys().type("abc").key(key::kDel).key(key::kF1);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_EQ(slot(3), 1);  // any operator's first opening makes the block
  int refused = 0;
  for (const Tone& t : run.tones()) refused += t == Tone{82, 1};
  // Three letters and Del are refused; F1 is a leave key at every level. Refused keys never mark
  // the box as edited here, so F1 stores nothing.
  EXPECT_EQ(refused, 4);
  for (long r = 401; r <= 410; ++r) EXPECT_EQ(record(r), std::string(50, ' ')) << r;
}

TEST_F(HelpBoxLevel50, EnterStillRunsTheChoice) {
  HelpCall call = topic(3);
  run.keys().key(key::kEnter);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_TRUE(call.exec);
}

TEST_F(HelpBoxLevel50, OlderBoxShowsEveryLineFromTheFileAndWritesThemBack) {
  setSlot(1, 1);
  {
    RecordFile m = messages();
    for (long r = 401; r <= 410; ++r) m.write(r, std::string(50, ' '));
    m.write(401, fitField("Account Number", 50));
    m.write(408, fitField("last line", 50));
  }
  HelpCall call = topic(1, "ignored");
  run.keys().key(key::kEnter).key(key::kF2);  // Enter is no leave key here
  FKEYNOTES(*run.frame, HelpBox::Older, call);
  // Enter's refusal is the last sound, since F2 leaves without a tone.
  EXPECT_EQ(run.tones().back(), (Tone{82, 1}));
  // The same text as before: the rows written back are the ones that were read and shown.
  EXPECT_EQ(record(401), fitField("Account Number", 50));
  EXPECT_EQ(record(408), fitField("last line", 50));
  EXPECT_EQ(call.mode, 0);
}

// A clock whose first wait runs `onSleep`: what another station does while
// this one waits for lock record 100.
class StationClock : public FakeClock {
 public:
  using FakeClock::FakeClock;
  void sleepMs(int ms) override {
    if (onSleep) {
      // The action is moved out and the member cleared before the call, so it runs once even if it
      // sleeps itself or the wait sleeps again.
      auto f = std::move(onSleep);
      onSleep = {};
      f();
    }
    FakeClock::sleepMs(ms);
  }
  std::function<void()> onSleep;
};

// Another station makes the topic's block between this station's first look
// at the index and its lock: the index is read again under the lock, and
// the other station's block is used, not overlaid by a second one.
TEST(HelpBoxNetwork, IndexIsReadAgainUnderTheLock) {
  testing::DataDir dir;
  StationClock clock(DateTime{1991, 1, 15, 14, 3, 0, 0});
  testing::ScriptedKeys keys(clock);
  RecordingSound sound;
  NullDisplay display;
  testing::RecordingChainer chainer;
  Platform platform(keys, clock, sound, display, chainer, {}, dir.path());
  Context context = testing::startContext();
  Frame frame(platform, context, programTraits(38));

  RecordFile other(dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  // Held through a second handle, so the box's first look finds no block and its own lock attempt
  // then has to wait.
  other.lock(mesrec::kUpdateLock);
  clock.onSleep = [&] {
    Bytes index(50, 0);
    index[4] = 1;  // slot 3 = block 1
    other.write(kIndex, index);
    // All ten records are needed: with the count at 410 the second look accepts block 1. The
    // unlock at the end lets the waiting station go on.
    for (long r = 401; r <= 410; ++r) other.write(r, std::string(50, ' '));
    other.write(402, fitField("WRITTEN AT THE OTHER STATION", 50));
    other.unlock(mesrec::kUpdateLock);
  };

  HelpCall call;
  call.topic = 3;
  keys.key(key::kF5);
  Screen shown;  // the box as it waits for the next key
  // Copies the screen at the moment the keys run out, while the box is still displayed.
  keys.whenUsedUp = [&] { testing::copyScreen(platform.screen, shown); };
  EXPECT_THROW(FKEYNOTES(frame, HelpBox::Current, call), InputEnded);
  EXPECT_EQ(other.count(), 410);  // no second block
  EXPECT_EQ(shown.span(12, 17, 44), "WRITTEN AT THE OTHER STATION");
  // The 1082 tone belongs to the making of a block, so its absence shows that the other station's
  // block was used.
  for (const Tone& t : sound.tones) EXPECT_NE(t, (Tone{1082, 9.1}));
}

TEST(HelpBoxMonochrome, SavesAndRestoresTheRectangle) {
  Context c = testing::startContext();
  // Set before the run is built, because the frame is made from this context.
  c.monoflag = 1;
  testing::FrameRun run(c);
  Screen& s = run.tp.platform.screen;
  s.color(15, 0);
  s.locate(14, 30);
  s.print("UNDER");
  HelpCall call;
  call.topic = 3;
  run.tp.keys.key(key::kEsc);
  FKEYNOTES(*run.frame, HelpBox::Current, call);
  EXPECT_EQ(s.span(14, 30, 34), "UNDER");
  // The colours must come back along with the characters; the box had painted these cells black on
  // 7.
  EXPECT_EQ(s.attrAt(14, 30), attrOf(15, 0));
  EXPECT_EQ(s.charAt(10, 15), ' ');
}

}  // namespace
}  // namespace korvu
