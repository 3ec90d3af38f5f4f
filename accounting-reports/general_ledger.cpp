/*
 * Prints the general ledger in two passes. The first turns the journal into chains, one head
 * record for each ten account numbers followed by links to the journal lines, and writes them to a
 * work file. The second walks the chain of each chosen head, prints the account and stores its
 * period total back in the head. The closing summary, printed for the whole range only, reads just
 * those heads, so the ledger has to run first. Both parts share one line counter and one page
 * number.
 */
#include "accounting-reports/general_ledger.h"

#include <array>
#include <optional>

#include "accounting-reports/journal_sources.h"
#include "accounting-reports/journal_texts.h"
#include "accounting-reports/report_run.h"
#include "accounting-reports/report_text.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "records/chart.h"
#include "records/journal.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kLedgerPage = 47;
constexpr int kSummaryPage = 45;
// Higher than either page limit, so the first line asked for starts a page with its heading.
constexpr int kFirstPage = 60;
constexpr long kClockEvery = 4096;
constexpr const char* kAmount = "#,###,###.##-";
constexpr const char* kIncomeTransferName = "INCOME TRANSFER     ";
constexpr const char* kAccountRule = "     --------------------";

// The A/R monthly summary: rows 1 balance forward, 2-13 the months, 14
// totals; columns 1 + source digit, 11 OTHER, 12 TOTALS.
using SummaryTable = std::array<std::array<double, 13>, 15>;

// Takes cents and prints dollars with the minus behind the number: -5000 comes out as 50.00-.
std::string money(double cents) {
  return basic::printUsing(kAmount, cents / 100);
}

class LedgerPrint {
 public:
  LedgerPrint(ReportRun& run, const RecordFile& chart, const LedgerRequest& request)
      : run_(run),
        frame_(run.frame()),
        chart_(chart),
        request_(request),
        sources_([&f = run.frame()](std::string_view n) { return f.platform.data(n); }, chart,
                 request.company) {}

  void run() {
    Platform& p = frame_.platform;
    p.screen.color(31, 0);
    p.screen.printAt(25, 1, "SYSXXX:Sorting Data " + std::string(1, static_cast<char>(17)));
    p.sound.tone(kTone, 1);
    buildWorkFile();
    printLedger();
    // The summary's first line ends the ledger's last page.
    if (request_.range.whole()) printSummary();
  }

 private:
  // The record count is fixed under the lock before the chains are built, so lines another station
  // adds later stay out of this report. The work file is written in full before it is opened for
  // printing. The journal stays open too, because printing reads its lines again through the
  // links.
  void buildWorkFile() {
    journal_.emplace(openReportFile(frame_, kJournalFile, GLAREC::kLength));
    const long count = countUnderLock(frame_, *journal_);
    LedgerChains chains;
    frame_.guard([&] {
      chains = buildLedgerChains(*journal_, count, request_.range, request_.period, [&](long n) {
        run_.checkStop();
        if (n % kClockEvery == 0) reportClock(run_);
      });
    });
    const std::filesystem::path path = frame_.platform.data(ledgerWorkFile(frame_.station));
    frame_.guard([&] { writeLedgerWorkFile(path, chains); });
    frame_.guard([&] { work_.emplace(path, kLedgerWorkLength); });
  }

  // The resize both pads and cuts, so a name from the chart is exactly COAREC::kLength characters
  // and the text after it keeps its column. The income transfer head is not looked up in the
  // chart.
  std::string accountName(long r) {
    if (r == kIncomeTransferHead) return kIncomeTransferName;
    std::string name;
    frame_.guard([&] { name = readChartRecord(chart_, r).name; });
    name.resize(COAREC::kLength, ' ');
    return name;
  }

  GLAREC journalLine(long n) {
    GLAREC l;
    frame_.guard([&] { l = GLAREC::decode(journal_->read(n)); });
    return l;
  }

