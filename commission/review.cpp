/*
 * Prints one line for each employee with a sales-person number and adds the commissions up into a
 * total. Employee records are read in file order, and the commission of each comes from the log
 * for the days of the report's date range. The output must already be open, so this runs as the
 * body of CommissionReport::run().
 */
#include "commission/review.h"

#include "commission/log_on.h"
#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "records/employee.h"

namespace korvu {

void commissionReview(CommissionReport& report, RecordFile& employees, LogOnFiles& log) {
  Frame& frame = report.frame();
  long count = 0;
  {
    MessageLock lock(frame, 100);
    frame.guard([&] { count = employees.count(); });
  }
  report.pageHead("COMMISSION REVIEW");
  report.line("ID  SALES PERSON                    CLASS 1%  CLASS 2%  COMMISSION");
  report.line(report.rule(67));
  const CommissionDates& dates = report.dates();
  double total = 0;
  // Record numbers start at 1. An empty file still gives the heading and a total of 0.00.
  for (long e = 1; e <= count; ++e) {
    report.checkStop();
    std::vector<std::uint8_t> bytes;
    frame.guard([&] { bytes = employees.read(e); });
    const EMPREC emp = EMPREC::decode(bytes);
    const int person = emp.salesPersonNumber();
    if (person <= 0) continue;
    const double commission = log.commission(person, dates.startDayOfYear, dates.endDayOfYear);
    report.line(basic::printUsing("##", person) + "  " + emp.name + "  " +
                basic::printUsing("##.### %  ", emp.class1()) +
                basic::printUsing("##.### %  ", emp.class2()) +
                basic::printUsing("###,###.##", commission));
    total += commission;
  }
  // The rule starts at column 57, where the commission amounts start. "TOTALS  " at column 49 is
  // eight characters long, which puts the total in that same column.
  report.tab(57);
  report.line(report.rule(10));
  report.tab(49);
  report.line("TOTALS  " + basic::printUsing("###,###.##", total));
  report.line();
  report.line();
  report.line("This report is based on information available at the TIME OF SALE.");
  report.line();
}

}  // namespace korvu
