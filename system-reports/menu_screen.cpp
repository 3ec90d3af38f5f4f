/*
 * Blanks columns 1 to 60 of row 24, sparing the key-state text.
 */
#include "system-reports/menu_screen.h"

#include <string>

namespace korvu {

namespace ms = menu_screen;

void clearStatusRow(Screen& s) {
  s.color(15, 0);
  s.printAt(ms::kStatusRow, 1, std::string(ms::kStatusLastCol, ' '));
}

}  // namespace korvu
