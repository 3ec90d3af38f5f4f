// GRIDEDIT: the Inventory Matrix window of the item editor (F10).
//
// A matrix item keeps its stock per cell (h1, h2, h3) of up to three
// heading columns (records/matrix.h). The window names the headings and
// column titles, takes the quantity on hand and a comment per cell,
// switches how the heading lists depend on each other (the dimension
// setting, Alt-D) and prints a label for the selected cell (Alt-B).
//
// What it writes, each on a fresh read under lock 100 (on a network) and
// only in the values it owns:
//   - a new matrix (seven records appended to "KORVUGRD.DTA") and the item
//     record's matrix pointer, when the pointer handed in is 0;
//   - a cell's on-hand quantity or comment, when the operator changed it
//     (committed, on order and sold belong to other programs); a slot gets
//     its cell record only when one of its cells holds a quantity or a
//     comment;
//   - a heading, a column title or the dimension setting;
//   - on leaving, the item record's quantity on hand, changed by the net
//     change of the cells (other fields, and other stations' changes to
//     the quantity, survive).
//
// A matrix pointer past the end of "KORVUGRD.DTA", a head that is not the
// head of this item, or a damaged cell directory is refused with a
// message: the window then changes nothing. A heading list or cell record
// that turns out damaged later is shown blank and never written.
//
// The window carries its own copy of the error trap, the silent variant.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace korvu {

class Frame;
class RecordFile;

struct GridEditItem {
  // The label data array of the item editor: element k at index k - 1
  // (1 item number, 2 and 3 the detail lines, 4 cross-reference, 5 class,
  // 6 location, 7 unit, 8 matrix ID, 9 to 11 the cell's headings).
  using LabelData = std::array<std::string, 11>;

  long itemNumber = 0;      // record of the item in the item file
  std::string description;  // the row 1 title and the label's description
  // The item record's quantity fields as stored.
  double onHand = 0;
  double sold = 0;
  double committed = 0;
  double onOrder = 0;
  float matrixPointer = 0;   // the head's record in "KORVUGRD.DTA"; 0: none yet
  std::string regularPrice;  // for labels
  std::string stockKey;      // for labels
  LabelData labelData;
};

struct GridEditResult {
  bool returned = false;              // the return flag: the window was left
  bool refused = false;               // the matrix was refused (a message was shown)
  double onHand = 0;                  // the item record's quantity on hand as it now stands
  double netChange = 0;               // what the window's cell changes added to it
  float matrixPointer = 0;            // as the item record now holds it
  GridEditItem::LabelData labelData;  // elements 8 to 11 set by Alt-B
};

// One label for the selected cell (the label printer of the item editor).
struct MatrixLabel {
  std::string description;
  std::string price;
  std::string stockKey;
  GridEditItem::LabelData labelData;
};
using MatrixLabelPrinter = std::function<void(const MatrixLabel&)>;

// `inventory` is the caller's open item file; the window reads and writes
// record item.itemNumber of it. SCRCOLOR and NETFLAG come from the frame's
// context.
GridEditResult GRIDEDIT(Frame& frame, RecordFile& inventory, const GridEditItem& item,
                        const MatrixLabelPrinter& printLabel);

}  // namespace korvu
