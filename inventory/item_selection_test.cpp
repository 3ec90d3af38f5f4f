/*
 * Types keys into the item form, runs it against small files in a test directory and reads back
 * the message row, the screen fields and the pointer. The fixture writes the items and stock keys
 * before each test body, and a table's cases then run the form one after another on those same
 * files. Keys are queued before the form is run, and the screen is read only after it returns. The
 * last test calls the entry rules directly, without a form.
 */
#include "inventory/item_selection.h"

#include <gtest/gtest.h>

#include "frame/message_texts.h"
#include "inventory/item_form_test_support.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::FormTest;

// Row 5, columns 24 to 47, with nothing selected. A selected item fills the same 24 columns: 5 for
// the number, 5 for the blank, "Key" and the mark after it, and 14 for the key.
const std::string kBlankEntry(24, ' ');

// The 59 characters are columns 2 to 60 of the message row. Comparing the full width means that
// leftovers of a longer earlier message also fail a test.
std::string msg(int n) {
  return fitField(messageText(n), 59);
}
// For messages given by their wording instead of a number; these appear on the screen behind the
// "SYSXXX:" prefix.
std::string text(const std::string& t) {
  return fitField("SYSXXX:" + t, 59);
}

// The item numbers are chosen around the limits the tests probe: 50 is the last perpetual item, 55
// lies above it, and 65 is past the end of the item file. Items 12, 50 and 55 get no key of their
// own, so their key field shows blank.
class SelectionTest : public FormTest {
 protected:
  SelectionTest() {
    // The items' vendor 1 is on file, so loading shows it without a message.
    addVendor("HARBOR SUPPLY");
    writeItem(12, testing::savedItem("BRASS LAMP"));
    writeItem(20, testing::savedItem("WIDGET, RIGHT KEY"));
    writeItem(21, testing::savedItem("WIDGET, LEFT KEY"));
    // A record that exists but lacks the in-use mark. Selecting it must give an empty form, not
    // this description and not a refusal.
    INVREC unused = testing::savedItem("NOT IN USE");
    unused.inUseMark = " ";
    writeItem(30, unused);
    writeItem(50, testing::savedItem("LAST PERPETUAL"));
    writeItem(55, testing::savedItem("ONE OF A KIND"));
    // Ten blanks and four letters fill the 14 characters, so typing "WIDG" matches only after the
    // look-up moves the entry right.
    giveKey(20, "          WIDG");
    // Stored left-justified, so the look-up's first try, the entry as typed, already finds it.
    giveKey(21, "WIDGET");
  }
};

// One entry followed by Tab, and the whole state expected afterwards. A refusal leaves the entry
// blank with the pointer at its start; a selection moves the pointer on to the key field.
struct SelectCase {
  const char* typed;
  std::string message;  // row 25, columns 2-60
  std::string entry;    // row 5, columns 24-47
  int pointerRow;       // where the pointer stands afterwards
  // One less than the column the screen text is read at: 23 for the field at column 24, 33 for the
  // key at column 34.
  int pointerCol;
  const char* description;  // row 7, columns 24-53 (trimmed)
};

