/*
 * Builds the receipt as a list of positioned text pieces, top to bottom, so the order of the calls
 * is the layout on paper; printing is left to the caller.
 */
#include "item-delete/return_receipt.h"

namespace korvu {

using consignment_form::kBodyCol;

FormLines returnReceiptLines(const ReturnReceipt& r) {
  // The item, config and consignor pointers default to null and are dereferenced unchecked, so the
  // caller must set all three.
  const INVREC& item = *r.item;
  FormLines lines;
  // Only reserves space; the total comes from the steps below: 12 letterhead, 6 consignor, 7
  // signature and 20 other lines make 45.
  lines.reserve(kReturnReceiptLines);
  addLetterhead(lines, *r.config, r.date, r.time, item.classNumber, r.itemNumber);
  lines.push_back({{1, "Returned from Consignment the following;"}});
  addBlankLines(lines, 1);
  addConsignor(lines, *r.consignor);
  addBlankLines(lines, 2);
  lines.push_back({{1, "Item Consigned:"}});
  addBlankLines(lines, 1);
  lines.push_back({{kBodyCol, "Description:" + item.description}});
  lines.push_back({{kBodyCol, "Item Detail:" + item.detail1}});
  lines.push_back({{kBodyCol, "Item Detail:" + item.detail2}});
  lines.push_back({{kBodyCol, "Entry Clerk:" + item.entryClerk}});
  addBlankLines(lines, 3);
  lines.push_back({{1, "The merchandise described herein, has been returned in"}});
  lines.push_back({{1, "good condition, to the consignor, by the consignee."}});
  addBlankLines(lines, 5);
  // Must stay last, since it also adds the closing form feed.
  addSignatures(lines);
  return lines;
}

}  // namespace korvu
