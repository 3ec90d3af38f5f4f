/*
 * Runs the matrix window from a key script against real record files in a fresh directory, then
 * checks the files, the screen and the returned result. MatrixRun holds the setting: its
 * constructor writes the item, newMatrix lets a first run build the matrix, and edit queues keys
 * and starts the window again on the same files. Actions queued between keys read the screen while
 * the window is open, or change records as another station would. Record numbers in the
 * expectations rest on the order of creation: lists at 1 to 3, directories at 4 to 7, the first
 * added list at 8.
 */
#include "inventory/matrix_grid.h"

#include <gtest/gtest.h>

#include "frame/text_functions.h"
#include "inventory/popup_test_support.h"
#include "platform/keys.h"
#include "records/inventory_item.h"
#include "records/matrix.h"

namespace korvu {
namespace {

// The number recurs as a literal below ("00005" in the label data, 5.0f in the heading records, 5
// in MATREC::blank), so they change together.
constexpr long kItem = 5;
const int kDown = key::kDown, kUp = key::kUp, kLeft = key::kLeft, kRight = key::kRight;
const int kEnter = key::kEnter, kEsc = key::kEsc, kHome = key::kHome;
const int kAltD = key::alt('D'), kAltB = key::alt('B');

// One item's matrix window run: item 5 in a fresh data directory.
struct MatrixRun {
  // Creates the item file, which has to be there before edit opens it with OpenMode::Existing. The
  // data directory is ready by then, since r is initialised before this body runs.
  MatrixRun() { writeItem(baseItem()); }

  // Static, so that a test can take the item without a MatrixRun. The matrix pointer stays as an
  // empty record decodes it; newMatrix counts on that being 0, the value on which the window
  // appends a matrix.
  static INVREC baseItem() {
    INVREC rec = INVREC::decode(Bytes{});
    rec.description = "BRASS LAMP";
    rec.inUseMark = "@";
    rec.regularPrice = "     12.50";
    rec.status = kStatusInventory;
    return rec;
  }
  std::filesystem::path inventoryPath() { return r.file(kInventoryFile); }
  void writeItem(const INVREC& rec) {
    testing::writeRecord(inventoryPath(), INVREC::kLength, kItem, rec.encode());
  }
  INVREC readItem() {
    return INVREC::decode(testing::readRecord(inventoryPath(), INVREC::kLength, kItem));
  }
  GRDREC heading(long n) {
    return GRDREC::decode(testing::readRecord(r.file(kMatrixHeadingFile), GRDREC::kLength, n));
  }
  // The directories share the heading file and its record length, so the caller picks the decoding
  // by record number: after newMatrix, 1 to 3 are for heading and 4 to 7 for this method.
  GridDirectory directory(long n) {
    return GridDirectory::decode(
        testing::readRecord(r.file(kMatrixHeadingFile), GRDREC::kLength, n));
  }
  MATREC cellRecord(long n) {
    return MATREC::decode(testing::readRecord(r.file(kMatrixCellFile), MATREC::kLength, n));
  }
  long headings() { return testing::recordCount(r.file(kMatrixHeadingFile), GRDREC::kLength); }
  long cells() { return testing::recordCount(r.file(kMatrixCellFile), MATREC::kLength); }

