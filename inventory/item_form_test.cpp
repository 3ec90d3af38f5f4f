/*
 * Runs the whole item form on queued keystrokes and checks what it leaves on the screen, the
 * message line, the speaker and the disk. The fixture stores one item for each kind that the form
 * treats differently. Its helpers only queue keys; runForm then plays them until they run out or
 * the form passes control on, so a test queues first and checks afterwards. Each run starts again
 * at row 5, which lets the table tests run many cases on one fixture, but files and the keyboard's
 * state carry over between them.
 */
#include "inventory/item_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "frame/message_texts.h"
#include "inventory/item_form_test_support.h"
#include "platform/keys.h"
#include "records/item_class_file.h"

namespace korvu {
namespace {

using testing::FormTest;

// The text is padded to the 59 columns that are compared, so a leftover tail of a longer message
// would make the check fail.
std::string msg(int n) {
  return fitField(messageText(n), 59);
}
// The padding also makes trailing blanks in the form's own texts irrelevant, so the expected texts
// here are written without them.
std::string text(const std::string& t) {
  return fitField("SYSXXX:" + t, 59);
}
// Comparing with a full line of blanks proves that no message was shown, not merely that a certain
// one is absent.
const std::string kNoMessage(59, ' ');

// Every file of the data directory with its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& dir) {
  // Files are keyed by name alone, which is enough because the directory is read one level deep.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    files[e.path().filename().string()] = testing::fileBytes(e.path());
  }
  return files;
}

// Supplies the items and the key helpers for the tests below. Other numbers, such as 20, stay
// empty records unless a test writes them.
class ItemFormTest : public FormTest {
 protected:
  // Item 12 is the plain perpetual vendor item, 13 has a matrix, and 14 is consigned at 40
  // percent. Item 55 is stored like 12 and counts as unique only because its number lies above the
  // perpetual limit.
  ItemFormTest() {
    writeItem(12, testing::savedItem("BRASS LAMP"));
    INVREC matrix = testing::savedItem("T-SHIRT");
    matrix.matrixPointer = 4;
    writeItem(13, matrix);
    INVREC consigned = testing::savedItem("OIL PAINTING");
    consigned.supplierType = "2";
    consigned.agreement = "2";
    consigned.consignPercent = "40";
    writeItem(14, consigned);
    writeItem(55, testing::savedItem("ONE OF A KIND"));
  }
  // Selects item n and moves to row 6.
  void select(const std::string& n) { tp.keys.type(n).keys({key::kTab, key::kTab}); }
  // Adds to the queue without running the form. A count of 0 leaves the cursor where select put
  // it, on row 6.
  void tabs(int n) {
    for (int i = 0; i < n; ++i) tp.keys.key(key::kTab);
  }
  void backTabs(int n) {
    for (int i = 0; i < n; ++i) tp.keys.key(key::kShiftTab);
  }
};

