/*
 * Lists the payables records with an amount still due under their payees, with gross and net
 * totals. printPayablesLedger asks for the sort order, opens the output and runs LedgerPrint,
 * which reads counts and header, orders the payees and has collectOpenItems gather the items once.
 * Each payee then goes through that whole list for its own items, which therefore stay in date key
 * order. today_ must be set before collecting, as keys and discounts depend on it. A run also
 * writes to the payables file: it renews the scan start.
 */
#include "accounting-reports/payables_ledger.h"

#include <algorithm>
#include <optional>

#include "accounting-reports/report_run.h"
#include "accounting-reports/sort_keys.h"
#include "accounting-reports/sort_prompts.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/date_key.h"
#include "records/numeric_text.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kPageLines = 58;
// The line count right after a heading. payee compares against it to recognise the top of a page,
// so both headings must set it.
constexpr int kFirstCount = 9;
constexpr int kWidth = 79;
constexpr const char* kTitle = "Accounts Payable Ledger";
constexpr const char* kMoney = "$###,###.##";
constexpr const char* kColumns =
    "          Ctl #  Invoice No  Disc. Date  Due Date    Gross Amount  (Net) Amount";
constexpr const char* kRules =
    "                                                       ==========    ==========";

// The sign is dropped and the last `width` digits are kept: 7 in width 4 gives "0007", 12345 gives
// "2345".
std::string digits(long n, std::size_t width) {
  std::string t = std::to_string(n < 0 ? -n : n);
  if (t.size() < width) t.insert(0, width - t.size(), '0');
  return t.substr(t.size() - width);
}

// Shown with character 17 (a pointer to the left) in blinking white.
void showProgress(Frame& frame, const std::string& text) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  s.printAt(25, 2, text);
  s.color(31, 0);
  s.printAt(25, 2 + static_cast<int>(text.size()), std::string(1, static_cast<char>(17)));
  s.color(15, 0);
  // The blanks clear what a longer message left behind. "SYSXXX:Reading Data " has 20 characters,
  // so the pointer stands at column 22 and columns 23 to 61 are cleared.
  s.printAt(25, 3 + static_cast<int>(text.size()), std::string(39, ' '));
}

struct Payees {
  const char* file;
  char letter;
  long first;  // the first record listed
};
// Vendor 1 is listed like every other vendor: the vendor editor numbers
// a store's first vendor 1, and its open items belong in the ledger.
constexpr Payees kVendors{kVendorFile, 'V', 1};
constexpr Payees kConsignors{kConsignorFile, 'P', 1};

class LedgerPrint {
 public:
  LedgerPrint(ReportRun& run, int sort) : run_(run), frame_(run.frame()), sort_(sort) {}

  void print() {
    Platform& p = frame_.platform;
    today_ = DATESERIAL(p.clock.dateText());
    showProgress(frame_, "SYSXXX:Reading Data ");
    RecordFile vendors = openReportFile(frame_, kVendorFile, SUPREC::kLength);
    RecordFile consignors = openReportFile(frame_, kConsignorFile, SUPREC::kLength);
    RecordFile payables = openReportFile(frame_, kPayablesFile, APFREC::kLength);
    long vendorCount = 0, consignorCount = 0, itemCount = 0;
    APFHEAD head;
    {
      // Counts and header are read under one lock so that they belong together. The block ends the
      // lock's scope before the long work of sorting and printing.
      MessageLock lock(frame_, 100);
      frame_.guard([&] {
        vendorCount = vendors.count();
        consignorCount = consignors.count();
        itemCount = payables.count();
        head = APFHEAD::decode(payables.read(1));
      });
    }
    const std::vector<long> vendorOrder = order(vendors, vendorCount);
    const std::vector<long> consignorOrder = order(consignors, consignorCount);

    run_.pageHeading(kTitle, page_);
    run_.put("V/P # Vendor/Payee");
    run_.put(kColumns);
    run_.put(std::string(kWidth, '-'));
    run_.put(" ");
    // The first page has its heading from pageHeading, later pages from pageBreakHeading; the
    // count is set here so that both start alike.
    run_.lineCount = kFirstCount;
    run_.pageLines = kPageLines;
    run_.newPage = [this] { pageBreakHeading(); };

    frame_.guard([&] {
      items_ = collectOpenItems(payables, frame_.messages(), frame_.network(), head, itemCount,
                                today_, [this] { run_.checkStop(); });
    });
    for (const long n : vendorOrder) {
      if (n >= kVendors.first) payee(vendors, n, kVendors);
    }
    for (const long n : consignorOrder) {
      if (n >= kConsignors.first) payee(consignors, n, kConsignors);
    }
    run_.line(" ");
    run_.line(kRules);
    // Gross starts at column 55 and net at column 69, as in ledgerItemLine, where 54 characters
    // come before the gross amount and 11 + 3 more before the net.
    run_.line(padToColumn(padToColumn(std::string(41, ' ') + "GRAND TOTAL", 55) +
                              basic::printUsing(kMoney, grossTotal_),
                          69) +
              basic::printUsing(kMoney, netTotal_));
    run_.line(" ");
  }

