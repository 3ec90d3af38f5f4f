/*
 * Runs the consignor reports: each menu choice becomes one report on paper or on the screen. The
 * shared menu class brings the consignor file, the settings and the output, and openFiles adds the
 * item, receipt, item line and stock key files. runChoice turns back when there are no entries;
 * otherwise a choice takes the entry it needs, then opens, prints and ends its report. After a
 * report on the screen the menu is painted afresh, while after paper only the rows an entry
 * covered are put right.
 */
#include "account-lists/consignor_reports.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account-lists/commission_entry.h"
#include "account-lists/commission_report.h"
#include "account-lists/consigned_goods.h"
#include "account-lists/consignor_history.h"
#include "account-lists/consignor_lists.h"
#include "account-lists/consignor_number_entry.h"
#include "account-lists/number_prompt.h"
#include "account-lists/supplier_reports_menu.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "labels/account_range.h"
#include "labels/supplier_labels.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kProgramNumber = 36;
constexpr int kUnknownKeyMessage = 3;
constexpr int kSortRow = 21;
// The consignor number's row is the menu frame's bottom line: what the
// goods and commission entries cover of it is put back when they go.
constexpr int kNumberRow = 23;
// Columns 20 to 75, so the saved cells take in the whole prompt, from column 27 to the last digit
// at 53.
constexpr int kEntryCol = 20;
constexpr int kEntryWidth = 56;
constexpr int kAlignmentRow = 21;
constexpr int kRangeFirstRow = 21;
constexpr int kRangeLastRow = 22;
constexpr int kRangeCol = 25;
constexpr int kRangeWidth = 39;

// The numbers runChoice is called with, counted from 0; they have to stay in step with the order
// of the menu's entries.
enum Choice {
  kByNumber = 0,
  kAlphabetical = 1,
  kGoods = 2,
  kCommission = 3,
  kHistory = 4,
  kLabels = 5,
  kRolodex = 6,
  kExit = 7,
};

class ConsignorReportsProgram : public SupplierReportsMenu {
 public:
  explicit ConsignorReportsProgram(Frame& frame)
      : SupplierReportsMenu(frame, kConsignorMenu, kConsignorFile, ReportStyle::Consignor) {}

 private:
  // The files every report reads, open for the run.
  void openFiles() override {
    // The reports dereference these four files without a check, so this has to run before any
    // choice does.
    frame_.guard([&] {
      items_.emplace(p_.data(kInventoryFile), INVREC::kLength, OpenMode::Random, p_.sys);
      receipts_.emplace(p_.data(kReceiptFile), RCPTREC::kLength, OpenMode::Random, p_.sys);
      itemLines_.emplace(p_.data(kItemLineFile), ITMREC::kLength, OpenMode::Random, p_.sys);
      stockKeys_.emplace(p_.data(kStockKeyFile), kStockKeyLength, OpenMode::Random, p_.sys);
    });
  }

  void runChoice(int choice) override {
    switch (choice) {
      case kExit:
        // The case has no break and relies on goBack not returning; control would otherwise run on
        // into the list by number.
        frame_.goBack();
      case kByNumber:
        // A true answer drops the choice before anything is asked for or an output opened.
        if (noEntries(accountCount(false))) return;
        return listByNumber();
      case kAlphabetical:
        if (noEntries(accountCount(false))) return;
        return listAlphabetically();
      case kGoods:
        if (noEntries(accountCount(false))) return;
        return consignedGoods();
      case kCommission:
        if (noEntries(accountCount(false))) return;
        return commission();
      case kHistory:
        if (noEntries(accountCount(false))) return;
        return history();
      case kLabels:
        if (noEntries(accountCount(true))) return;
        return labels();
      case kRolodex:
        if (noEntries(accountCount(true))) return;
        return rolodexCards();
      default:
        MSGLINE(frame_, kUnknownKeyMessage);
        return;
    }
  }

  // After the report end: the menu is painted again when the report was
  // shown on the screen; after paper it stays as it was.
  void finish(SupplierReport& report) {
    // Read before end, so the decision does not hang on what end leaves of the report.
    const bool repaint = report.onScreen();
    report.end();
    if (repaint) startUp();
  }

  void listByNumber() {
    SupplierReport report = newReport();
    if (!report.open()) return;
    printList(report, byAccountNumber(accountCount(false)), SortBy::FirstWord,
              ConsignorListLayout(false));
    finish(report);
  }

