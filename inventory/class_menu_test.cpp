/*
 * Runs the class menu on a simulated platform with queued keys, then looks at the screen rows, the
 * class file and the call structure. Keys go into the queue before open() starts the menu. A queue
 * that runs dry while the menu still waits raises InputEnded, which open() turns into false, so a
 * test can examine the menu as it stood in mid-use. The class file lasts for the whole test, so a
 * later open() sees the names that earlier steps wrote. The page arithmetic is tested on its own,
 * without a screen.
 */
#include "inventory/class_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program_traits.h"
#include "platform/keys.h"
#include "records/item_class_file.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

TEST(ClassMenuPages, PageArithmetic) {
  struct Case {
    int first, up, down, back, on;
  };
  // The cases sit on both sides of the wraps. Left from 101 gives 1 and stands, while from 51 it
  // gives -49, and plus 1000 that is 951. Right from 890 gives 990 and stands, while 891 would
  // give 991 and so becomes 1.
  const Case cases[] = {
      // first  PgUp  PgDn  Left  Right
      {1, 990, 11, 901, 101},    {11, 1, 21, 911, 111},  {981, 971, 991, 881, 1},
      {991, 981, 1, 891, 1},     {990, 980, 1, 890, 1},  {891, 881, 901, 791, 1},
      {890, 880, 900, 790, 990}, {101, 91, 111, 1, 201}, {51, 41, 61, 951, 151},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(classPageUp(c.first), c.up);
    EXPECT_EQ(classPageDown(c.first), c.down);
    EXPECT_EQ(classHundredBack(c.first), c.back);
    EXPECT_EQ(classHundredOn(c.first), c.on);
  }
}

class ClassMenuTest : public ::testing::Test {
 protected:
  ClassMenuTest() : tp(dir.path()), context(testing::contextFrom(1)), watch(tp.clock.now()) {
    // Set before the Frame is built from the context, so the Frame sees it from the start.
    context.netflag = 1;
    frame = std::make_unique<Frame>(tp.platform, context, programTraits(46));
    classes.emplace(dir / kClassFile, kClassRecordLength);
  }

  // Runs the menu on the keys given; true when it returned (false: the
  // keys ran out while it was still open).
  bool open(int first = 1, int mode = 2) {
    // A fresh call structure for each run, so a class picked by an earlier open() cannot pass for
    // the result of this one.
    call = ClassMenuCall{};
    call.first = first;
    call.mode = mode;
    try {
      CLASSMENU(*frame, *classes, watch, keyboardState, call);
      return true;
    } catch (const InputEnded&) {
      return false;
    }
  }
  // Columns are 1-based and both ends count: at(10, 28, 30) takes three characters from offset 27.
  std::string at(int r, int first, int last) const {
    return tp.row(r).substr(static_cast<std::size_t>(first - 1),
                            static_cast<std::size_t>(last - first + 1));
  }
  // Finds the bar by the colour of column 26, its first column. 0 means that no class row carries
  // the bar, and no test expects that row.
  int barRow() const {
    for (int r = 10; r <= 19; ++r) {
      if (tp.platform.screen.attrAt(r, 26) == attrOf(15, 0)) return r;
    }
    return 0;
  }

  // Members are built in this order: tp needs the path of dir, and watch needs the clock of tp.
  // The class file and the frame are destroyed before the platform and the directory.
  testing::DataDir dir;
  testing::TestPlatform tp;
  Context context;
  DayWatch watch;
  std::unique_ptr<Frame> frame;
  std::optional<RecordFile> classes;
  std::uint8_t keyboardState = 0;
  ClassMenuCall call;
};

TEST_F(ClassMenuTest, AnEmptyFileGets999UnassignedClasses) {
  tp.keys.key(key::kEsc);
  EXPECT_TRUE(open());
  EXPECT_FALSE(call.chosen);
  EXPECT_EQ(classes->count(), kClassCount);
  for (int n : {1, 500, 999}) EXPECT_EQ(className(*classes, n), kUnassignedClass);
}

TEST_F(ClassMenuTest, TheBoxAndItsFirstPage) {
  // With class 2 written the file is not empty when the menu opens, so this test does not go
  // through the layout of an empty file.
  writeClassName(*classes, 2, "HARDWARE");
  EXPECT_FALSE(open());
  SCOPED_TRACE(tp.dump());
  EXPECT_EQ(at(5, 24, 57), "\xDA" + std::string(32, '\xC4') + "\xBF");
  EXPECT_EQ(at(6, 24, 57),
            "\xB3"
            "Item Class Selection Menu       \xB3");
  EXPECT_EQ(at(8, 25, 56), fitField("( 1 thru 10 )", 32));
  EXPECT_EQ(at(10, 28, 52), "001  " + std::string(20, ' '));
  EXPECT_EQ(at(11, 28, 52), "002  HARDWARE            ");
  EXPECT_EQ(at(21, 25, 56), fitField("\x18 \x19=Select     PgUp/PgDn=Scroll", 32));
  EXPECT_EQ(at(22, 25, 56), fitField("\x1A Esc=Quit      \x1B=Change Ranges", 32));
  EXPECT_EQ(at(23, 24, 24), "\xC0");
  EXPECT_EQ(barRow(), 10);
  EXPECT_EQ(tp.platform.screen.attrAt(11, 26), attrOf(0, 7));
}

struct PagingCase {
  const char* what;
  int first;
  std::vector<int> keys;
  const char* range;  // row 8
  int firstShown;     // the number on row 10
  int bar;
};