  // The item editor's call with the item record as it stands now.
  GridEditItem call() {
    // Read back from the file at each call, so a second run gets the pointer and the quantity that
    // the first one left.
    const INVREC rec = readItem();
    GridEditItem item;
    item.itemNumber = kItem;
    item.description = rec.description;
    item.onHand = rec.onHand;
    item.sold = rec.sold;
    item.committed = rec.committed;
    item.onOrder = rec.onOrder;
    item.matrixPointer = rec.matrixPointer;
    item.regularPrice = rec.regularPrice;
    item.stockKey = stockKey;
    // Elements 8 to 11 start empty, so what Alt-B fills in shows up in the result.
    item.labelData = {"00005", "", "", "", "", "", "EA", "", "", "", ""};
    return item;
  }
  // Keys go behind whatever the script already holds, so actions a test has queued with then run
  // before them.
  GridEditResult edit(std::initializer_list<int> keys) {
    for (int k : keys) r.keys.key(k);
    return edit();
  }
  GridEditResult edit() {
    RecordFile inventory(inventoryPath(), INVREC::kLength, OpenMode::Existing);
    return GRIDEDIT(*r.frame, inventory, call(),
                    [&](const MatrixLabel& l) { printed.push_back(l); });
  }
  // A new matrix for the item (its head at record 1 of an empty file).
  void newMatrix() {
    // Esc alone is enough, as the matrix is built on entering. The run uses up the script, so keys
    // for a later run must be queued after this call.
    edit({kEsc});
    EXPECT_EQ(readItem().matrixPointer, 1.0f);
  }
  std::string messageLine() { return FNRTRIM(r.row(25)); }

