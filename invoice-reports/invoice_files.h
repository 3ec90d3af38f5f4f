// The files the invoice reports read, opened once at start-up, and the
// receipt and customer counts, taken again under lock 100 at the start of
// each report. Record numbers that come from another file (a receipt from
// a history line, an item line from a receipt, an item from an item line)
// are checked against the file's count before they are read.
#pragma once

#include <string>

#include "platform/record_file.h"
#include "records/clerk.h"
#include "records/customer.h"
#include "records/general_settings.h"
#include "records/inventory_item.h"
#include "records/receipt.h"

namespace korvu {

class Frame;

struct InvoiceFiles {
  explicit InvoiceFiles(Frame& frame);

  // Under lock 100: the receipt count and the customer count.
  void takeCounts();

  RCPTREC receipt(long n);
  CUSREC customer(long n);
  CLKREC clerk(long n);
  TDFREC setting(long n);
  ITMREC itemLine(long n);
  // The item's conversion factor (0 counts as 1); 1 for an item not in
  // the item file.
  double conversionFactor(long item);

  // The unit costs of a receipt's item lines x their quantities / their
  // conversion factors (1 on a batch invoice). Lines outside the item
  // file are left out.
  double goodsCost(const RCPTREC& r);

  // The item line records of a receipt (elements 6 to 7, from 1), cut at
  // the item file's count; `last` below `first` when there are none.
  struct LineRange {
    long first = 1;
    long last = 0;
    bool cut = false;  // the receipt names lines past the item file's end
  };
  LineRange lineRange(const RCPTREC& r);

  Frame& frame;
  RecordFile receipts;
  RecordFile customers;
  RecordFile clerks;
  RecordFile settings;
  RecordFile items;
  RecordFile inventory;
  long receiptCount = 0;
  long customerCount = 0;
};

// What the listings print of a receipt.
inline constexpr const char* kVoidedMark = "INVOICE WAS VOIDED";
inline constexpr const char* kBatchInvoiceName = "** Operator Batch Invoice  **";
inline constexpr const char* kMoneyMask = "####,###.##";

// mm-dd-yyyy of element 32 (blanks when it holds no date).
std::string receiptDate(const RCPTREC& r, long n);
// hh:mm of element 33.
std::string receiptTime(const RCPTREC& r);
// The customer's name upper-cased, cut to `width`; "CASH SALE" for a
// receipt without an account.
std::string customerNameOf(InvoiceFiles& files, const RCPTREC& r, std::size_t width);
// STR$(v): a leading blank for 0 and more ("INVOICES" + " 12").
std::string numberText(long v);
// The last two characters of STR$(v + 100).
std::string twoDigits(long v);
std::string money(double v, const char* mask = kMoneyMask);

}  // namespace korvu
