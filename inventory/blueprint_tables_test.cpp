/*
 * Seeds the blueprint files or a whole editor session, runs the code under test and compares the
 * screen and the stored records with expected figures. The allocation tests call blueprintPageOf
 * on bare files in a temporary directory. The editor tests share the Editor fixture: pages are
 * stored and keys queued first, because the editor takes its keys from that queue once it runs. A
 * script whose last key closes the editor lets run() return; one that stops short ends in
 * InputEnded, leaving the screen to be examined. Stored pages are then read through newly opened
 * files.
 */
#include "inventory/blueprint_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/run_error.h"
#include "records/blueprint.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::fileBytes;

// Tops the file up to `records` records, starting after the last one present. A file that is
// already long enough is left alone, so two calls in a row give a mixed file.
void fill(RecordFile& f, long records, const Bytes& each) {
  for (long r = f.count() + 1; r <= records; ++r) f.write(r, each);
}

// Serves both maps, although the page map is written as BLTREC: a record of either is one 4-byte
// number.
float mapValue(const RecordFile& f, long r) {
  return BLBREC::decode(f.read(r)).value;
}

// ---------------------------------------------------------------------------
// Page allocation, on the files alone.

struct AllocCase {
  // The counts describe the files before the call, and they differ on purpose: the page map may be
  // longer than the page file (grown ahead) or shorter (cut short).
  const char* what;
  long itemRecords;   // records in the item map before
  long pages;         // pages before (owned by item 9999, not in the item map)
  long ownerRecords;  // records in the page map before
  long item;
  long page;  // the page the item gets
  long ownerRecordsAfter;
};

TEST(BlueprintPages, ANewPageIsMadeAndBothMapsPointAtIt) {
  const AllocCase cases[] = {
      {"the first page ever", 0, 0, 0, 5, 1, 100},
      {"the item map is filled with zeros up to the item", 40, 0, 0, 250, 1, 100},
      {"the next page fits the grown page map", 300, 1, 100, 7, 2, 100},
      {"page 101 grows the page map to 200", 300, 100, 100, 7, 101, 200},
      {"a page map cut short is filled up first", 300, 150, 100, 7, 151, 200},
      {"the last page of a step", 300, 199, 200, 7, 200, 200},
  };
  for (const AllocCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    BlueprintFiles files = BlueprintFiles::open(dir.path());
    fill(files.itemPages, c.itemRecords, Bytes(4, 0));
    fill(files.pages, c.pages, BLUREC::newPage(9999).encode());
    // The first call gives the existing pages their owner, the second adds the zero records grown
    // ahead. With 199 pages and 200 map records, records 1 to 199 hold 9999 and record 200 holds
    // 0, ready for page 200.
    fill(files.pageOwners, std::min(c.ownerRecords, c.pages), BLTREC{9999}.encode());
    fill(files.pageOwners, c.ownerRecords, Bytes(4, 0));

    const BlueprintPage got = blueprintPageOf(files, c.item);
    EXPECT_EQ(got.page, c.page);
    EXPECT_EQ(got.problem, "");
    // The item map grows only when the item lies beyond its end: 40 records and item 250 give 250,
    // while 300 records and item 7 stay at 300.
    EXPECT_EQ(files.itemPages.count(), std::max(c.itemRecords, c.item));
    for (long r = 1; r <= files.itemPages.count(); ++r) {
      EXPECT_EQ(mapValue(files.itemPages, r), r == c.item ? c.page : 0) << "item " << r;
    }
    EXPECT_EQ(files.pages.count(), c.page);
    EXPECT_EQ(files.pages.read(c.page), BLUREC::newPage(static_cast<float>(c.item)).encode());
    EXPECT_EQ(files.pageOwners.count(), c.ownerRecordsAfter);
    // Starts after the old pages, so it covers the new page's entry and the zeros grown behind it.
    // With 150 old pages it looks at 151 to 200: item 7 at 151, zero at the rest.
    for (long p = c.pages + 1; p <= files.pageOwners.count(); ++p) {
      EXPECT_EQ(mapValue(files.pageOwners, p), p == c.page ? c.item : 0) << "page " << p;
    }
  }
}

