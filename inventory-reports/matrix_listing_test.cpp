/*
 * Runs the listing through the menu with scripted keys and checks the printed text. The matrix
 * records are written straight to the data files first, linked by record number: head in 1, lists
 * in 2 and 3, directory in 4 to 7.
 */
#include "inventory-reports/matrix_listing.h"

#include <gtest/gtest.h>

#include "inventory-reports/inventory_reports_test_support.h"
#include "records/matrix.h"

namespace korvu::testing {
namespace {

// Item 5: a matrix of dimension 3 with two column-1 headings, one
// column-2 and two column-3 headings; cell (2, 1, 2) holds stock.
void matrixItem(InventoryRun& run) {
  RecordFile grid(run.dir.path() / kMatrixHeadingFile, GRDREC::kLength);
  RecordFile cells(run.dir.path() / kMatrixCellFile, MATREC::kLength);
  GRDREC head = GRDREC::fresh(5, matrix::kHeadBase + 3);
  head.entries[0] = "RED            ";
  head.entries[1] = "BLUE           ";
  head.entries[16] = "COLOUR         ";
  // The first link leads to the column-2 list in record 2, and the seventeenth to the first
  // directory record.
  head.links[0] = 2;
  head.links[16] = 4;
  grid.write(1, head.encode());
  GRDREC list2 = GRDREC::fresh(5, matrix::kColumn2List);
  list2.entries[0] = "SMALL          ";
  list2.entries[16] = "SIZE           ";
  list2.links[0] = 3;
  grid.write(2, list2.encode());
  GRDREC list3 = GRDREC::fresh(5, matrix::kColumn3List);
  list3.entries[0] = "COTTON         ";
  list3.entries[16] = "FABRIC         ";
  grid.write(3, list3.encode());
  GridDirectory dir;
  dir.cells[static_cast<std::size_t>(matrix::slotOf(2, 1) - 1)] = 1;
  // Records 4 to 7 form the directory chain, with next 0 ending it. The cells are cleared after
  // the first write, so record 4 alone points to a cell record.
  for (long r = 4; r <= 7; ++r) {
    dir.next = r < 7 ? static_cast<float>(r + 1) : 0;
    grid.write(r, dir.encode());
    dir.cells.fill(0);
  }
  MATREC cell = MATREC::blank(5, static_cast<std::int16_t>(matrix::slotOf(2, 1)));
  cell.cells[1].onHand = 7;
  cell.cells[1].committed = 2;
  cell.cells[1].comment = "BACK ROOM   ";
  // The first cell has the named heading COTTON and gives the BAA line. The second has no column-3
  // heading and must print because it holds stock.
  cell.cells[0].onHand = 1;
  cells.write(1, cell.encode());
  ItemSpec s = item(5, "T-SHIRT", 8);
  run.addItem(s);
  INVREC it = INVREC::decode(RecordFile(run.dir.path() / kInventoryFile, INVREC::kLength).read(5));
  // The pointer is set in the stored record after addItem has written it, and it makes item 5 a
  // matrix item.
  it.matrixPointer = 1;
  RecordFile(run.dir.path() / kInventoryFile, INVREC::kLength).write(5, it.encode());
}

TEST(MatrixListing, ListsTheCellsOfMatrixItems) {
  InventoryRun run(20);
  matrixItem(run);
  run.addItem(item(6, "PLAIN", 1));
  // Matrix (Detail): the third choice of the right column. Start 9, end
  // 1: exchanged.
  run.script().keys({key::kRight, key::kDown, key::kDown, key::kEnter});
  run.script().keys({'9', key::kTab, '1', key::kEnter});
  run.run();
  const std::vector<std::string> lines = printedLines(run.printed());
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_NE(all.find("MATRIX ITEM LISTING"), std::string::npos) << all << run.dump();
  EXPECT_NE(all.find("ITEM DESCRIPTION: T-SHIRT"), std::string::npos);
  EXPECT_NE(all.find("MATRIX TYPE: 3"), std::string::npos);
  EXPECT_NE(all.find("      COTTON          BAA       1       0       1       0       0"),
            std::string::npos);
  // (2, 1, 2): B, A, B; the heading of column 3 unnamed: "???????????????".
  EXPECT_NE(
      all.find("      ??????????????? BAB       7       2       5       0       0  BACK ROOM"),
      std::string::npos);
  // Item 6 is inside the range but has no matrix, so its description must not appear.
  EXPECT_EQ(all.find("PLAIN"), std::string::npos);
  EXPECT_NE(all.find("End Report ----"), std::string::npos);
}

TEST(MatrixListing, EscAtThePromptListsNothing) {
  InventoryRun run(20);
  run.script().keys({key::kRight, key::kDown, key::kDown, key::kEnter, key::kEsc});
  run.run();
  EXPECT_EQ(run.printed(), "");
  // Esc blanks the 35 prompt columns from 28 to 62.
  EXPECT_EQ(run.span(21, 28, 62), std::string(35, ' '));
}

}  // namespace
}  // namespace korvu::testing
