/*
 * Drives the location box with scripted keys and checks the screen, the tones and the records it
 * leaves in the run's own directory. A test first writes its records and queues the whole script,
 * with then() steps that look at the screen between keys. Only after that does it call the box,
 * which takes its keys from the script and returns at Esc. Tests that loop over cases make a new
 * PopupRun for each, so files from one case cannot affect the next.
 */
#include "inventory/location_quantities.h"

#include <gtest/gtest.h>

#include "frame/text_functions.h"
#include "inventory/location_records.h"
#include "inventory/popup_test_support.h"
#include "platform/keys.h"

namespace korvu {
namespace {

constexpr long kItem = 7;

// A line of the list: the name in 15 characters, a blank, the quantity.
std::string lineText(std::string name, const std::string& quantity) {
  name.resize(15, ' ');
  return name + " " + quantity;
}

class LocationBoxRun : public ::testing::Test {
 protected:
  // 1000 + i without its first digit gives three digits: 1003 becomes 003, so location 3 uses
  // VUBLO003.DTA.
  std::filesystem::path quantityFile(int i) {
    return r.file("VUBLO" + std::to_string(1000 + i).substr(1) + ".DTA");
  }
  // The item number is the record number, so the value lands in record 7 of the location's file.
  void setQuantity(int location, float q) {
    testing::writeRecord(quantityFile(location), LOCQREC::kLength, kItem, LOCQREC{q}.encode());
  }
  float quantity(int location) {
    return LOCQREC::decode(testing::readRecord(quantityFile(location), LOCQREC::kLength, kItem))
        .quantity;
  }
  void setLocation(int i, const std::string& name, const std::string& file) {
    LOCREC rec;
    rec.name = name;
    rec.file = file;
    testing::writeRecord(r.file(kLocationFile), LOCREC::kLength, i, rec.encode());
  }
  LOCREC location(int i) {
    return LOCREC::decode(testing::readRecord(r.file(kLocationFile), LOCREC::kLength, i));
  }
  void run(double onHand, bool viewOnly = false) {
    LOCQTY(*r.frame, LocationQuantitiesCall{viewOnly, kItem, onHand});
  }
  // An item with 12 on hand, 5 at location 1 and 3 at location 2.
  void twelveOnHand() {
    setQuantity(1, 5);
    setQuantity(2, 3);
  }
  // Columns 50 to 77 are the 28 inside the borders; list line j is on row 9 + j, just below the
  // unassigned row.
  std::string unassigned() { return r.at(9, 50, 77); }
  std::string line(int j) { return r.at(9 + j, 50, 77); }

