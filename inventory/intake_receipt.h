// The consignment intake receipt: the form a consignor signs when goods
// are taken in for resale. 45 printed lines: the letterhead with the date,
// time and reference number, the consignor's address, the item and its
// quantity, the compensation agreement, two signature lines and a form
// feed. An agreement other than "1", "2" or "3" prints no agreement line,
// so that receipt has 44.
//
// A line is a list of pieces, each printed from its column (the line is
// padded with blanks up to it, as TAB does), so the layout reads like the
// form: {26, company name} is "at column 26 the company name".
#pragma once

#include <string>
#include <vector>

#include "records/config.h"
#include "records/inventory_item.h"
#include "records/supplier.h"

namespace korvu {

class Frame;

namespace intake {
struct Piece {
  int column = 1;
  std::string text;
};
using Line = std::vector<Piece>;
}  // namespace intake

struct IntakeReceipt {
  std::string date;  // DATE$, mm-dd-yyyy
  std::string time;  // TIME$, hh:mm:ss
  CNFREC config;
  SUPREC consignor;  // the consignor on the form's panel
  INVREC item;       // the record as written
  long itemNumber = 0;
  double quantity = 0;  // the quantity taken in (row 15)
};

inline constexpr std::size_t kIntakeReceiptLines = 45;

// The receipt's lines; the last is the form feed (character 12).
std::vector<intake::Line> intakeReceiptLines(const IntakeReceipt& receipt);

// Prints the receipt on "LPT" + `printer` + ":" (1 to 4) through the
// platform's device table, under the frame's trap (a printer fault is
// retried after a key). The channel closes after the form feed, so a
// printer program receives the whole receipt at once.
void printIntakeReceipt(Frame& frame, int printer, const IntakeReceipt& receipt);

}  // namespace korvu
