// PRINTDUPINV: duplicates of sales receipts after a detailed or single
// statement: one framed invoice per receipt number of the list, with its
// item lines and totals, then a recap of the invoice totals, the amount
// paid and the balance due. Esc between invoices stops it (no recap).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace korvu {

class Frame;
class OutputChannel;
class RecordFile;
struct RCPTREC;

inline constexpr const char* kDuplicatesStoppedText = "--- Terminated at operators request.";

struct DuplicateCustomer {
  std::string account;  // digits, no leading blank
  std::string name;
};

// The invoice block's lines (code page 437) for a receipt and its item lines
// already read: `stockKey(item)` gives the item's stock key, `clerk(n)` and
// `setting(n)` the texts of those records.
struct InvoiceTexts {
  std::array<std::string, 10> departments{};
  std::vector<std::string> itemLines;  // the ITMREC lines, text + amount
  std::vector<double> itemAmounts;
  std::vector<std::string> stockKeys;  // 14 characters each, per item line
  std::string clerk1, clerk2, tax, basis;
};
std::vector<std::string> invoiceBlock(const RCPTREC& r, long number, const DuplicateCustomer& who,
                                      const InvoiceTexts& texts);

void PRINTDUPINV(Frame& frame, OutputChannel& out, bool onScreen, const std::vector<long>& list,
                 const std::array<std::string, 10>& departments, RecordFile& receipts,
                 const DuplicateCustomer& who);

}  // namespace korvu
