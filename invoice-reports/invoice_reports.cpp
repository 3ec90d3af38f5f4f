/*
 * Runs the invoice report menu: run() reads the configuration, opens the files and then opens the
 * menu, whose choices arrive in runChoice(). A choice asks its questions first and passes the
 * listing to report.run() as a lambda, after which the screen is tidied according to where the
 * report went. The files must be open before the menu, because runChoice() uses files_ without
 * testing it.
 */
#include "invoice-reports/invoice_reports.h"

#include <optional>
#include <string>

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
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

// The values are menu positions, counted from 0 down the left column and on down the right, so
// their order must stay in step with the menu screen.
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

class InvoiceReportsProgram : public ReportMenuProgram {
 public:
  explicit InvoiceReportsProgram(Frame& frame) : ReportMenuProgram(frame, im::kMenu) {}

  void run() {
    STATSLOT(frame_);
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    // InvoiceFiles has no default constructor, hence the optional filled here. A missing item file
    // stops the program at this step, before the menu is opened.
    files_.emplace(frame_);
    openMenu();
  }

 private:
  void runChoice(int choice) override {
    if (choice == kExit) frame_.goBack();
    InvoiceFiles& files = *files_;
    // Done before the prompts, since numberRangePrompt is given these counts; receipts or
    // customers added since the last report are then included.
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
          // Returns and line items share one listing; the last argument is true for returns.
          ran = report.run([&] { invoiceLineItems(report, files, *range, choice == kReturns); });
        }
        break;
      }
      case kByCustomer: {
        const bool tax = includeSalesTax(frame_);
        const auto range = numberRangePrompt(frame_, NumberKind::Customers, files.customerCount);
        // The sales tax question has already used the prompt rows by now, so giving up at the
        // range or the dates clears them before going back to the menu.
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
        // Made after the date prompt, so giving up there costs no chain building. The lambda holds
        // the chains by reference, so they must stay alive until report.run() returns.
        TaxChains chains(frame_, frame_.station);
        buildTaxChains(frame_, files, chains);
        ran = report.run([&] { invoicesByTaxCode(report, files, chains, *dates); });
        break;
      }
      default:
        return;
    }
    // A false result leaves the screen as it is.
    if (!ran) return;
    // A report shown on the screen has replaced the menu, so the whole menu is painted again; for
    // other devices clearing the prompt rows is enough.
    if (report.onScreen()) {
      paintMenu();
    } else {
      // The prompt rows, the sales tax question among them.
      clearPromptRows(s_, 21, 26);
    }
  }

  CNFREC config_;
  std::optional<InvoiceFiles> files_;
};

}  // namespace

void runInvoiceReports(Platform& platform, Context& context) {
  runShell<InvoiceReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
