/*
 * Paints the fixed parts of the check screen and, in functions of their own, the two amounts that
 * are redrawn later. putText takes no colour, so each group of texts depends on the color call
 * before it.
 */
#include "disbursements/check_screen.h"

#include <string>

#include "cash-journal/journal_screen.h"
#include "frame/box_drawing.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"

namespace korvu::check_screen {

namespace {

constexpr const char* kHeading1 =
    "G/L #   Checking Account       Check Date   Check Number         Balance";
constexpr const char* kHeading2 =
    "A/P Control #   Invoice  #   G/L #   Name of G/L Account       Disbursed";

}  // namespace

void paintCheckScreen(Screen& s, const Context& c, const HeaderDate& date) {
  const int colour = c.screenColor();
  paintTitledHeader(s, c, date, kModuleText);

  s.color(7, 0);
  drawBox(s, 7, 2, 24, 79, BoxLine::Double);
  s.color(0, colour);
  // Comes after the frame because it overwrites part of the frame's top line.
  putText(s, 7, 30, kTitle);

  s.color(colour, 0);
  putText(s, 9, 5, kHeading1);
  putText(s, 12, 5, kHeading2);
  putText(s, kPayeeKeyRow, 5, "Payee ID and Number");
  putText(s, kPayeeKeyRow, 68, std::string(9, static_cast<char>(box::kHorizontal)));
  putText(s, kPayeeRow, 5, "Pay to the order of ");
  putText(s, kPayeeRow, 59, "Total");
  drawCheckTotal(s, 0);

  s.color(15, 0);
  putText(s, kMessageRow, 1, std::string(80, ' '));
  // From column 2, 59 characters end at column 60; after the seven of the prefix, at most 52 of
  // the status text show.
  putText(s, kMessageRow, kMessageCol, (std::string("SYSXXX:") + c.stattext).substr(0, 59));
}

void drawCheckTotal(Screen& s, double total) {
  s.color(15, 0);
  putText(s, kPayeeRow, kTotalCol, basic::printUsing(kMoneyMask, total));
}

void drawBalance(Screen& s, double balance, bool hidden) {
  s.color(7, 0);
  // Eleven blanks match the width of the mask, so a balance shown before is erased completely.
  putText(s, kAccountRow, kBalanceCol,
          hidden ? std::string(11, ' ') : basic::printUsing(kMoneyMask, balance));
}

}  // namespace korvu::check_screen
