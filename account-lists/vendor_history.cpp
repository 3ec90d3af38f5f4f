/*
 * Asks for a vendor number, reads that vendor's record and prints it as a report. The prompt
 * checks the number against the vendor count, the record is read under the frame's guard, and only
 * then is the output opened. Heading, account lines and report end must follow in that order.
 */
#include "account-lists/vendor_history.h"

#include <algorithm>
#include <optional>
#include <string>

#include "account-lists/account_report.h"
#include "account-lists/number_prompt.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr NumberPromptLayout kPrompt{23, 28, "Enter  Vendor Number ", 49, 26, 35};
// Amounts are stored as text: "1234.5" prints as "$  1,234.50" and "-12.3" as "$    -12.30", with
// the sign inside the mask.
constexpr const char* kAmountMask = "$###,###.##";

// Cuts or fills to exactly `width` characters.
std::string padded(std::string_view t, std::size_t width) {
  std::string f(t.substr(0, width));
  f.resize(width, ' ');
  return f;
}

std::string amount(const std::string& text) {
  return basic::printUsing(kAmountMask, basic::val(text));
}

}  // namespace

void printVendorHistory(AccountReport& report, std::string_view typed, const SUPREC& v) {
  const std::string invoice = FNRTRIM(v.lastInvoice);
  report.put("Account Number:" + std::string(typed));
  report.put("Business  Name:" + padded(v.name, 30));
  report.put("Street Address:" + padded(v.street, 30));
  report.put("City/State/Zip:" + padded(v.cityStateZip, 30));
  report.put("Telephone Num.:" + padded(v.telephone, 30));
  report.put("Other Comments:" + padded(v.comment1, 30));
  report.put("Other Comments:" + padded(v.comment2, 30));
  report.put("First Activity: " + padded(v.firstActivity, 10));
  report.put("Last  Activity: " + padded(v.lastActivity, 10));
  // The size is capped at 10 before the subtraction, as an unsigned result would wrap for a longer
  // number. "A-1077" has 6 characters and gets 4 blanks.
  report.put("Invoice Number:" + std::string(10 - std::min<std::size_t>(invoice.size(), 10), ' ') +
             invoice.substr(0, 10));
  report.put("Invoice Amount:" + amount(v.lastAmount));
  report.put("Total $ Volume:" + amount(v.volume));
  report.put("Balance Due   :" + amount(v.balanceDue));
}

// Also returns false when the output cannot be opened; the prompt is then cleared here.
bool vendorHistory(Frame& frame, AccountReport& report, RecordFile& vendors) {
  NumberPrompt prompt(frame, kPrompt);
  const std::optional<NumberPrompt::Account> a = prompt.account(lockedCount(frame, vendors));
  if (!a) return false;
  SUPREC v;
  frame.guard([&] { v = SUPREC::decode(vendors.read(a->number)); });
  if (!report.open()) {
    prompt.clear();
    return false;
  }
  report.heading(kVendorHistoryTitle);
  printVendorHistory(report, a->typed, v);
  // On the screen the report has cleared the prompt away already, and the
  // report end follows its last line.
  if (!report.onScreen()) prompt.clear();
  report.end();
  return true;
}

}  // namespace korvu
