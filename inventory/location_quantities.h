// LOCQTY: the Item Quantity By Location box of the item editor (Alt-L).
//
// It lists the stock locations of "KORVULOC.DTA" with the item's quantity
// in each (from each location's quantity file), shows the part of the
// quantity on hand that no location holds as unassigned, moves quantities
// between the unassigned stock and a location, and renames locations.
// Every taken amount and every name is written at once, under lock 100 on
// a network; the item record is not touched.
//
// A location whose quantity file is not a plain file name in the data
// directory (see LOCREC::quantityFile) is shown without a quantity and
// refused with a message: nothing is read from or written to such a name.
#pragma once

namespace korvu {

class Frame;

struct LocationQuantitiesCall {
  bool viewOnly = false;  // Enter does nothing (the item editor passes false)
  long itemNumber = 0;    // 0: the box returns at once
  double onHand = 0;      // the item record's quantity on hand
};

// Saves the screen under the box (by MONOFLAG of the frame's context:
// SCRNRECT or a copy of display page 0) and puts it back on Esc.
void LOCQTY(Frame& frame, const LocationQuantitiesCall& call);

}  // namespace korvu