TEST_F(ClassMenuTest, Paging) {
  layOutEmptyClassFile(*classes);
  const PagingCase cases[] = {
      {"PgUp on the first page", 1, {key::kPgUp}, "( 990 thru 999 )", 990, 10},
      {"PgDn", 1, {key::kPgDn}, "( 11 thru 20 )", 11, 10},
      {"PgDn from 981", 981, {key::kPgDn}, "( 991 thru 1000 )", 991, 10},
      {"PgDn from 991 wraps", 991, {key::kPgDn}, "( 1 thru 10 )", 1, 10},
      {"Up from the top row", 11, {key::kUp}, "( 1 thru 10 )", 1, 19},
      {"Down from the bottom row", 1, std::vector<int>(10, key::kDown), "( 11 thru 20 )", 11, 10},
      {"Down onto the line past 999", 991, std::vector<int>(9, key::kDown), "( 1 thru 10 )", 1, 10},
      {"Left from 1", 1, {key::kLeft}, "( 901 thru 910 )", 901, 10},
      {"Right", 1, {key::kRight}, "( 101 thru 110 )", 101, 10},
      {"Home", 501, {key::kHome}, "( 1 thru 10 )", 1, 10},
      {"End", 1, {key::kEnd}, "( 990 thru 999 )", 990, 10},
      {"0 is taken as 1", 0, {}, "( 1 thru 10 )", 1, 10},
  };
  for (const PagingCase& c : cases) {
    // open() uses up all the queued keys before it returns false, so no key of one case is left
    // over for the next.
    for (int k : c.keys) tp.keys.key(k);
    EXPECT_FALSE(open(c.first));
    SCOPED_TRACE(std::string(c.what) + "\n" + tp.dump());
    EXPECT_EQ(at(8, 25, 56), fitField(c.range, 32));
    EXPECT_EQ(at(10, 28, 30), classNumberText(c.firstShown));
    EXPECT_EQ(barRow(), c.bar);
  }
  // The tenth line of the page from 991 would be class 1000: nothing.
  tp.keys.key(key::kPgDn);
  // PgDn from 981 shows the page from 991: class 999 is on row 18, and row 19 has no class to
  // show.
  EXPECT_FALSE(open(981));
  EXPECT_EQ(at(18, 28, 30), "999");
  EXPECT_EQ(at(19, 25, 56), std::string(32, ' '));
}

TEST_F(ClassMenuTest, NamingAndPicking) {
  layOutEmptyClassFile(*classes);
  writeClassName(*classes, 5, "HARDWARE");

  // Mode 2: Enter on an assigned class opens its name; Enter again keeps
  // it and picks the class.
  tp.keys.keys({key::kEnter, key::kEnter});
  EXPECT_TRUE(open(5, 2));
  EXPECT_TRUE(call.chosen);
  EXPECT_EQ(call.classNumber, 5);
  EXPECT_EQ(className(*classes, 5), fitField("HARDWARE", 20));

  // A new name typed over the old one, in capitals; "*" is refused.
  tp.keys.keys({key::kEnter, key::kCtrlEnd}).type("p*aint").key(key::kEnter);
  EXPECT_TRUE(open(5, 2));
  EXPECT_EQ(call.classNumber, 5);
  EXPECT_EQ(className(*classes, 5), fitField("PAINT", 20));
  // The refusal is the last tone heard, so the letters after the "*" and the closing Enter made no
  // sound.
  EXPECT_EQ(tp.sound.tones.back(), (Tone{500, 1}));  // the "*"

  // Another mode: an assigned class is picked at once, an unassigned one
  // opened for its name.
  tp.keys.key(key::kEnter);
  EXPECT_TRUE(open(5, 0));
  EXPECT_EQ(call.classNumber, 5);
  tp.keys.key(key::kEnter);
  EXPECT_FALSE(open(6, 0));
  // The name blanked, the pointer at column 32, the cursor at 33.
  EXPECT_EQ(at(10, 32, 52), "\x10_" + std::string(19, ' '));

  // A blanked name makes the class unassigned and keeps the menu open.
  tp.keys.keys({key::kEnter, key::kCtrlEnd, key::kEnter});
  // False here means that the second Enter did not end the menu, although the same key after a
  // name that is not blank does.
  EXPECT_FALSE(open(5, 2));
  EXPECT_EQ(className(*classes, 5), kUnassignedClass);
  EXPECT_EQ(at(10, 33, 52), kUnassignedClass);
  EXPECT_EQ(barRow(), 10);

  // Esc while naming: nothing written, the name shown again.
  writeClassName(*classes, 5, "HARDWARE");
  tp.keys.keys({key::kEnter, key::kCtrlEnd}).type("X").key(key::kEsc);
  // The Esc ends only the naming. Had it also left the menu, open() would return true.
  EXPECT_FALSE(open(5, 2));
  EXPECT_EQ(className(*classes, 5), fitField("HARDWARE", 20));
  EXPECT_EQ(at(10, 33, 52), fitField("HARDWARE", 20));
}

TEST_F(ClassMenuTest, InsertModeMovesTheNameRight) {
  layOutEmptyClassFile(*classes);
  writeClassName(*classes, 5, "ARDWARE");
  // Insert is on before the menu opens, while keyboardState still starts at 0. The pause after
  // Enter leaves the menu waiting, which is when it takes over the keyboard flags. In overwrite
  // mode the "H" would replace the "A" and give HRDWARE.
  tp.platform.keyboard.setFlags(0x80);
  tp.keys.key(key::kEnter).pause(0.1).type("H").key(key::kEnter);
  EXPECT_TRUE(open(5, 2));
  EXPECT_EQ(className(*classes, 5), fitField("HARDWARE", 20));
}

}  // namespace
}  // namespace korvu