// Up to five zeros are refused by the entry's text, while "000000" and "0.0" get message 16,
// because they could be keys and count as item 0 only once no such key is found. Likewise "000012"
// reaches item 12 only because no item here has that key.
TEST_F(SelectionTest, EntriesSelectItemsByNumberOrKey) {
  const SelectCase cases[] = {
      {"0", text("Item 0 is not allowed."), kBlankEntry, 5, 23, ""},
      {"00", text("Item 0 is not allowed."), kBlankEntry, 5, 23, ""},
      {"000", text("Item 0 is not allowed."), kBlankEntry, 5, 23, ""},
      {"0000", text("Item 0 is not allowed."), kBlankEntry, 5, 23, ""},
      {"00000", text("Item 0 is not allowed."), kBlankEntry, 5, 23, ""},
      // Any other number whose value is 0 is item 0 too.
      {"000000", msg(16), kBlankEntry, 5, 23, ""},
      {"0.0", msg(16), kBlankEntry, 5, 23, ""},
      {"99999", text("Item 99999 is reserved by the system."), kBlankEntry, 5, 23, ""},
      // A number with no key of that text: the item of that number.
      {"12", std::string(59, ' '), "00012 Key\x10              ", 5, 33, "BRASS LAMP"},
      {"000012", std::string(59, ' '), "00012 Key\x10              ", 5, 33, "BRASS LAMP"},
      // A key stored right-justified, typed left-justified.
      {"WIDG", std::string(59, ' '), "00020 Key\x10          WIDG", 5, 33, "WIDGET, RIGHT KEY"},
      {"widget", std::string(59, ' '), "00021 Key\x10WIDGET        ", 5, 33, "WIDGET, LEFT KEY"},
      // The perpetual limit itself, and a unique item above it.
      {"50", std::string(59, ' '), "00050 Key\x10              ", 5, 33, "LAST PERPETUAL"},
      {"55", std::string(59, ' '), "00055 Key\x10              ", 5, 33, "ONE OF A KIND"},
      // A record without "@": an empty form with the number as typed.
      {"30", std::string(59, ' '), "30    Key\x10              ", 5, 33, ""},
      // Past the item file (the key file reaches 70), past the key file.
      {"65", text("Item Not Listed"), kBlankEntry, 5, 23, ""},
      {"75", msg(19), kBlankEntry, 5, 23, ""},
      {"-5", msg(19), kBlankEntry, 5, 23, ""},
      {"NOSUCHKEY", msg(19), kBlankEntry, 5, 23, ""},
  };
  for (const SelectCase& c : cases) {
    testing::TestPlatform& p = tp;
    p.keys.type(c.typed).key(key::kTab);
    runForm();
    // Built after the run, so that a failure shows the screen as the form left it.
    SCOPED_TRACE(std::string("typed ") + c.typed + "\n" + p.dump());
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(at(5, 24, 47), c.entry);
    EXPECT_EQ(pointer(), std::make_pair(c.pointerRow, c.pointerCol));
    EXPECT_EQ(FNRTRIM(at(7, 24, 53)), c.description);
  }
}

// Item 99999 is the system's, even reached through a stock key in an item
// file that long.
TEST_F(SelectionTest, ItemReservedForTheSystemIsRefusedByKeyToo) {
  // Lengthens the item file to 99999 records, so that the item number lies inside it. Otherwise
  // the test could meet the refusal for an item past the end of the file instead of the one it is
  // about.
  std::filesystem::resize_file(dir / kInventoryFile, 99999L * INVREC::kLength);
  {
    // The block ends the life of the index and the message file before the form runs on the same
    // directory.
    RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
    StockKeyIndex index(dir.path(), messages, false, tp.platform.screen);
    index.SKXOPEN();
    // The typed text "SYSTEM" is not the reserved entry "99999", so the refusal has to come from
    // the number of the item found.
    index.SKXINSERT(fitField("SYSTEM", kStockKeyLength), 99999);
    // Stops the test here if the insert failed, since the form could then not reach item 99999 by
    // this key.
    ASSERT_EQ(index.result(), 0);
  }
  tp.keys.type("SYSTEM").key(key::kTab);
  runForm();
  EXPECT_EQ(message(), text("Item 99999 is reserved by the system.")) << tp.dump();
  EXPECT_EQ(at(5, 24, 47), kBlankEntry);
}

TEST_F(SelectionTest, ItemKindFollowsThePerpetualLimit) {
  // Row 12 forward: a perpetual item goes on to its units, a unique item
  // skips to its quantity.
  for (const auto& [typed, row] : {std::pair{"50", 13}, std::pair{"51", 15}}) {
    // The first Tab selects the item and the second leaves its key unchanged, which puts the
    // pointer on row 6.
    tp.keys.type(typed).keys({key::kTab, key::kTab});
    // Seven Tabs, one for each of rows 6 to 12. The last one leaves row 12, where the two kinds
    // part.
    for (int i = 6; i <= 12; ++i) tp.keys.key(key::kTab);
    runForm();
    SCOPED_TRACE(typed);
    EXPECT_EQ(pointer().first, row);
  }
}