TEST_F(ItemFormTest, StartShowsTheFormAndItsHeader) {
  context.stattext = "READY";
  // With no keys queued the form draws itself, finds its input at an end and stops, so the screen
  // is the untouched opening one.
  const RunOutcome out = runForm();
  EXPECT_TRUE(out.inputEnded);
  SCOPED_TRACE(tp.dump());
  EXPECT_EQ(at(3, 3, 11), " Tuesday ");
  EXPECT_EQ(at(3, 13, 24), "Jan 15, 1991");
  EXPECT_EQ(at(3, 26, 55), "        Edit Inventory        ");
  EXPECT_EQ(at(3, 57, 68), " 2:03:00  pm");
  EXPECT_EQ(at(3, 70, 78), "Module 46");
  EXPECT_EQ(tp.platform.screen.attrAt(3, 26), attrOf(0, 7));
  EXPECT_EQ(tp.platform.screen.attrAt(3, 70), attrOf(0, 3));
  const char* labels[] = {"Item Number / SKU #",
                          "Item Class/Category:", "In/Out / Conversion:  /  /",
                          "Min/Max Item Qty In:     /", "In/Out Min Price At:"};
  // Runs parallel to labels: the label at each index is expected on the row at the same index.
  const int rows[] = {5, 6, 13, 14, 23};
  for (int i = 0; i < 5; ++i) {
    // Labels start at column 4, so the last column is 3 plus the length: the 19 characters of the
    // first one fill columns 4 to 22.
    EXPECT_EQ(at(rows[i], 4, 3 + static_cast<int>(std::strlen(labels[i]))), labels[i]);
    EXPECT_EQ(tp.platform.screen.attrAt(rows[i], 4), attrOf(3, 0));
  }
  EXPECT_EQ(at(14, 46, 76), "Shift+Home/Home-Set/Ins Bin/Loc");
  EXPECT_EQ(at(22, 44, 76), "Fractional amounts (pennies) will");
  EXPECT_EQ(at(23, 32, 32), "/");
  // The pointer on row 5 and the item-number help in the side box.
  EXPECT_EQ(pointer(), std::make_pair(5, 23));
  EXPECT_EQ(at(7, 55, 76), "Type a preassigned    ");
  EXPECT_EQ(tp.platform.screen.attrAt(7, 55), attrOf(0, 7));
  EXPECT_EQ(at(25, 2, 13), "SYSXXX:READY");
  // Must stop the test when no tone was played, as back() on an empty list is undefined.
  ASSERT_FALSE(tp.sound.tones.empty());
  EXPECT_EQ(tp.sound.tones.back(), (Tone{2000, 1}));
}

TEST_F(ItemFormTest, ForwardFromRow23GoesToRow6) {
  // From row 6 back to the key part, the item number and row 23.
  select("12");
  // The three steps go from row 6 to the key part, then to the item number, then round to the
  // second field of row 23.
  backTabs(3);
  runForm();
  EXPECT_EQ(pointer(), std::make_pair(23, 32));
  select("12");
  backTabs(3);
  tabs(1);
  runForm();
  EXPECT_EQ(pointer(), std::make_pair(6, 23));
  // The pointer stood on this column and on the key part's column 33 during the walk. Once it has
  // moved on, the characters of the form itself must be back in both places.
  EXPECT_EQ(at(23, 32, 32), "/");
  EXPECT_EQ(at(5, 33, 33), ":");
}

// One trip through the form, counted from row 6 where select leaves the cursor. The expected
// column is the field's start, one before its text.
struct Walk {
  const char* what;
  const char* item;
  int tabs;      // Tab presses from row 6
  int backTabs;  // then Shift-Tab presses
  int row;       // where the pointer ends
  int col;
};

TEST_F(ItemFormTest, RowsTheItemKindSkips) {
  // For the perpetual vendor item, six Tabs reach row 12, the next three the fields of row 13, two
  // more those of row 14, and the twelfth row 15. The fourteenth lands on row 18, as row 17 is
  // passed over, the sixteenth on the cost, and the twenty-first wraps to row 6. The other kinds
  // leave this path at the rows they skip, so the same count ends elsewhere.
  const Walk walks[] = {
      // Row 12 forward: a perpetual item's units, a unique item's quantity.
      {"perpetual, row 12 forward", "12", 7, 0, 13, 23},
      {"unique, row 12 forward", "55", 7, 0, 15, 23},
      {"unique, row 15 backward", "55", 7, 1, 12, 23},
      // Row 14 forward: a matrix item's quantity comes from its matrix.
      {"perpetual, row 14 forward", "12", 12, 0, 15, 23},
      {"matrix, row 14 forward", "13", 12, 0, 16, 23},
      {"matrix, row 16 backward", "13", 12, 1, 14, 29},
      // Row 16 forward: a vendor item has no agreement.
      {"vendor, row 16 forward", "12", 14, 0, 18, 23},
      {"consignor, row 16 forward", "14", 14, 0, 17, 23},
      {"vendor, row 18 backward", "12", 14, 1, 17, 32},
      {"row 19 backward", "12", 16, 1, 18, 32},
      {"row 23 forward", "12", 21, 0, 6, 23},
  };
  for (const Walk& w : walks) {
    select(w.item);
    tabs(w.tabs);
    backTabs(w.backTabs);
    // Each walk gets its own run, so a wrong step in one can't shift the start of the next.
    runForm();
    SCOPED_TRACE(std::string(w.what) + "\n" + tp.dump());
    EXPECT_EQ(pointer(), std::make_pair(w.row, w.col));
  }
}

