/*
 * Prints statements or reminder notices for one customer or the whole customer file, reading each
 * history through guarded calls and laying it out with StatementPage. `go` opens the output and
 * calls `customer` for each account; that filters, resets the per-customer totals and hands over
 * to the routine for the kind of run, and `finish` closes the channel. Record 1 of a history
 * carries the date, starting record and opening balance from one statement to the next. A stop by
 * Esc sets `stopped_`, which ends the customer loop, but still passes through `finish`.
 */
#include "billing/statement_runs.h"

#include <cmath>
#include <filesystem>
#include <tuple>

#include "billing/run_lock.h"
#include "billing/statement_page.h"
#include "duplicate-invoices/duplicate_invoices.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/money.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/receipt.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefusedTone = 82;
constexpr const char* kAlternateFile = "KORVUADR.DTA";
constexpr std::size_t kAlternateLength = 32;

void runMessage(Frame& frame, std::string_view text) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  // Blanks columns 2 to 60 first, so a shorter text does not leave the end of a longer one behind.
  s.printAt(25, 2, std::string(59, ' '));
  s.printAt(25, 2, text);
  frame.platform.sound.tone(kTone, 1);
}

// (year, month, day) of mm-dd-yyyy, for the run date's comparison.
std::tuple<int, int, int> dateKey(std::string_view date) {
  const std::string t(date);
  const auto num = [&](std::size_t at, std::size_t n) {
    return t.size() >= at + n ? static_cast<int>(basic::val(t.substr(at, n))) : 0;
  };
  // Year first makes tuples compare in calendar order: 12-31-1990 gives (1990, 12, 31), before
  // (1991, 1, 2). Parts missing from a short text count as 0, so such a date sorts early.
  return {num(6, 4), num(0, 2), num(3, 2)};
}

CHSREC readLine(Frame& frame, RecordFile& h, long n) {
  CHSREC r;
  frame.guard([&] { r = CHSREC::decode(h.read(n)); });
  return r;
}

class StatementRun {
 public:
  StatementRun(Frame& frame, RunLock& lock, BillingFiles& files, const BillingSetup& setup,
               BillingRun kind, const RunOptions& options)
      : f_(frame), lock_(lock), files_(files), setup_(setup), kind_(kind), options_(options) {}

  // Returns true only when the report went to the screen; no customers, no output opened and a
  // report sent elsewhere all give false.
  bool go() {
    long count = 0;
    f_.guard([&] { count = files_.customers.count(); });
    if (count == 0) {
      runMessage(f_, kNoCustomersText);
      return false;
    }
    // The lock is free while OPENOUT runs and is taken again before its result is tested, so the
    // caller finds it held whether or not an output was opened.
    lock_.release();
    const bool opened = OPENOUT(f_, setup_.printerDigit, output_);
    lock_.take(true);
    if (!opened) return false;
    onScreen_ = f_.context.outdev == "SCRN:";
    Screen& s = f_.platform.screen;
    if (onScreen_) {
      s.color(7, 0);
      s.cls();
    }
    f_.guard([&] { receiptCount_ = files_.receipts.count(); });
    StatementPage page(f_, output_.channel.out(), onScreen_,
                       kind_ == BillingRun::Notices ? PageKind::Notice : PageKind::Statement);
    // Points at a local of this method, so `page_` may be used only by what runs before `go`
    // returns.
    page_ = &page;
    if (kind_ == BillingRun::Single) {
      customer(options_.account);
    } else {
      // Customers start at record 2. The flag is tested between customers, so one that was stopped
      // partway still finishes its own closing block.
      for (long n = 2; n <= count && !stopped_; ++n) customer(n);
    }
    finish();
    return onScreen_;
  }

