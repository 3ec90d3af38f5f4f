/*
 * Runs the accounting reports menu and carries out the item chosen on it. run() loads the
 * configuration and opens the chart of accounts, then hands control to the menu, which calls back
 * through ownKey() and runChoice(). runItem() sorts the choice into a journal report, the exit,
 * another program to start or a report printed here. Reports that need a period ask for it first
 * and print only if one is given. The configuration and the chart are shared by all of them, so
 * both are read before the menu opens.
 */
#include "accounting-reports/accounting_reports.h"

#include <array>
#include <optional>
#include <string>

#include "accounting-reports/invoice_register.h"
#include "accounting-reports/journal_reports.h"
#include "accounting-reports/menu_screen.h"
#include "accounting-reports/merchandise_report.h"
#include "accounting-reports/payables_ledger.h"
#include "accounting-reports/period_screen.h"
#include "accounting-reports/receivables_report.h"
#include "accounting-reports/register_report.h"
#include "desk/desk_accessories.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/report_menu.h"
#include "frame/report_output.h"
#include "frame/security.h"
#include "frame/station_slot.h"
#include "platform/keys.h"
#include "platform/memory_figures.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

namespace am = accounting_menu;

constexpr int kProgramNumber = 34;
constexpr int kInvalidKey = 3;
// Item numbers count from 0 and index both kStarts and am::kItemTexts, so a change in the menu's
// order must be made in these constants and in kStarts together.
constexpr int kReceivables = 0;
constexpr int kPayables = 1;
constexpr int kCheckRegister = 3;
constexpr int kInvoiceRegister = 8;
constexpr int kMerchandise = 9;
constexpr int kExit = 17;

// The program each item starts (0: a report of this program).
constexpr std::array<int, am::kItems> kStarts = {0, 0,  57, 0, 79, 0,  0,  76, 0,
                                                 0, 68, 55, 0, 80, 40, 30, 54, 0};

class AccountingReportsProgram : public ReportMenuProgram {
 public:
  explicit AccountingReportsProgram(Frame& frame)
      : ReportMenuProgram(frame, am::kMenu), desk_(frame, watch_, deskPlacesOf(kProgramNumber)) {}

  // The chart has to be open before the menu is, since runItem() dereferences chart_ without
  // testing it.
  void run() {
    STATSLOT(frame_);
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    frame_.guard([&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength); });
    openMenu();
  }

 private:
  bool ownKey(int k) override {
    // The desk accessories see each key first, so Alt-M is reached only when they have not taken
    // it.
    if (desk_.offer(k)) return true;
    if (k != key::alt('M')) return false;
    showMemory();
    return true;
  }

  void runChoice(int item) override { runItem(item); }

  // Alt-M: what is left of memory, on row 25.
  void showMemory() {
    std::string text = "SYSMEM:";
    for (const long figure : freeMemoryFigures()) text += field::strWhole(figure) + " ";
    // Over the whole message line, so no earlier message shows behind it.
    if (text.size() < 50) text.resize(50, ' ');
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(25, 2, text);
  }

  void runItem(int item) {
    // Journal reports are picked out before kStarts is consulted. Here and below, the menu is
    // redrawn only when the report returns true; on false the method returns and leaves the screen
    // as it is.
    if (isJournalReport(item)) {
      if (runJournalReport(frame_, output_, watch_, config_, *chart_, item)) showMenu();
      return;
    }
    if (item == kExit) frame_.goBack();
    // Item 2 holds 57, so program 57 is started. A 0 falls through to the reports below.
    if (const int p = kStarts[static_cast<std::size_t>(item)]; p != 0) {
      startProgram(frame_, p);
      return;
    }
    const int digit = config_.printerDigitValue();
    switch (item) {
      case kReceivables:
        if (printAgedReceivables(frame_, output_, digit, config_.companyName)) showMenu();
        return;
      case kPayables:
        if (printPayablesLedger(frame_, output_, digit, config_.companyName)) showMenu();
        return;
      case kInvoiceRegister:
      case kMerchandise:
        return periodReport(item);
      case kCheckRegister:
        break;
      default:
        // Reached by an item that is no journal report, has 0 in kStarts and has no case above.
        MSGLINE(frame_, kInvalidKey);
        return;
    }
    // The output opens only once the period is accepted.
    const std::string text(am::kItemTexts[static_cast<std::size_t>(item)]);
    // The check register belongs to one account, so the chart is passed along and the choice
    // brings back an account as well as a period. An empty choice skips the printing and goes
    // straight back to the menu.
    const std::optional<PeriodChoice> choice = periodScreen(frame_, text, true, &*chart_);
    if (choice) {
      RegisterHeading heading;
      heading.company = config_.companyName;
      heading.account = choice->account;
      // An account without a chart record leaves the heading's account name at its default, and
      // the register is still printed.
      if (const auto record = chartRecordOf(choice->account)) {
        frame_.guard([&] { heading.accountName = readChartRecord(*chart_, *record).name; });
      }
      if (!printCheckRegister(frame_, output_, config_.printerDigitValue(), heading,
                              choice->period)) {
        return;
      }
    }
    showMenu();
  }

  // The Invoice Register and Merchandise Purchased: the period screen,
  // then the report.
  void periodReport(int item) {
    const std::string text(am::kItemTexts[static_cast<std::size_t>(item)]);
    // These two reports cover a period but no single account, so no chart is passed and only
    // choice->period is used afterwards.
    const std::optional<PeriodChoice> choice = periodScreen(frame_, text, false, nullptr);
    if (choice) {
      const int digit = config_.printerDigitValue();
      const bool ran =
          item == kInvoiceRegister
              ? printInvoiceRegister(frame_, output_, digit, config_.companyName, choice->period)
              : printMerchandisePurchased(frame_, output_, digit, config_.companyName,
                                          choice->period);
      if (!ran) return;
    }
    showMenu();
  }

  DeskAccessories desk_;  // F6, F7, F8
  CNFREC config_;
  // Optional because the file is opened in run(), inside a guard, and not while the program object
  // is being built.
  std::optional<RecordFile> chart_;
};

}  // namespace

void runAccountingReports(Platform& platform, Context& context) {
  runShell<AccountingReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