TEST_F(ItemFormTest, AUniqueItemKeepsItsUnitDefaults) {
  select("55");
  // The seventh Tab leaves row 12 and jumps to row 15. Rows 13 and 14 are never entered, so their
  // contents don't depend on any field exit there.
  tp.keys.keys({key::kTab, key::kTab, key::kTab, key::kTab, key::kTab, key::kTab, key::kTab});
  runForm();
  EXPECT_EQ(at(13, 24, 34), "EA/EA/00001");
  EXPECT_EQ(at(14, 24, 34), "00000/00000");
}

TEST_F(ItemFormTest, FieldDefaultsOnTheWayOut) {
  // An empty record: blank fields get their defaults when they are left.
  select("20");
  // The seven Tabs run from the class to the first unit on row 13, leaving rows 10, 11 and 12
  // blank on the way so that each gets its default.
  tp.keys.type("ab1").keys(
      {key::kTab, key::kTab, key::kTab, key::kTab, key::kTab, key::kTab, key::kTab});
  // Two Tabs lead over the units to the conversion, which takes 12. Three more pass both
  // quantities of row 14, still blank, and reach row 15 for the -3.
  tp.keys.keys({key::kTab, key::kTab})
      .type("12")
      .keys({key::kTab, key::kTab, key::kTab})
      .type("-3");
  // This Tab matters: the quantity is read and redrawn only when row 15 is left. Without it the
  // field would still show "-3" as typed.
  tp.keys.key(key::kTab);
  runForm();
  SCOPED_TRACE(tp.dump());
  EXPECT_EQ(at(6, 24, 27), "AB1 ");
  EXPECT_EQ(at(10, 24, 31), "00000000");
  // The default for a blank location is the company name of the configuration, padded to the 30
  // columns of the field.
  EXPECT_EQ(at(11, 24, 53), fitField("YOUR STORE NAME", 30));
  EXPECT_EQ(at(12, 24, 33), "0000000000");
  EXPECT_EQ(at(13, 24, 34), "EA/EA/00012");
  EXPECT_EQ(at(14, 24, 34), "00000/00000");
  // The redrawn quantity carries its minus sign behind the number, though it was typed in front.
  EXPECT_EQ(at(15, 24, 35), "    3.00000-");
}

// The text is typed first and the single keys follow. These can be plain characters too, for a
// case that has to move before it types.
struct TypingCase {
  const char* what;
  int tabs;  // from row 6 on item 12
  const char* typed;
  std::vector<int> keys;
  int row, first, last;
  const char* shown;
  std::string message;
};