 private:
  void customer(long account) {
    if (!onScreen_) {
      runMessage(f_, kind_ == BillingRun::Notices ? kProcessingNoticesText : kProcessingText);
    }
    CUSREC c;
    f_.guard([&] { c = CUSREC::decode(files_.customers.read(account)); });
    // Only the detailed run leaves out closed customers, and only when a closed field is set up.
    if (kind_ == BillingRun::Detailed && setup_.closedField > 0 && c.closedBy(setup_.closedField))
      return;
    // Amounts under a tenth of a cent count as zero, since the balance is a converted number. A
    // single statement prints whatever the balance, and notices apply their own test to the last
    // history line.
    if ((kind_ == BillingRun::BalanceForward || kind_ == BillingRun::Detailed) &&
        std::fabs(basic::val(c.totalBalance)) < 0.001) {
      return;
    }
    std::optional<RecordFile> h;
    f_.guard([&] { h.emplace(openHistory(f_.platform.data(""), account, f_.platform.sys)); });
    long n = 0;
    f_.guard([&] { n = h->count(); });
    if (n == 0 && kind_ != BillingRun::Single) {
      const std::filesystem::path path = h->path();
      // Closes the file before deleting it, as some systems refuse to remove an open file. A
      // failed removal goes into `ec` and is ignored, so the run goes on.
      h.reset();
      std::error_code ec;
      std::filesystem::remove(path, ec);
      return;
    }
    PageHead head;
    head.account = account;
    // The page keeps this pointer, not the record, so it holds good only until this method
    // returns; startCustomer replaces it for the next account.
    head.customer = &c;
    head.today = setup_.today;
    head.letterhead = c.alternateLetterhead() ? alternateLetterhead() : setup_.letterhead;
    // These members outlive the customer, so without the reset one account's amounts would run
    // into the next.
    buckets_.clear();
    running_ = 0;
    duplicates_.clear();
    switch (kind_) {
      case BillingRun::BalanceForward:
        return balanceForward(*h, n, head);
      case BillingRun::Detailed:
      case BillingRun::Single:
        return detailed(*h, n, head);
      case BillingRun::Notices:
        return notice(*h, n, head);
    }
  }

  std::array<std::string, 6> alternateLetterhead() {
    std::array<std::string, 6> lines{};
    f_.guard([&] {
      RecordFile adr(f_.platform.data(kAlternateFile), kAlternateLength, OpenMode::Random,
                     f_.platform.sys);
      const long n = adr.count();
      // Reads at most six lines; if the file has fewer, the rest stay empty. Zero bytes become
      // blanks so that they can be trimmed and printed as such.
      for (long r = 1; r <= 6 && r <= n; ++r) {
        const Bytes b = adr.read(r);
        std::string t(b.begin(), b.begin() + 30);
        for (char& ch : t) {
          if (ch == '\0') ch = ' ';
        }
        lines[static_cast<std::size_t>(r - 1)] = t;
      }
    });
    return lines;
  }

  // Replaces record 1 with today's date, the first record not yet billed and the balance reached.
  // The next balance-forward run or notice takes its start and opening balance from here.
  void header1(RecordFile& h, long next, std::string_view balance) {
    const CHSREC r1 = balanceForwardHeader(setup_.today, next, balance);
    f_.guard([&] { h.write(1, r1.encode()); });
  }

  void balanceForward(RecordFile& h, long n, PageHead& head) {
    page_->startCustomer(head);
    if (page_->printHead()) {
      stopped_ = true;
      return;
    }
    const CHSREC r1 = readLine(f_, h, 1);
    CHSREC last = r1;
    long start = 0;
    std::string bfDate, bfDetail;
    // With a run date the opening balance is worked out from the history instead of record 1. For
    // charges of 100 on 01-02 and 50 on 01-05 and a run date of 01-04, the first gives an opening
    // balance of 100, `start` becomes 3, and the second prints with 150.
    if (!setup_.runDate.empty()) {
      const auto from = dateKey(setup_.runDate);
      for (long i = 2; i <= n; ++i) {
        last = readLine(f_, h, i);
        // Every line is aged, including those before `start` that are not printed, because the
        // aging box covers the whole account.
        buckets_.add(last, setup_.todayCount);
        // Once `start` is found the sum stops, even if a later line has an earlier date; that line
        // is printed instead of being counted in the opening balance.
        if (start == 0) {
          if (dateKey(last.date) >= from) {
            start = i;
          } else {
            running_ = roundCents(running_ + basic::val(last.charges) - basic::val(last.payments));
          }
        }
      }
      // No line is as late as the run date: all are in the opening balance and the print loop has
      // nothing to do.
      if (start == 0) start = n + 1;
      bfDate = setup_.runDate;
      bfDetail = history::kBalanceForward;
    } else {
      for (long i = 2; i <= n; ++i) {
        last = readLine(f_, h, i);
        buckets_.add(last, setup_.todayCount);
      }
      // In record 1 the payments field holds a record number, not money: the first line to print.
      start = basic::recordNumberOf(basic::val(r1.payments));
      running_ = basic::val(r1.balance);
      bfDate = r1.date;
      bfDetail = r1.detail;
    }
    page_->tableLine(statement_lines::balanceForwardLine(bfDate, bfDetail, running_));
    // Record 1 is the header, so a smaller start must not print it as a transaction.
    if (start < 2) start = 2;
    long next = n + 1;
    for (long i = start; i <= n; ++i) {
      const CHSREC r = readLine(f_, h, i);
      printHistory(r, false);
      if (page_->breakWhenFull()) {
        // Only the lines printed count as billed.
        stopped_ = true;
        next = i + 1;
        last = r;
        break;
      }
    }
    header1(h, next, last.balance);
    page_->closingBlock(basic::val(last.balance), buckets_, files_.cycle.messages[0]);
    page_->formFeed();
  }

