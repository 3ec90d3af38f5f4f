/*
 * Runs a full-screen editor for account names and department headings. Keys move a position
 * through the chart; Enter opens a second key loop on the prompt row, and the finished name is
 * read back from the screen, checked and written to the chart file. The open files and the current
 * position are shared by all the handlers, and both key loops can start a printout. File access
 * goes through the frame's guard.
 */
#include "chart/chart_editor.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/account_balance.h"
#include "chart/account_names.h"
#include "chart/chart_pages.h"
#include "chart/chart_print.h"
#include "chart/chart_screen.h"
#include "frame/clock12.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/journal.h"

namespace korvu {

namespace {

namespace L = chart::layout;
using chart::Position;

constexpr int kProgramNumber = 31;
constexpr int kHelpTopic = 1;

// Message records.
constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;

constexpr const char* kProtectedText = "SYSXXX:System Control Account-No Editing Allowed";
constexpr const char* kCheckingBalanceText = "SYSXXX:Checking G/L Account Balance .. stand by \x11";
constexpr const char* kActiveText = "SYSXXX:Cannot Unasign, Account Active ";
constexpr const char* kSendingText = "SYS141:Sending Data to Printer ... Stand by";
constexpr const char* kNoPrinterText = "SYSXXX:Printer Not Specified";

// The line being named.
struct Naming {
  // The chart record to write, as distinct from the account number whose journal lines are summed.
  long record = 0;
  long account = 0;  // a department heading: its digit
  bool checking = false;
  // The leftmost column open to typing; for a checking account it lies past the prefix, so erasing
  // cannot reach the prefix.
  int firstCol = L::kNameFirstCol;
};

class ChartEditor : public ProgramShell {
 public:
  explicit ChartEditor(Frame& frame) : ProgramShell(frame) {}

  // The files come first because painting reads names from the chart, by then with the control
  // accounts' names put back.
  void run() {
    openFiles();
    paint();
    p_.sound.tone(2000, 1);
    keyLoop();
  }

 private:
  // --- Start ---------------------------------------------------------------

  void openFiles() {
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    frame_.guard([&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength, OpenMode::Random); });
    // The control accounts keep their fixed names, whatever was stored.
    frame_.guard([&] { writeControlAccounts(*chart_, frame_.messages(), frame_.network()); });
    frame_.guard(
        [&] { journal_.emplace(p_.data(kJournalFile), GLAREC::kLength, OpenMode::Random); });
  }

  // Painted on a hidden page and then shown, on a colour display.
  void paint() {
    paintScreen([&] {
      chart::paintChartScreen(s_, frame_.context, date_);
      showPage();
      chart::drawPrompt(s_, chart::kSelectPrompt);
    });
  }

  // --- The page ------------------------------------------------------------

  std::string nameOf(long record) {
    COAREC name;
    frame_.guard([&] { name = readChartRecord(*chart_, record); });
    return name.name;
  }

  // Every call reads the page's names from the file again, so a name just saved appears without
  // any cached copy to update.
  void showPage() {
    std::vector<chart::PageLine> lines;
    for (int i = 0; i < chart::kPageLines; ++i) {
      const long record = pos_.pageFirst + i;
      lines.push_back({chart::accountText(record), nameOf(record)});
    }
    chart::drawRanges(s_, frame_.context, pos_.range);
    chart::drawPage(s_, frame_.context, lines, pos_.row);
  }

  void moveTo(const Position& to) {
    pos_ = to;
    showPage();
  }

  // --- Keys ----------------------------------------------------------------

  void keyLoop() {
    // The loop has no exit of its own: when onKey returns, the next key is awaited.
    for (;;) {
      s_.setCursorVisible(false);
      const auto k = nextKey();
      // Without a key the message area is left alone, so a message stays up until something is
      // pressed.
      if (!k) continue;
      chart::blankMessageArea(s_);
      onKey(*k);
    }
  }

  void onKey(int k) {
    switch (k) {
      case key::kTab:
        return moveTo(chart::nextRange(pos_));
      case key::kShiftTab:
        return moveTo(chart::previousRange(pos_));
      case key::kDown:
        return moveTo(chart::lineDown(pos_));
      case key::kUp:
        return moveTo(chart::lineUp(pos_));
      case key::kPgDn:
        return page(chart::pageDown(pos_));
      case key::kPgUp:
        return page(chart::pageUp(pos_));
      case key::kEnd:
        return moveTo(chart::lastPage(pos_));
      case key::kEnter:
        return editName();
      case key::kF1:
      case key::kF2:
        return help(k == key::kF1 ? kHelpTopic : kFunctionKeyTopic);
      case key::kF7:
        return printChartNow();
      case key::kIns:
        return;  // the keyboard keeps the Insert state
      case key::kEsc:
        frame_.goBack();
      case key::kCtrlHome:
        frame_.ctrlHome();
        return;
      default:
        MSGLINE(frame_, kInvalidKey);
    }
  }

  void page(const chart::Move& move) {
    if (move.message != 0) {
      MSGLINE(frame_, move.message);
      return;
    }
    // An unchanged position needs no redraw, which would read the whole page again.
    if (move.to != pos_) moveTo(move.to);
  }

  void help(int topic) {
    HelpCall call;
    call.topic = topic;
    FKEYNOTES(frame_, HelpBox::Older, call);
  }

  // --- Naming a line -------------------------------------------------------

