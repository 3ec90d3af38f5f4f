/*
 * Runs the billing menu: it loads today's date, department names, letterhead, cycle record and
 * receivables total once, paints the screen and then loops on keys. A key moves the marked row,
 * edits the balance-forward date or starts the marked line, which hands the open files, the setup
 * and the lock to a statement or notice run. The menu waits with the lock released, and a started
 * line takes it again. The date chosen in the balance-forward entry stays in the setup, so it is
 * passed to runs started later in the same session.
 */
#include "billing/billing.h"

#include <filesystem>
#include <optional>
#include <string>

#include "billing/customer_select.h"
#include "billing/menu_screen.h"
#include "billing/run_lock.h"
#include "billing/settings_editor.h"
#include "billing/statement_page.h"
#include "billing/statement_runs.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/report_menu.h"
#include "frame/security.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/billing_cycle.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/customer.h"
#include "records/receipt.h"
#include "records/receivables.h"
#include "records/two_digit_year.h"
#include "screen-save/save_screen.h"

namespace korvu {

namespace {

namespace bm = billing_menu;

constexpr int kProgramNumber = 30;
constexpr int kTone = 2000;
constexpr int kRefusedTone = 82;
constexpr int kDateCol = 38;
constexpr const char* kSelectHint = "SYSXXX:Press [F1] to display customer selection screen.";

std::int64_t fileSize(const std::filesystem::path& p) {
  // With the error code a missing file counts as length 0 instead of throwing, so callers treat it
  // like an empty one.
  std::error_code ec;
  const auto n = std::filesystem::file_size(p, ec);
  return ec ? 0 : static_cast<std::int64_t>(n);
}

class BillingProgram : public ProgramShell {
 public:
  explicit BillingProgram(Frame& frame) : ProgramShell(frame), idleExit_(frame), lock_(frame) {}

  void run() {
    setup_.today = p_.clock.dateText();
    setup_.todayCount = agingDayCount(setup_.today);
    readDepartments();
    readFlags();
    // The cycle starts as a blank ABCREC; record 1 is read into it below, before paint draws the
    // settings from it.
    frame_.guard([&] {
      files_.emplace(BillingFiles{
          RecordFile(p_.data(kBillingCycleFile), ABCREC::kLength, OpenMode::Random, p_.sys),
          RecordFile(p_.data(kCustomerFile), CUSREC::kLength, OpenMode::Random, p_.sys),
          RecordFile(p_.data(kReceiptFile), RCPTREC::kLength, OpenMode::Random, p_.sys), ABCREC{}});
    });
    // The config, the cycle and the receivables total are read under the lock, which the first
    // pass of menuLoop gives back.
    lock_.take(false);
    frame_.guard([&] {
      const CNFREC c = readConfig(p_.data(kConfigFile), ConfigView::Short);
      setup_.letterhead[0] = c.companyName;
      for (std::size_t i = 0; i < c.letterhead.size(); ++i)
        setup_.letterhead[i + 1] = c.letterhead[i];
      setup_.printerDigit = c.printerDigitValue();
    });
    frame_.guard([&] { files_->cycle = ABCREC::decode(files_->settings.read(1)); });
    frame_.guard([&] {
      RecordFile arf(p_.data(kReceivablesFile), ARFHEAD::kLength, OpenMode::Random, p_.sys);
      receivables_ = basic::val(ARFHEAD::decode(arf.read(1)).total);
    });
    paint();
    menuLoop();
  }

 private:
  void readDepartments() {
    frame_.guard([&] {
      RecordFile chart(p_.data(kChartFile), COAREC::kLength, OpenMode::Random, p_.sys);
      for (int d = 0; d < kDepartments; ++d) {
        setup_.departments[static_cast<std::size_t>(d)] =
            COAREC::decode(chart.read(kDepartmentBase + d)).name;
      }
    });
  }