  // Lines of the ledger pages (47 lines a page).
  void ledgerLine(const std::string& text) {
    // The heading's own lines are not counted: count_ restarts at 1 and 46 lines fit before the
    // next break, or 44 after a repeated account heading. While page_ is 0 there is no page to
    // end.
    if (count_ >= kLedgerPage) {
      if (page_ > 0) run_.pageEnd();
      ++page_;
      run_.pageHeading("General Ledger");
      run_.line(fromLine(request_.period.start, request_.period.end, 71, "###", page_));
      run_.line(" ");
      run_.line("NO.  G/L ACCOUNT NAME");
      run_.line("     DATE        TRANSACTION     FOLIO / SUB ACCOUNT / DETAIL           AMOUNT");
      run_.line(std::string(78, '-'));
      run_.line(" ");
      count_ = 1;
      if (!account_.empty()) {
        run_.line(account_ + "  ( continued ... )");
        run_.line(kAccountRule);
        count_ = 3;
      }
    }
    run_.line(text);
    ++count_;
  }

  void printLedger() {
    const LedgerRange& range = request_.range;
    const std::string sub = std::to_string(range.sub);
    for (long r = ledgerHead(range.from); r <= ledgerHead(range.to); ++r) {
      run_.checkStop();
      reportClock(run_);
      Bytes rec;
      frame_.guard([&] { rec = work_->read(r); });
      const LedgerHead head = decodeHead(rec);
      double total = 0;
      if (head.first != 0) total = printAccount(r, head, sub);
      // The total goes into the bytes just read and back to the file, also as 0 for an account
      // without lines, because printSummary takes its REPORT PERIOD column from there.
      putPeriodTotal(rec, total);
      frame_.guard([&] { work_->write(r, rec); });
    }
  }

  // Returns the sum of the period's lines alone, in cents; the balance forward is added just for
  // the ending figure. With 50.00 forward and 300.00 posted, 350.00 is printed and 30000 returned.
  double printAccount(long r, const LedgerHead& head, const std::string& sub) {
    const bool receivables = r == kReceivablesHead;
    SummaryTable table{};
    // Head r stands for account r * 10 + 990, with the last digit replaced by the range's: head 41
    // gives 1400, or 1405 when the range ends in 5.
    const std::string number = std::to_string(r * 10 + 990).substr(0, 3) + sub;
    // Left empty until the account's own heading line is out; a page break on that line would
    // otherwise announce as continued an account not yet begun.
    account_.clear();
    ledgerLine(number + " " + accountName(r));
    account_ = number + " " + accountName(r);
    ledgerLine(kAccountRule);
    std::string bf = "     " + request_.period.start + "  BALANCE FORWARD  G/L";
    putAt(bf, 67, money(head.forward));
    ledgerLine(bf);
    if (receivables) table[1][1] = head.forward;
    double total = 0;
    for (long link = head.first; link != 0;) {
      run_.checkStop();
      LedgerLink l;
      frame_.guard([&] { l = decodeLink(work_->read(link)); });
      const GLAREC line = journalLine(l.journal);
      std::optional<TransactionText> tx;
      if (l.transaction > 0) tx = transactionText(journalLine(l.transaction));
      double cents = 0;
      frame_.guard([&] { cents = ledgerCents(line.amountValue(l.journal)); });
      std::string text = "     " + line.date + "  " + (tx ? tx->text : std::string());
      putAt(text, 40, detailText(line, kLedgerNameWidth, sources_));
      putAt(text, 67, money(cents));
      ledgerLine(text);
      // The date starts with the month, so 03-15-1991 gives 3 and lands in row 4 of the table. A
      // date without a month from 1 to 12 still counts in the account total.
      const int month = static_cast<int>(basic::val(line.date.substr(0, 2)));
      if (receivables && month >= 1 && month <= 12) {
        // A line without a transaction goes to column 1, which has no heading of its own and so
        // shows up under OTHER, as the balance forward does.
        const std::size_t column = static_cast<std::size_t>(tx ? tx->source : 1);
        table[static_cast<std::size_t>(month + 1)][column] += cents;
      }
      total += cents;
      // Links follow each other in journal order; one that points back
      // would be a damaged work file.
      link = l.next > link ? l.next : 0;
    }
    std::string rule;
    putAt(rule, 69, "==========");
    ledgerLine(rule);
    std::string ending;
    putAt(ending, 67, money(head.forward + total));
    ledgerLine(ending);
    ledgerLine(" ");
    ledgerLine(" ");
    account_.clear();
    if (receivables) printReceivablesSummary(table);
    return total;
  }