struct KeyCase {
  const char* key;
  std::string message;
  // 5 when the key is refused and the pointer stays on its row, 6 when it is accepted and the form
  // goes on.
  int pointerRow;
  const char* keyShown;  // row 5, columns 34-47 afterwards
};

// "1.5" is refused although it is no item number, since the rule covers any plain number from 1 up
// with a blank sixth character. "000012" fills the sixth character and passes.
TEST_F(SelectionTest, KeysTheItemMayBeGiven) {
  const std::string reserved = text("Keys 00001 thru 99999 are reserved by the system.");
  const KeyCase cases[] = {
      {"00012", reserved, 5, "              "},
      {"12", reserved, 5, "              "},
      {"1.5", reserved, 5, "              "},
      // The sixth character makes it a key.
      {"000012", std::string(59, ' '), 6, "000012        "},
      {"NEWKEY", std::string(59, ' '), 6, "NEWKEY        "},
      // Item 21's key.
      {"WIDGET", text("Duplicate Stock Keys Not Allowed"), 5, "              "},
  };
  for (const KeyCase& c : cases) {
    // Item 12 has no key of its own, so its key field starts blank. The second Tab leaves the
    // field and brings on the check of the key.
    tp.keys.type("12").key(key::kTab).type(c.key).key(key::kTab);
    runForm();
    SCOPED_TRACE(std::string("key ") + c.key + "\n" + tp.dump());
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(pointer().first, c.pointerRow);
    EXPECT_EQ(at(5, 34, 47), c.keyShown);
  }
}

// "WIDGET" is on file for item 21 itself, so passing over the key must not count it as a
// duplicate, though the same key is refused for item 12.
TEST_F(SelectionTest, AnItemKeepsItsOwnKey) {
  tp.keys.type("WIDGET").keys({key::kTab, key::kTab});
  runForm();
  EXPECT_EQ(message(), std::string(59, ' '));
  EXPECT_EQ(pointer(), std::make_pair(6, 23));
}

// Enter does not select: the number stays as typed, "12", where Tab would have shown "00012".
TEST_F(SelectionTest, EnterOnTheItemNumberIsRefused) {
  tp.keys.type("12").key(key::kEnter);
  runForm();
  EXPECT_EQ(message(), msg(3));
  EXPECT_EQ(pointer(), std::make_pair(5, 23));
  EXPECT_EQ(at(5, 24, 28), "12   ");
}

