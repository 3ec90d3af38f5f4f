#include "inventory/intake_receipt.h"

#include <memory>
#include <optional>

#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "platform/output_channel.h"

namespace korvu {

namespace {

constexpr int kLetterheadCol = 26;
constexpr int kReferenceCol = 68;
constexpr int kBodyCol = 5;

constexpr const char* kMoneyMask = "$$###,###.##";
constexpr const char* kPercentMask = "##";
// Five positions, the empty ones filled with asterisks.
constexpr const char* kQuantityMask = "**###**";

constexpr const char* kSignature =
    "__________________________________________________   _____/_____/_____";

intake::Line blankLine() {
  return {{1, " "}};
}

void blankLines(std::vector<intake::Line>& lines, int count) {
  for (int i = 0; i < count; ++i) lines.push_back(blankLine());
}

// The compensation agreement's line; nothing for an agreement other than
// "1", "2" or "3".
std::optional<intake::Line> agreementLine(const INVREC& item) {
  const double cost = basic::val(item.unitCost);
  const double percent = basic::val(item.consignPercent);
  const std::string money = basic::printUsing(kMoneyMask, cost);
  const std::string share = basic::printUsing(kPercentMask, percent);
  if (item.agreement == "1") return intake::Line{{kBodyCol, money + "  when sold."}};
  if (item.agreement == "2") {
    return intake::Line{{kBodyCol, share + "  Percent of the price the item(s) sold for."}};
  }
  if (item.agreement == "3") {
    return intake::Line{
        {kBodyCol, money + "  plus " + share + " percent of sold amount over " + money}};
  }
  return std::nullopt;
}

void printLine(OutputChannel& out, const intake::Line& line) {
  for (const intake::Piece& piece : line) {
    out.tab(piece.column);
    out.print(piece.text);
  }
  out.newLine();
}

}  // namespace

std::vector<intake::Line> intakeReceiptLines(const IntakeReceipt& r) {
  const CNFREC& cfg = r.config;
  const SUPREC& from = r.consignor;
  const INVREC& item = r.item;
  // PRINT of a number: a leading blank (or sign) and a trailing blank.
  const std::string reference =
      item.classNumber + basic::strSingle(static_cast<float>(r.itemNumber)) + " ";

  std::vector<intake::Line> lines;
  lines.reserve(kIntakeReceiptLines);
  lines.push_back({{1, r.date}, {kLetterheadCol, cfg.companyName}, {kReferenceCol, "Reference #"}});
  lines.push_back({{1, r.time}, {kLetterheadCol, cfg.letterhead[0]}, {kReferenceCol, reference}});
  for (int i = 1; i <= 3; ++i) lines.push_back({{kLetterheadCol, cfg.letterhead[i]}});
  lines.push_back(blankLine());
  lines.push_back({{kLetterheadCol, cfg.letterhead[4]}});
  blankLines(lines, 5);
  lines.push_back({{1, "Received on Consignment for resale the following;"}});
  lines.push_back(blankLine());
  lines.push_back({{1, "Consigned From:"}});
  lines.push_back(blankLine());
  lines.push_back({{kBodyCol, from.name}});
  lines.push_back({{kBodyCol, from.street}});
  lines.push_back({{kBodyCol, from.cityStateZip}});
  lines.push_back({{kBodyCol, from.telephone}});
  blankLines(lines, 2);
  lines.push_back({{1, "Item Consigned:"}});
  lines.push_back(blankLine());
  lines.push_back({{kBodyCol, "Description:" + item.description}});
  lines.push_back({{kBodyCol, "Item Detail:" + item.detail1}});
  lines.push_back({{kBodyCol, "Item Detail:" + item.detail2}});
  lines.push_back({{kBodyCol, "Quantity In:" + basic::printUsing(kQuantityMask, r.quantity)}});
  lines.push_back({{kBodyCol, "Entry Clerk:" + item.entryClerk}});
  blankLines(lines, 2);
  lines.push_back({{1, "Compensation Agreement:"}});
  lines.push_back(blankLine());
  if (auto line = agreementLine(item)) lines.push_back(*line);
  blankLines(lines, 4);
  lines.push_back({{1, kSignature}});
  lines.push_back({{1, "( Name of Consignor )                                   (  Date  )"}});
  blankLines(lines, 2);
  lines.push_back({{1, kSignature}});
  lines.push_back({{1, "( Name of Consignee )                                   (  Date  )"}});
  lines.push_back({{1, "\f"}});
  return lines;
}

void printIntakeReceipt(Frame& frame, int printer, const IntakeReceipt& receipt) {
  Platform& p = frame.platform;
  const std::vector<intake::Line> lines = intakeReceiptLines(receipt);
  const std::string device = "LPT" + std::to_string(printer) + ":";
  std::unique_ptr<OutputChannel> out;
  frame.guard(
      [&] { out = openOutput(device, p.devices, &p.screen, OutputMode::Output, p.dataDir); });
  if (!out) return;
  for (const intake::Line& line : lines) frame.guard([&] { printLine(*out, line); });
  frame.guard([&] { out->close(); });
}

}  // namespace korvu