TEST(BlueprintPages, AnItemKeepsItsPageAndNothingIsWritten) {
  // Item 7 asks first and gets page 1, item 3 gets page 2: pages follow the order of asking, not
  // the item numbers. The inner block closes the files, so the second round has to find both pages
  // from what was stored.
  testing::TempDir dir;
  {
    BlueprintFiles files = BlueprintFiles::open(dir.path());
    ASSERT_EQ(blueprintPageOf(files, 7).page, 1);
    ASSERT_EQ(blueprintPageOf(files, 3).page, 2);
  }
  const std::string before = fileBytes(dir / kBlueprintItemMapFile) +
                             fileBytes(dir / kBlueprintPageMapFile) +
                             fileBytes(dir / kBlueprintPageFile);
  BlueprintFiles files = BlueprintFiles::open(dir.path());
  EXPECT_EQ(blueprintPageOf(files, 7).page, 1);
  EXPECT_EQ(blueprintPageOf(files, 3).page, 2);
  EXPECT_EQ(fileBytes(dir / kBlueprintItemMapFile) + fileBytes(dir / kBlueprintPageMapFile) +
                fileBytes(dir / kBlueprintPageFile),
            before);
}

TEST(BlueprintPages, AnEntryThatPointsWrongIsRefused) {
  struct Case {
    float entry;
    std::string problem;
  };
  // Two pages exist, owned by items 7 and 8. Entry 5 is past the end, 1.5 is no whole page, -1 is
  // below the first, and 1E+30 does not fit a long, so the entry has to be judged before it is
  // converted. Entry 2 does exist but fails on its owner.
  const Case cases[] = {
      {5, "SYSXXX:Blueprint page 5 of this item is missing."},
      {1.5f, "SYSXXX:Blueprint page 1.5 of this item is missing."},
      {-1, "SYSXXX:Blueprint page -1 of this item is missing."},
      {1e30f, "SYSXXX:Blueprint page 1E+30 of this item is missing."},
      {2, "SYSXXX:Blueprint page 2 belongs to item 8."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    testing::TempDir dir;
    BlueprintFiles files = BlueprintFiles::open(dir.path());
    files.pages.write(1, BLUREC::newPage(7).encode());
    files.pages.write(2, BLUREC::newPage(8).encode());
    files.itemPages.write(7, BLBREC{c.entry}.encode());
    const BlueprintPage got = blueprintPageOf(files, 7);
    EXPECT_EQ(got.page, 0);
    EXPECT_EQ(got.problem, c.problem);
    // A refused entry must not be repaired by quietly adding a third page for the item.
    EXPECT_EQ(files.pages.count(), 2);
  }
}

// ---------------------------------------------------------------------------
// The editor.

constexpr long kItem = 12;

// Where field f (0-based) shows in the box.
int spotRow(int f) {
  // The two factor columns share rows 11 to 17, hence the remainder: field 10 gives 11 + 6 = 17,
  // field 11 starts again at 11 + 0, and field 17 ends at 17.
  return f < 4 ? 7 + f : 11 + (f - 4) % 7;
}
int spotCol(int f) {
  return f < 4 ? 34 : (f < 11 ? 29 : 44);
}

// The order of the members matters, since they are built in it: the platform needs the directory,
// the watch needs the platform's clock. The frame comes last and so is destroyed before the
// platform it was built on.
struct Editor {
  Editor() : tp(dir.path()), context(testing::contextFrom(1)), watch(tp.clock.now()) {
    context.netflag = 1;  // every lock is taken
    frame = std::make_unique<Frame>(tp.platform, context, programTraits(46));
  }

  BlueprintResult run() { return BLUEPRNT(*frame, watch, kItem, "ARCH D BOND"); }
  // Runs the editor until the key script is used up, so that the screen
  // shows what the last key left there.
  void runToLastKey() { EXPECT_THROW(run(), InputEnded); }
  // The item's page as the files hold it.
  BLUREC page() {
    // The page number comes from blueprintPageOf, which makes a page for an item without one, so a
    // new page is also what this returns for an item that had none.
    BlueprintFiles files = BlueprintFiles::open(dir.path());
    return BLUREC::decode(files.pages.read(blueprintPageOf(files, kItem).page));
  }
  // Run before the editor, this also gives the item its page, so the editor finds the stored
  // figures instead of starting on a new page.
  void store(const BLUREC& r) {
    BlueprintFiles files = BlueprintFiles::open(dir.path());
    files.pages.write(blueprintPageOf(files, kItem).page, r.encode());
  }
  std::string at(int row, int col, int width) {
    // Screen columns count from 1 and string offsets from 0.
    return tp.row(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width));
  }
  std::string message() { return at(25, 2, 7); }  // the "SYSnnn:" of the message shown
  testing::ScriptedKeys& keys() { return tp.keys; }
  void tabs(int n) {
    for (int k = 0; k < n; ++k) keys().key(key::kTab);
  }

  testing::DataDir dir;
  testing::TestPlatform tp;
  Context context;
  DayWatch watch;
  std::unique_ptr<Frame> frame;
};