  // No page heading of the program's own: the list's column headings
  // head it.
  void listAlphabetically() {
    SupplierReport report = newReport();
    // Nothing is opened here, unlike in the list by number; finish runs only when
    // printAlphabetically says the list was printed.
    if (printAlphabetically(report, kSortRow, ConsignorListLayout(true), {})) finish(report);
  }

  void consignedGoods() {
    CoveredCells frameLine;
    // Has to come before the prompt, or the saved cells would hold the prompt instead of the frame
    // line.
    frameLine.save(s_, kNumberRow, kEntryCol, kEntryWidth);
    const std::optional<long> n =
        consignorNumberEntry(frame_, accountCount(false), [this] { return waitKey(); });
    if (!n) return;
    SUPREC account;
    frame_.guard([&] { account = SUPREC::decode(accounts_->read(*n)); });
    SupplierReport report = newReport();
    if (!report.open()) return;
    report.announce();
    // The company name takes slot 0 and the letterhead lines follow from slot 1, so the
    // configuration may hold five lines at most.
    std::array<std::string, 6> letterhead;
    letterhead[0] = config_.companyName;
    for (std::size_t i = 0; i < config_.letterhead.size(); ++i) {
      letterhead[i + 1] = config_.letterhead[i];
    }
    printConsignedGoods(report, {*n, account, letterhead, *items_, *stockKeys_});
    // After paper the prompt goes; on the screen the report stands there.
    if (!report.onScreen()) frameLine.restore(s_);
    finish(report);
  }

  void commission() {
    CoveredCells frameLine;
    frameLine.save(s_, kNumberRow, kEntryCol, kEntryWidth);
    const std::optional<CommissionRequest> request =
        commissionEntry(frame_, accountCount(false), [this] { return waitKey(); });
    if (!request) {
      frameLine.restore(s_);
      return;
    }
    SUPREC account;
    frame_.guard([&] { account = SUPREC::decode(accounts_->read(request->consignor)); });
    SupplierReport report = newReport();
    if (!report.open()) return;
    report.subtitle = commissionSubtitle(*request);
    report.heading(commissionTitle(*request));
    printCommissionReport(report, {*request, account, config_.perpetualLimit(), *receipts_,
                                   *itemLines_, *items_, *stockKeys_});
    if (!report.onScreen()) {
      s_.color(7, 0);
      // Rows 20 to 22 are simply blanked, columns 26 to 60; row 23 carries the frame line and so
      // comes back from the saved cells.
      for (int r = 20; r <= 22; ++r) s_.printAt(r, 26, std::string(35, ' '));
      frameLine.restore(s_);
    }
    finish(report);
  }

  void history() {
    SupplierReport report = newReport();
    // No finish here, since consignorHistory writes the report end itself and a second one would
    // follow. A false result skips the repaint.
    if (consignorHistory(frame_, report, *accounts_, *items_, *stockKeys_) && report.onScreen())
      startUp();
  }

  // Rolodex cards of the range entered (Esc: back to the menu).
  void rolodexCards() {
    const std::optional<AccountRange> range = accountRangeEntry(frame_, accountCount(true));
    if (!range) return;
    SupplierPrintJob job;
    job.form = SupplierForm::Rolodex;
    job.first = range->start;
    job.last = range->end;
    printForms(job);
  }

  // Esc at the alignment test closes the output and paints the menu
  // again; otherwise the report end. After paper the range entry's rows
  // are blanked.
  void printForms(SupplierPrintJob job) override {
    // Set here for whatever job comes in, so callers such as rolodexCards need not know the row.
    job.promptRow = kAlignmentRow;
    SupplierReport report = newReport();
    if (!report.open()) return;
    // Leaves without finish, so no report end is printed after the test labels, and the menu is
    // painted even when the output was paper.
    if (!printSupplierForms(frame_, *accounts_, output_.channel, job)) return startUp();
    if (!report.onScreen()) {
      s_.color(7, 0);
      // Done for every form on paper, also for labels, which have no range entry.
      for (int r = kRangeFirstRow; r <= kRangeLastRow; ++r) {
        s_.printAt(r, kRangeCol, std::string(kRangeWidth, ' '));
      }
    }
    finish(report);
  }

  // Optional because the files are opened in openFiles and not by the constructor.
  std::optional<RecordFile> items_;
  std::optional<RecordFile> receipts_;
  std::optional<RecordFile> itemLines_;
  std::optional<RecordFile> stockKeys_;
};

}  // namespace

void runConsignorReports(Platform& platform, Context& context) {
  runShell<ConsignorReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
