/*
 * Blanks the menu's status and prompt cells by overprinting spaces, which leaves the current
 * colour changed for whatever prints next.
 */
#include "invoice-reports/menu_screen.h"

#include <string>

namespace korvu {

namespace im = invoice_menu;

void clearInvoiceStatus(Screen& s) {
  s.color(15, 0);
  s.printAt(im::kStatusRow, 1, std::string(im::kStatusBlankCols, ' '));
}

void clearPromptRows(Screen& s, int first, int width) {
  s.color(7, 0);
  for (int r = first; r <= 23; ++r) s.printAt(r, im::kPromptCol, std::string(width, ' '));
}

}  // namespace korvu
