// The Consigned Goods Report: a letter to one consignor, headed with the
// store's letterhead and the consignor's address, listing each item the
// consignor has on consignment that is still in stock (supplier type "2",
// the consignor's number, more than 0 on hand, not "* DELETED "), five
// lines an item with its agreement (flat amount, percent of sale, or cost
// plus percent of profit), quantity and advertised price.
//
//   first page   letterhead, address box, the column heading; line count 25
//   each item    the line count rises by 6
//   page end     on paper, once an item takes the count to 48: blank lines
//                to line 52, the legend of the agreement codes and the page
//                number, a form feed, line count 4 and the column heading
//   last page    on paper the legend too, without the form feed (the report
//                end writes it); on the screen no legend at all
#pragma once

#include <array>
#include <string>

#include "account-lists/supplier_report.h"

namespace korvu {

class RecordFile;
struct SUPREC;

struct ConsignedGoodsInput {
  long consignor = 0;
  const SUPREC& account;
  // The company name and the five letterhead lines of the configuration.
  std::array<std::string, 6> letterhead;
  const RecordFile& items;
  const RecordFile& stockKeys;
};

// After the report is opened and announced, up to the report end.
void printConsignedGoods(SupplierReport& report, const ConsignedGoodsInput& in);

}  // namespace korvu