TEST(BlueprintEditor, TheBoxShowsThePageAndTheFirstFieldOnTheEditLine) {
  Editor t;
  BLUREC r = BLUREC::newPage(kItem);
  r.setupAmount = 12.5;
  r.minimumWidth = 1.5f;
  r.screenAmount = 1;
  r.saleType = 7;
  r.factors[0] = 0.5;
  // Factors 0 to 6 belong to the left column and 7 to 13 to the right one, so index 13 is the
  // factor of custom size 3, in row 17. Custom size 2 is left undefined to show its label.
  r.factors[13] = 1.25;
  r.custom[0] = 24;
  r.custom[2] = 1000;
  t.store(r);
  t.keys().key(key::kEsc);
  EXPECT_FALSE(t.run().saved);

  EXPECT_EQ(t.at(4, 22, 34), "\xDA" + std::string(32, '\xC4') + "\xBF");
  EXPECT_EQ(t.at(5, 22, 34),
            "\xB3"
            "ARCH D BOND                     \xB3");
  EXPECT_EQ(t.at(6, 22, 1), "\xC3");
  // Pads to the 32 columns between the borders, so stray characters behind a figure also fail the
  // comparison.
  auto inside = [](std::string s) {
    s.resize(32, ' ');
    return s;
  };
  EXPECT_EQ(t.at(7, 23, 32), inside(" Setup Amt:12.50"));
  EXPECT_EQ(t.at(8, 23, 32), inside(" Min Width:1.5"));
  EXPECT_EQ(t.at(9, 23, 32), inside(" SCREEN X :1.00"));
  EXPECT_EQ(t.at(10, 23, 32), inside(" Sale Type:7"));
  EXPECT_EQ(t.at(11, 23, 32), inside("  8.5:0.5000      30:"));
  EXPECT_EQ(t.at(15, 23, 32), inside("   17:            24:"));  // custom size 1 over ">1"
  EXPECT_EQ(t.at(16, 23, 32), inside("   18:            >2:"));
  EXPECT_EQ(t.at(17, 23, 32), inside("   24:          1000:1.2500"));
  EXPECT_EQ(t.at(18, 23, 32), std::string(32, '\xC4'));
  // Fourteen columns from 24: the label in 24 to 32, the pointer at 33 and the first four
  // characters of the figure in 34 to 37.
  EXPECT_EQ(t.at(19, 24, 14),
            "Setup Amt\x10"
            "12.5");
  EXPECT_EQ(t.at(20, 22, 1), "\xC3");
  EXPECT_EQ(t.at(21, 23, 32), inside(" \x18\x19=Select     PgUp/PgDn=Scroll"));
  EXPECT_EQ(t.at(22, 23, 32), inside(" Esc=Quit     \x11\xD9=Save and Exit"));
  EXPECT_EQ(t.at(23, 22, 34), "\xC0" + std::string(32, '\xC4') + "\xD9");
  EXPECT_EQ(t.tp.platform.screen.attrAt(7, 34), attrOf(15, 0));  // the current field
  EXPECT_EQ(t.tp.platform.screen.attrAt(8, 34), attrOf(0, 7));
}

struct CommitCase {
  const char* typed;
  int field;  // 0-based: tabs from the first field
  int row, col, width;
  std::string shown;
  // Picks the field under test out of the saved record, so that one loop can check fields of
  // different types.
  std::function<double(const BLUREC&)> saved;
  double want;
};

