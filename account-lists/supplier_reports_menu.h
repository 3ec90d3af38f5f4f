// The program both Vendor Reports and Consignor Reports are: start-up (run
// on entry, after a report that repaints and at midnight), the menu's key
// loop and the account file, each program adding its choices.
//
//   start-up  the idle exit from security record 95, the configuration
//             record, the menu painted with the bar on the first choice,
//             a tone
//   keys      Tab, Space, Down and Shift-Tab, Up through both columns;
//             Right and Left as the program's menu says; Enter runs the
//             choice; F1 its help (Enter in the box runs it), F2 the
//             function-key notes; the keys every report menu shares come
//             from frame/report_menu
#pragma once

#include <optional>
#include <string>

#include "account-lists/number_prompt.h"
#include "account-lists/supplier_menu_screen.h"
#include "account-lists/supplier_report.h"
#include "frame/day_watch.h"
#include "frame/header.h"
#include "frame/report_output.h"
#include "frame/security.h"
#include "platform/record_file.h"
#include "records/config.h"

namespace korvu {

class Frame;
class SupplierListLayout;
enum class SortBy;

class SupplierReportsMenu {
 public:
  SupplierReportsMenu(Frame& frame, const SupplierMenuLayout& menu, const char* accountFile,
                      ReportStyle style);
  virtual ~SupplierReportsMenu();
  SupplierReportsMenu(const SupplierReportsMenu&) = delete;
  SupplierReportsMenu& operator=(const SupplierReportsMenu&) = delete;

  void run();

 protected:
  // The program's further files, opened after the account file.
  virtual void openFiles() {}
  virtual void runChoice(int choice) = 0;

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
  // A key at a prompt: the clock and the key state run meanwhile.
  int promptKey();

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  const SupplierMenuLayout& menu_;
  const char* accountFile_;
  ReportStyle style_;
  DayWatch watch_;
  std::optional<IdleExit> idleExit_;
  std::optional<RecordFile> accounts_;
  HeaderDate date_;
  CNFREC config_;
  ReportOutput output_;
  int current_ = 0;

 private:
  CoveredCells sortRow_;
  void menuBar();
  void moveTo(int next);
  void keyLoop();
  void onKey(int k);
  void help(int topic, bool ofChoice);
};

}  // namespace korvu
