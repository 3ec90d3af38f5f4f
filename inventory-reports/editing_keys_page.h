// The editing-keys page (F2 once an item report has been chosen): the
// keys of the item specification screen in a box, until F2 is pressed again.
// On a monochrome display the screen is saved cell by cell and put back;
// on a colour display the page is drawn on display page 2 and page 0 is
// shown again afterwards.
#pragma once

namespace korvu {

class Frame;

void editingKeysPage(Frame& frame);

}  // namespace korvu