// Several fields are stored in one form and shown in another. Letters become capitals, a blank
// cross-reference shows as zeros, the location loses its leading blanks, a blank unit shows as EA,
// and a conversion of 0 shows as 1.
TEST_F(SelectionTest, LoadingShowsTheRecordsFields) {
  INVREC r = testing::savedItem("OAK CHAIR");
  r.classNumber = "abc";
  r.detail1 = "SOLID OAK";
  r.detail2 = "SEAT 18 IN";
  r.crossReference = "        ";
  r.location = "   AISLE 4";
  r.acquiredUnder = "inv-77";
  r.unitIn = "  ";
  r.unitOut = "dz  ";
  r.conversion = 0;
  r.minimumQuantity = 2;
  r.maximumQuantity = 40;
  r.onHand = -3.5;
  r.supplierType = "2";
  r.supplierNumber = "7";
  r.agreement = "2";
  r.consignPercent = "40";
  r.commissionCode = "1";
  r.taxCode = "3";
  r.unitCost = "10.00";
  r.markup = "50";
  r.regularPrice = "15";
  r.minimumPrice = "12";
  writeItem(40, r);
  tp.keys.type("40").key(key::kTab);
  runForm();
  SCOPED_TRACE(tp.dump());
  EXPECT_EQ(at(5, 24, 28), "00040");
  EXPECT_EQ(at(6, 24, 47), "ABC                     ");
  EXPECT_EQ(at(7, 24, 53), fitField("OAK CHAIR", 30));
  EXPECT_EQ(at(8, 24, 33), "SOLID OAK ");
  EXPECT_EQ(at(9, 24, 33), "SEAT 18 IN");
  EXPECT_EQ(at(10, 24, 31), "00000000");
  EXPECT_EQ(at(11, 24, 33), "AISLE 4   ");
  EXPECT_EQ(at(12, 24, 33), "INV-77    ");
  EXPECT_EQ(at(13, 24, 34), "EA/DZ/00001");
  EXPECT_EQ(at(14, 24, 34), "00002/00040");
  // The sign of a negative quantity stands behind the number.
  EXPECT_EQ(at(15, 24, 35), "    3.50000-");
  EXPECT_EQ(at(16, 24, 27), "7   ");
  EXPECT_EQ(at(17, 24, 34), "2       /40");
  EXPECT_EQ(at(18, 24, 33), "1       /3");
  EXPECT_EQ(at(19, 24, 43), "   10.00/   10.00000");
  EXPECT_EQ(at(20, 24, 43), "   50.00/   50.00000");
  // A cost of 10 and a price of 15 leave 5 of 15, or 33.333... percent. Both expected texts round
  // this up, not to the nearest digit.
  EXPECT_EQ(at(21, 24, 43), "   33.34/   33.33334");
  EXPECT_EQ(at(22, 24, 43), "   15.00/   15.00000");
  EXPECT_EQ(at(23, 24, 43), "   12.00/   12.00000");
}

// A damaged supplier number in exponent form loads as it stands, naming no
// account on file.
TEST_F(SelectionTest, LoadingADamagedSupplierNumberShowsItAsStored) {
  INVREC r = testing::savedItem("OAK CHAIR");
  r.supplierType = "2";
  // Read as a number this is 9 followed by 99 zeros, beyond any integer type, so it cannot simply
  // be converted to a record number.
  r.supplierNumber = "9E99";
  writeItem(40, r);
  tp.keys.type("40").key(key::kTab);
  runForm();
  EXPECT_EQ(at(16, 24, 27), "9E99") << tp.dump();
}

// A key "000000" of an item's own is found before the entry counts as item 0.
TEST_F(SelectionTest, AZeroKeyOnFileSelectsItsItem) {
  // Without this key the same entry gives message 16, as in the table of entries above.
  giveKey(12, "000000");
  tp.keys.type("000000").key(key::kTab);
  runForm();
  EXPECT_EQ(at(5, 24, 47),
            "00012 Key\x10"
            "000000        ")
      << tp.dump();
  EXPECT_EQ(FNRTRIM(at(7, 24, 53)), "BRASS LAMP");
}

// Entries are padded to 14 characters, as the form passes them. The sixth character decides
// between "00000" and "000000", and between "99999" and "999990". A blank entry is not zero,
// although it holds no digit other than 0.
TEST(ItemSelectionRules, ZeroAndReservedEntries) {
  EXPECT_TRUE(isZeroItemEntry("00000         "));
  EXPECT_TRUE(isZeroItemEntry("0             "));
  EXPECT_FALSE(isZeroItemEntry("000000        "));
  EXPECT_FALSE(isZeroItemEntry("0A            "));
  EXPECT_FALSE(isZeroItemEntry("              "));
  EXPECT_TRUE(isZeroItemNumber("000000        "));
  EXPECT_TRUE(isZeroItemNumber("-0.0          "));
  EXPECT_FALSE(isZeroItemNumber("000012        "));
  EXPECT_FALSE(isZeroItemNumber("0A            "));
  EXPECT_FALSE(isZeroItemNumber("              "));
  EXPECT_TRUE(isReservedItemEntry("99999         "));
  EXPECT_FALSE(isReservedItemEntry("999990        "));
  EXPECT_EQ(rightJustified("AB  "), "  AB");
  // With nothing but blanks there is no last character to stop at, so the move to the right must
  // still end.
  EXPECT_EQ(rightJustified("    "), "    ");
}

}  // namespace
}  // namespace korvu