  // Goes through the whole history from record 2 with the running balance starting at zero,
  // whatever start record 1 holds.
  void detailed(RecordFile& h, long n, PageHead& head) {
    page_->startCustomer(head);
    if (page_->printHead()) {
      stopped_ = true;
      return;
    }
    CHSREC last;
    // Only a single statement can get here with an empty history; the other kinds were turned away
    // in `customer`.
    if (n >= 1) last = readLine(f_, h, 1);
    long next = n + 1;
    for (long i = 2; i <= n; ++i) {
      last = readLine(f_, h, i);
      buckets_.add(last, setup_.todayCount);
      const bool settled = basic::val(last.charges) == basic::val(last.payments);
      // A skipped line has already been aged and kept in `last`, so the aging box and closing
      // balance still cover the full account.
      if (options_.unpaidOnly && settled) continue;
      printHistory(last, options_.unpaidOnly);
      if (page_->breakWhenFull()) {
        stopped_ = true;
        next = i + 1;
        break;
      }
    }
    // A single statement shown on the screen is only a look at the account and leaves record 1
    // alone; on paper it counts as billed. A detailed run writes in both cases, but never for a
    // history holding just its header.
    const bool write = kind_ == BillingRun::Detailed || !onScreen_;
    if (write && n >= 2) header1(h, next, last.balance);
    page_->closingBlock(basic::val(last.balance), buckets_, files_.cycle.messages[0]);
    // The list fills only in an unpaid-only run, through printHistory, so without that option
    // nothing is printed here.
    if (options_.duplicates && !duplicates_.empty()) {
      const DuplicateCustomer who{std::to_string(head.account), head.customer->name};
      PRINTDUPINV(f_, output_.channel.out(), onScreen_, duplicates_, setup_.departments,
                  files_.receipts, who);
    }
    page_->formFeed();
  }

  void notice(RecordFile& h, long n, PageHead& head) {
    // `n` is at least 1, since `customer` drops empty histories for notices. The last line's
    // balance decides: zero or a credit gets no notice.
    const CHSREC lastLine = readLine(f_, h, n);
    if (!(basic::val(lastLine.balance) > 0)) return;
    for (long i = 2; i <= n; ++i) buckets_.add(readLine(f_, h, i), setup_.todayCount);
    const CHSREC r1 = readLine(f_, h, 1);
    // Starts where the last statement ended, so the notice shows its balance and the lines added
    // since. Record 1 is not rewritten, and the next statement still begins at the same point.
    long start = basic::recordNumberOf(basic::val(r1.payments));
    head.statementDate = r1.date;
    page_->startCustomer(head);
    // The result can be ignored here and at the page breaks, as a notice head never reads the
    // keyboard.
    page_->printHead();
    running_ = basic::val(r1.balance);
    page_->tableLine(statement_lines::balanceForwardLine(r1.date, r1.detail, running_));
    if (start < 2) start = 2;
    for (long i = start; i <= n; ++i) {
      printHistory(readLine(f_, h, i), false);
      page_->breakWhenFull();
    }
    page_->closingBlock(basic::val(lastLine.balance), buckets_, files_.cycle.messages[1]);
    page_->formFeed();
  }

