/*
 * Builds the fixed-column pieces of report lines and turns a journal line's date text into a
 * number that can be compared, checking its form before converting it.
 */
#include "accounting-reports/report_text.h"

#include "accounting-reports/report_run.h"
#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "records/date_key.h"

namespace korvu {

void putAt(std::string& line, int column, std::string_view value) {
  line = padToColumn(std::move(line), static_cast<std::size_t>(column));
  line += value;
}

std::string shortDate(const std::string& date) {
  // Cut by position: "01-15-1991" gives "01-15-" and then "91"; a text under ten characters keeps
  // just its first six.
  return date.substr(0, 6) + (date.size() >= 10 ? date.substr(8, 2) : std::string());
}

std::string fromLine(const std::string& start, const std::string& end, int pageColumn,
                     std::string_view pageMask, int page) {
  std::string l = "FROM " + shortDate(start) + " THRU " + shortDate(end);
  putAt(l, pageColumn, "PAGE " + basic::printUsing(pageMask, page));
  return l;
}

std::int16_t journalDateKey(std::string_view date) {
  if (date.size() < 10 || date[2] != '-' || date[5] != '-') return 0;
  // The digits are tested first because std::stoi throws on a text it cannot read; the year limits
  // follow before DATESERIAL is called.
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (date[i] < '0' || date[i] > '9') return 0;
  }
  const int year = std::stoi(std::string(date.substr(6, 4)));
  if (year < 1940 || year > 2100) return 0;
  return DATESERIAL(date.substr(0, 10));
}

void reportClock(ReportRun& run) {
  if (run.onScreen() && run.frame().idle) run.frame().idle();
}

}  // namespace korvu