  // Lives as long as the object, so successive runs work on the same directory, screen and key
  // script.
  testing::PopupRun r;
  std::string stockKey = "LAMP-01";
  // Labels from all runs of this object, in printing order; the printer that edit passes in
  // appends here.
  std::vector<MatrixLabel> printed;
};

// Gives each TEST_F a new MatrixRun. A table test builds a new run inside its loop instead, so no
// case sees the files of another.
class MatrixGridRun : public ::testing::Test, public MatrixRun {};

TEST(MatrixGrid, NewMatrixGivesSevenRecordsAndSetsThePointer) {
  struct Case {
    long existing;  // records already in KORVUGRD.DTA (another item's)
  };
  // With 3 records there already, the head lands at 4, the other two lists at 5 and 6 and the
  // directories at 7 to 10.
  for (const Case c : {Case{0}, Case{3}}) {
    testing::PopupRun run;
    const auto grd = run.file(kMatrixHeadingFile);
    for (long i = 1; i <= c.existing; ++i) {
      testing::writeRecord(grd, GRDREC::kLength, i, GRDREC::fresh(9, 1003).encode());
    }
    INVREC item = MatrixRun::baseItem();
    testing::writeRecord(run.file(kInventoryFile), INVREC::kLength, kItem, item.encode());
    run.keys.key(kEsc);
    GridEditItem call;
    call.itemNumber = kItem;
    call.description = "BRASS LAMP";
    RecordFile inventory(run.file(kInventoryFile), INVREC::kLength, OpenMode::Existing);
    const GridEditResult res = GRIDEDIT(*run.frame, inventory, call, {});

    const long n = c.existing;
    EXPECT_EQ(testing::recordCount(grd, GRDREC::kLength), n + 7) << n;
    EXPECT_EQ(testing::recordCount(run.file(kMatrixCellFile), MATREC::kLength), 0) << n;
    EXPECT_EQ(res.matrixPointer, static_cast<float>(n + 1)) << n;
    EXPECT_TRUE(res.returned);
    // Only the pointer of the item record changed.
    INVREC want = item;
    // The comparison below covers the whole encoded record, so a change to another field fails as
    // well.
    want.matrixPointer = static_cast<float>(n + 1);
    EXPECT_EQ(testing::readRecord(run.file(kInventoryFile), INVREC::kLength, kItem), want.encode())
        << n;

    const auto at = [&](long k) {
      return GRDREC::decode(testing::readRecord(grd, GRDREC::kLength, n + k));
    };
    // The first link of the head leads to the column-2 list, and that list's first link to the
    // column-3 list. Index 16, behind the sixteen headings, holds the column title and, in the
    // head, the link to the first directory.
    const struct {
      long k;
      std::int16_t kind;
      const char* title;
      float link1;
      float link17;
    } lists[] = {{1, 1003, "Layer Number 01", float(n + 2), float(n + 4)},
                 {2, 2001, "Layer Number 02", float(n + 3), 0},
                 {3, 3001, "Layer Number 03", 0, 0}};
    for (const auto& l : lists) {
      const GRDREC g = at(l.k);
      EXPECT_EQ(g.item, 5.0f) << n << " " << l.k;
      EXPECT_EQ(g.kind, l.kind) << n << " " << l.k;
      EXPECT_EQ(g.entries[16], l.title) << n << " " << l.k;
      EXPECT_EQ(g.links[0], l.link1) << n << " " << l.k;
      EXPECT_EQ(g.links[16], l.link17) << n << " " << l.k;
      for (int e = 0; e < 16; ++e) {
        EXPECT_EQ(g.entries[e], matrix::kUnnamed) << n << " " << l.k << " " << e;
        if (e > 0) {
          EXPECT_EQ(g.links[e], 0.0f) << n << " " << l.k << " " << e;
        }
      }
    }
    for (long p = 0; p < 4; ++p) {
      const GridDirectory d =
          GridDirectory::decode(testing::readRecord(grd, GRDREC::kLength, n + 4 + p));
      // The four directories are chained by next, and 0 ends the chain: in an empty file, record 4
      // names 5, 5 names 6 and 6 names 7.
      EXPECT_EQ(d.next, p < 3 ? float(n + 5 + p) : 0.0f) << n << " " << p;
      for (float cell : d.cells) EXPECT_EQ(cell, 0.0f);
    }
  }
}

TEST_F(MatrixGridRun, DrawsTheWindow) {
  newMatrix();
  // Checked while the window waits for its first key, so this is the screen as drawn on entry.
  // substr counts from 0 but screen columns from 1: offset 64 is column 65, just right of the
  // pointer in column 64.
  r.keys.then([&] {
    EXPECT_EQ(r.row(1).substr(32, 12), " BRASS LAMP ");
    EXPECT_EQ(r.row(1).substr(63, 13), " 3 Dimension ");
    EXPECT_EQ(r.row(3).substr(1, 67),
              "[ - - - - - - - ][ - - - - - - - ][ - - - - - - - ]  Mtx AAA  Edit ");
    EXPECT_EQ(r.row(3).substr(68, 9), "QUANTITY ");
    EXPECT_EQ(r.row(5).substr(2, 15), "Layer Number 01");
    EXPECT_EQ(r.row(5).substr(19, 15), "Layer Number 02");
    EXPECT_EQ(r.row(7).substr(54, 9), "On Hand  ");
    EXPECT_EQ(r.row(7).substr(64, 12), "_    0.00000");  // the cursor before the value
    EXPECT_EQ(r.row(12).substr(54, 10), "Comments :");
    EXPECT_EQ(r.row(17).substr(54, 22), "On Hand  :     0.00000");
    EXPECT_EQ(r.screen().attrAt(7, 3), attrOf(15, 0));  // the selected heading
    EXPECT_EQ(r.screen().attrAt(8, 3), attrOf(0, 7));
    EXPECT_EQ(r.screen().charAt(7, 64), 16);  // the pointer at the on-hand field
  });
  edit({kEsc});
}

// A slot gets its cell record only when one of its cells holds something.
TEST(MatrixGrid, CellRecordOnlyForASlotThatHoldsSomething) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    long records;
  };
  // Headings 1 and 2 pick the slot, heading 3 the cell inside it. Two Rights and a Down go from
  // AAA to AAB in the same slot; one Right and a Down go to ABA, which is another slot and needs a
  // second record.
  const Case cases[] = {
      {"0 typed", {'0', kEnter}, 0},
      {"0.00000 typed", {'0', '.', '0', '0', kEnter}, 0},
      {"moving through the cells", {kDown, kRight, kDown, kRight, kUp, kEnter}, 0},
      {"a blank comment", {kHome, ' ', ' ', kEnter}, 0},
      {"a quantity", {'5', kEnter}, 1},
      {"a comment", {kHome, 'X', kEnter}, 1},
      {"two cells of one slot", {'5', kRight, kRight, kDown, '2', kEnter}, 1},
      {"cells of two slots", {'5', kRight, kDown, '2', kEnter}, 2},
  };
  for (const Case& c : cases) {
    MatrixRun t;
    t.newMatrix();
    for (int k : c.keys) t.r.keys.key(k);
    t.edit({kEsc});
    EXPECT_EQ(t.cells(), c.records) << c.what;
    // Counts the links in the four directories; a record that no directory names would leave this
    // number short.
    long named = 0;
    for (long p = 4; p <= 7; ++p) {
      for (float link : t.directory(p).cells) named += link != 0;
    }
    EXPECT_EQ(named, c.records) << c.what;
  }
}