  void readFlags() {
    const auto qfb = p_.data("KORVUQFB.DTA");
    const std::int64_t len = fileSize(qfb);
    // The length of the file is the field number and its content is not read: two bytes mean field
    // 2. Other lengths, 0 included, lead to the removal, which ignores a file that is not there.
    if (len >= 1 && len <= 8) {
      setup_.closedField = static_cast<int>(len);
    } else {
      std::error_code ec;
      std::filesystem::remove(qfb, ec);
    }
    setup_.memo = fileSize(p_.data("KORVUCTM.DTA")) > 0 || fileSize(p_.data("KORVUMGS.DTA")) > 0;
  }

  void paint() {
    paintScreen([&] { bm::paint(s_, frame_.context, date_, files_->cycle, row_); });
    p_.sound.tone(kTone, 1);
  }

  void clearStatus() {
    s_.color(15, 0);
    s_.printAt(25, 2, std::string(59, ' '));
  }

  void menuLoop() {
    for (;;) {
      // After a run runLine returns with the lock still taken, so it is released here, before the
      // wait for a key, which may last long.
      lock_.release();
      const int k = reportMenuWait(frame_, idleExit_, watch_, [this] { newDay(); });
      clearStatus();
      onKey(k);
    }
  }

  void moveTo(int row) {
    // The old row is redrawn unmarked before row_ changes, or two lines would stay marked.
    bm::menuLine(s_, frame_.context, row_, false);
    row_ = row;
    bm::menuLine(s_, frame_.context, row_, true);
  }

  void onKey(int k) {
    switch (k) {
      case key::kDown:
      case key::kSpace:
      case key::kTab:
        return moveTo(row_ == bm::kLastRow ? bm::kFirstRow : row_ + 2);
      case key::kUp:
      case key::kShiftTab:
        return moveTo(row_ == bm::kFirstRow ? bm::kLastRow : row_ - 2);
      case key::kEnter:
        return runLine();
      case 'P':
      case 'p':
        return toggleReceivables();
      case 'D':
      case 'd':
        return balanceForwardDate();
      case key::kF1: {
        HelpCall call;
        call.topic = row_ / 2 - 5;
        call.noteline[1] = FNSCRSTR(s_, row_, bm::kMenuCol, bm::kMenuCol + 15);
        FKEYNOTES(frame_, HelpBox::Current, call);
        if (call.exec) runLine();
        return;
      }
      case key::kF2: {
        HelpCall call;
        call.topic = kFunctionKeyTopic;
        FKEYNOTES(frame_, HelpBox::Current, call);
        return;
      }
      default:
        return reportMenuKey(
            frame_, k, [this] { bm::menuLine(s_, frame_.context, row_, true); }, channel5_);
    }
  }

  // The amount was read when the program started, so switching it off and on shows the same
  // figure.
  void toggleReceivables() {
    showingTotal_ = !showingTotal_;
    if (!showingTotal_) {
      s_.color(7, 0);
      s_.printAt(23, 25, std::string(50, ' '));
      return;
    }
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(23, 25,
               std::string("Current Total of Accounts Receivable ") + static_cast<char>(16) + " ");
    s_.color(15, 0);
    s_.print(basic::printUsing("$###,###.##", receivables_));
  }

