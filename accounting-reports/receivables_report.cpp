/*
 * Groups the open receivables by customer in memory, then walks the customers in the chosen order,
 * ages each entry against today's date and adds it both to the customer's sums and to the
 * report's. printAgedReceivables gets the sort choice, the output and the counts, then lets
 * ReportRun::run drive AgingPrint, so that an Esc ends in the normal end of report. AgingPrint
 * shares the line count with ReportRun::line and must set the page callback before the first
 * counted line goes out.
 */
#include "accounting-reports/receivables_report.h"

#include <map>
#include <vector>

#include "accounting-reports/aging.h"
#include "accounting-reports/report_run.h"
#include "accounting-reports/sort_keys.h"
#include "accounting-reports/sort_prompts.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/customer.h"
#include "records/receivables.h"

namespace korvu {

namespace {

constexpr int kPageLines = 56;
// Five lines from pageHeading and five from agingHeader. They are written with put, which does not
// count, so the count is set by hand and must change with either heading.
constexpr int kFirstCount = 10;

struct Entry {
  long record = 0;
  ARFREC fields;
  double amount = 0;
};

class AgingPrint {
 public:
  AgingPrint(ReportRun& run, RecordFile& customers, RecordFile& receivables, long customerCount,
             long entryCount, CustomerSort sort)
      : run_(run),
        frame_(run.frame()),
        customers_(customers),
        receivables_(receivables),
        customerCount_(customerCount),
        entryCount_(entryCount),
        sort_(sort),
        today_(frame_.platform.clock.dateText()) {}

  void print() {
    run_.pageHeading("Aged Accounts Receivable Report");
    agingHeader();
    run_.lineCount = kFirstCount;
    run_.pageLines = kPageLines;
    // ReportRun::line calls this before a line that would overflow the page. The count must be
    // reset here, or every later line would start another page.
    run_.newPage = [this] {
      run_.pageHeading("Aged Accounts Receivable Report");
      agingHeader();
      run_.lineCount = kFirstCount;
    };
    readEntries();
    for (const long n : customerOrder()) customer(n);
    run_.line(" ");
    run_.line(agingGrandTotalsLine());
    run_.line(agingDashesLine());
    run_.line(agingSumsLine(report_));
    run_.line(" ");
    summary();
  }

 private:
  void agingHeader() {
    run_.put(agingHeaderLine(++page_));
    run_.put(" ");
    run_.put(agingColumnsLine());
    run_.put(std::string(75, '-'));
    run_.put(" ");
  }

  // The open entries (amount not 0) by the customer record they link
  // to, each customer's in record order.
  void readEntries() {
    // Everything is read before any customer is printed, because one customer's entries may be
    // scattered through the file.
    for (long n = 2; n <= entryCount_; ++n) {
      run_.checkStop();
      Entry e{n, {}, 0};
      frame_.guard([&] {
        e.fields = ARFREC::decode(receivables_.read(n));
        e.amount = e.fields.openValue(n);
      });
      if (e.amount != 0) open_[e.fields.customer].push_back(std::move(e));
    }
  }

  // Customers 2 to the count, in the order of the sort choice.
  std::vector<long> customerOrder() {
    std::vector<long> order;
    std::vector<std::string> keys;
    for (long n = 2; n <= customerCount_; ++n) {
      order.push_back(n);
      if (sort_ == CustomerSort::None) continue;
      run_.checkStop();
      frame_.guard([&] { keys.push_back(customerSortKey(readCustomer(n).name, sort_)); });
    }
    if (sort_ == CustomerSort::None) return order;
    std::vector<long> sorted;
    // Keys were added once per customer in the same order as the record numbers, so an index into
    // one serves the other: index 0 is record 2, index 1 is record 3.
    for (const std::size_t i : orderByKeys(keys)) sorted.push_back(order[i]);
    return sorted;
  }

  CUSREC readCustomer(long n) {
    CUSREC c;
    frame_.guard([&] { c = CUSREC::decode(customers_.read(n)); });
    return c;
  }

  void customer(long n) {
    run_.checkStop();
    // The map is keyed by the float link of the entry, so the record number is converted to the
    // same type for the lookup. A customer without open entries prints nothing.
    const auto found = open_.find(static_cast<float>(n));
    if (found == open_.end()) return;
    AgingSums sums;
    bool first = true;
    for (const Entry& e : found->second) {
      const double amount = e.amount;
      // The customer record is read only once there is an entry to print under it; the tag in the
      // account text comes from that first entry, or is a space when empty.
      if (first) {
        const CUSREC c = readCustomer(n);
        const char tag = e.fields.accountTag.empty() ? ' ' : e.fields.accountTag[0];
        run_.line(agingAccountText(n, tag) + "  " + FNUCASE(c.name) + "     " + c.telephone);
        run_.line(" ");
        first = false;
      }
      long invoice = 0;
      frame_.guard([&] { invoice = e.fields.invoiceValue(e.record); });
      const int bucket = ageBucket(ageInDays(e.fields.invoiceDate, today_));
      run_.line(agingEntryLine(invoice, e.fields.invoiceDate, bucket, amount));
      sums.add(bucket, amount);
      report_.add(bucket, amount);
    }
    run_.line(agingDashesLine());
    run_.line(agingSumsLine(sums));
    run_.line(" ");
  }

  void summary() {
    // Zero switches off the page breaks in line(); the summary starts its own page and has neither
    // aging header nor page number.
    run_.pageLines = 0;
    run_.pageEnd();
    run_.pageHeading("Accounts Receivable Summary");
    run_.put(" ");
    run_.put(" ");
    run_.put(" AGE    NUMBER         AMOUNT");
    run_.put(" ");
    for (int b = 0; b < kAgeBuckets; ++b) run_.put(summaryRow(report_, b));
    run_.put("        ======     ==========");
    run_.put(summaryTotalRow(report_));
    run_.put(" ");
  }

  ReportRun& run_;
  Frame& frame_;
  RecordFile& customers_;
  RecordFile& receivables_;
  long customerCount_;
  long entryCount_;
  CustomerSort sort_;
  std::string today_;
  std::map<float, std::vector<Entry>> open_;
  AgingSums report_;
  int page_ = 0;
};

}  // namespace

bool printAgedReceivables(Frame& frame, ReportOutput& output, int printerDigit,
                          const std::string& company) {
  const std::optional<CustomerSort> sort = customerSortPrompt(frame);
  if (!sort) return false;
  if (!OPENOUT(frame, printerDigit, output)) return false;
  RecordFile customers = openReportFile(frame, kCustomerFile, CUSREC::kLength);
  RecordFile receivables = openReportFile(frame, kReceivablesFile, ARFREC::kLength);
  long customerCount = 0, entryCount = 0;
  {
    // The block releases the lock as soon as both counts are taken, before any message or
    // printing.
    MessageLock lock(frame, 100);
    frame.guard([&] {
      customerCount = static_cast<long>(customers.size() / CUSREC::kLength);
      entryCount = static_cast<long>(receivables.size() / ARFREC::kLength);
    });
  }
  if (customerCount <= 1) {
    // OPENOUT has already opened the output, and this exit never reaches ReportRun::end, which
    // otherwise closes it.
    frame.guard([&] { output.channel.close(); });
    showMessageText(frame, kNoCustomersText);
    return false;
  }
  ReportRun run(frame, output, company);
  AgingPrint print(run, customers, receivables, customerCount, entryCount, *sort);
  run.run([&] { print.print(); });
  return true;
}

}  // namespace korvu
