// Duplicates of sales receipts: the framed invoice block of a receipt with
// its item lines and totals, and the recap of the invoice totals, the
// amount paid and the balance due. The billing program prints them after a
// detailed or single statement (PRINTDUPINV); the customer reports print
// the same block and recap in a customer's purchase history, with a title
// line of their own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace korvu {

class Frame;
class OutputChannel;
struct RCPTREC;

inline constexpr const char* kDuplicatesStoppedText = "--- Terminated at operators request.";

struct DuplicateCustomer {
  std::string account;  // digits, no leading blank
  std::string name;
};

// The invoice block's texts (code page 437) for a receipt and its item
// lines already read.
struct InvoiceTexts {
  std::array<std::string, 10> departments{};
  std::vector<std::string> itemLines;  // the ITMREC lines, text + amount
  std::vector<double> itemAmounts;
  std::vector<std::string> stockKeys;  // 14 characters each, per item line
  std::string clerk1, clerk2, tax, basis;
};

// The files the block's texts come from: clerks, general settings, item
// lines and stock keys, opened shared for the length of a report.
struct InvoiceFiles {
  explicit InvoiceFiles(Frame& frame);
  std::optional<RecordFile> clerks, settings, items, keys;
};

// The receipt's item lines, stock keys, clerk and settings texts.
InvoiceTexts readInvoiceTexts(Frame& frame, InvoiceFiles& files, const RCPTREC& r,
                              const std::array<std::string, 10>& departments);

// The receipt date (element 32, YYMMDD) as mm-dd-yy.
std::string invoiceDate(const RCPTREC& r);
// The duplicate's title: "Account #C" + account, the date and "Inv #" + n.
std::string duplicateTitle(const RCPTREC& r, long number, const DuplicateCustomer& who);

// The block's lines: `title` centred in 79 columns, an empty line, the
// frame with its item lines and totals, three empty lines.
std::vector<std::string> invoiceBlock(const RCPTREC& r, std::string_view title,
                                      const InvoiceTexts& texts);

// The recap after the last invoice: two empty lines; on the screen the
// account and name centred in 76 columns and an empty line; the RECAP rule
// and the three totals at column 25. On the screen with `coloured` the
// labels show in SCRCOLOR and the amounts in grey.
void printRecap(Frame& frame, OutputChannel& out, bool onScreen, const DuplicateCustomer& who,
                double invoiced, double due, bool coloured = false);

// PRINTDUPINV: one duplicate per receipt number of `list` (on paper each
// on a new page), then the recap. Esc between invoices stops it (no
// recap).
void PRINTDUPINV(Frame& frame, OutputChannel& out, bool onScreen, const std::vector<long>& list,
                 const std::array<std::string, 10>& departments, RecordFile& receipts,
                 const DuplicateCustomer& who);

}  // namespace korvu
