/*
 * Runs the Sales Reports menu: the base class moves the bar and hands a choice to `runChoice`,
 * which runs one report. `startUp` loads the state the reports share: the configuration, today's
 * day numbers and this year's register file. A report that has been printed ends in `startUp`
 * again, which reloads that state and repaints the menu. A day report adds up its totals before
 * opening the output, so a failed read prints nothing.
 */
#include "sales-reports/sales_reports.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "desk/desk_accessories.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/program_shell.h"
#include "frame/report_menu.h"
#include "frame/security.h"
#include "frame/station_slot.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "records/item_class_file.h"
#include "records/ledger_totals.h"
#include "records/receipt.h"
#include "sales-reports/class_report.h"
#include "sales-reports/date_range_entry.h"
#include "sales-reports/day_reports.h"
#include "sales-reports/menu_screen.h"
#include "sales-reports/sales_report.h"
#include "sales-reports/trend_report.h"

namespace korvu {

namespace {

namespace sm = sales_menu;

constexpr int kProgramNumber = 40;
constexpr int kTone = 2000;

// The values are positions in `sm::kChoices`, which is how the menu numbers a choice. Reordering
// one list without the other would start the wrong report.
enum Choice {
  kToday = 0,
  kThisMonth = 1,
  kThisYear = 2,
  kItemClass = 3,
  kTrendItems = 4,
  kTrendClasses = 5,
  kDateRange = 6,
  kTrendSuppliers = 7,
  kExit = 8,
};

constexpr std::array<const char*, 12> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
};

// Today's values, computed at every start-up.
struct Today {
  int month = 1, day = 1, year = 1990, yy = 90;
  long dayOfYear = 1;    // by the leap rule of the calendar
  long registerDay = 1;  // today's record of the register file
  std::string text;      // mm-dd-yyyy
};

// 5 March 1992 gives day 65 and the two-digit year 92. The register day is worked out by its own
// function from that two-digit year, so the two day numbers are kept apart.
Today today(const Clock& clock) {
  Today t;
  t.text = clock.dateText();
  const DateTime now = clock.now();
  t.month = now.month;
  t.day = now.day;
  t.year = now.year;
  t.yy = now.year % 100;
  t.dayOfYear = dayOfYear(t.year, t.month, t.day);
  t.registerDay = cashRegisterDay(t.yy, t.month, t.day);
  return t;
}

class SalesReportsProgram : public ReportMenuProgram {
 public:
  explicit SalesReportsProgram(Frame& frame)
      : ReportMenuProgram(frame, sm::kMenu, false),
        desk_(frame, watch_, deskPlacesOf(kProgramNumber)) {}

  // `startUp` has to come before the key loop, since the reports use the configuration, date and
  // register file it loads.
  void run() {
    STATSLOT(frame_);
    startClock();
    startUp();
    keyLoop();
  }

 private:
  // Run on entry, after every report and at midnight.
  void startUp() {
    armIdleExit();
    // The class file is laid out before a report can ask it for a class name.
    frame_.guard([&] {
      RecordFile classes(p_.data(kClassFile), kClassRecordLength);
      layOutEmptyClassFile(classes);
    });
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    // The date comes first because its year picks the register file. After midnight on 31 December
    // `emplace` drops the old year's file and opens the new one.
    today_ = today(p_.clock);
    frame_.guard(
        [&] { register_.emplace(p_.data(cashRegisterFile(today_.year)), REGDAY::kLength); });
    date_ = headerDate(today_.text);
    paintMenu();
    p_.sound.tone(kTone, 1);
  }

  void newDay() override { startUp(); }
  // Offers the key to the desk accessories; the result tells whether they took it.
  bool ownKey(int k) override { return desk_.offer(k); }

  void runChoice(int choice) override {
    switch (choice) {
      // This case has no return of its own and relies on `goBack` not coming back; control would
      // otherwise run on into today's report.
      case kExit:
        frame_.goBack();
      case kToday:
        return dayReport("SALES REPORT FOR " + today_.text, today_.registerDay, today_.registerDay,
                         std::nullopt);
      // The first of the month is today's record less the days since: on 5 March 1992, 65 - 5 + 1
      // = 61.
      case kThisMonth:
        return dayReport("SALES REPORT FOR " +
                             std::string(kMonthNames[static_cast<std::size_t>(today_.month - 1)]) +
                             " " + std::to_string(today_.year),
                         today_.registerDay - today_.day + 1, today_.registerDay, Projected::Month);
      case kThisYear:
        return dayReport("SALES REPORT FOR " + std::to_string(today_.year), 1, today_.registerDay,
                         Projected::Year);
      case kDateRange:
        return dateRangeReport();
      case kItemClass:
        return classReport();
      case kTrendItems:
        return trendReport(TrendKind::Items);
      case kTrendSuppliers:
        return trendReport(TrendKind::Suppliers);
      case kTrendClasses:
        return trendReport(TrendKind::Classes);
      default:
        return;
    }
  }

