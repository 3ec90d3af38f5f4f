/*
 * Shows account balances on a full-screen pager that is driven by single keys. run() opens the
 * files, paints the frame and then loops, handing each key to onKey, which either changes the
 * range or moves the page within it. Both paths end in showPage, which reads the chart and totals
 * records by the same record number and prints them through accountLine. The position is held in
 * `range_` and `first_`; selectRange and showPage update them, and the page keys test them against
 * the limits in kAccountRanges.
 */
#include "balances/account_balances.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/title.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/ledger_totals.h"

namespace korvu {

namespace {

constexpr int kProgramNumber = 32;
constexpr int kTone = 2000;
constexpr int kFirstRangeRow = 9;
constexpr int kRangeCol = 4;
constexpr int kLineCol = 34;
constexpr int kPageSize = 10;
constexpr int kMsgFirstPage = 46;
constexpr int kMsgLastPage = 47;
constexpr int kMsgInvalidKey = 3;
constexpr std::size_t kConfigLength = 228;
constexpr std::size_t kGlaLength = 29;

class BalancesProgram : public ProgramShell {
 public:
  explicit BalancesProgram(Frame& frame) : ProgramShell(frame) {}

  void run() {
    const std::string today = p_.clock.dateText();
    // Characters 7 to 10 of the date are the year. It is read once, before the loop, so the totals
    // file stays the same if the date changes while the program runs.
    const int year = static_cast<int>(basic::val(today.substr(6, 4)));
    frame_.guard([&] {
      chart_.emplace(p_.data(kChartFile), COAREC::kLength);
      RecordFile config(p_.data("KORVUCNF.DTA"), kConfigLength);
      (void)config.read(1);
      gla_.emplace(p_.data("KORVUGLA.DTA"), kGlaLength);
      totals_.emplace(p_.data(monthTotalsFile(year)), PLREC::kLength);
    });
    paint();
    p_.sound.tone(kTone, 1);
    for (;;) {
      // The new date is shown from the wait itself, as on the report menus.
      const int k = p_.keyboard.wait([this] {
        idle();
        if (watch_.takeNewDay()) newDay();
      });
      s_.color(7, 0);
      // Clears the message row before the key is handled, so a message from onKey stays up until
      // the next key.
      s_.printAt(24, 2, std::string(57, ' '));
      onKey(k);
    }
  }

 private:
  const AccountRange& range() const { return kAccountRanges[static_cast<std::size_t>(range_)]; }

  void paint() {
    const Context& c = frame_.context;
    paintScreen([&] {
      s_.color(7, 0);
      s_.cls();
      paintHeader(s_, c, date_, "Module 32");
      s_.color(0, 7);
      s_.printAt(header::kRow, header::kTitleCol, " G/L Account Balances ");
      s_.color(7, 0);
      drawBox(s_, 6, 1, 22, 80, BoxLine::Double);
      drawBox(s_, 8, 32, 19, 78, BoxLine::Single);
      s_.printAt(7, 3, "Acct./Range  Account Heading   GL #  Account Name           Acct Balance");
      s_.printAt(21, 3,
                 "Tab/Shift-Tab for Range       PgDn/PgUp to View Account Balances in Range");
      for (std::size_t i = 0; i < kAccountRanges.size(); ++i) {
        s_.printAt(kFirstRangeRow + static_cast<int>(i), kRangeCol, kAccountRanges[i].text);
      }
    });
    selectRange(0);
  }

  void selectRange(int r) {
    s_.color(7, 0);
    // `range_` still names the old range here, so its highlight is removed before the index
    // changes. Eleven characters cover the account numbers, as in "1000 - 1490".
    s_.printAt(kFirstRangeRow + range_, kRangeCol, std::string(range().text).substr(0, 11));
    range_ = r;
    s_.color(0, frame_.context.screenColor());
    s_.printAt(kFirstRangeRow + range_, kRangeCol, std::string(range().text).substr(0, 11));
    showPage(range().first);
  }

