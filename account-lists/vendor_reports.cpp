#include "account-lists/vendor_reports.h"

#include <optional>
#include <string>
#include <vector>

#include "account-lists/supplier_reports_menu.h"
#include "account-lists/vendor_lists.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/program_traits.h"
#include "frame/security.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kProgramNumber = 42;
constexpr int kPurchaseOrderProgram = 80;
constexpr int kUnknownKeyMessage = 3;
constexpr int kSortRow = 23;
constexpr int kSortBlankCols = 73;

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
      case kPurchaseOrders:
        return startProgram(frame_, kPurchaseOrderProgram);
      default:
        MSGLINE(frame_, kUnknownKeyMessage);
        return;
    }
  }

  void listByNumber() {
    SupplierReport report = newReport();
    if (!report.open()) return;
    report.heading(kVendorListTitle);
    printList(report, byAccountNumber(accountCount(true)), SortBy::FirstWord,
              VendorListLayout(false));
    report.end();
    startUp();
  }

  void listAlphabetically() {
    const std::optional<SortBy> by = sortChoice(kSortRow);
    if (!by) return;
    const std::vector<long> order = sortedAccounts(*by);
    SupplierReport report = newReport();
    if (!report.open()) return;
    report.heading(kVendorListTitle);
    printList(report, order, *by, VendorListLayout(true));
    if (!report.onScreen()) {
      s_.color(7, 0);
      s_.printAt(kSortRow, 4, std::string(kSortBlankCols, ' '));
    }
    report.end();
    startUp();
  }
};

}  // namespace

void runVendorReports(Platform& platform, Context& context) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    VendorReportsProgram program(frame);
    program.run();
  });
}

}  // namespace korvu
