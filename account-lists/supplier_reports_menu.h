// The program both Vendor Reports and Consignor Reports are: a report menu
// (frame/report_program) whose start-up runs on entry, after a report that
// repaints and at midnight, over the account file, each program adding
// its choices.
//
//   start-up  the idle exit from security record 95, the configuration
//             record, the menu painted with the bar on the first choice,
//             a tone
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account-lists/number_prompt.h"
#include "account-lists/supplier_menu_screen.h"
#include "account-lists/supplier_report.h"
#include "frame/report_program.h"
#include "labels/supplier_labels.h"
#include "platform/record_file.h"
#include "records/config.h"

namespace korvu {

class Frame;
class SupplierListLayout;
enum class SortBy;

class SupplierReportsMenu : public ReportMenuProgram {
 public:
  SupplierReportsMenu(Frame& frame, const ReportMenu& menu, const char* accountFile,
                      ReportStyle style);

  [[noreturn]] void run();

 protected:
  // The program's further files, opened after the account file.
  virtual void openFiles() {}
  // Midnight: the whole start-up again.
  void newDay() override { startUp(); }

  void startUp();
  // The account count (length / 240), under lock 100 on a network when
  // `underLock`.
  long accountCount(bool underLock);
  // "SYSXXX:File has no entries" and a low tone when `count` is 0.
  bool noEntries(long count);
  // A report on channel 5 with the company name, the printer digit and
  // the program's page heading.
  SupplierReport newReport();
  // The list in `order` after the opened report's heading.
  void printList(SupplierReport& report, const std::vector<long>& order, SortBy names,
                 const SupplierListLayout& layout);
  // "Specify Sort Routine" at `row`: the choice, or none on Esc (the row
  // put back as it was: the menu frame runs along row 23).
  std::optional<SortBy> sortChoice(int row);
  // The sort prompt's row as it was before the prompt.
  void clearSortChoice();
  // The alphabetical order of the accounts, the count under lock 100.
  std::vector<long> sortedAccounts(SortBy by);
  // The sort choice at `sortRow`, then the accounts in that order into
  // `report`, opened for them, under the page heading `title` (none when
  // empty). False on Esc or when the output was refused. After paper the
  // prompt's row is put back; on the screen the list itself stands there.
  bool printAlphabetically(SupplierReport& report, int sortRow, const SupplierListLayout& layout,
                           std::string_view title);
  // The label layout from the designer (Esc: back to the menu), then the
  // program's printing of the labels.
  void labels();
  virtual void printForms(SupplierPrintJob job) = 0;

  const char* accountFile_;
  ReportStyle style_;
  std::optional<RecordFile> accounts_;
  CNFREC config_;

 private:
  CoveredCells sortRow_;
};

}  // namespace korvu