  std::string summaryValues(const std::array<double, 13>& row) {
    std::string t;
    for (int c : {2, 4, 7, 11}) {
      t += basic::printUsing("###,###.##-  ", row[static_cast<std::size_t>(c)] / 100);
    }
    return t + basic::printUsing("    ###,###.##-", row[12] / 100);
  }

  void printReceivablesSummary(SummaryTable& table) {
    ledgerLine("A/R (1400) Monthly summary");
    ledgerLine("");
    ledgerLine("PERIOD             I/R          A/R          G/J        OTHER           TOTALS");
    ledgerLine(std::string(78, '-'));
    // TOTALS is summed from columns 1 to 10 before OTHER is taken as what remains after I/R, A/R
    // and G/J. A balance forward of 5000 in column 1 makes both columns 12 and 11 5000. Row 14
    // gathers the finished rows, so it stays outside the loop.
    for (std::size_t row = 1; row <= 13; ++row) {
      auto& v = table[row];
      v[12] = 0;
      for (std::size_t c = 1; c <= 10; ++c) v[12] += v[c];
      v[11] = v[12] - v[2] - v[4] - v[7];
      for (std::size_t c = 1; c <= 12; ++c) table[14][c] += v[c];
    }
    std::string bf = "BAL FWD";
    putAt(bf, 13, summaryValues(table[1]));
    ledgerLine(bf);
    const std::string yy = request_.period.start.substr(8, 2);
    for (std::size_t row = 2; row <= 13; ++row) {
      if (table[row][12] == 0) continue;
      std::string l = basic::printUsing("##", static_cast<double>(row - 1)) + " / " + yy;
      putAt(l, 13, summaryValues(table[row]));
      ledgerLine(l);
    }
    ledgerLine("             =================================================================");
    std::string totals;
    putAt(totals, 13, summaryValues(table[14]));
    ledgerLine(totals);
    ledgerLine("");
    ledgerLine("");
  }

  void summaryLine(const std::string& text) {
    if (count_ >= kSummaryPage) {
      if (page_ > 0) run_.pageEnd();
      ++page_;
      run_.pageHeading("General Ledger Summary");
      run_.line(fromLine(request_.period.start, request_.period.end, 71, "###", page_));
      run_.line(" ");
      run_.line("NO.  G/L ACCOUNT NAME      BALANCE FORWARD     REPORT PERIOD     THRU " +
                shortDate(request_.period.end));
      run_.line(std::string(78, '-'));
      run_.line(" ");
      count_ = 1;
    }
    run_.line(text);
    ++count_;
  }

  void printSummary() {
    count_ = kFirstPage;
    double forwards = 0;
    double totals = 0;
    for (long r = 1; r <= kLedgerHeads; ++r) {
      run_.checkStop();
      Bytes rec;
      frame_.guard([&] { rec = work_->read(r); });
      const double forward = decodeHead(rec).forward;
      const double total = periodTotalOf(rec);
      // An account is dropped only when both are zero, so an old balance without movement is still
      // listed.
      if (forward == 0 && total == 0) continue;
      std::string l = std::to_string(r * 10 + 990) + " " + accountName(r);
      putAt(l, 31, money(forward));
      putAt(l, 49, money(total));
      putAt(l, 67, money(forward + total));
      summaryLine(l);
      forwards += forward;
      totals += total;
    }
    std::string rule;
    putAt(rule, 33, "==========");
    putAt(rule, 51, "==========");
    putAt(rule, 69, "==========");
    summaryLine(rule);
    std::string sums;
    putAt(sums, 31, money(forwards));
    putAt(sums, 49, money(totals));
    putAt(sums, 67, money(forwards + totals));
    summaryLine(sums);
    work_.reset();
  }

  ReportRun& run_;
  Frame& frame_;
  const RecordFile& chart_;
  const LedgerRequest& request_;
  FileDetailSources sources_;
  std::optional<RecordFile> journal_;
  std::optional<RecordFile> work_;
  std::string account_;  // number and name of the account being printed
  int count_ = kFirstPage;
  int page_ = 0;
};

}  // namespace

bool printGeneralLedger(Frame& frame, ReportOutput& output, const RecordFile& chart,
                        const LedgerRequest& request) {
  if (!OPENOUT(frame, request.printerDigit, output)) return false;
  ReportRun run(frame, output, request.company);
  run.run([&] {
    LedgerPrint print(run, chart, request);
    print.run();
  });
  return true;
}

}  // namespace korvu