TEST(BlueprintEditor, TypedFiguresAreRoundedShownAndSaved) {
  auto setup = [](const BLUREC& r) { return r.setupAmount; };
  auto width = [](const BLUREC& r) { return static_cast<double>(r.minimumWidth); };
  auto screen = [](const BLUREC& r) { return static_cast<double>(r.screenAmount); };
  auto sale = [](const BLUREC& r) { return static_cast<double>(r.saleType); };
  auto factor = [](int k) { return [k](const BLUREC& r) { return r.factors[k]; }; };
  // Each figure is rounded to its field's places before it is shown and saved. A half goes up:
  // sale type 12.5 becomes 13, where rounding to even would give 12. A factor of 0.00004 rounds to
  // 0 and so shows as blanks, and 9.99994 comes down to 9.9999, just within the limit.
  const CommitCase cases[] = {
      {"12.345", 0, 7, 34, 8, "12.35   ", setup, 12.35},
      {"99999.99", 0, 7, 34, 8, "99999.99", setup, 99999.99},
      {".5", 0, 7, 34, 8, "0.50    ", setup, 0.5},
      {"12.5", 1, 8, 34, 8, "12.5    ", width, 12.5},
      {"99", 1, 8, 34, 8, "99      ", width, 99},
      {"9.999", 2, 9, 34, 8, "10.00   ", screen, 10},
      {"12.5", 3, 10, 34, 8, "13      ", sale, 13},
      {"32767", 3, 10, 34, 8, "32767   ", sale, 32767},
      {"1.23456", 4, 11, 29, 6, "1.2346", factor(0), 1.2346},
      {"0.00004", 4, 11, 29, 6, "      ", factor(0), 0},
      {"2", 10, 17, 29, 6, "2.0000", factor(6), 2},
      {"9.99994", 11, 11, 44, 6, "9.9999", factor(7), 9.9999},
      {".5", 17, 17, 44, 6, "0.5000", factor(13), 0.5},
  };
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in field " + std::to_string(c.field + 1));
    Editor t;
    t.tabs(c.field);
    t.keys().type(c.typed).key(key::kEnter);
    EXPECT_TRUE(t.run().saved);
    EXPECT_EQ(t.at(c.row, c.col, c.width), c.shown);
    const BLUREC r = t.page();
    // There is no tolerance: the rounded figure itself must reach the record, 1.2346 and not the
    // 1.23456 that was typed.
    EXPECT_EQ(c.saved(r), c.want);
    // A save also writes the description, padded with blanks, and the item number into the page.
    EXPECT_EQ(r.title, "ARCH D BOND                   ");
    EXPECT_EQ(r.itemNumber, kItem);
  }
}

TEST(BlueprintEditor, FiguresOutOfRangeKeepTheFieldAndSaveNothing) {
  // Nearly all of these lie just above their field's limit, such as 99.5 against a width of 99 or
  // 32768 against 32767. The two factor cases try the first and the last factor field.
  const std::pair<int, const char*> cases[] = {
      {0, "100000"}, {1, "99.5"}, {2, "100"}, {3, "32768"}, {3, "99999"}, {4, "10"}, {17, "10"},
  };
  for (const auto& [field, typed] : cases) {
    SCOPED_TRACE(typed);
    Editor t;
    t.tabs(field);
    t.keys().type(typed).key(key::kEnter);
    // The refused Enter leaves the editor waiting for another key, so the run ends by using up the
    // script.
    t.runToLastKey();
    EXPECT_EQ(t.message(), "SYS115:");
    // The refused text stays on the edit line, where it can be corrected.
    EXPECT_EQ(t.at(19, 34, static_cast<int>(std::string(typed).size())), typed);
    EXPECT_EQ(t.tp.platform.screen.attrAt(spotRow(field), spotCol(field)), attrOf(15, 0));
    EXPECT_EQ(t.page().encode(), BLUREC::newPage(kItem).encode());
  }
}

TEST(BlueprintEditor, TypingStopsAtTheLastColumnReadBack) {
  Editor t;
  // A factor takes six columns in the box, yet its edit line is as long as any other: eight digits
  // fill columns 34 to 41, and the ninth is refused with a message.
  t.tabs(4);
  t.keys().type("123456789");
  t.runToLastKey();
  EXPECT_EQ(t.message(), "SYS102:");
  EXPECT_EQ(t.at(19, 34, 10), "12345678  ");
}