// Cells of 5 and 2 changed to 8 and 0: the item's quantity on hand goes
// from 7 to 7 + (8 - 5) + (0 - 2) = 8.
TEST_F(MatrixGridRun, CellChangesAddTheirNetChangeToTheItem) {
  newMatrix();
  // Cell AAA 5, cell AAB 2 (column 3, heading 2).
  GridEditResult res = edit({'5', kRight, kRight, kDown, '2', kEsc});
  // Neither value was closed with Enter: moving away stored the 5, and Esc stored the 2.
  EXPECT_EQ(res.netChange, 7);
  EXPECT_EQ(readItem().onHand, 7);

  res = edit({'8', kRight, kRight, kDown, '0', kEsc});
  EXPECT_EQ(res.netChange, 1);
  EXPECT_EQ(res.onHand, 8);
  EXPECT_EQ(readItem().onHand, 8);
  // Both cells lie in slot 1, so the second run changed the record made by the first. A cell set
  // back to 0 keeps its place in it.
  ASSERT_EQ(cells(), 1);
  EXPECT_EQ(cellRecord(1).slot, 1);
  EXPECT_EQ(cellRecord(1).cells[0].onHand, 8.0f);
  EXPECT_EQ(cellRecord(1).cells[1].onHand, 0.0f);
}

TEST_F(MatrixGridRun, QuantityIsKeptToTheWindowsRange) {
  newMatrix();
  // A single of this size moves in steps of 1/128 = 0.0078125, so the one nearest to 99999.99999
  // would be 100000. The value kept is the step below, 99999.9921875, shown rounded to five
  // decimals.
  r.keys.type("123456").key(kEnter).then(
      [&] { EXPECT_EQ(r.row(7).substr(64, 12), "99,999.99219"); });
  edit({kEsc});
  const float q = cellRecord(1).cells[0].onHand;
  // Compared as doubles, so a stored 100000 would fail here.
  EXPECT_LE(q, 99999.99999);
  EXPECT_GT(q, 99999.99);
}

