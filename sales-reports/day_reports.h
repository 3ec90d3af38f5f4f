// The day sales reports: the cash register's day totals (REGDAY fields 13
// to 18) added up over today, this month, this year or a date range, and
// the page of income, cost of sales and gross profit they print. The month
// and year reports add the columns "TO DATE", "PROJECTED TM" and "DAILY
// AVERAGE": each amount, the amount times the projection factor, and the
// amount divided by the day count.
#pragma once

#include <array>
#include <optional>

namespace korvu {

class RecordFile;
class SalesReport;

struct RegisterTotals {
  // Fields 13 to 18: income regular and discount, consignment, service
  // and other; cost regular, consignment, discount.
  std::array<double, 6> fields{};
  long firstActiveDay = 0;  // first day with a first receipt number above 0

  double income() const { return fields[0] + fields[1] + fields[2]; }
  double cost() const { return fields[3] + fields[4] + fields[5]; }
  double profit() const { return income() - cost(); }
};

// Days `first` to `last` of a register day file; days it does not hold
// count as zero. A damaged amount is an error naming the file and day.
RegisterTotals addRegisterDays(const RecordFile& days, long first, long last);

struct Projection {
  double factor = 1;
  double days = 1;  // never 0
};

// The month: its length (February 28 days in every year) over the day of
// the month; the days are the day of the month.
Projection monthProjection(int month, int day);
// The year: (367 - first active day) / (day of the year - first active day
// + 1); the days are `registerDay`, today's record of the register file.
Projection yearProjection(long firstActiveDay, long dayOfYear, long registerDay);

void printDayPage(SalesReport& report, const RegisterTotals& totals,
                  const std::optional<Projection>& projection);

}  // namespace korvu