  // The entry of the balance-forward date on row 25: month, day and
  // two-digit year, the dashes put in as they are typed.
  void balanceForwardDate() {
    // Esc, or Enter with nothing typed, leaves this stored date in force; only Space then Enter
    // clears it, and an empty date lets each customer's own start point decide.
    setup_.runDate = FNRTRIM(files_->cycle.lastStatement);
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(25, 2, "SYSXXX:Enter Balance Forward Date ");
    s_.color(31, 0);
    s_.print(std::string(1, static_cast<char>(16)) + " ");
    auto showField = [&](const std::string& t) {
      s_.color(15, 0);
      s_.printAt(25, kDateCol, std::string(20, ' '));
      s_.printAt(25, kDateCol, t);
    };
    showField(setup_.runDate.empty() ? "Last Statemt" : setup_.runDate);
    std::string digits;
    bool last = false;
    for (;;) {
      const int k = p_.keyboard.wait(frame_.idle);
      if (k == key::kEsc) break;
      if (k >= '0' && k <= '9') {
        if (digits.size() >= 6) {
          p_.sound.tone(kRefusedTone, 1);
          continue;
        }
        // A digit after Space takes the choice of the last statement back.
        last = false;
        digits += static_cast<char>(k);
        showField(shownDate(digits));
        continue;
      }
      if (k == key::kBackspace) {
        if (digits.empty()) {
          p_.sound.tone(kRefusedTone, 1);
          continue;
        }
        digits.pop_back();
        showField(shownDate(digits));
        continue;
      }
      if (k == key::kSpace && digits.empty()) {
        last = true;
        showField("Last Statemt");
        continue;
      }
      if (k != key::kEnter) {
        p_.sound.tone(kRefusedTone, 1);
        continue;
      }
      if (last) {
        setup_.runDate.clear();
        break;
      }
      if (digits.empty()) break;
      // Missing parts come from today: with 01-15-1991 the text is 011591, so typing 02 gives 02 +
      // 1591, which is 02-15-1991.
      const std::string today =
          setup_.today.substr(0, 2) + setup_.today.substr(3, 2) + setup_.today.substr(8, 2);
      const std::string full = digits + today.substr(digits.size());
      const int m = std::stoi(full.substr(0, 2));
      const int d = std::stoi(full.substr(2, 2));
      const int y = fullYear(std::stoi(full.substr(4, 2)));
      if (m < 1 || m > 12 || d < 1 || d > 31 || y < kFirstEnteredYear || y > kLastEnteredYear) {
        // The field shows the stored date again and the digits are dropped, so a following Enter
        // keeps the stored date.
        showField(FNRTRIM(files_->cycle.lastStatement));
        p_.sound.tone(kRefusedTone, 1);
        digits.clear();
        continue;
      }
      setup_.runDate = full.substr(0, 2) + "-" + full.substr(2, 2) + "-" + std::to_string(y);
      // The date goes into the record in memory and then to disk, because later runs and the
      // settings editor work from the same record.
      files_->cycle.lastStatement = setup_.runDate;
      frame_.guard([&] { files_->settings.write(1, files_->cycle.encode()); });
      s_.color(7, 0);
      s_.printAt(14, 65, shortDate(setup_.runDate));
      break;
    }
    clearStatus();
    p_.sound.tone(kTone, 1);
  }

  static std::string shownDate(const std::string& digits) {
    std::string t;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // The dash waits for the digit after it: 03 stays 03, and 0301 shows as 03-01.
      if (i == 2 || i == 4) t += '-';
      t += digits[i];
    }
    return t;
  }

  void runLine() {
    lock_.take(true);
    const int line = (row_ - bm::kFirstRow) / 2;
    // The single statement shows the notice only after its prompts, and the settings line and the
    // exit do not show it.
    if (line == 0 || line == 1 || line == 3) {
      s_.color(31, 4);
      s_.printAt(header::kRow, header::kModuleCol, " Wait .. ");
    }
    bool screen = false;
    switch (line) {
      case 0:
        screen = runBilling(frame_, lock_, *files_, setup_, BillingRun::BalanceForward, {});
        break;
      case 1: {
        const RunOptions o = askUnpaidOnly(frame_);
        clearStatus();
        screen = runBilling(frame_, lock_, *files_, setup_, BillingRun::Detailed, o);
        break;
      }
      case 2: {
        const std::optional<long> account = accountPrompt();
        // Esc at the prompt leaves screen false, so only the module label is put back.
        if (!account) break;
        RunOptions o = askUnpaidOnly(frame_);
        o.account = *account;
        clearStatus();
        s_.color(31, 4);
        s_.printAt(header::kRow, header::kModuleCol, " Wait .. ");
        screen = runBilling(frame_, lock_, *files_, setup_, BillingRun::Single, o);
        break;
      }
      case 3:
        screen = runBilling(frame_, lock_, *files_, setup_, BillingRun::Notices, {});
        break;
      case 4:
        editBillingSettings(frame_, files_->cycle, files_->settings);
        bm::showMenu(s_, frame_.context, row_);
        bm::showSettings(s_, frame_.context, files_->cycle);
        break;
      default:
        // The remaining line leaves the program; the lock goes first, as menuLoop may not be
        // reached again to release it.
        lock_.release();
        frame_.goBack();
    }
    // True asks for a full repaint; otherwise restoring the header is enough to replace the Wait
    // notice.
    if (screen) {
      paint();
    } else {
      s_.color(0, frame_.context.screenColor());
      s_.printAt(header::kRow, header::kModuleCol, "Module 30");
    }
  }