  // The counts are taken again for each page. A record past the end of a file is not read: its row
  // still appears, with the account number, a blank name or a balance of 0.00.
  void showPage(long first) {
    first_ = first;
    long chartCount = 0, totalsCount = 0;
    frame_.guard([&] {
      chartCount = chart_->count();
      totalsCount = totals_->count();
    });
    s_.color(7, 0);
    for (int i = 0; i < kPageSize; ++i) {
      const long r = first + i;
      COAREC name;
      PLREC t;
      frame_.guard([&] {
        if (r <= chartCount) name = COAREC::decode(chart_->read(r));
        if (r <= totalsCount) t = PLREC::decode(totals_->read(r));
      });
      s_.printAt(kFirstRangeRow + i, kLineCol, accountLine(r, name.name, accountBalance(t)));
    }
  }

  void onKey(int k) {
    const int n = static_cast<int>(kAccountRanges.size());
    switch (k) {
      case key::kTab:
      case key::kEnter:
      case key::kDown:
        // Ranges wrap at both ends: with 11 ranges, Tab on the last gives (10 + 1) % 11 = 0, and
        // Shift-Tab on the first gives (0 + 10) % 11 = 10.
        return selectRange((range_ + 1) % n);
      case key::kShiftTab:
      case key::kUp:
        return selectRange((range_ + n - 1) % n);
      case key::kPgDn:
        // Pages do not run on into the next range. Steps of ten land exactly on lastPage because
        // it lies a multiple of ten after `first`, as 1, 11, 21, 31, 41 do; a new table entry must
        // keep this.
        if (first_ >= range().lastPage) return MSGLINE(frame_, kMsgLastPage);
        return showPage(first_ + kPageSize);
      case key::kPgUp:
        if (first_ <= range().first) return MSGLINE(frame_, kMsgFirstPage);
        return showPage(first_ - kPageSize);
      case key::kEnd:
        return showPage(range().lastPage);
      case key::kF1:
      case key::kF2: {
        HelpCall call;
        call.topic = k == key::kF1 ? 1 : kFunctionKeyTopic;
        FKEYNOTES(frame_, HelpBox::Older, call);
        return;
      }
      case key::kIns:
        return;
      case key::kEsc:
        frame_.goBack();
      case key::kCtrlHome:
        return frame_.ctrlHome();
      default:
        MSGLINE(frame_, kMsgInvalidKey);
    }
  }

  // Optional because the files are opened in run(), inside the guard, and not in the constructor;
  // showPage relies on that having happened.
  std::optional<RecordFile> chart_, gla_, totals_;
  int range_ = 0;
  long first_ = 1;
};

}  // namespace

double accountBalance(const PLREC& totals) {
  double x = 0;
  for (double m : totals.months) x += m;
  const double sign = x > 0 ? 1 : (x < 0 ? -1 : 0);
  // FIX truncates, so a sum held as 5004.9999 cents would lose a cent without the 0.2, which is
  // added away from zero. It is less than half-up rounding: 0.5 cents becomes 0.7 and drops to 0,
  // while 0.9 becomes 1.1 and counts as 1.
  return basic::fix(x * 100 + 0.2 * sign) / 100;
}

std::string accountLine(long record, const std::string& name, double balance) {
  std::string n = name;
  // Also cuts a longer name, which keeps the balance in its column.
  n.resize(20, ' ');
  // A balance too wide for the column (the run-time's "%" overflow form)
  // shows as stars, so the line stays inside the box.
  constexpr std::string_view kMask = "#,###,###.##";
  std::string shown = basic::printUsing(kMask, balance);
  if (shown.size() != kMask.size() || shown.front() == '%') shown.assign(kMask.size(), '*');
  // Record 1 is account 1000 and record 800 is 8990. With a four-digit account the line is 1 + 4 +
  // 2 + 20 + 3 + 12 = 42 characters.
  return " " + std::to_string(record * 10 + 990) + "  " + n + "   " + shown;
}

void runAccountBalances(Platform& platform, Context& context) {
  runShell<BalancesProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
