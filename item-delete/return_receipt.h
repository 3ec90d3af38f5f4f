// The consignor return receipt: the form that documents the return of a
// deleted consignment item to its consignor. 45 printed lines: the
// letterhead with the date, time and reference number, the consignor's
// address, the item, a statement of the return, two signature lines, and a
// form feed.
//
// A line is a list of pieces, each printed from its column (the line is
// padded with blanks up to the column, as TAB does), so the layout reads
// like the form: {26, company name} is "at column 26 the company name".
#pragma once

#include <string>
#include <vector>

#include "platform/output_channel.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "records/supplier.h"

namespace korvu {

struct ReceiptPiece {
  int column = 1;
  std::string text;
};
using ReceiptLine = std::vector<ReceiptPiece>;

struct ReturnReceipt {
  std::string date;  // DATE$, mm-dd-yyyy
  std::string time;  // TIME$, hh:mm:ss
  const CNFREC* config = nullptr;
  const SUPREC* consignor = nullptr;
  const INVREC* item = nullptr;
  long itemNumber = 0;
};

inline constexpr std::size_t kReturnReceiptLines = 45;

// The receipt's 45 lines; the last is the form feed (character 12).
std::vector<ReceiptLine> returnReceiptLines(const ReturnReceipt& receipt);

// One line with its line end.
void printReceiptLine(OutputChannel& out, const ReceiptLine& line);

}  // namespace korvu