TEST_F(ItemFormTest, TypingRulesOfTheRows) {
  // The tab counts follow item 12, a vendor item: 9 is the conversion, 12 the quantity, 14 the
  // commission code and 15 the tax code. Row 17 is skipped going forward, so its cases go to row
  // 18 and step back, once for the percentage and twice for the agreement. Cases that end without
  // a Tab show the text as typed, such as "05   ", while those with one show what leaving the
  // field made of it, such as "00012".
  const TypingCase cases[] = {
      {"description: the first character overwritten",
       1,
       "G",
       {},
       7,
       24,
       33,
       "GRASS LAMP",
       kNoMessage},
      {"cross-reference: the whole field replaced", 4, "7", {}, 10, 24, 31, "7       ", kNoMessage},
      {"class: letters become capitals", 0, "t1", {}, 6, 24, 26, "T1 ", kNoMessage},
      {"class: others refused", 0, "-", {}, 6, 24, 26, "000", msg(3)},
      {"conversion: digits only", 9, "x", {}, 13, 30, 34, "00001", msg(4)},
      // A leading 0 stays as typed; the five digits are written on leaving.
      {"conversion: typed with a leading zero", 9, "05", {}, 13, 30, 34, "05   ", kNoMessage},
      {"conversion: 012 left forward", 9, "012", {key::kTab}, 13, 30, 34, "00012", kNoMessage},
      {"conversion: 0 left forward", 9, "0", {key::kTab}, 13, 30, 34, "00001", kNoMessage},
      {"minimum: digits and a point", 10, "2.5", {}, 14, 24, 28, "2.5  ", kNoMessage},
      {"quantity: a sign and a point", 12, "-1.5", {}, 15, 24, 35, "-1.5        ", kNoMessage},
      // "1/2" would read as 12.
      {"quantity: a slash refused", 12, "1/", {}, 15, 24, 35, "1           ", msg(4)},
      {"quantity: letters refused", 12, "q", {}, 15, 24, 35, "    0.00000 ", msg(4)},
      {"commission code: 0 to 2", 14, "3", {}, 18, 24, 24, "0", msg(5)},
      {"tax code: 0 to 7", 15, "8", {}, 18, 33, 33, "0", msg(5)},
      {"tax code typed", 15, "7", {}, 18, 33, 33, "7", kNoMessage},
      {"agreement on a vendor item",
       14,
       "",
       {key::kShiftTab, key::kShiftTab, '2'},
       17,
       24,
       24,
       "0",
       fitField("SYS111:Conflict of choices", 59)},
      {"percentage on a vendor item",
       14,
       "",
       {key::kShiftTab, '5'},
       17,
       33,
       34,
       "0 ",
       fitField("SYS111:Conflict of choices", 59)},
      {"past the field's end", 4, "123456789", {}, 10, 24, 31, "12345678", msg(2)},
      {"Backspace at the field's start", 1, "", {key::kBackspace}, 7, 24, 33, "BRASS LAMP", msg(1)},
      {"Right at the field's end", 4, "1234567", {key::kRight}, 10, 24, 31, "1234567 ", msg(2)},
      {"Del shifts the rest left", 1, "", {key::kDel}, 7, 24, 33, "RASS LAMP ", kNoMessage},
      {"Ctrl-End blanks to the end",
       1,
       "",
       {key::kRight, key::kCtrlEnd},
       7,
       24,
       33,
       "B         ",
       kNoMessage},
      {"Insert moves the rest right",
       1,
       "",
       {key::kIns, 'X'},
       7,
       24,
       34,
       "XBRASS LAMP",
       kNoMessage},
      {"a key not in the table", 1, "", {key::kF12}, 7, 24, 33, "BRASS LAMP", msg(3)},
  };
  for (const TypingCase& c : cases) {
    // The keyboard outlives each run, so flags left by one case, as the one that presses Insert
    // may do, are cleared before the next.
    tp.platform.keyboard.setFlags(0);
    select("12");
    tabs(c.tabs);
    tp.keys.type(c.typed);
    for (int k : c.keys) tp.keys.key(k);
    runForm();
    // Names the case and prints the screen when a check fails, which a bare row of the table
    // wouldn't show.
    SCOPED_TRACE(std::string(c.what) + "\n" + tp.dump());
    EXPECT_EQ(at(c.row, c.first, c.last), c.shown);
    EXPECT_EQ(message(), c.message);
  }
}

TEST_F(ItemFormTest, AgreementOnAConsignedItem) {
  select("14");
  // For a consigned item the fourteenth Tab stops on row 17, where a vendor item would already be
  // on row 18.
  tabs(14);
  tp.keys.type("1");
  runForm();
  SCOPED_TRACE(tp.dump());
  // The digit, a "0" percentage for a flat amount, and the cursor on the
  // percentage.
  EXPECT_EQ(at(17, 24, 24), "1");
  // The item was stored with 40 percent, so the zeros prove that typing the agreement replaced the
  // old percentage.
  EXPECT_EQ(at(17, 33, 34), "00");
  // No Tab was queued after the digit; typing it moved the cursor on by itself.
  EXPECT_EQ(pointer(), std::make_pair(17, 32));
  select("14");
  tabs(14);
  tp.keys.type("4");
  runForm();
  EXPECT_EQ(message(), msg(5));
}

