/*
 * Drives the Commission Reports menu: it opens the data files, then turns each choice into its
 * dialogs and a report. The three reports ask for a date range first, and detail and payments then
 * ask for print settings; a dialog that yields nothing leads back to the menu. One
 * CommissionReport carries the dates, company name and printer digit into whichever report
 * function runs. Files opened in run() stay open from one choice to the next, while the payments
 * report works on handles that last for that report only.
 */
#include "commission/commission_reports.h"

#include <optional>
#include <string>

#include "commission/commission_table.h"
#include "commission/date_range.h"
#include "commission/detail.h"
#include "commission/log_on.h"
#include "commission/menu_screen.h"
#include "commission/payments.h"
#include "commission/print_spec.h"
#include "commission/report_frame.h"
#include "commission/review.h"
#include "desk/desk_accessories.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/report_menu.h"
#include "frame/report_output.h"
#include "frame/security.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/config.h"
#include "records/employee.h"
#include "records/inventory_item.h"
#include "records/journal.h"
#include "records/receipt.h"

namespace korvu {

namespace {

namespace cm = commission_menu;

constexpr int kProgramNumber = 35;
constexpr int kMessageTone = 82;

enum Choice { kReview = 0, kDetail = 1, kPaid = 2, kTable = 3, kExit = 4 };

class CommissionReportsProgram : public ReportMenuProgram {
 public:
  explicit CommissionReportsProgram(Frame& frame)
      : ReportMenuProgram(frame, cm::kMenu), desk_(frame, watch_, deskPlacesOf(kProgramNumber)) {}

  void run() {
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Commission); });
    frame_.guard([&] {
      employees_.emplace(p_.data(kEmployeeFile), EMPREC::kLength);
      receipts_.emplace(p_.data(kReceiptFile), RCPTREC::kLength);
      inventory_.emplace(p_.data(kInventoryFile), INVREC::kLength);
      itemLines_.emplace(p_.data(kItemLineFile), ITMREC::kLength);
    });
    // The year is the four characters from index 6: "01-15-1991" gives 1991. It must be known
    // before the log files are opened, since they are chosen by year.
    year_ = static_cast<int>(basic::val(p_.clock.dateText().substr(6, 4)));
    frame_.guard([&] { log_.emplace(frame_, year_); });
    openMenu();
  }

 private:
  bool ownKey(int k) override { return desk_.offer(k); }

  void runChoice(int choice) override {
    // No return follows, so this relies on goBack() not coming back; otherwise control would run
    // on into the date question.
    if (choice == kExit) frame_.goBack();
    if (choice == kTable) {
      // The editor clears the whole screen for itself, so the menu has to be drawn again
      // afterwards.
      EDITCTBL(frame_);
      return paintMenu();
    }
    const std::optional<CommissionDates> dates = commissionDateRange(frame_);
    if (!dates) return paintMenu();
    CommissionReport report(frame_, output_, config_.companyName, config_.printerDigitValue(),
                            *dates);
    // The review needs no print settings, so it is run before PRINTSPEC is asked.
    if (choice == kReview) {
      report.run([&] { commissionReview(report, *employees_, *log_); });
      return paintMenu();
    }
    long count = 0;
    // Counted anew for each report, because PRINTSPEC takes the present number of employee
    // records.
    frame_.guard([&] { count = employees_->count(); });
    const std::optional<PrintSpec> spec = PRINTSPEC(frame_, count, watch_);
    if (!spec) return paintMenu();
    if (choice == kDetail) {
      const DetailFiles files{*employees_, *receipts_, *itemLines_, *inventory_};
      report.run([&] { commissionDetail(report, config_, files, *spec); });
      return paintMenu();
    }
    paid(report, *spec);
  }

  // The payments report reads the journal and the receipts on files of
  // its own.
  void paid(CommissionReport& report, const PrintSpec& spec) {
    std::optional<RecordFile> journal, receipts;
    frame_.guard([&] {
      journal.emplace(p_.data(kJournalFile), GLAREC::kLength);
      receipts.emplace(p_.data(kReceiptFile), RCPTREC::kLength);
    });
    const JournalScan scan = paymentsScan(frame_, *journal, report.dates());
    // With no journal lines in the range no report is started. The menu is painted first and the
    // message after it, so that the message is drawn over the fresh screen.
    if (scan.empty()) {
      paintMenu();
      s_.color(15, 0);
      s_.printAt(cm::kStatusRow, 2, kNoJournalLinesText);
      p_.sound.tone(kMessageTone, 1);
      return;
    }
    const PaymentFiles files{*employees_, *receipts, *journal};
    report.run([&] { commissionsByPayments(report, config_.companyName, files, spec, scan); },
               CommissionReport::Ending::Own);
    paintMenu();
  }

  DeskAccessories desk_;
  CNFREC config_;
  // The files are optional because they are opened in run(), inside guard(), and not in the
  // constructor. runChoice() dereferences them without a test, so openMenu() must come after all
  // of them are filled.
  std::optional<RecordFile> employees_;
  std::optional<RecordFile> receipts_;
  std::optional<RecordFile> inventory_;
  std::optional<RecordFile> itemLines_;
  std::optional<LogOnFiles> log_;
  int year_ = 0;
};

}  // namespace

void runCommissionReports(Platform& platform, Context& context) {
  runShell<CommissionReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
