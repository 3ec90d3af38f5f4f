// The consignor return receipt: the form that documents the return of a
// deleted consignment item to its consignor. 45 printed lines: the
// letterhead with the date, time and reference number, the consignor's
// address, the item, a statement of the return, two signature lines, and a
// form feed.
#pragma once

#include <string>
#include <vector>

#include "consignment-forms/consignment_form.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "records/supplier.h"

namespace korvu {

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
FormLines returnReceiptLines(const ReturnReceipt& receipt);

}  // namespace korvu
