// The four runs of the billing menu: balance-forward, detailed and single
// statements and reminder notices. Each walks customers and their history
// files, prints the pages (statement_page.h) on report channel 5 and moves
// each customer's balance-forward start point in history record 1.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/report_output.h"
#include "platform/record_file.h"
#include "records/billing_cycle.h"

namespace korvu {

class Frame;
class RunLock;
struct CHSREC;

enum class BillingRun { BalanceForward, Detailed, Single, Notices };

inline constexpr const char* kNoCustomersText = "SYSXXX:No Customer Files Created Yet";
inline constexpr const char* kProcessingText = "SYSXXX:Processing ... please stand by";
inline constexpr const char* kProcessingNoticesText = "SYSXXX:Processing Reminder Notice(s) ...";
inline constexpr const char* kUnpaidQuestion = "SYSXXX:Show Unpaid Invoices Only ?  [ Y / N ]";
inline constexpr const char* kDuplicateQuestion = "SYSXXX:Print Duplicate Invoices ? [ Y / N ]";
inline constexpr const char* kRunPressAnyKey = "SYSXXX:Press any key to continue";
inline constexpr const char* kProcessCompleted = "SYSXXX:Process completed.";

// What the billing program keeps for its runs.
struct BillingSetup {
  std::array<std::string, 6> letterhead{};  // company name and five lines
  int printerDigit = 0;
  int closedField = 0;  // query field 1 to 8 marking a closed account; 0 none
  bool memo = false;    // memo lines of invoices
  std::string today;    // mm-dd-yyyy
  float todayCount = 0;
  std::string runDate;                        // balance-forward run date, mm-dd-yyyy, or empty
  std::array<std::string, 10> departments{};  // department d's name at d
};

// The files the runs share with the menu.
struct BillingFiles {
  RecordFile settings;   // channel 2, ABCREC
  RecordFile customers;  // channel 3, CUSREC
  RecordFile receipts;   // channel 99, RCPTREC
  ABCREC cycle;
};

// Where the runs print the receipt numbers of unpaid invoices; the list
// grows as needed.
using DuplicateList = std::vector<long>;

struct RunOptions {
  bool unpaidOnly = false;
  bool duplicates = false;  // duplicate invoices of the unpaid ones after the statement
  long account = 0;         // the single statement's account
};

// The detailed and single runs' questions: unpaid invoices only (Enter, Y
// or N), and after a yes whether to print their duplicates (any key, Y
// yes).
RunOptions askUnpaidOnly(Frame& frame);

// Runs `kind` to its end: true when it printed to the screen (the caller
// repaints its screen).
bool runBilling(Frame& frame, RunLock& lock, BillingFiles& files, const BillingSetup& setup,
                BillingRun kind, const RunOptions& options);

// The receipt number a history line's detail names (0 when none).
long receiptNumberOf(const CHSREC& line);

}  // namespace korvu
