// The consignment intake receipt: the form a consignor signs when goods
// are taken in for resale. 45 printed lines: the letterhead with the date,
// time and reference number, the consignor's address, the item and its
// quantity, the compensation agreement, two signature lines and a form
// feed. An agreement other than "1", "2" or "3" prints no agreement line,
// so that receipt has 44.
#pragma once

#include <string>
#include <vector>

#include "consignment-forms/consignment_form.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "records/supplier.h"

namespace korvu {

class Frame;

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
FormLines intakeReceiptLines(const IntakeReceipt& receipt);

// Prints the receipt on "LPT" + `printer` + ":" (1 to 4): printForm.
void printIntakeReceipt(Frame& frame, int printer, const IntakeReceipt& receipt);

}  // namespace korvu