 private:
  // Records 1 to `count` in the order of the sort choice.
  std::vector<long> order(RecordFile& file, long count) {
    std::vector<long> records;
    for (long n = 1; n <= count; ++n) records.push_back(n);
    // Record order needs no keys, so the names are not read.
    if (sort_ == 0) return records;
    showProgress(frame_, "SYSXXX:Sorting Data ");
    std::vector<std::string> keys;
    for (const long n : records) {
      frame_.guard([&] {
        keys.push_back(sortKey(payeeSortText(SUPREC::decode(file.read(n)).name, sort_), 6));
      });
    }
    std::vector<long> sorted;
    // orderByKeys gives positions in keys, which match positions in records, since one key was
    // pushed for each record.
    for (const std::size_t i : orderByKeys(keys)) sorted.push_back(records[i]);
    return sorted;
  }

  void pageBreakHeading() {
    // page_ starts at 1 for the heading print() made itself, so the first break shows page 2.
    ++page_;
    run_.startHeading();
    run_.put(std::string(25, ' ') + run_.company());
    const std::string title(kTitle);
    // Centres the title on column 40: it has 23 characters, so 40 - 11 = 29 blanks go before it.
    run_.put(std::string(40 - title.size() / 2, ' ') + title);
    run_.put(" ");
    run_.put(padToColumn("AS OF " + run_.asOfDate(), 71) + "PAGE " +
             basic::printUsing("####", page_));
    run_.put(" ");
    run_.put("V/P # Vendor/Payee");
    run_.put(kColumns);
    run_.put(std::string(kWidth, '-'));
    run_.put(" ");
    run_.lineCount = kFirstCount;
  }

  // The payee's name is read and printed at its first matching item. A payee without open items
  // prints nothing and adds nothing to the grand totals.
  void payee(RecordFile& file, long n, const Payees& kind) {
    double gross = 0, net = 0;
    bool first = true;
    for (const OpenItem& o : items_) {
      run_.checkStop();
      if (!payeeMatches(o.item, kind.letter, n)) continue;
      if (first) {
        std::string name;
        frame_.guard([&] { name = SUPREC::decode(file.read(n)).name; });
        run_.line(std::string(1, kind.letter) + digits(n, 4) + " " + FNUCASE(name));
        // The vendor's name line at the top of a page stands without the
        // blank line under it.
        const bool topOfPage = run_.lineCount == kFirstCount + 1;
        if (kind.letter == 'P' || !topOfPage) run_.line(" ");
        first = false;
      }
      const LedgerAmounts a = ledgerAmounts(o.item, o.record, today_);
      run_.line(ledgerItemLine(o.record, o.item, today_, a));
      gross += a.gross;
      net += a.net;
    }
    if (first) return;
    grossTotal_ += gross;
    netTotal_ += net;
    run_.line(kRules);
    run_.line(std::string(47, ' ') + "TOTAL  " + basic::printUsing(kMoney, gross) + "   " +
              basic::printUsing(kMoney, net));
    run_.line("");
  }

  ReportRun& run_;
  Frame& frame_;
  int sort_;
  std::int16_t today_ = 0;
  std::vector<OpenItem> items_;
  double grossTotal_ = 0, netTotal_ = 0;
  int page_ = 1;
};

}  // namespace

// A key of 0 means no discount date, which never holds. The discount date itself still counts: the
// discount ends the day after.
bool discountHolds(const APFREC& item, std::int16_t today) {
  const std::int16_t key = DATESERIAL(item.discountDate);
  return key != 0 && today <= key;
}

// A missing or passed discount date gives way to the due date, and a missing due date to the
// invoice date. The result depends on today, so keys from different days must not be mixed.
std::int16_t openItemKey(const APFREC& item, std::int16_t today) {
  if (discountHolds(item, today)) return DATESERIAL(item.discountDate);
  const std::int16_t due = DATESERIAL(item.dueDate);
  return due != 0 ? due : DATESERIAL(item.invoiceDate);
}

