/*
 * Runs the journal reports through one sequence of prompts: the period first, then for the audit
 * its source journal, and only then the printing call, whose result goes back to the menu. Leaving
 * a prompt returns true without opening a printer.
 */
#include "accounting-reports/journal_reports.h"

#include <optional>
#include <string>

#include "accounting-reports/general_ledger.h"
#include "accounting-reports/menu_screen.h"
#include "accounting-reports/period_screen.h"
#include "accounting-reports/posting_audit.h"
#include "accounting-reports/transaction_menu.h"
#include "frame/frame.h"
#include "frame/message_line.h"

namespace korvu {

namespace {

// These numbers also index kItemTexts for the period screen's title, so they must change together
// with that list.
constexpr int kGeneralJournal = 5;
constexpr int kGeneralLedger = 6;
constexpr int kPostingAudit = 12;

}  // namespace

bool isJournalReport(int item) {
  return item == kGeneralJournal || item == kGeneralLedger || item == kPostingAudit;
}

bool runJournalReport(Frame& frame, ReportOutput& output, DayWatch& watch, const CNFREC& config,
                      RecordFile& chart, int item) {
  const std::string text(accounting_menu::kItemTexts[static_cast<std::size_t>(item)]);
  const std::optional<PeriodChoice> choice =
      periodScreen(frame, text, false, nullptr, item == kGeneralLedger);
  if (!choice) return true;
  if (item == kGeneralLedger) {
    LedgerRequest request{config.companyName,
                          config.printerDigitValue(),
                          choice->range,
                          {choice->period.startText, choice->period.endText}};
    return printGeneralLedger(frame, output, chart, request);
  }
  // From here the item is the general journal or, by elimination, the posting audit, so call this
  // only with items that isJournalReport accepts.
  const JournalRequest request{config.companyName, config.printerDigitValue(), choice->period};
  if (item == kGeneralJournal) return printGeneralJournal(frame, output, chart, request);
  const TransactionChoice source = SELECTTRANS(frame.platform, frame.context, watch);
  if (!source.chosen) {
    showMessageText(frame, "");
    frame.platform.sound.tone(2000, 1);
    return true;
  }
  return printPostingAudit(frame, output, chart, request, source);
}

}  // namespace korvu
