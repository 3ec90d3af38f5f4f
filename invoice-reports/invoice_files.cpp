/*
 * Opens the report files at construction and hands out their records decoded, with the reads run
 * under frame.guard. The constructor ends with takeCounts(), whose counts are the limits callers
 * hold receipt and customer numbers against. goodsCost() ties three files together: the receipt
 * gives a range of item lines, a line gives cost, quantity and item number, and the item's record
 * gives the factor to divide by.
 */
#include "invoice-reports/invoice_files.h"

#include <algorithm>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

RecordFile openShared(Frame& frame, const char* name, std::size_t length,
                      OpenMode mode = OpenMode::Random) {
  // The file has to be built inside the guard's callback yet outlive it, so it is placed in an
  // optional and then moved out to the caller.
  std::optional<RecordFile> f;
  frame.guard([&] { f.emplace(frame.platform.data(name), length, mode); });
  return std::move(*f);
}

constexpr long kLockCounts = 100;

}  // namespace

InvoiceFiles::InvoiceFiles(Frame& f)
    : frame(f),
      receipts(openShared(f, kReceiptFile, RCPTREC::kLength)),
      customers(openShared(f, kCustomerFile, CUSREC::kLength)),
      clerks(openShared(f, kClerkFile, CLKREC::kLength)),
      settings(openShared(f, kGeneralSettingsFile, TDFREC::kLength)),
      items(openShared(f, kItemLineFile, ITMREC::kLength)),
      // A missing item file is an error (53), as in the item editor: made
      // empty here it would count batch lines at a conversion factor of 1.
      inventory(openShared(f, kInventoryFile, INVREC::kLength, OpenMode::Existing)) {
  takeCounts();
}

void InvoiceFiles::takeCounts() {
  MessageLock lock(frame, kLockCounts);
  frame.guard([&] {
    receiptCount = receipts.count();
    customerCount = customers.count();
  });
}

// The number is not checked here; a caller that got it from another file compares it with
// receiptCount first.
RCPTREC InvoiceFiles::receipt(long n) {
  Bytes b;
  frame.guard([&] { b = receipts.read(n); });
  return RCPTREC::decode(b);
}

CUSREC InvoiceFiles::customer(long n) {
  Bytes b;
  frame.guard([&] { b = customers.read(n); });
  return CUSREC::decode(b);
}

CLKREC InvoiceFiles::clerk(long n) {
  Bytes b;
  frame.guard([&] { b = clerks.read(n); });
  return CLKREC::decode(b);
}

TDFREC InvoiceFiles::setting(long n) {
  Bytes b;
  frame.guard([&] { b = settings.read(n); });
  return TDFREC::decode(b);
}

ITMREC InvoiceFiles::itemLine(long n) {
  Bytes b;
  frame.guard([&] { b = items.read(n); });
  return ITMREC::decode(b);
}

double InvoiceFiles::conversionFactor(long item) {
  // Numbers below 1 or from kMiscellaneousItem up are not looked up; a factor of 1 leaves the
  // line's cost as it stands.
  if (item < 1 || item >= kMiscellaneousItem) return 1;
  long count = 0;
  frame.guard([&] { count = inventory.count(); });
  if (item > count) return 1;
  Bytes b;
  frame.guard([&] { b = inventory.read(item); });
  return INVREC::decode(b).conversionFactor();
}

InvoiceFiles::LineRange InvoiceFiles::lineRange(const RCPTREC& r) {
  long count = 0;
  frame.guard([&] { count = items.count(); });
  const long last = basic::recordNumberOf(r.lastLine);
  // With 10 item lines on file, a receipt naming 8 to 12 gives 8 to 10 and cut set. One naming 0
  // to 0 gives 1 to 0, which a loop from first to last passes over.
  return {std::max(1L, basic::recordNumberOf(r.firstLine)), std::min(count, last), last > count};
}

double InvoiceFiles::goodsCost(const RCPTREC& r) {
  const bool batch = r.soldTo.starts_with(kBatchInvoiceName);
  const LineRange range = lineRange(r);
  double cost = 0;
  for (long n = range.first; n <= range.last; ++n) {
    const ITMREC line = itemLine(n);
    double factor = 1;
    // A unit cost of 24, a quantity of 6 and a factor of 12 add 24 x 6 / 12 = 12; on a batch
    // invoice the factor stays 1 and the same line adds 144.
    if (!batch) factor = conversionFactor(line.itemNumber(n));
    cost += line.unitCostValue(n) * line.quantity(n) / factor;
  }
  return cost;
}

std::string receiptDate(const RCPTREC& r, long n) {
  return r.dateText(n);
}

std::string receiptTime(const RCPTREC& r) {
  return receiptTimeText(r.time);
}

std::string numberText(long v) {
  return basic::strSingle(static_cast<float>(v));
}

std::string twoDigits(long v) {
  // Adding 100 supplies the leading zero: 7 becomes 107 and gives "07", while 1991 becomes 2091
  // and gives "91".
  const std::string t = basic::strSingle(static_cast<float>(v + 100));
  return t.substr(t.size() - 2);
}

std::string customerNameOf(InvoiceFiles& files, const RCPTREC& r, std::size_t width) {
  std::string name = "CASH SALE";
  if (!r.isCashSale()) {
    const long account = basic::recordNumberOf(r.customer);
    name = FNUCASE(files.customer(account).name);
  }
  // Short names are padded as well as long ones cut, so what is printed after the name keeps its
  // column.
  name.resize(width, ' ');
  return name;
}

std::string money(double v, const char* mask) {
  return basic::printUsing(mask, v);
}

}  // namespace korvu