  // The single statement's "ACCOUNT # " on row 23.
  std::optional<long> accountPrompt() {
    // Five digits fit, columns 16 to 20; kEnd is the first column past them.
    constexpr int kRow = 23, kFirst = 16, kEnd = 21;
    auto blank = [&] {
      s_.color(7, 0);
      s_.printAt(kRow, 5, std::string(30, ' '));
    };
    s_.color(15, 0);
    s_.printAt(kRow, 5, "ACCOUNT # ");
    p_.sound.tone(kTone, 1);
    PTRMARK(frame_, kRow, 15);
    runMessage(kSelectHint);
    // The typed digits are kept only on the screen: col is the next free column, and Enter reads
    // the field back from row 23.
    int col = kFirst;
    for (;;) {
      s_.locate(kRow, col);
      int k = p_.keyboard.wait(frame_.idle);
      if (k == key::kF1) {
        // After the selection the loop goes on as if Enter had been pressed, so the number must
        // stand in the field by then.
        SELECTCUST(frame_, files_->customers, save_);
        k = key::kEnter;
      }
      if (k == key::kEsc) {
        blank();
        return std::nullopt;
      }
      if (k == key::kBackspace) {
        if (col == kFirst) {
          MSGLINE(frame_, 1);
          continue;
        }
        --col;
        s_.color(15, 0);
        s_.printAt(kRow, col, " ");
        continue;
      }
      if (k == key::kIns) continue;
      if (k == key::kEnter) {
        // With count still 0 no account is accepted. Record 1 is refused as well, so 2 is the
        // smallest account.
        long count = 0;
        frame_.guard([&] { count = files_->customers.count(); });
        const long n = basic::recordNumberOf(basic::val(FNSCRSTR(s_, kRow, kFirst, kEnd - 1)));
        if (n < 2 || n > count) {
          s_.color(15, 0);
          s_.printAt(kRow, kFirst, std::string(5, ' '));
          MSGLINE(frame_, n < 2 ? 16 : 15);
          col = kFirst;
          continue;
        }
        blank();
        return n;
      }
      if (k < '0' || k > '9') {
        MSGLINE(frame_, 4);
        continue;
      }
      if (col >= kEnd) {
        MSGLINE(frame_, 2);
        continue;
      }
      s_.color(15, 0);
      s_.printAt(kRow, col, std::string(1, static_cast<char>(k)));
      ++col;
    }
  }

  void runMessage(std::string_view text) {
    s_.color(15, 0);
    // Blanking the full 59 columns first removes the tail of a longer message.
    s_.printAt(25, 2, std::string(59, ' '));
    s_.printAt(25, 2, text);
    p_.sound.tone(kTone, 1);
  }

  IdleExit idleExit_;
  RunLock lock_;
  ScreenSave save_;
  BillingSetup setup_;
  // Empty until run has opened the files under the guard; paint and the menu lines use it
  // unchecked, so the opening must come first.
  std::optional<BillingFiles> files_;
  ReportChannel channel5_;
  double receivables_ = 0;
  bool showingTotal_ = false;
  int row_ = bm::kFirstRow;
};

}  // namespace

void runBilling(Platform& platform, Context& context) {
  runShell<BillingProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