  void editName() {
    Naming n;
    n.record = pos_.record();
    const bool department = pos_.range == chart::kDepartmentRange;
    // A department's digit takes the place of an account number: record kDepartmentBase + 3 gives
    // 3, the value the journal sum then looks for.
    n.account = department ? n.record - kDepartmentBase : accountOfRecord(n.record);
    if (!department && chart::isProtectedAccount(n.account)) {
      showMessageText(frame_, kProtectedText);
      return;
    }
    n.checking = !department && isCheckingAccount(n.account);
    if (department) {
      chart::drawNamePrompt(s_, chart::kDepartmentPrompt, std::string(20, ' '));
    } else if (n.checking) {
      // The prefix's 11 characters and nine blanks make up the 20 of the field, so the text read
      // back is a complete name although only its tail is typed.
      std::string inside(chart::kCheckingPrefix);
      inside.resize(20, ' ');
      chart::drawNamePrompt(s_, chart::kNamePrompt, inside);
      n.firstCol = L::kCheckingFirstCol;
    } else {
      chart::drawNamePrompt(s_, chart::kNamePrompt, std::string(20, ' '));
    }
    p_.sound.tone(2000, 1);
    typeName(n);
  }

  void typeName(const Naming& n) {
    int col = n.firstCol;
    for (;;) {
      // Placed again for each key, since messages and drawing in between may move the cursor.
      s_.locate(L::kPromptRow, col);
      s_.setCursorVisible(true);
      int k = waitKey();
      chart::blankMessageArea(s_);
      // Folding to capitals happens before the character is drawn ('a', 97, becomes 'A', 65), so
      // the screen already holds the text in its stored form. The accepted range then runs from
      // blank (32) to ']' (93).
      if (k >= 'a' && k <= 'z') k -= 32;
      if (k >= 32 && k <= 93) {
        // `col` is where the next character goes, so one past the last column means the field is
        // full and the key is refused instead of overwriting.
        if (col > L::kNameLastCol) {
          MSGLINE(frame_, kEndOfField);
        } else {
          chart::drawTyped(s_, col, static_cast<char>(k));
          ++col;
        }
      } else if (k == key::kBackspace || k == key::kLeft) {
        if (col == n.firstCol) {
          MSGLINE(frame_, kStartOfField);
        } else {
          // Steps back first and then blanks that column, so the left arrow erases just as
          // Backspace does.
          --col;
          chart::drawTyped(s_, col, ' ');
        }
      } else if (k == key::kEsc) {
        // Nothing has been locked or written yet, so giving up only needs the prompt put back.
        s_.setCursorVisible(false);
        chart::drawPrompt(s_, chart::kSelectPrompt);
        return;
      } else if (k == key::kEnter) {
        s_.setCursorVisible(false);
        save(n);
        return;
      } else if (k == key::kF7) {
        printChartNow();
      } else if (k != key::kIns) {
        MSGLINE(frame_, kInvalidKey);
      }
    }
  }

  // The unassign check and the write run under lock 100, which every
  // writer of a journal transaction holds from its header to its trailer:
  // no posting can land on the account between the check and the write,
  // and the check never sees half a transaction.
  void save(const Naming& n) {
    // Read from the first name column even for a checking account, whose typing starts further
    // right, so that the prefix is included.
    const std::string typed = FNSCRSTR(s_, L::kPromptRow, L::kNameFirstCol, L::kNameLastCol);
    const bool unassign = chart::asksToUnassign(typed, n.checking);
    const std::string name = chart::storedName(typed, n.checking);
    double cents = 0;
    // Only noted while the lock is held; the refusal is shown after the release, so other writers
    // need not wait for it.
    bool refused = false;
    {
      MessageLock lock(frame_, mesrec::kUpdateLock);
      if (unassign) {
        chart::drawPlainMessage(s_, kCheckingBalanceText);
        frame_.guard([&] { cents = chart::journalBalanceCents(*journal_, n.account); });
        refused = chart::blocksUnassign(cents);
      }
      if (!refused) frame_.guard([&] { chart_->write(n.record, COAREC{name}.encode()); });
      lock.release();
    }
    if (refused) {
      // The sum is kept in cents and shown in dollars: 12345 prints as 123.45. The position stays
      // put, so Enter tries the same line again.
      showMessageText(frame_,
                      std::string(kActiveText) + basic::printUsing("$###,###.##", cents / 100));
      chart::drawPrompt(s_, chart::kNextPrompt);
      return;
    }
    // Only the unassign path put up the stand-by text, so only it has one to clear.
    if (unassign) chart::blankMessageArea(s_);
    chart::drawName(s_, pos_.row, name);
    p_.sound.tone(2000, 1);
    chart::drawPrompt(s_, chart::kNextPrompt);
    moveTo(chart::lineDown(pos_));
  }

  // --- F7: the chart on the printer ----------------------------------------

  void printChartNow() {
    // F7 also works in the middle of typing a name, so the cursor's place and visibility are saved
    // here and restored at the end.
    const int row = s_.row(), col = s_.col();
    const bool cursor = s_.cursorVisible();
    p_.sound.tone(2000, 1);
    chart::drawPlainMessage(s_, kSendingText);
    if (const std::optional<int> printer = config_.printer()) {
      // All lines are gathered before printing starts, so a chart that cannot be read fails before
      // anything is sent to the printer.
      std::vector<chart::PrintedLine> lines;
      frame_.guard([&] { lines = chart::chartPrintLines(config_, *chart_); });
      chart::printChart(frame_, *printer, lines);
      chart::blankMessageArea(s_);
    } else {
      showMessageText(frame_, kNoPrinterText);
    }
    s_.locate(row, col);
    s_.setCursorVisible(cursor);
  }

  CNFREC config_;
  // Empty until openFiles fills them; the methods that dereference them rely on run calling it
  // first.
  std::optional<RecordFile> chart_;    // the chart of accounts
  std::optional<RecordFile> journal_;  // read for the balance check
  Position pos_;
};

}  // namespace

void runChartEditor(Platform& platform, Context& context) {
  runShell<ChartEditor>(platform, context, kProgramNumber);
}

}  // namespace korvu