  testing::PopupRun r;
};

TEST_F(LocationBoxRun, EmptyListGetsTwentyLocations) {
  std::string shown;
  // The text is captured while the box is open, because Esc puts back the screen beneath.
  r.keys.then([&] { shown = line(10); }).key(key::kEsc);
  run(0);
  EXPECT_EQ(testing::recordCount(r.file(kLocationFile), LOCREC::kLength), 20);
  struct Case {
    int i;
    std::string bytes;
  };
  // Names fill 15 characters, so the second digit of 10 takes one padding blank and the file name
  // stays in its column.
  const Case cases[] = {{1, "LOCATION 1     VUBLO001"},
                        {9, "LOCATION 9     VUBLO009"},
                        {10, "LOCATION 10    VUBLO010"},
                        {20, "LOCATION 20    VUBLO020"}};
  for (const Case& c : cases) {
    const Bytes b = testing::readRecord(r.file(kLocationFile), LOCREC::kLength, c.i);
    EXPECT_EQ(std::string(b.begin(), b.end()), c.bytes) << c.i;
  }
  EXPECT_EQ(shown, lineText("LOCATION 10", "     0.00000"));
}

TEST_F(LocationBoxRun, ShowsTheUnassignedQuantityAndThePage) {
  twelveOnHand();
  std::vector<std::string> rows;
  r.keys.then([&] {
    // rows[0] is screen row 5, so rows[4] is the unassigned line on row 9: 12 - 5 - 3 = 4.
    for (int row = 5; row <= 23; ++row) rows.push_back(r.at(row, 49, 78));
  });
  r.keys.key(key::kEsc);
  run(12);
  ASSERT_EQ(rows.size(), 19u);
  EXPECT_EQ(rows[0], "\xC9" + std::string(28, '\xCD') + "\xBB");
  EXPECT_EQ(rows[1], "\xBA Item Quantity By Location  \xBA");
  EXPECT_EQ(rows[2], "\xCC" + std::string(28, '\xCD') + "\xB9");
  EXPECT_EQ(rows[3], "\xBA   Location      Quantity   \xBA");
  EXPECT_EQ(rows[4], "\xBAUnassigned           4.00000\xBA");
  EXPECT_EQ(rows[5], "\xBA" + lineText("LOCATION 1", "     5.00000") + "\xBA");
  EXPECT_EQ(rows[6], "\xBA" + lineText("LOCATION 2", "     3.00000") + "\xBA");
  EXPECT_EQ(rows[16], "\xBA PgUp/PgDn=scroll \x18\x19=select \xBA");
  EXPECT_EQ(rows[17], "\xBA Enter=change     Esc=exit  \xBA");
  EXPECT_EQ(rows[18], "\xC8" + std::string(28, '\xCD') + "\xBC");
}

TEST_F(LocationBoxRun, CursorLineIsBright) {
  // Down moves the cursor from row 10 to row 11, and row 10 must go back to the ordinary colours.
  r.keys.key(key::kDown).then([&] {
    EXPECT_EQ(r.screen().attrAt(11, 50), attrOf(15, 0));
    EXPECT_EQ(r.screen().attrAt(10, 50), attrOf(0, 7));
  });
  r.keys.key(key::kEsc);
  run(0);
}

// Transfers on an item with 12 on hand, 5 at location 1 and 3 at 2.
TEST_F(LocationBoxRun, Transfers) {
  struct Case {
    const char* what;
    float location1;  // before, at location 1
    std::vector<int> keys;
    int location;
    float after;
    std::string unassigned;
  };
  const int kDown = key::kDown, kEnter = key::kEnter, kBack = key::kBackspace;
  // The last field is 12 less what both locations hold afterwards: capped at 99999 it is 12 -
  // 99999 - 3 = -99990, and at -99999 it is 12 + 99999 - 3 = 100008. The typed 123456 stops at
  // 12345, which gives 12 - 12345 - 3 = -12336.
  const Case cases[] = {
      {"A moves all unassigned", 5, {kDown, kDown, kEnter, 'A'}, 3, 4, "           0.00000"},
      {"R gives it all back", 5, {kEnter, 'r'}, 1, 0, "           9.00000"},
      {"a typed amount", 5, {kDown, kEnter, '2', '.', '5', kEnter}, 2, 5.5f, "           1.50000"},
      {"a negative amount", 5, {kEnter, '-', '2', kEnter}, 1, 3, "           6.00000"},
      {"backspace", 5, {kEnter, '2', '7', kBack, kEnter}, 1, 7, "           2.00000"},
      {"a second point is ignored",
       5,
       {kEnter, '1', '.', '.', '5', kEnter},
       1,
       6.5f,
       "           2.50000"},
      {"above 99999 stores 99999",
       99990,
       {kEnter, '2', '0', kEnter},
       1,
       99999,
       "      -99990.00000"},
      {"below -99999 stores -99999",
       -99990,
       {kEnter, '-', '2', '0', kEnter},
       1,
       -99999,
       "      100008.00000"},
      {"a digit beyond the range is not taken",
       0,
       {kEnter, '1', '2', '3', '4', '5', '6', kEnter},
       1,
       12345,
       "      -12336.00000"},
  };
  for (const Case& c : cases) {
    testing::PopupRun run;
    const auto file = [&](int i) {
      return run.file("VUBLO" + std::to_string(1000 + i).substr(1) + ".DTA");
    };
    testing::writeRecord(file(1), 4, kItem, LOCQREC{c.location1}.encode());
    testing::writeRecord(file(2), 4, kItem, LOCQREC{3}.encode());
    for (int k : c.keys) run.keys.key(k);
    std::string shown;
    // Column 60 follows the ten letters of the label, so the text is four blanks and the 14
    // characters of the mask.
    run.keys.then([&] { shown = run.at(9, 60, 77); }).key(key::kEsc);
    LOCQTY(*run.frame, LocationQuantitiesCall{false, kItem, 12});
    EXPECT_EQ(LOCQREC::decode(testing::readRecord(file(c.location), 4, kItem)).quantity, c.after)
        << c.what;
    EXPECT_EQ(shown, c.unassigned) << c.what;
  }
}

TEST_F(LocationBoxRun, TransferShowsItsPrompt) {
  r.keys.keys({key::kEnter, '4'}).then([&] {
    EXPECT_EQ(r.at(21, 50, 76), "   Enter Transfer Amount   ");
    EXPECT_EQ(r.at(22, 50, 76), "            4.00000        ");
  });
  // A key with no meaning sounds the tone but keeps the prompt and the typed 4, as the stored
  // quantity shows.
  r.keys.key('x').then([&] { EXPECT_TRUE(r.heard(Tone{50, 1})); });
  r.keys.keys({key::kEnter, key::kEsc});
  run(4);
  EXPECT_EQ(quantity(1), 4);
}

TEST_F(LocationBoxRun, PagesAndTheirLimits) {
  // 15 locations: the second page holds five.
  for (int i = 1; i <= 15; ++i) setLocation(i, "PLACE " + std::to_string(i), "VUBLO001");
  // The tones are cleared between checks, so an earlier refusal cannot satisfy a later one.
  r.keys.key(key::kPgUp).then([&] {
    EXPECT_TRUE(r.heard(Tone{50, 1}));
    r.sound.tones.clear();
  });
  for (int i = 0; i < 9; ++i) r.keys.key(key::kDown);
  r.keys.key(key::kDown).then([&] {
    EXPECT_TRUE(r.heard(Tone{50, 1}));  // line 10 is the last of a page
    r.sound.tones.clear();
  });
  r.keys.key(key::kPgDn).then([&] {
    EXPECT_EQ(r.at(10, 50, 57), "PLACE 11");
    EXPECT_EQ(r.at(15, 50, 77), std::string(28, ' '));
    EXPECT_EQ(r.screen().attrAt(14, 50), attrOf(15, 0));  // the cursor on the last location
    EXPECT_TRUE(r.sound.tones.empty());
  });
  r.keys.key(key::kPgDn).then([&] {
    EXPECT_TRUE(r.heard(Tone{50, 1}));  // no page after the last location
    EXPECT_EQ(r.at(10, 50, 57), "PLACE 11");
    r.sound.tones.clear();
  });
  r.keys.key(key::kDown).then([&] { EXPECT_TRUE(r.heard(Tone{50, 1})); });
  r.keys.key(key::kEsc);
  run(0);
}

TEST_F(LocationBoxRun, RenameWritesOnlyTheName) {
  r.keys.keys({key::kDown, key::kEnter, 'E'}).then([&] {
    EXPECT_EQ(r.at(21, 50, 76), "    Enter Location Name    ");
    EXPECT_EQ(r.at(22, 50, 76), "     [               ]     ");
  });
  // After BACX the cursor is at offset 4; Left and Backspace bring it to 2 without erasing, so CK
  // ROOM overwrites from the C on and yields BACK ROOM.
  r.keys.type("BACX").keys({key::kLeft, key::kBackspace}).type("CK ROOM").key(key::kEnter);
  r.keys.then([&] { EXPECT_EQ(line(2), lineText("BACK ROOM", "     0.00000")); }).key(key::kEsc);
  run(0);
  EXPECT_EQ(location(2).name, "BACK ROOM      ");
  EXPECT_EQ(location(2).file, "VUBLO002");
}

TEST_F(LocationBoxRun, ViewOnlyTakesNoTransfer) {
  r.keys.keys({key::kEnter, '5', key::kEnter, key::kEsc});
  run(9, true);
  // Summing opens a quantity file for reading only and does not create it, so a file here would
  // mean that a transfer had run.
  EXPECT_FALSE(std::filesystem::exists(quantityFile(1)));
}

TEST_F(LocationBoxRun, ItemZeroReturnsAtOnce) {
  LOCQTY(*r.frame, LocationQuantitiesCall{false, 0, 5});
  // The absent location file shows that the return comes before the list is opened and filled.
  EXPECT_FALSE(std::filesystem::exists(r.file(kLocationFile)));
}

// File names from KORVULOC.DTA must be plain names in the data directory;
// a transfer to any other is refused with a message and writes nothing.
TEST_F(LocationBoxRun, RefusesFileNamesThatLeaveTheDataDirectory) {
  // Covers a parent step, an absolute path, a device name, both kinds of separator and an
  // all-blank name.
  const char* names[] = {"../KVZQ", "/tmp/KVZ", "LPT1:", "SUB\\KVZQ", "SUB/KVZQ", "        "};
  for (const char* name : names) {
    testing::PopupRun run;
    LOCREC rec;
    rec.name = "ODD PLACE";
    rec.file = name;
    testing::writeRecord(run.file(kLocationFile), LOCREC::kLength, 1, rec.encode());
    // Counted after the location file is written, so the box itself must add no entry.
    const auto before = std::distance(std::filesystem::directory_iterator(run.dir.path()),
                                      std::filesystem::directory_iterator());
    std::string message, shown;
    run.keys.then([&] { shown = run.at(10, 50, 77); });
    run.keys.keys({key::kEnter, '5', key::kEnter}).then([&] { message = run.at(25, 2, 51); });
    run.keys.key(key::kEsc);
    LOCQTY(*run.frame, LocationQuantitiesCall{false, kItem, 9});
    EXPECT_EQ(FNRTRIM(message), "SYSXXX:Quantity File Name Refused For Location 1") << name;
    EXPECT_EQ(shown, lineText("ODD PLACE", std::string(12, ' '))) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.path()),
                            std::filesystem::directory_iterator()),
              before)
        << name;
    // The directory count would miss a file written outside it, so two places the names point to
    // are checked as well.
    EXPECT_FALSE(std::filesystem::exists(run.dir.path().parent_path() / "KVZQ.DTA")) << name;
    EXPECT_FALSE(std::filesystem::exists("/tmp/KVZ.DTA")) << name;
  }
}

TEST_F(LocationBoxRun, RestoresTheScreen) {
  // 0 takes the display page copy and 1 takes SCRNRECT, so both ways of saving are covered.
  for (bool mono : {false, true}) {
    testing::PopupRun run;
    run.context.monoflag = mono ? 1 : 0;
    run.screen().color(7, 0);
    for (int row = 1; row <= 25; ++row) {
      run.screen().locate(row, 1);
      // Each row gets its own letter, from B on row 1 to Z on row 25, so a row restored in the
      // wrong place shows.
      run.screen().print(std::string(79, static_cast<char>('A' + row)));
    }
    const Screen::Page before = run.screen().page(0);
    run.keys.key(key::kEsc);
    LOCQTY(*run.frame, LocationQuantitiesCall{false, kItem, 0});
    EXPECT_TRUE(run.screen().page(0) == before) << mono;
  }
}

}  // namespace
}  // namespace korvu
