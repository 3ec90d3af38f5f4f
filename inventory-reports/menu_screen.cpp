/*
 * Redraws one menu choice in the current colour by reading its characters back from the screen.
 */
#include "inventory-reports/menu_screen.h"

#include "frame/text_functions.h"

namespace korvu::inventory_menu {

void MENUBAR(Screen& s, int i) {
  const int row = choiceRow(i);
  const int col = choiceCol(i);
  s.printAt(row, col, FNSCRSTR(s, row, col, col + kChoiceWidth - 1));
}

}  // namespace korvu::inventory_menu