// The tab count starts at row 6. A count of -1 stops one field earlier, on the key part of row 5,
// and with an empty item the count isn't used.
struct PopupCase {
  const char* what;
  const char* item;  // nothing selected when empty
  int tabs;
  int key;
  std::string message;
};

// Every option key answers with a message; none writes a data file.
TEST_F(ItemFormTest, OptionKeysAnswerAndChangeNothing) {
  // The refusals come first, then one case for each option that gets through to its hook. The
  // costs box needs 16 Tabs because it opens only from the cost field on row 19.
  const PopupCase cases[] = {
      {"matrix before an item", "", 0, key::kF10,
       text("Please Select Item Before Using Matrix Option.")},
      {"history before an item", "", 0, key::kF3,
       text("Please Select Item Before Editing Purchase History.")},
      {"blueprint before an item", "", 0, key::kF9,
       text("Please Select Item Before Using Blueprint Option.")},
      {"locations on row 5", "", 0, key::alt('l'), msg(3)},
      {"costs box off the cost field", "12", 0, key::kF5,
       text("Cursor must be in the cost field for this option.")},
      {"matrix on a unique item", "55", 0, key::kF10,
       text("Matrix Option Is Not Permitted For Unique Items.")},
      {"history on a unique item", "55", 0, key::alt('h'),
       text("Purchase History Is Not Applicable To Unique Items.")},
      {"history on a consigned item", "14", 0, key::kF3,
       text("Purchase History Is Not Applicable To Consignments.")},
      {"blueprint on a matrix item", "13", 0, key::kF9,
       text("Blueprint Option Is Not Available For Matrix Items.")},
      {"blueprint on a unique item", "55", 0, key::kF9,
       text("Blueprint Option Is Not Permitted For Unique Items.")},
      {"matrix", "12", 0, key::kF10, text("Matrix Not Yet Available.")},
      {"history", "12", 0, key::kF3, text("Purchase History Not Yet Available.")},
      {"blueprint", "12", 0, key::kF9, text("Blueprint Price Tables Not Yet Available.")},
      {"costs box", "12", 16, key::alt('f'), text("Item/Freight Costs Not Yet Available.")},
      {"labels", "12", 0, key::alt('b'), text("Bar Code Labels Not Yet Available.")},
      {"locations", "12", 0, key::alt('l'), text("Location Quantities Not Yet Available.")},
      {"scale", "12", 0, key::alt('s'), text("Scale Reading Not Yet Available.")},
      {"supplier scan", "12", 0, key::kPgDn, text("Vendor/Consignor Scan Not Yet Available.")},
      {"the save", "12", 3, key::kEnter, text("Saving Items Not Yet Available.")},
      {"the save from the key part", "12", -1, key::kEnter,
       text("Saving Items Not Yet Available.")},
  };
  // Taken after the fixture has written its items, so any difference found later comes from the
  // option keys.
  const auto before = snapshot(dir.path());
  for (const PopupCase& c : cases) {
    if (*c.item) {
      // The first Tab selects the item and leaves the cursor on the key part. The second goes on
      // to row 6 and is left out for the case with -1.
      tp.keys.type(c.item).key(key::kTab);
      if (c.tabs >= 0) tp.keys.key(key::kTab);
      tabs(std::max(0, c.tabs));
    }
    tp.keys.key(c.key);
    // The form's own refusals and its dispatch, with hooks that only answer.
    runInProcess(tp.platform, context, [](Platform& p, Context& ctx) {
      // The default hooks are passed in explicitly instead of the wired ones, so Enter reports
      // that saving is not available and stores nothing.
      runEditInventoryWith(p, ctx, defaultItemFormHooks());
    });
    SCOPED_TRACE(std::string(c.what) + "\n" + tp.dump());
    EXPECT_EQ(message(), c.message);
  }
  const auto after = snapshot(dir.path());
  for (const auto& [name, bytes] : after) {
    // The class menu's own file is laid out the first time it opens.
    if (name == kClassFile && !before.contains(name)) continue;
    // The name is looked up before at() is called, which would throw for a file that wasn't there
    // before.
    EXPECT_TRUE(before.contains(name) && before.at(name) == bytes) << name;
  }
}

