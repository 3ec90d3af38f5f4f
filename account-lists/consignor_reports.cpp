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
#include "account-lists/supplier_reports_menu.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/program_traits.h"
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
constexpr int kSortBlankCols = 73;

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
    frame_.guard([&] {
      items_.emplace(p_.data(kInventoryFile), INVREC::kLength);
      receipts_.emplace(p_.data(kReceiptFile), RCPTREC::kLength);
      itemLines_.emplace(p_.data(kItemLineFile), ITMREC::kLength);
      stockKeys_.emplace(p_.data(kStockKeyFile), kStockKeyLength);
    });
  }

  void runChoice(int choice) override {
    switch (choice) {
      case kExit:
        frame_.goBack();
      case kByNumber:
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
      default:
        MSGLINE(frame_, kUnknownKeyMessage);
        return;
    }
  }

  // After the report end: the menu is painted again when the report was
  // shown on the screen; after paper it stays as it was.
  void finish(SupplierReport& report) {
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

  void listAlphabetically() {
    const std::optional<SortBy> by = sortChoice(kSortRow);
    if (!by) return;
    const std::vector<long> order = sortedAccounts(*by);
    SupplierReport report = newReport();
    if (!report.open()) return;
    printList(report, order, *by, ConsignorListLayout(true));
    // The prompt's row on the menu screen; on the screen the list itself
    // stands there.
    if (!report.onScreen()) {
      s_.color(7, 0);
      s_.printAt(kSortRow, 4, std::string(kSortBlankCols, ' '));
    }
    finish(report);
  }

  void consignedGoods() {
    const std::optional<long> n =
        consignorNumberEntry(frame_, accountCount(false), [this] { return promptKey(); });
    if (!n) return;
    SUPREC account;
    frame_.guard([&] { account = SUPREC::decode(accounts_->read(*n)); });
    SupplierReport report = newReport();
    if (!report.open()) return;
    report.announce();
    std::array<std::string, 6> letterhead;
    letterhead[0] = config_.companyName;
    for (std::size_t i = 0; i < config_.letterhead.size(); ++i) {
      letterhead[i + 1] = config_.letterhead[i];
    }
    printConsignedGoods(report, {*n, account, letterhead, *items_, *stockKeys_});
    finish(report);
  }

  void commission() {
    const std::optional<CommissionRequest> request =
        commissionEntry(frame_, accountCount(false), [this] { return promptKey(); });
    if (!request) return;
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
      for (int r = 20; r <= 23; ++r) s_.printAt(r, 26, std::string(35, ' '));
    }
    finish(report);
  }

  void history() {
    SupplierReport report = newReport();
    if (consignorHistory(frame_, report, *accounts_, *items_, *stockKeys_) && report.onScreen())
      startUp();
  }

  std::optional<RecordFile> items_;
  std::optional<RecordFile> receipts_;
  std::optional<RecordFile> itemLines_;
  std::optional<RecordFile> stockKeys_;
};

}  // namespace

void runConsignorReports(Platform& platform, Context& context) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    ConsignorReportsProgram program(frame);
    program.run();
  });
}

}  // namespace korvu
