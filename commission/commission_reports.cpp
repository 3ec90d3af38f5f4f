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
#include "frame/clock12.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_traits.h"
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
constexpr int kTone = 2000;
constexpr int kMessageTone = 82;

enum Choice { kReview = 0, kDetail = 1, kPaid = 2, kTable = 3, kExit = 4 };

class CommissionReportsProgram {
 public:
  explicit CommissionReportsProgram(Frame& frame)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        watch_(p_.clock.now()),
        idleExit_(frame),
        desk_(frame, watch_, deskPlacesOf(kProgramNumber)) {}
  ~CommissionReportsProgram() { frame_.idle = {}; }
  CommissionReportsProgram(const CommissionReportsProgram&) = delete;
  CommissionReportsProgram& operator=(const CommissionReportsProgram&) = delete;

  void run() {
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Commission); });
    frame_.guard([&] {
      employees_.emplace(p_.data(kEmployeeFile), EMPREC::kLength);
      receipts_.emplace(p_.data(kReceiptFile), RCPTREC::kLength);
      inventory_.emplace(p_.data(kInventoryFile), INVREC::kLength);
      itemLines_.emplace(p_.data(kItemLineFile), ITMREC::kLength);
    });
    year_ = static_cast<int>(basic::val(p_.clock.dateText().substr(6, 4)));
    frame_.guard([&] { log_.emplace(frame_, year_); });
    installHeaderClock(frame_, watch_);
    date_ = headerDate(p_.clock.dateText());
    paint();
    p_.sound.tone(kTone, 1);
    for (;;) {
      const int k = reportMenuWait(frame_, idleExit_, watch_, [this] { newDay(); });
      if (s_.cell(s_.activePage(), cm::kStatusRow, 2).ch != ' ') {
        s_.color(15, 0);
        s_.printAt(cm::kStatusRow, 1, std::string(60, ' '));
      }
      onKey(k);
    }
  }

 private:
  void paint() {
    paintHidden(s_, frame_.context,
                [&] { paintCommissionMenu(s_, frame_.context, date_, current_); });
    if (frame_.idle) frame_.idle();
  }
  void newDay() {
    date_ = headerDate(p_.clock.dateText());
    showNewDayDate(s_, frame_.context, date_);
  }
  void menuBar() { drawCommissionChoice(s_, frame_.context, current_, true); }
  void moveTo(int next) {
    drawCommissionChoice(s_, frame_.context, current_, false);
    current_ = next;
    menuBar();
  }

  void onKey(int k) {
    switch (k) {
      case key::kTab:
      case key::kSpace:
      case key::kDown:
        return moveTo((current_ + 1) % cm::kChoiceCount);
      case key::kShiftTab:
      case key::kUp:
        return moveTo((current_ + cm::kChoiceCount - 1) % cm::kChoiceCount);
      case key::kEnter:
        return runChoice(current_);
      case key::kF1:
        return help(current_ + 1, true);
      case key::kF2:
        return help(kFunctionKeyTopic, false);
      default:
        if (desk_.offer(k)) return;
        return reportMenuKey(
            frame_, k, [this] { menuBar(); }, output_.channel);
    }
  }

  void help(int topic, bool ofChoice) {
    const std::string_view text =
        ofChoice ? std::string_view(cm::kChoices[static_cast<std::size_t>(current_)])
                 : std::string_view();
    if (reportMenuHelp(frame_, topic, text)) runChoice(current_);
  }

  void runChoice(int choice) {
    if (choice == kExit) frame_.goBack();
    if (choice == kTable) {
      EDITCTBL(frame_);
      return paint();
    }
    const std::optional<CommissionDates> dates = commissionDateRange(frame_);
    if (!dates) return paint();
    CommissionReport report(frame_, output_, config_.companyName, config_.printerDigitValue(),
                            *dates);
    if (choice == kReview) {
      report.run([&] { commissionReview(report, *employees_, *log_); });
      return paint();
    }
    long count = 0;
    frame_.guard([&] { count = employees_->count(); });
    const std::optional<PrintSpec> spec = PRINTSPEC(frame_, count, watch_);
    if (!spec) return paint();
    if (choice == kDetail) {
      const DetailFiles files{*employees_, *receipts_, *itemLines_, *inventory_};
      report.run([&] { commissionDetail(report, config_, files, *spec); });
      return paint();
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
    if (scan.empty()) {
      paint();
      s_.color(15, 0);
      s_.printAt(cm::kStatusRow, 2, kNoJournalLinesText);
      p_.sound.tone(kMessageTone, 1);
      return;
    }
    const PaymentFiles files{*employees_, *receipts, *journal};
    report.run([&] { commissionsByPayments(report, config_.companyName, files, spec, scan); },
               CommissionReport::Ending::Own);
    paint();
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch watch_;
  IdleExit idleExit_;
  DeskAccessories desk_;
  HeaderDate date_;
  CNFREC config_;
  ReportOutput output_;
  std::optional<RecordFile> employees_;
  std::optional<RecordFile> receipts_;
  std::optional<RecordFile> inventory_;
  std::optional<RecordFile> itemLines_;
  std::optional<LogOnFiles> log_;
  int year_ = 0;
  int current_ = kReview;
};

}  // namespace

void runCommissionReports(Platform& platform, Context& context) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    CommissionReportsProgram program(frame);
    program.run();
  });
}

}  // namespace korvu
