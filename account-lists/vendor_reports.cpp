/*
 * Runs the Vendor Reports menu choices on top of the shared supplier menu. runChoice() counts the
 * vendors first and then hands over to one list, print job or program. The lists written out here
 * follow one order: open the report, print, end it, then startUp() to bring the menu back. A
 * return before startUp() leaves the screen as the step before left it.
 */
#include "account-lists/vendor_reports.h"

#include <optional>
#include <string>
#include <vector>

#include "account-lists/supplier_reports_menu.h"
#include "account-lists/vendor_activity.h"
#include "account-lists/vendor_history.h"
#include "account-lists/vendor_lists.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/security.h"
#include "labels/account_range.h"
#include "labels/supplier_labels.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kProgramNumber = 42;
constexpr int kPurchaseOrderProgram = 80;
constexpr int kUnknownKeyMessage = 3;
constexpr int kSortRow = 23;
constexpr int kAlignmentRow = 23;

enum Choice {
  kByNumber = 0,
  kAlphabetical = 1,
  kLabels = 2,
  kRolodex = 3,
  kHistory = 4,
  kPurchaseOrders = 5,
  kActivity = 6,
  kExit = 7,
};

class VendorReportsProgram : public SupplierReportsMenu {
 public:
  explicit VendorReportsProgram(Frame& frame)
      : SupplierReportsMenu(frame, kVendorMenu, kVendorFile, ReportStyle::Vendor) {}

 private:
  // Every choice, Exit too, needs vendors; the count is taken under lock
  // 100.
  void runChoice(int choice) override {
    if (noEntries(accountCount(true))) return;
    switch (choice) {
      case kExit:
        frame_.goBack();
      case kByNumber:
        return listByNumber();
      case kAlphabetical:
        return listAlphabetically();
      case kLabels:
        return labels();
      case kRolodex:
        // Cards go straight to the range entry with their form already set; the label choice
        // passes through the label designer first.
        return printForms({SupplierForm::Rolodex});
      case kPurchaseOrders:
        return startProgram(frame_, kPurchaseOrderProgram);
      case kHistory:
        return history();
      case kActivity:
        return activity();
      default:
        MSGLINE(frame_, kUnknownKeyMessage);
        return;
    }
  }

  void history() {
    SupplierReport report = newReport();
    // The history's result decides whether the menu is painted again; activity() below does so
    // whatever happened.
    if (vendorHistory(frame_, report, *accounts_)) startUp();
  }

  void activity() {
    SupplierReport report = newReport();
    vendorActivity(frame_, report, *accounts_);
    startUp();
  }

  void listByNumber() {
    SupplierReport report = newReport();
    if (!report.open()) return;
    report.heading(kVendorListTitle);
    // The count is taken anew, so the list goes by the file as it is now, not as it was when
    // runChoice() checked it.
    printList(report, byAccountNumber(accountCount(true)), SortBy::FirstWord,
              VendorListLayout(false));
    report.end();
    startUp();
  }

  void listAlphabetically() {
    SupplierReport report = newReport();
    // The report is not opened here but handed over with its title. On false neither the report
    // end nor the menu repaint runs, as after Esc at the sort prompt.
    if (!printAlphabetically(report, kSortRow, VendorListLayout(true), kVendorListTitle)) return;
    report.end();
    startUp();
  }

  // Labels or rolodex cards of the range entered: the range entry's Esc
  // leaves the menu as it is; after the report end, or Esc at the
  // alignment test, the menu is painted again.
  void printForms(SupplierPrintJob job) override {
    const std::optional<AccountRange> range = accountRangeEntry(frame_, accountCount(true));
    if (!range) return;
    job.first = range->start;
    job.last = range->end;
    job.promptRow = kAlignmentRow;
    SupplierReport report = newReport();
    if (!report.open()) return;
    // The forms go directly to the output channel, without a heading. When the job returns false
    // the report end is skipped, but the menu is still painted again.
    if (printSupplierForms(frame_, *accounts_, output_.channel, job)) report.end();
    startUp();
  }
};

}  // namespace

void runVendorReports(Platform& platform, Context& context) {
  runShell<VendorReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