// Changes another station makes between the window's start and its end
// survive: the window writes only what it owns, on a fresh read.
TEST(MatrixGrid, ChangesOfAnotherStationSurvive) {
  struct Case {
    const char* what;
    // Runs while the second window run is open; check runs after that window has been left.
    std::function<void(MatrixRun&)> other;
    std::function<void(MatrixRun&)> check;
  };
  const Case cases[] = {
      {"the item's description and sales",
       [](MatrixRun& t) {
         INVREC rec = t.readItem();
         rec.description = "SOLD AT THE COUNTER";
         rec.sold = 3;
         rec.onHand -= 3;
         t.writeItem(rec);
       },
       [](MatrixRun& t) {
         EXPECT_EQ(t.readItem().description, "SOLD AT THE COUNTER           ");
         EXPECT_EQ(t.readItem().sold, 3);
         // The window adds its own 6 - 5 = 1 to the 4 that the sale left. Writing back a total
         // worked out from the 7 it was given would lose the sale.
         EXPECT_EQ(t.readItem().onHand, 7 - 3 + 1);
       }},
      {"the cell's committed quantity",
       [](MatrixRun& t) {
         MATREC rec = t.cellRecord(1);
         rec.cells[0].committed = 4;
         rec.cells[0].sold = 6;
         testing::writeRecord(t.r.file(kMatrixCellFile), MATREC::kLength, 1, rec.encode());
       },
       [](MatrixRun& t) {
         // On hand is the window's to write, so its 6 replaces the 5, while committed and sold
         // keep the other station's values.
         EXPECT_EQ(t.cellRecord(1).cells[0].onHand, 6.0f);
         EXPECT_EQ(t.cellRecord(1).cells[0].committed, 4.0f);
         EXPECT_EQ(t.cellRecord(1).cells[0].sold, 6.0f);
         EXPECT_EQ(t.readItem().onHand, 7 + 1);
       }},
      {"a heading of the column-1 list",
       [](MatrixRun& t) {
         GRDREC head = t.heading(1);
         head.entries[15] = "NAMED ELSEWHERE";
         testing::writeRecord(t.r.file(kMatrixHeadingFile), GRDREC::kLength, 1, head.encode());
       },
       [](MatrixRun& t) {
         // No heading was typed in the window, so the name given elsewhere must still be there.
         EXPECT_EQ(t.heading(1).entries[15], "NAMED ELSEWHERE");
         EXPECT_EQ(t.cellRecord(1).cells[0].onHand, 6.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatrixRun t;
    t.newMatrix();
    t.edit({'5', kRight, kRight, kDown, '2', kEsc});  // 7 on hand in two cells
    MatrixRun* self = &t;
    // Runs at the window's first request for a key: after call has read the item, and before the 6
    // is typed.
    t.r.keys.then([self, &c] { c.other(*self); });
    t.edit({'6', kEsc});  // cell AAA from 5 to 6
    c.check(t);
    EXPECT_EQ(t.cells(), 1) << c.what;
  }
}

// Another station gave the slot its cell record after the window read the
// directory: the window's value goes into that record, not a second one.
TEST_F(MatrixGridRun, SlotFilledByAnotherStationIsUsed) {
  newMatrix();
  r.keys.then([&] {
    // Made for item 5 and slot 1, then named by the first link of the first directory (record 4),
    // so that it is a proper record for cell AAA's slot.
    MATREC rec = MATREC::blank(5, 1);
    rec.cells[3].onHand = 9;
    testing::writeRecord(r.file(kMatrixCellFile), MATREC::kLength, 1, rec.encode());
    GridDirectory d = directory(4);
    d.cells[0] = 1;
    testing::writeRecord(r.file(kMatrixHeadingFile), GRDREC::kLength, 4, d.encode());
  });
  edit({'2', kEsc});
  ASSERT_EQ(cells(), 1);
  EXPECT_EQ(cellRecord(1).cells[0].onHand, 2.0f);
  // The 9 came in after the window had started, so it survives only if the record is read again
  // before the 2 is written.
  EXPECT_EQ(cellRecord(1).cells[3].onHand, 9.0f);
}

// A pointer past the end of KORVUGRD.DTA, a head that is not this item's
// and a damaged directory are refused with a message; nothing is written.
TEST(MatrixGrid, RefusesAMatrixItCannotTrust) {
  struct Case {
    const char* what;
    std::function<void(MatrixRun&)> damage;
    std::string message;
  };
  const Case cases[] = {
      {"pointer past the end",
       [](MatrixRun& t) {
         INVREC rec = t.readItem();
         // The matrix has seven records, so 8 is the first number past the end.
         rec.matrixPointer = 8;
         t.writeItem(rec);
       },
       "SYSXXX:Matrix Pointer Is Past The End Of File."},
      {"head of another item",
       [](MatrixRun& t) {
         GRDREC head = t.heading(1);
         head.item = 6;
         testing::writeRecord(t.r.file(kMatrixHeadingFile), GRDREC::kLength, 1, head.encode());
       },
       "SYSXXX:Matrix Head Belongs To Another Item."},
      {"pointer at a heading list",
       [](MatrixRun& t) {
         INVREC rec = t.readItem();
         // Record 2 does belong to item 5, but it is a column-2 list and not a head; the message
         // is the same as for a foreign head.
         rec.matrixPointer = 2;
         t.writeItem(rec);
       },
       "SYSXXX:Matrix Head Belongs To Another Item."},
      {"directory link past the end",
       [](MatrixRun& t) {
         GRDREC head = t.heading(1);
         // The head names the right item here. What fails is the link to the first directory, as
         // the file ends at record 7.
         head.links[16] = 40;
         testing::writeRecord(t.r.file(kMatrixHeadingFile), GRDREC::kLength, 1, head.encode());
       },
       "SYSXXX:Matrix Records Damaged - Not Changed."},
      {"a fractional pointer",
       [](MatrixRun& t) {
         INVREC rec = t.readItem();
         // Lies between two records that exist, so a check against the end of the file alone would
         // let it pass.
         rec.matrixPointer = 1.5f;
         t.writeItem(rec);
       },
       "SYSXXX:Matrix Records Damaged - Not Changed."},
  };
  for (const Case& c : cases) {
    MatrixRun t;
    t.newMatrix();
    c.damage(t);
    // Taken after the damage is done, so the byte comparison covers just what the window does.
    const std::string grd = testing::fileBytes(t.r.file(kMatrixHeadingFile));
    const std::string inv = testing::fileBytes(t.inventoryPath());
    // The script holds no Esc: a refused window has to come back without one.
    const GridEditResult res = t.edit({'x'});
    EXPECT_TRUE(res.refused) << c.what;
    EXPECT_EQ(res.netChange, 0) << c.what;
    EXPECT_EQ(t.messageLine(), c.message) << c.what;
    EXPECT_EQ(testing::fileBytes(t.r.file(kMatrixHeadingFile)), grd) << c.what;
    EXPECT_EQ(testing::fileBytes(t.inventoryPath()), inv) << c.what;
    EXPECT_EQ(t.cells(), 0) << c.what;
  }
}

// A cell record that is not this slot's is shown blank and never written.
TEST_F(MatrixGridRun, NeverWritesThroughADamagedCellLink) {
  newMatrix();
  // The link will point at a record that exists, but one made for item 6, so the mismatch shows
  // only in the record itself.
  MATREC other = MATREC::blank(6, 1);
  other.cells[0].onHand = 3;
  testing::writeRecord(r.file(kMatrixCellFile), MATREC::kLength, 1, other.encode());
  GridDirectory d = directory(4);
  d.cells[0] = 1;
  testing::writeRecord(r.file(kMatrixHeadingFile), GRDREC::kLength, 4, d.encode());
  const std::string mat = testing::fileBytes(r.file(kMatrixCellFile));
  r.keys.key('4').key(kEnter).then(
      [&] { EXPECT_EQ(messageLine(), "SYSXXX:Matrix Records Damaged - Not Changed."); });
  const GridEditResult res = edit({kEsc});
  // The refused 4 must not reach the item either, or its total would part from its cells.
  EXPECT_EQ(res.netChange, 0);
  EXPECT_EQ(testing::fileBytes(r.file(kMatrixCellFile)), mat);
  EXPECT_EQ(readItem().onHand, 0);
}

// Renaming column-2 heading 4 while column-1 heading 7 is selected: with
// three independent lists (d = 3) the shared list changes; in a tree
// (d = 1) heading 7 gets a list of its own.
TEST(MatrixGrid, HeadingsFollowTheDimensionSetting) {
  struct Case {
    int dimension;
    std::vector<int> setUp;  // Alt-D presses from d = 3
    // Record 2 is the column-2 list made with the matrix; 8 is the next free record, where the
    // tree's new list goes.
    long changedList;
    std::string sharedEntry4;  // entry 4 of the list of column-1 heading 1
    std::string shownUnderHeading6;
  };
  const Case cases[] = {
      {3, {}, 2, "BLUE           ", "BLUE           "},
      {1, {kAltD, kAltD}, 8, matrix::kUnnamed, matrix::kUnnamed},
  };
  for (const Case& c : cases) {
    MatrixRun t;
    t.newMatrix();
    for (int k : c.setUp) t.r.keys.key(k);
    for (int i = 0; i < 6; ++i) t.r.keys.key(kDown);  // column 1, heading 7
    t.r.keys.key(kRight);
    for (int i = 0; i < 3; ++i) t.r.keys.key(kDown);  // column 2, heading 4
    // Two Homes go from the quantity over the comment to the heading. After Enter, Left returns to
    // column 1, still on heading 7, and Up selects heading 6.
    t.r.keys.keys({kHome, kHome}).type("blue").keys({kEnter, kLeft, kUp});
    std::string shown;
    // Heading 1 stands in row 7, so row 10 shows entry 4 of the column-2 list that applies under
    // heading 6.
    t.r.keys.then([&] { shown = t.r.row(10).substr(19, 15); });
    t.edit({kEsc});
    EXPECT_EQ(t.heading(1).dimension(), c.dimension);
    EXPECT_EQ(t.heading(c.changedList).entries[3], "blue           ") << c.dimension;
    EXPECT_EQ(t.heading(2).entries[3], c.dimension == 3 ? "blue           " : matrix::kUnnamed)
        << c.dimension;
    EXPECT_EQ(shown, c.dimension == 3 ? "blue           " : matrix::kUnnamed) << c.dimension;
    if (c.dimension == 1) {
      // Index 6 is heading 7, whose link was 0 when the matrix was made.
      EXPECT_EQ(t.heading(1).links[6], 8.0f);
      EXPECT_EQ(t.heading(8).kind, matrix::kColumn2List);
    }
  }
}

TEST_F(MatrixGridRun, HeadingsAndTitlesAreWritten) {
  newMatrix();
  r.keys.keys({kHome, kHome}).type("red").key(kEnter).then([&] {
    EXPECT_EQ(r.row(3).substr(2, 15), "RED            ");  // the upper-case copy
  });
  // One more Home goes on from the heading to the column title, and Right keeps to that field
  // while changing the column.
  r.keys.key(kHome).type("COLOUR").keys({kRight}).type("SIZE").keys({kRight, ' ', kEnter});
  edit({kEsc});
  // The file keeps the letters as typed, though row 3 shows them as capitals.
  EXPECT_EQ(heading(1).entries[0], "red            ");
  EXPECT_EQ(heading(1).entries[16], "COLOUR         ");
  EXPECT_EQ(heading(2).entries[16], "SIZE           ");
  EXPECT_EQ(heading(3).entries[16], matrix::kUnnamed);  // a blank title is unnamed
}

// The cursor is shown as "_" at the typing position of the field: on the
// blank before the value on entering it, after the characters typed.
TEST_F(MatrixGridRun, TheCursorShowsAsAnUnderscoreWhereTheTypingGoes) {
  newMatrix();
  // Filled by the actions and compared after the run, so they must outlive the call of edit.
  std::string entered, typed, comment;
  r.keys.then([&] { entered = r.row(7).substr(64, 12); });
  r.keys.type("12").then([&] { typed = r.row(7).substr(64, 12); });
  r.keys.key(kHome).type("AB").then([&] { comment = r.row(12).substr(64, 12); });
  edit({kEsc});
  EXPECT_EQ(entered, "_    0.00000");
  EXPECT_EQ(typed, "12_         ");
  EXPECT_EQ(comment, "AB_         ");
  // Nothing of the mark reaches the files.
  EXPECT_EQ(cellRecord(1).cells[0].onHand, 12.0f);
  EXPECT_EQ(cellRecord(1).cells[0].comment, "AB          ");
}

TEST_F(MatrixGridRun, CommentsAreWritten) {
  newMatrix();
  edit({kHome, 'B', 'A', 'C', 'K', kEsc});
  ASSERT_EQ(cells(), 1);
  EXPECT_EQ(cellRecord(1).cells[0].comment, "BACK        ");
  // A comment changes no quantity, so nothing is added to the item, even though the slot got a
  // record.
  EXPECT_EQ(readItem().onHand, 0);
}

TEST(MatrixGrid, MovesWrapWithinAColumnAndAcrossColumns) {
  struct Case {
    std::vector<int> keys;
    std::string id;
  };
  // The letters are the selected headings of columns 1 to 3, A to P for 1 to 16. Up from A wraps
  // to P, three Rights come back to column 1, and Left from column 1 goes to column 3. Two Tabs
  // and a Shift-Tab go down two and up one, which gives B.
  const Case cases[] = {
      {{kUp}, "PAA"},
      {{kUp, kDown}, "AAA"},
      {{kRight, kRight, kRight, kDown}, "BAA"},
      {{kLeft, key::kPgUp}, "AAP"},
      {{key::kTab, key::kTab, key::kShiftTab}, "BAA"},
  };
  for (const Case& c : cases) {
    MatrixRun t;
    t.newMatrix();
    for (int k : c.keys) t.r.keys.key(k);
    std::string id;
    t.r.keys.then([&] { id = t.r.row(3).substr(58, 3); });
    t.edit({kEsc});
    EXPECT_EQ(id, c.id);
  }
}

TEST(MatrixGrid, Messages) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    int msgno;
  };
  // The quantity field is 12 characters wide, so the thirteenth digit is the one that brings
  // message 2.
  const Case cases[] = {
      {"a letter as quantity", {'x'}, 4},
      {"past the end of the field",
       {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3'},
       2},
      {"backspace at the start", {key::kBackspace}, 1},
      {"an unknown key", {key::kF9}, 3},
      {"a barcode-layout key", {key::kExtended + 94}, 3},
  };
  for (const Case& c : cases) {
    MatrixRun t;
    t.newMatrix();
    for (int k : c.keys) t.r.keys.key(k);
    std::string line;
    t.r.keys.then([&] { line = t.messageLine(); });
    t.edit({kEsc});
    // Compared with the record in the message file, so a new wording there needs no change here.
    EXPECT_EQ(line, FNRTRIM(testing::messageRecord(t.r.dir.path(), c.msgno))) << c.what;
  }
}

TEST(MatrixGrid, LabelForTheSelectedCell) {
  struct Case {
    const char* what;
    std::string stockKey;
    std::string price;
    bool printed;
    std::string message;  // row 25 afterwards
  };
  // A price of 0.00 counts as missing, just as an empty stock key does.
  const Case cases[] = {
      {"printed", "LAMP-01", "     12.50", true, ""},
      {"no stock key", "", "     12.50", false, "SYSXXX: Missing Key, Description, or Price."},
      {"no price", "LAMP-01", "      0.00", false, "SYSXXX: Missing Key, Description, or Price."},
  };
  for (const Case& c : cases) {
    MatrixRun t;
    INVREC rec = t.readItem();
    rec.regularPrice = c.price;
    t.writeItem(rec);
    t.stockKey = c.stockKey;
    t.newMatrix();
    // Down selects heading 2 of column 1, hence BAA; the two Rights change the column but no
    // heading.
    t.r.keys.keys({kDown, kRight, kRight, kAltB});
    std::string line;
    t.r.keys.then([&] { line = t.messageLine(); });
    const GridEditResult res = t.edit({kEsc});
    EXPECT_EQ(line, c.message) << c.what;
    // Expected in all three cases: Alt-B sets elements 8 to 11 even when no label is printed.
    const GridEditItem::LabelData want = {
        "00005",         "", "", "", "", "", "EA", "BAA", matrix::kUnnamed, matrix::kUnnamed,
        matrix::kUnnamed};
    EXPECT_EQ(res.labelData, want) << c.what;
    // Must stop the test on a mismatch, since printed[0] is read below.
    ASSERT_EQ(t.printed.size(), c.printed ? 1u : 0u) << c.what;
    if (c.printed) {
      EXPECT_EQ(t.printed[0].description, rec.description) << c.what;
      EXPECT_EQ(t.printed[0].price, c.price) << c.what;
      EXPECT_EQ(t.printed[0].stockKey, "LAMP-01") << c.what;
      EXPECT_EQ(t.printed[0].labelData, want) << c.what;
    }
  }
}

}  // namespace
}  // namespace korvu
