/*
 * Runs a supplier menu and carries its lists from the sort choice to the printed pages. run opens
 * the account file, lets the program open its own files, then goes through startUp into the key
 * loop; startUp can run again without reopening anything. An alphabetical list passes through
 * sortChoice, sortedAccounts, the report's open and heading, and printList. Reports from newReport
 * all refer to the menu's one output_.
 */
#include "account-lists/supplier_reports_menu.h"

#include "account-lists/supplier_lists.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/station_slot.h"
#include "labels/label_format.h"
#include "platform/keys.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kEmptyTone = 82;
constexpr int kUnknownKeyMessage = 3;
constexpr long kCountLock = 100;

// The columns below point into this text, which starts at column 4: the blanks inside the brackets
// are at offsets 23, 46 and 70, hence columns 27, 50 and 74. A change of wording moves them.
constexpr const char* kSortPrompt =
    "Specify Sort Routine: [ ]Sort by First Word  [ ]Sort by Second Word  [ ]";
constexpr int kSortCol = 4;
constexpr int kSortWidth = 73;
constexpr int kFirstWordCol = 27;
constexpr int kSecondWordCol = 50;
constexpr int kSortAnswerCol = 74;
constexpr char kBlinkingArrow = 17;
constexpr int kDesignerTop = 9;

}  // namespace

SupplierReportsMenu::SupplierReportsMenu(Frame& frame, const ReportMenu& menu,
                                         const char* accountFile, ReportStyle style)
    : ReportMenuProgram(frame, menu, false), accountFile_(accountFile), style_(style) {}

void SupplierReportsMenu::run() {
  STATSLOT(frame_);
  startClock();
  // printList and sortedAccounts use accounts_ without a check, so the file has to be open before
  // the key loop starts.
  frame_.guard(
      [&] { accounts_.emplace(p_.data(accountFile_), SUPREC::kLength, OpenMode::Random, p_.sys); });
  openFiles();
  startUp();
  keyLoop();
}

void SupplierReportsMenu::startUp() {
  armIdleExit();
  // Read at each start-up, so reports made afterwards carry the company name and printer digit as
  // they now stand in the record.
  frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
  current_ = 0;
  showMenu();
}

long SupplierReportsMenu::accountCount(bool underLock) {
  long count = 0;
  // Declared outside the `if` so that the lock, when taken, is held across the count and until the
  // return.
  std::optional<MessageLock> lock;
  if (underLock) lock.emplace(frame_, kCountLock);
  frame_.guard([&] { count = accounts_ ? accounts_->count() : 0; });
  return count;
}

bool SupplierReportsMenu::noEntries(long count) {
  if (count != 0) return false;
  showMessageText(frame_, "SYSXXX:File has no entries" + std::string(24, ' '));
  p_.sound.tone(kEmptyTone, 1);
  return true;
}

SupplierReport SupplierReportsMenu::newReport() {
  return SupplierReport(frame_, output_, config_.companyName, config_.printerDigitValue(), style_);
}

void SupplierReportsMenu::printList(SupplierReport& report, const std::vector<long>& order,
                                    SortBy names, const SupplierListLayout& layout) {
  printSupplierList(report, *accounts_, order, names, layout);
}

bool SupplierReportsMenu::printAlphabetically(SupplierReport& report, int sortRow,
                                              const SupplierListLayout& layout,
                                              std::string_view title) {
  // The choice and the order are settled before the output is opened, so Esc leaves without
  // touching it.
  const std::optional<SortBy> by = sortChoice(sortRow);
  if (!by) return false;
  const std::vector<long> order = sortedAccounts(*by);
  if (!report.open()) return false;
  if (!title.empty()) report.heading(title);
  printList(report, order, *by, layout);
  if (!report.onScreen()) clearSortChoice();
  return true;
}

void SupplierReportsMenu::labels() {
  SupplierPrintJob job;
  if (!LABELFMT(p_, frame_.context.monochrome(), job.lines, kDesignerTop, 0)) return;
  printForms(job);
}

std::optional<SortBy> SupplierReportsMenu::sortChoice(int row) {
  // Saved before the prompt covers the row, since clearSortChoice puts back just what was saved
  // here.
  sortRow_.save(s_, row, kSortCol, kSortWidth);
  s_.color(frame_.context.screenColor(), 0);
  s_.printAt(row, kSortCol, kSortPrompt);
  s_.color(15, 0);
  s_.printAt(row, kFirstWordCol, "1");
  s_.printAt(row, kSecondWordCol, "2");
  s_.color(31, 0);
  s_.printAt(row, kSortAnswerCol, "_");
  for (;;) {
    const int k = waitKey();
    if (k == key::kEsc) {
      clearSortChoice();
      return std::nullopt;
    }
    if (k == '1' || k == '2') {
      s_.color(15, 0);
      s_.printAt(row, kSortAnswerCol, std::string(1, static_cast<char>(k)));
      // Unlike Esc, an answer leaves the prompt on its row; the caller puts the row back when its
      // list allows.
      return k == '1' ? SortBy::FirstWord : SortBy::SecondWord;
    }
    MSGLINE(frame_, kUnknownKeyMessage);
  }
}

void SupplierReportsMenu::clearSortChoice() {
  sortRow_.restore(s_);
}

std::vector<long> SupplierReportsMenu::sortedAccounts(SortBy by) {
  auto busy = [&](const char* text) {
    showMessageText(frame_, text);
    s_.color(31, 0);
    // Both busy texts are 20 characters long, so the arrow stands right behind a text that starts
    // at column 2.
    s_.printAt(kMenuStatusRow, 2 + 20, std::string(1, kBlinkingArrow));
  };
  p_.sound.tone(kTone, 1);
  busy("SYSXXX:Reading Data ");
  // One count serves the whole pass: an account added after it is not in this list.
  const long count = accountCount(true);
  std::vector<std::string> names;
  // accountNames builds a new vector, so a retried pass replaces the names instead of adding to
  // them.
  frame_.guard([&] { names = accountNames(*accounts_, count); });
  busy("SYSXXX:Sorting Data ");
  return alphabeticalOrder(names, by);
}

}  // namespace korvu
