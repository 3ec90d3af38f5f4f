#include "invoice-reports/invoice_reports.h"

#include <optional>
#include <string>

#include "frame/clock12.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_traits.h"
#include "frame/report_menu.h"
#include "frame/report_output.h"
#include "frame/security.h"
#include "frame/station_slot.h"
#include "invoice-reports/customer_invoices.h"
#include "invoice-reports/invoice_files.h"
#include "invoice-reports/line_items.h"
#include "invoice-reports/listings.h"
#include "invoice-reports/menu_screen.h"
#include "invoice-reports/prompts.h"
#include "invoice-reports/report_frame.h"
#include "invoice-reports/tax_codes.h"
#include "platform/keys.h"
#include "records/config.h"

namespace korvu {

namespace {

namespace im = invoice_menu;

constexpr int kProgramNumber = 39;
constexpr int kTone = 2000;

enum Choice {
  kByNumber = 0,
  kByCustomer = 1,
  kByDate = 2,
  kByClerk = 3,
  kUnpaidCod = 4,
  kByTaxCode = 5,
  kReturns = 6,
  kBalances = 7,
  kLineItems = 8,
  kExit = 9,
};

class InvoiceReportsProgram {
 public:
  explicit InvoiceReportsProgram(Frame& frame)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        watch_(p_.clock.now()),
        idleExit_(frame) {}
  ~InvoiceReportsProgram() { frame_.idle = {}; }
  InvoiceReportsProgram(const InvoiceReportsProgram&) = delete;
  InvoiceReportsProgram& operator=(const InvoiceReportsProgram&) = delete;

  void run() {
    STATSLOT(frame_);
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    files_.emplace(frame_);
    installHeaderClock(frame_, watch_);
    date_ = headerDate(p_.clock.dateText());
    paint();
    p_.sound.tone(kTone, 1);
    keyLoop();
  }

 private:
  void paint() {
    paintHidden(s_, frame_.context, [&] { paintInvoiceMenu(s_, frame_.context, date_, current_); });
    if (frame_.idle) frame_.idle();
  }

  void newDay() {
    date_ = headerDate(p_.clock.dateText());
    showNewDayDate(s_, frame_.context, date_);
  }

  void menuBar() { drawInvoiceChoice(s_, frame_.context, current_, true); }

  void moveTo(int next) {
    drawInvoiceChoice(s_, frame_.context, current_, false);
    current_ = next;
    menuBar();
  }

  void keyLoop() {
    for (;;) {
      const int k = reportMenuWait(frame_, idleExit_, watch_, [this] { newDay(); });
      clearInvoiceStatus(s_);
      onKey(k);
    }
  }

  void onKey(int k) {
    switch (k) {
      case key::kTab:
      case key::kSpace:
      case key::kDown:
        return moveTo((current_ + 1) % im::kChoiceCount);
      case key::kShiftTab:
      case key::kUp:
        return moveTo((current_ + im::kChoiceCount - 1) % im::kChoiceCount);
      case key::kLeft:
      case key::kRight:
        return moveTo((current_ + im::kPerColumn) % im::kChoiceCount);
      case key::kEnter:
        return runChoice(current_);
      case key::kF1:
        return help(im::helpTopic(current_), true);
      case key::kF2:
        return help(kFunctionKeyTopic, false);
      default:
        return reportMenuKey(
            frame_, k, [this] { menuBar(); }, output_.channel);
    }
  }

  void help(int topic, bool ofChoice) {
    const std::string_view text =
        ofChoice ? std::string_view(im::kChoices[static_cast<std::size_t>(current_)])
                 : std::string_view();
    if (reportMenuHelp(frame_, topic, text)) runChoice(current_);
  }

  void runChoice(int choice) {
    if (choice == kExit) frame_.goBack();
    InvoiceFiles& files = *files_;
    files.takeCounts();
    InvoiceReport report(frame_, output_, config_.companyName, config_.printerDigitValue());
    bool ran = false;
    switch (choice) {
      case kByNumber:
      case kLineItems:
      case kReturns: {
        const auto range = numberRangePrompt(frame_, NumberKind::Invoices, files.receiptCount);
        if (!range) return;
        if (choice == kByNumber) {
          ran = report.run([&] { invoicesByNumber(report, files, *range); });
        } else {
          ran = report.run([&] { invoiceLineItems(report, files, *range, choice == kReturns); });
        }
        break;
      }
      case kByCustomer: {
        const bool tax = includeSalesTax(frame_);
        const auto range = numberRangePrompt(frame_, NumberKind::Customers, files.customerCount);
        if (!range) return clearPromptRows(s_, 21, 26);
        const auto dates = dateRangePrompt(frame_);
        if (!dates) return clearPromptRows(s_, 21, 26);
        ran = report.run([&] { customerInvoices(report, files, *range, *dates, tax); });
        break;
      }
      case kByDate: {
        const auto dates = dateRangePrompt(frame_);
        if (!dates) return;
        ran = report.run([&] { invoicesByDate(report, files, *dates); });
        break;
      }
      case kByClerk: {
        const bool tax = includeSalesTax(frame_);
        const auto sel = clerkPrompt(frame_);
        if (!sel) return;
        ran = report.run([&] { invoicesByClerk(report, files, *sel, tax); });
        break;
      }
      case kUnpaidCod:
      case kBalances:
        ran = report.run([&] { invoicesWithBalances(report, files, choice == kUnpaidCod); });
        break;
      case kByTaxCode: {
        const auto dates = dateRangePrompt(frame_);
        if (!dates) return;
        TaxChains chains(frame_, frame_.station);
        buildTaxChains(frame_, files, chains);
        ran = report.run([&] { invoicesByTaxCode(report, files, chains, *dates); });
        break;
      }
      default:
        return;
    }
    if (!ran) return;
    if (report.onScreen()) {
      paint();
    } else {
      // The prompt rows, the sales tax question among them.
      clearPromptRows(s_, 21, 26);
    }
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch watch_;
  IdleExit idleExit_;
  HeaderDate date_;
  CNFREC config_;
  ReportOutput output_;
  std::optional<InvoiceFiles> files_;
  int current_ = kByNumber;
};

}  // namespace

void runInvoiceReports(Platform& platform, Context& context) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    InvoiceReportsProgram program(frame);
    program.run();
  });
}

}  // namespace korvu
