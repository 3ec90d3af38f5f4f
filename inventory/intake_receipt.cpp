/*
 * Turns one intake record into the lines of a printed form, then sends them to the chosen printer.
 * Building is kept apart from printing, so the line list can be checked without a printer. The
 * order of the appends is the layout of the page.
 */
#include "inventory/intake_receipt.h"

#include <optional>

#include "platform/basic_numbers.h"

namespace korvu {

namespace {

using consignment_form::kBodyCol;

// Twelve positions wide: 125.50 prints as five blanks and "$125.50".
constexpr const char* kMoneyMask = "$$###,###.##";
constexpr const char* kPercentMask = "##";
// Five positions, the empty ones filled with asterisks.
constexpr const char* kQuantityMask = "**###**";

// The compensation agreement's line; nothing for an agreement other than
// "1", "2" or "3".
std::optional<FormLine> agreementLine(const INVREC& item) {
  const double cost = basic::val(item.unitCost);
  const double percent = basic::val(item.consignPercent);
  const std::string money = basic::printUsing(kMoneyMask, cost);
  const std::string share = basic::printUsing(kPercentMask, percent);
  if (item.agreement == "1") return FormLine{{kBodyCol, money + "  when sold."}};
  if (item.agreement == "2") {
    return FormLine{{kBodyCol, share + "  Percent of the price the item(s) sold for."}};
  }
  if (item.agreement == "3") {
    // The unit cost serves twice, as the flat amount and as the threshold above which the
    // percentage applies.
    return FormLine{
        {kBodyCol, money + "  plus " + share + " percent of sold amount over " + money}};
  }
  return std::nullopt;
}

}  // namespace

FormLines intakeReceiptLines(const IntakeReceipt& r) {
  const INVREC& item = r.item;
  FormLines lines;
  lines.reserve(kIntakeReceiptLines);
  addLetterhead(lines, r.config, r.date, r.time, item.classNumber, r.itemNumber);
  lines.push_back({{1, "Received on Consignment for resale the following;"}});
  addBlankLines(lines, 1);
  addConsignor(lines, r.consignor);
  addBlankLines(lines, 2);
  lines.push_back({{1, "Item Consigned:"}});
  addBlankLines(lines, 1);
  lines.push_back({{kBodyCol, "Description:" + item.description}});
  lines.push_back({{kBodyCol, "Item Detail:" + item.detail1}});
  lines.push_back({{kBodyCol, "Item Detail:" + item.detail2}});
  // The mask has no decimals, so a quantity of 2.5 prints rounded, as "****3".
  lines.push_back({{kBodyCol, "Quantity In:" + basic::printUsing(kQuantityMask, r.quantity)}});
  lines.push_back({{kBodyCol, "Entry Clerk:" + item.entryClerk}});
  addBlankLines(lines, 2);
  lines.push_back({{1, "Compensation Agreement:"}});
  addBlankLines(lines, 1);
  // Without an agreement line no blank takes its place, so everything below moves up one line.
  if (auto line = agreementLine(item)) lines.push_back(*line);
  addBlankLines(lines, 4);
  // Must stay last, since it also supplies the closing form feed.
  addSignatures(lines);
  return lines;
}

void printIntakeReceipt(Frame& frame, int printer, const IntakeReceipt& receipt) {
  printForm(frame, printer, intakeReceiptLines(receipt));
}

}  // namespace korvu