TEST(BlueprintEditor, KeysOfTheEditLine) {
  struct Case {
    const char* what;
    std::function<void(testing::ScriptedKeys&)> script;
    std::string message;  // the message shown last
    int currentRow, currentCol;
  };
  const Case cases[] = {
      {"Backspace at the first column", [](auto& k) { k.key(key::kBackspace); }, "SYS101:", 7, 34},
      {"Backspace erases", [](auto& k) { k.type("12").key(key::kBackspace).key(key::kTab); }, "", 8,
       34},
      {"another key is refused", [](auto& k) { k.type("A"); }, "SYS103:", 7, 34},
      {"Up from the first field wraps to the last", [](auto& k) { k.key(key::kUp); }, "", 17, 44},
      {"Shift-Tab goes back", [](auto& k) { k.key(key::kTab).key(key::kShiftTab); }, "", 7, 34},
      {"Down goes on",
       [](auto& k) {
         // Four steps lead past setup, width, screen and sale type to the first factor, where the
         // current field moves from column 34 to column 29.
         k.keys({key::kDown, key::kDown, key::kDown, key::kDown});
       },
       "", 11, 29},
      {"Ins does nothing", [](auto& k) { k.key(key::kIns); }, "", 7, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor t;
    c.script(t.keys());
    t.runToLastKey();
    // With no message shown the area reads back as seven blanks, not as an empty string.
    EXPECT_EQ(t.message(), c.message.empty() ? std::string(7, ' ') : c.message);
    EXPECT_EQ(t.tp.platform.screen.attrAt(c.currentRow, c.currentCol), attrOf(15, 0));
  }
}

TEST(BlueprintEditor, BackspacedFigureIsWhatIsSaved) {
  Editor t;
  // Backspace takes the 9 away and the 5 follows the 12, giving 125. The erased digit must be gone
  // from the screen, because the save reads the figure there.
  t.keys().type("129").key(key::kBackspace).type("5").key(key::kEnter);
  EXPECT_TRUE(t.run().saved);
  EXPECT_EQ(t.page().setupAmount, 125);
}

TEST(BlueprintEditor, EscLeavesThePageAsItWas) {
  Editor t;
  // Two fields are committed by Tab before Esc, so this covers figures already in the box as well
  // as the edit line.
  t.keys().type("5").key(key::kTab).type("7").key(key::kTab).key(key::kEsc);
  EXPECT_FALSE(t.run().saved);
  EXPECT_EQ(t.at(7, 34, 4), "5.00");  // shown, never written
  EXPECT_EQ(t.page().encode(), BLUREC::newPage(kItem).encode());
}

TEST(BlueprintEditor, EnterKeepsWhatWasNotTypedOver) {
  Editor t;
  BLUREC r = BLUREC::newPage(kItem);
  r.minimumWidth = 36;
  r.factors = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7};
  // The box cannot show 1000.5 in full, so a save that read the custom sizes back from the screen
  // would damage it. They have to come through from the stored page.
  r.custom = {24, 0, 1000.5f};  // wider than its four columns
  t.store(r);
  // Tabbing over setup and width commits both, so the stored width of 36 must also survive being
  // read from the edit line.
  t.tabs(2);
  t.keys().type("3").key(key::kEnter);
  EXPECT_TRUE(t.run().saved);
  const BLUREC after = t.page();
  EXPECT_EQ(after.screenAmount, 3);
  EXPECT_EQ(after.minimumWidth, 36);
  EXPECT_EQ(after.factors, r.factors);
  EXPECT_EQ(after.custom, r.custom);
}

TEST(BlueprintEditor, LocksAreFreeAfterwards) {
  Editor t;
  t.keys().key(key::kEnter);
  t.run();
  // A second handle on the message file asks for the update lock; were the editor still holding
  // it, this request would fail and throw.
  RecordFile other(t.dir / mesrec::kFileName, mesrec::kRecordLength);
  EXPECT_NO_THROW(other.lock(mesrec::kUpdateLock));
}

TEST(BlueprintEditor, ADamagedEntryIsShownAndNothingOpens) {
  Editor t;
  {
    BlueprintFiles files = BlueprintFiles::open(t.dir.path());
    files.itemPages.write(kItem, BLBREC{40}.encode());
  }
  // No keys are queued, so the editor has to return before it waits for one.
  const BlueprintResult r = t.run();
  EXPECT_FALSE(r.saved);
  EXPECT_EQ(r.problem, "SYSXXX:Blueprint page 40 of this item is missing.");
  EXPECT_EQ(t.at(25, 2, 49), r.problem);
  // The blank where the box's top left corner would be shows that nothing was drawn.
  EXPECT_EQ(t.at(4, 22, 1), " ");
}

}  // namespace
}  // namespace korvu