  enum class Projected { Month, Year };

  // `end` comes first: on the screen it waits for a key, and the menu painted by `startUp` would
  // otherwise cover the report at once.
  bool ended(SalesReport& report, bool formFeed) {
    report.end(formFeed);
    startUp();
    return true;
  }

  void dayReport(const std::string& title, long first, long last,
                 std::optional<Projected> projected) {
    RegisterTotals totals;
    // The totals are needed before the projection, as the year's factor starts from the first
    // active day found while adding. With day 10 first and today day 65 it is 357 / 56 = 6.375.
    if (!frame_.guard([&] { totals = addRegisterDays(*register_, first, last); })) return;
    std::optional<Projection> projection;
    if (projected == Projected::Month) projection = monthProjection(today_.month, today_.day);
    if (projected == Projected::Year) {
      projection = yearProjection(totals.firstActiveDay, today_.dayOfYear, today_.registerDay);
    }
    printDayReport(title, totals, projection, true);
  }

  // Both day numbers are looked up in the file of the start's year. For 12-31-1991 THRU 12-31-1991
  // that is day 365 to 365 of the 1991 file, whatever year it is today.
  void dateRangeReport() {
    const auto range = salesDateRangeEntry(frame_);
    if (!range) return;
    // The start's year: its register file, when it has one.
    RegisterTotals totals;
    const auto path = p_.data(cashRegisterFile(range->year));
    if (!frame_.guard([&] {
          // A year without a file is no error: this leaves just the lambda, the totals stay zero
          // and a page of zeros is printed. The file is opened read-only, as a report has nothing
          // to write to it.
          if (!std::filesystem::exists(path)) return;
          const RecordFile days(path, REGDAY::kLength, OpenMode::ReadOnly);
          totals = addRegisterDays(days, range->startDay, range->endDay);
        })) {
      return;
    }
    printDayReport("SALES REPORT FOR " + range->start + " THRU " + range->end, totals, std::nullopt,
                   false);
  }

  void classReport() {
    const auto range = salesDateRangeEntry(frame_);
    if (!range) return;
    std::optional<RecordFile> receipts, lines, items, classes;
    // One guard covers the four files, so if one fails to open the report stops before anything is
    // gathered or printed.
    if (!frame_.guard([&] {
          receipts.emplace(p_.data(kReceiptFile), RCPTREC::kLength);
          lines.emplace(p_.data(kItemLineFile), ITMREC::kLength);
          items.emplace(p_.data(kInventoryFile), INVREC::kLength, OpenMode::Existing);
          classes.emplace(p_.data(kClassFile), kClassRecordLength);
        })) {
      return;
    }
    // Refers to the files held by the optionals above, which therefore have to live until the
    // report is printed.
    const ClassFiles files{*receipts, *lines, *items, *classes};
    const auto sales = gatherClassSales(frame_, files, *range, config_.perpetualLimit());
    // Checked before the output is opened, so a report given up while gathering leaves no heading
    // behind.
    if (!sales) return;
    SalesReport report(frame_, output_, config_.companyName, config_.printerDigitValue());
    if (!report.open()) return;
    printClassReport(report, *sales, *classes, *range);
    ended(report, true);
  }

  // Opens the output itself instead of through SalesReport and hands the channel to TRENDS. A
  // refused output returns without `startUp`, since no report has been written.
  void trendReport(TrendKind kind) {
    if (!OPENOUT(frame_, config_.printerDigitValue(), output_)) return;
    TRENDS(frame_, kind, output_, config_.companyName, watch_);
    startUp();
  }

  void printDayReport(const std::string& title, const RegisterTotals& totals,
                      const std::optional<Projection>& projection, bool formFeed) {
    SalesReport report(frame_, output_, config_.companyName, config_.printerDigitValue());
    if (!report.open()) return;
    report.heading(title);
    // Paper gets two blank lines under the title, the screen one, which saves a row there.
    if (!report.onScreen()) report.put();
    report.put();
    printDayPage(report, totals, projection);
    ended(report, formFeed);
  }

  DeskAccessories desk_;
  CNFREC config_;
  Today today_;
  // Empty until `startUp` fills it. `dayReport` uses it unchecked; the date-range report opens a
  // file of its own.
  std::optional<RecordFile> register_;
};

}  // namespace

void runSalesReports(Platform& platform, Context& context) {
  runShell<SalesReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
