#include "item-delete/return_receipt.h"

#include "platform/basic_numbers.h"

namespace korvu {

namespace {

constexpr int kLetterheadCol = 26;
constexpr int kReferenceCol = 68;
constexpr int kAddressCol = 5;

constexpr const char* kSignature =
    "__________________________________________________   _____/_____/_____";

ReceiptLine blankLine() {
  return {{1, " "}};
}

void blankLines(std::vector<ReceiptLine>& lines, int count) {
  for (int i = 0; i < count; ++i) lines.push_back(blankLine());
}

}  // namespace

std::vector<ReceiptLine> returnReceiptLines(const ReturnReceipt& r) {
  const CNFREC& cfg = *r.config;
  const SUPREC& from = *r.consignor;
  const INVREC& item = *r.item;
  // PRINT of a number: a leading blank (or sign) and a trailing blank.
  const std::string reference =
      item.classNumber + basic::strSingle(static_cast<float>(r.itemNumber)) + " ";

  std::vector<ReceiptLine> lines;
  lines.reserve(kReturnReceiptLines);
  lines.push_back({{1, r.date}, {kLetterheadCol, cfg.companyName}, {kReferenceCol, "Reference #"}});
  lines.push_back({{1, r.time}, {kLetterheadCol, cfg.letterhead[0]}, {kReferenceCol, reference}});
  for (int i = 1; i <= 3; ++i) lines.push_back({{kLetterheadCol, cfg.letterhead[i]}});
  lines.push_back(blankLine());
  lines.push_back({{kLetterheadCol, cfg.letterhead[4]}});
  blankLines(lines, 5);
  lines.push_back({{1, "Returned from Consignment the following;"}});
  lines.push_back(blankLine());
  lines.push_back({{1, "Consigned From:"}});
  lines.push_back(blankLine());
  lines.push_back({{kAddressCol, from.name}});
  lines.push_back({{kAddressCol, from.street}});
  lines.push_back({{kAddressCol, from.cityStateZip}});
  lines.push_back({{kAddressCol, from.telephone}});
  blankLines(lines, 2);
  lines.push_back({{1, "Item Consigned:"}});
  lines.push_back(blankLine());
  lines.push_back({{kAddressCol, "Description:" + item.description}});
  lines.push_back({{kAddressCol, "Item Detail:" + item.detail1}});
  lines.push_back({{kAddressCol, "Item Detail:" + item.detail2}});
  lines.push_back({{kAddressCol, "Entry Clerk:" + item.entryClerk}});
  blankLines(lines, 3);
  lines.push_back({{1, "The merchandise described herein, has been returned in"}});
  lines.push_back({{1, "good condition, to the consignor, by the consignee."}});
  blankLines(lines, 5);
  lines.push_back({{1, kSignature}});
  lines.push_back({{1, "( Name of Consignor )                                   (  Date  )"}});
  blankLines(lines, 2);
  lines.push_back({{1, kSignature}});
  lines.push_back({{1, "( Name of Consignee )                                   (  Date  )"}});
  lines.push_back({{1, "\f"}});
  return lines;
}

void printReceiptLine(OutputChannel& out, const ReceiptLine& line) {
  for (const ReceiptPiece& piece : line) {
    out.tab(piece.column);
    out.print(piece.text);
  }
  out.newLine();
}

}  // namespace korvu