  void printHistory(const CHSREC& r, bool unpaid) {
    if (unpaid) {
      const long number = receiptNumberOf(r);
      // A line without a usable receipt number is printed unchecked. Otherwise a receipt with
      // nothing due is dropped before the running balance changes, so that balance adds up only
      // the lines shown.
      if (number >= 1 && number <= receiptCount_) {
        if (std::fabs(receipt(number).balanceDue) < 0.001) return;
        duplicates_.push_back(number);
      }
    }
    const double charges = basic::val(r.charges);
    const double payments = basic::val(r.payments);
    // Rounding at each step keeps small binary errors from adding up over a long history.
    running_ = roundCents(running_ - payments + charges);
    page_->tableLine(statement_lines::historyLine(r.date, r.detail, charges, payments, running_));
    if (!setup_.memo || !r.detail.starts_with("INVOICE #")) return;
    // The number follows "INVOICE #" and a blank, so it starts at offset 10: "INVOICE # 12" gives
    // 12. One outside the receipt file has no memo to read.
    const long number = basic::recordNumberOf(basic::val(r.detail.substr(10, 10)));
    if (number < 1 || number > receiptCount_) return;
    const std::string memo = receipt(number).memo.substr(0, 25);
    if (memo.find_first_not_of(' ') == std::string::npos) return;
    // No page break is tested between the two lines, so a memo stays on the page of its invoice.
    page_->tableLine(statement_lines::memoLine(memo));
  }

  // The number must be from 1 to `receiptCount_`; both callers check that first.
  RCPTREC receipt(long number) {
    RCPTREC r;
    f_.guard([&] { r = RCPTREC::decode(files_.receipts.read(number)); });
    return r;
  }

  void finish() {
    Platform& p = f_.platform;
    Screen& s = p.screen;
    if (onScreen_) {
      runMessage(f_, kRunPressAnyKey);
      f_.guard([&] { output_.channel.close(); });
      // Drops keys typed during the run, so that one of them does not clear the report before it
      // has been read.
      p.keyboard.flush();
      p.keyboard.wait();
      return;
    }
    f_.guard([&] { output_.channel.close(); });
    runMessage(f_, kProcessCompleted);
    s.color(0, f_.context.screenColor());
    s.printAt(header::kRow, header::kModuleCol, "Module 30");
    // Only a run over the whole file that did not go to the screen stores its date in the
    // settings.
    if (kind_ == BillingRun::Single) return;
    if (kind_ == BillingRun::Notices) {
      files_.cycle.lastNotices = setup_.today;
    } else {
      files_.cycle.lastStatement = setup_.today;
    }
    f_.guard([&] { files_.settings.write(1, files_.cycle.encode()); });
  }

  Frame& f_;
  RunLock& lock_;
  BillingFiles& files_;
  const BillingSetup& setup_;
  BillingRun kind_;
  RunOptions options_;
  ReportOutput output_;
  bool onScreen_ = false;
  bool stopped_ = false;
  // Read once after the output is opened; the upper limit for receipt numbers throughout the run.
  long receiptCount_ = 0;
  StatementPage* page_ = nullptr;
  AgingBuckets buckets_;
  double running_ = 0;
  DuplicateList duplicates_;
};

}  // namespace

// Takes the number from the place each kind of detail text keeps it. Other texts give 0, which is
// below the first receipt, so printHistory treats them as having none.
long receiptNumberOf(const CHSREC& line) {
  const std::string& d = line.detail;
  std::string digits;
  if (d.starts_with("INVOICE #")) {
    digits = d.substr(10, 10);
  } else if (d.starts_with(history::kPaymentOfInvoice) ||
             d.starts_with(history::kReversedPayment)) {
    digits = d.substr(13, 7);
  } else if (d.starts_with(history::kOpeningBalance) || d.starts_with(history::kFinanceCharge)) {
    digits = d.substr(14, 6);
  } else {
    return 0;
  }
  return basic::recordNumberOf(basic::val(digits));
}

// The first question repeats, with a low tone, until it gets Y, Enter or N, and N skips the
// second. The second takes a single key: only Y asks for duplicates, so Enter means yes to the
// first question but no to this one.
RunOptions askUnpaidOnly(Frame& frame) {
  RunOptions o;
  runMessage(frame, kUnpaidQuestion);
  for (;;) {
    const int k = frame.platform.keyboard.wait(frame.idle);
    if (k == key::kEnter || k == 'Y' || k == 'y') {
      o.unpaidOnly = true;
      break;
    }
    if (k == 'N' || k == 'n') return o;
    frame.platform.sound.tone(kRefusedTone, 1);
  }
  runMessage(frame, kDuplicateQuestion);
  const int k = frame.platform.keyboard.wait(frame.idle);
  o.duplicates = k == 'Y' || k == 'y';
  return o;
}

bool runBilling(Frame& frame, RunLock& lock, BillingFiles& files, const BillingSetup& setup,
                BillingRun kind, const RunOptions& options) {
  // The object lives for this one call, so totals and the stop flag never carry over to another
  // run.
  StatementRun run(frame, lock, files, setup, kind, options);
  return run.go();
}

}  // namespace korvu
