/*
 * Sums register days into six totals and prints them as a page of income, cost and gross profit.
 * addRegisterDays also finds the first active day, a figure that yearProjection takes. The month
 * and year projections each reduce to a factor and a number of days. printDayPage sends the totals
 * through DayPage, which adds the projected and average columns when a projection is given.
 */
#include "sales-reports/day_reports.h"

#include <string>

#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/ledger_totals.h"
#include "records/numeric_text.h"
#include "sales-reports/sales_report.h"

namespace korvu {

namespace {

// The six amounts are fields 13 to 18 of a day record, in the order of the totals' indexes 0 to 5.
constexpr int kFirstAmountField = 13;
constexpr int kFirstReceiptField = 22;
constexpr const char* kAmount = "$#,###,###.##";
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Holds references to the report and the projection, so both must outlive it.
class DayPage {
 public:
  DayPage(SalesReport& report, const std::optional<Projection>& projection)
      : r_(report), proj_(projection), scrcolor_(report.frame().context.screenColor()) {}

  void section(const char* title) {
    r_.color(15, 0);
    r_.text(title);
    if (proj_) {
      r_.tab(36);
      r_.text("TO DATE");
      r_.tab(49);
      r_.text("PROJECTED TM");
      r_.tab(66);
      r_.text("DAILY AVERAGE");
    }
    r_.put();
  }

  // With factor 3 and 10 days, an amount of 1000 is projected to 3000 and averages 100 a day.
  void amountLine(const char* label, double amount) {
    r_.color(scrcolor_, 0);
    r_.text(label);
    r_.color(7, 0);
    r_.text(basic::printUsing(kAmount, amount));
    if (proj_) {
      r_.tab(48);
      r_.text(basic::printUsing(kAmount, amount * proj_->factor));
      r_.tab(66);
      r_.text(basic::printUsing(kAmount, amount / proj_->days));
    }
    r_.put();
  }

  void rule() {
    const std::string twelve = r_.rule(12) + " ";
    r_.color(scrcolor_, 0);
    r_.text(std::string(30, ' ') + twelve);
    if (proj_) {
      // One column right of the amount's tab: the amounts are 13 wide with the dollar sign first,
      // and the rule covers the other 12.
      r_.tab(49);
      r_.text(twelve);
      r_.tab(67);
      r_.text(twelve);
    }
    r_.put();
  }

  void blank(int n) {
    for (int i = 0; i < n; ++i) r_.put();
  }

 private:
  SalesReport& r_;
  const std::optional<Projection>& proj_;
  int scrcolor_;
};

}  // namespace

RegisterTotals addRegisterDays(const RecordFile& days, long first, long last) {
  RegisterTotals t;
  const std::string file = days.path().filename().string();
  // Record numbers begin at 1, so a lower first day is raised. A last day before the first reads
  // nothing and gives zero totals.
  for (long d = std::max(first, 1L); d <= last; ++d) {
    const REGDAY day = REGDAY::decode(days.read(d));
    for (int i = 0; i < 6; ++i) {
      const int f = kFirstAmountField + i;
      t.fields[static_cast<std::size_t>(i)] += field::decimal(day.field(f), {file, "day total", d});
    }
    // The days run upward, so the first hit is the earliest; without one the value stays 0.
    if (t.firstActiveDay == 0 && basic::val(day.field(kFirstReceiptField)) > 0) {
      t.firstActiveDay = d;
    }
  }
  return t;
}

// Days in the month over days gone: 10 April gives 30 / 10 = 3. The month must be 1 to 12.
Projection monthProjection(int month, int day) {
  Projection p;
  p.factor = static_cast<double>(kMonthLengths[month - 1]) / day;
  p.days = day > 0 ? day : 1;
  return p;
}

Projection yearProjection(long firstActiveDay, long dayOfYear, long registerDay) {
  Projection p;
  // Both counts include the first active day, and the upper one runs to day 366. With first day 61
  // on day 120 it is 306 / 60 = 5.1.
  p.factor = static_cast<double>(367 - firstActiveDay) /
             static_cast<double>(dayOfYear - firstActiveDay + 1);
  // The average divides by the register's day, not by the days since the first active one; below 1
  // it counts as 1.
  p.days = registerDay > 0 ? static_cast<double>(registerDay) : 1;
  return p;
}

void printDayPage(SalesReport& report, const RegisterTotals& t,
                  const std::optional<Projection>& projection) {
  DayPage page(report, projection);
  page.section("SALES INCOME");
  page.blank(1);
  // Totals 0 to 2 are income and 3 to 5 the costs.
  page.amountLine("    REGULAR/DISCOUNT SALES   ", t.fields[0]);
  page.amountLine("    CONSIGNMENT SALES        ", t.fields[1]);
  page.amountLine("    SERVICE/OTHER SALES      ", t.fields[2]);
  page.rule();
  page.amountLine("        TOTAL INCOME SALES   ", t.income());
  page.blank(2);
  page.section("COST OF SALES");
  report.put(" ");
  page.amountLine("    REGULAR SALES            ", t.fields[3]);
  page.amountLine("    CONSIGNMENT SALES        ", t.fields[4]);
  page.amountLine("    DISCOUNT SALES           ", t.fields[5]);
  page.rule();
  page.amountLine("        TOTAL COST OF SALES  ", t.cost());
  page.blank(2);
  page.rule();
  page.amountLine("        GROSS PROFIT SALES   ", t.profit());
  page.blank(1);
  if (!report.onScreen()) {
    report.clearDateRows();
    page.blank(2);
  }
}

}  // namespace korvu