// The discounted amount is decoded just while the discount holds. With 100 due and 98 discounted,
// net is 98; once 60 is paid, 40 is due and net becomes min(98, 40) = 40.
LedgerAmounts ledgerAmounts(const APFREC& item, long record, std::int16_t today) {
  LedgerAmounts a;
  a.gross = item.amountValue(record);
  a.net = discountHolds(item, today)
              ? field::decimal(item.discountAmount, {kPayablesFile, "discounted amount", record})
              : a.gross;
  // An item part paid keeps the discounted amount of the whole: what is
  // payable today is never more than what is due (the check screen gives
  // such an item no discount line either).
  a.net = std::min(a.net, a.gross);
  return a;
}

std::string ledgerItemLine(long control, const APFREC& item, std::int16_t today,
                           const LedgerAmounts& amounts) {
  std::string invoice = FNRTRIM(item.invoiceNumber);
  // Right-aligns the number in ten characters; a longer one is kept whole and pushes the columns
  // after it to the right.
  if (invoice.size() < 10) invoice.insert(0, 10 - invoice.size(), ' ');
  const std::string discount = discountHolds(item, today) ? item.discountDate : "00-00-0000";
  return std::string(10, ' ') + digits(control, 5) + "  " + invoice + "  " + discount + "  " +
         item.dueDate + "   " + basic::printUsing(kMoney, amounts.gross) + "   " +
         basic::printUsing(kMoney, amounts.net);
}

// The number is compared by value, not as text, and the account by its last four digits, the same
// ones digits prints: "V0012" belongs to vendor 12. A field without a digit matches no account.
bool payeeMatches(const APFREC& item, char letter, long account) {
  if (item.payee.empty() || item.payee[0] != letter) return false;
  const std::string digits = item.payee.substr(1, 4);
  if (digits.find_first_of("0123456789") == std::string::npos) return false;
  const std::optional<double> number = field::decimalValue(digits);
  return number && *number == static_cast<double>(account % 10000);
}

// Every choice but 2 gives the name unchanged. LedgerPrint::order returns before calling this for
// choice 0.
std::string payeeSortText(std::string_view name, int choice) {
  if (choice == 2) return swapAtFirst(name, ' ');
  return std::string(name);
}

std::vector<OpenItem> collectOpenItems(RecordFile& payables, RecordFile& messages, bool network,
                                       const APFHEAD& head, long itemCount, std::int16_t today,
                                       const std::function<void()>& perRecord) {
  // Record 1 is the header, so the scan never starts below 2, not even from the 0 that is written
  // when nothing was open.
  const long start = std::max(2L, basic::recordNumberOf(basic::val(head.scanStart)));
  const long openCount = head.countValue();
  std::vector<OpenItem> items;
  // Scans records `from` to `to`; the first open record found, 0 if none.
  auto scan = [&](long from, long to) {
    long firstOpen = 0;
    for (long n = from; n <= to; ++n) {
      if (perRecord) perRecord();
      APFREC item = APFREC::decode(payables.read(n));
      // Zero alone means settled; a negative amount is open and is listed.
      if (item.amountValue(n) == 0) continue;
      if (firstOpen == 0) firstOpen = n;
      // The key has to be worked out before the push, which moves item away.
      const std::int16_t key = openItemKey(item, today);
      items.push_back({n, std::move(item), key});
    }
    return firstOpen;
  };
  writeScanStart(payables, messages, network, scan(start, itemCount));
  // Fewer items than the header counts means open ones may lie before the start. With start 50, a
  // count of 10 and 8 found, records 2 to 49 are scanned; if 12 is the first open one there, it
  // replaces the start just written.
  if (static_cast<long>(items.size()) < openCount) {
    // The upper limit keeps the second scan off records already scanned and within the file: with
    // start 50 and 30 records, the first scan reads nothing and this one ends at 30.
    if (const long before = scan(2, std::min(start - 1, itemCount)); before != 0) {
      writeScanStart(payables, messages, network, before);
    }
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const OpenItem& a, const OpenItem& b) { return a.key < b.key; });
  return items;
}

bool printPayablesLedger(Frame& frame, ReportOutput& output, int printerDigit,
                         const std::string& company) {
  // The question comes before OPENOUT, so leaving it with Esc opens no output.
  const std::optional<int> sort = payeeSortPrompt(frame);
  if (!sort) return false;
  if (!OPENOUT(frame, printerDigit, output)) return false;
  ReportRun run(frame, output, company);
  LedgerPrint print(run, *sort);
  // print() is called inside run.run, and its page hook points back to print, so both objects must
  // outlive this call.
  run.run([&] { print.print(); });
  return true;
}

}  // namespace korvu