TEST_F(ItemFormTest, HomeWithNothingRememberedDoesNothing) {
  select("12");
  // Five Tabs from row 6 put the cursor on the location in row 11.
  tabs(5);
  tp.keys.key(key::kHome);
  runForm();
  EXPECT_EQ(at(11, 24, 53), fitField("SHELF 1", 30));
  EXPECT_EQ(message(), kNoMessage);
}

// Shift+Home remembers row 11's location; Home writes it back.
TEST_F(ItemFormTest, ShiftHomeRemembersTheLocationAndHomePastesIt) {
  select("12");
  // Pressed on row 6, which shows that the location is read from row 11 wherever the cursor
  // stands.
  tp.keys.shifted(key::kHome);
  tabs(5);
  // Nine letters cover the seven characters of "SHELF 1", so the check fails if the paste leaves
  // any of the typed tail behind.
  tp.keys.type("ZZZZZZZZZ").key(key::kHome);
  runForm();
  EXPECT_EQ(at(11, 24, 53), fitField("SHELF 1", 30)) << tp.dump();
  EXPECT_EQ(tp.sound.tones.empty(), false);
}

TEST_F(ItemFormTest, ShiftHomeOnAnEmptyLocationForgetsIt) {
  INVREC r = testing::savedItem("BARE");
  // The row is still blank when Shift+Home is pressed, as the company name is filled in only when
  // row 11 is left, and select goes no further than row 6.
  r.location = "";
  writeItem(20, r);
  select("20");
  tp.keys.shifted(key::kHome);
  runForm();
  EXPECT_EQ(message(), text("No Information Listed.  Home Key Not Set.")) << tp.dump();
}

TEST_F(ItemFormTest, TheClassMenuNamesAndPicksAClass) {
  // F1 on the class field: the class menu, Down twice to class 3, Enter
  // to name it, the name, Enter to keep it and pick the class.
  select("12");
  tp.keys.keys({key::kF1, key::kDown, key::kDown, key::kEnter}).type("tools").key(key::kEnter);
  runForm();
  SCOPED_TRACE(tp.dump());
  // The row shows the number and the name together, the name in capitals although it was typed in
  // small letters.
  EXPECT_EQ(at(6, 24, 47), "003 TOOLS               ");
  EXPECT_EQ(at(7, 24, 33), "BRASS LAMP");  // the screen put back
  // The file is opened separately from the form, so these checks cover what was stored and not
  // just what was shown: all the classes are there, and the one after the named class is still
  // unassigned.
  RecordFile classes(dir / kClassFile, kClassRecordLength);
  EXPECT_EQ(classes.count(), kClassCount);
  EXPECT_EQ(className(classes, 3), fitField("TOOLS", 20));
  EXPECT_EQ(className(classes, 4), kUnassignedClass);
}

TEST_F(ItemFormTest, MidnightRedrawsTheHeaderDate) {
  // Two seconds before midnight, so the pause below carries the clock into the next day while the
  // form waits for a key.
  tp.clock.set(DateTime{1991, 1, 15, 23, 59, 58, 0});
  tp.keys.pause(3);
  runForm();
  EXPECT_EQ(at(3, 3, 11), "Wednesday");
  EXPECT_EQ(at(3, 13, 24), "Jan 16, 1991");
}

TEST_F(ItemFormTest, LeavingPassesControlOn) {
  tp.keys.key(key::kEsc);
  RunOutcome out = runForm();
  // Stops the test if no control was passed, since the next line reads the program name from it.
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "XJ");
  EXPECT_EQ(out.context.depth(), 0);
  // A second run, with a fresh form: Ctrl-Home goes to another program than Esc does and leaves
  // two entries in the context, where Esc leaves none.
  tp.keys.key(key::kCtrlHome);
  out = runForm();
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "KORVU025");
  EXPECT_EQ(out.context.depth(), 2);
}

}  // namespace
}  // namespace korvu
