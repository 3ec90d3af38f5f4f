/*
 * Prints the detailed posting audit and the general journal, each from its own journal file. The
 * entry functions open the output first and then do the printing inside a ReportRun. Both printers
 * read the records in file order, drop those outside the period and keep sums that are cleared
 * after each group. A group is bounded by marker records in the audit and by a change of entry
 * number in the general journal. Each printer counts its lines to decide when a new page is due.
 */
#include "accounting-reports/posting_audit.h"

#include <cmath>
#include <optional>

#include "accounting-reports/journal_sources.h"
#include "accounting-reports/journal_texts.h"
#include "accounting-reports/report_run.h"
#include "accounting-reports/report_text.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/general_journal.h"
#include "records/journal.h"

namespace korvu {

namespace {

// The audit compares its count with this limit between records, so the lines of one header or
// trailer stay together. The general journal tests its own limit before each body line.
constexpr int kAuditPage = 45;
constexpr int kJournalPage = 57;
constexpr const char* kAuditAmount = "#,###,###.##";
constexpr const char* kTotalsRule = "============  ============";

bool inPeriod(std::string_view date, const RegisterPeriod& period) {
  const std::int16_t k = journalDateKey(date);
  // Key 0 stands for no usable date and needs its own test: keys are signed, so a period running
  // from a negative to a positive key would otherwise include it.
  return k != 0 && k >= period.startKey && k <= period.endKey;
}

class AuditPrint {
 public:
  AuditPrint(ReportRun& run, const RecordFile& chart, const JournalRequest& request,
             const TransactionChoice& choice)
      : run_(run),
        frame_(run.frame()),
        chart_(chart),
        request_(request),
        choice_(choice),
        sources_([&f = run.frame()](std::string_view n) { return f.platform.data(n); }, chart,
                 request.company) {}

  void run() {
    heading("DETAILED POSTING AUDIT",
            "DATE NO. G/L ACCOUNT NAME      SUB ACCT / DETAIL            DEBIT        CREDIT");
    std::optional<RecordFile> journal;
    journal.emplace(openReportFile(frame_, kJournalFile, GLAREC::kLength));
    // The count is taken once, so records added while the report prints are left out.
    const long count = countUnderLock(frame_, *journal);
    // From record 1: the journals post a store's first transaction there
    // (a blank first record is outside every period and passed over).
    for (long n = 1; n <= count; ++n) {
      run_.checkStop();
      if (count_ >= kAuditPage) {
        run_.pageEnd();
        heading("Detailed Posting Audit",
                "DATE NO. G/L ACCOUNT NAME      NO.  SUB ACCT NAME           DEBIT        CREDIT");
      }
      GLAREC line;
      frame_.guard([&] { line = GLAREC::decode(journal->read(n)); });
      if (!inPeriod(line.date, request_.period)) continue;
      if (line.account.substr(0, 3) == "XXX") {
        // The fourth character tells a header's journal number from the X of a trailer. With
        // choice 3, "XXX3" opens a transaction, its details follow, and "XXXX" closes it; the
        // trailer of a journal that was not chosen finds nothing open and is passed over.
        const char c = line.account[3];
        const bool trailer = c == 'X';
        if (choice_.number == 0 || basic::val(std::string(1, c)) == choice_.number ||
            (trailer && inTransaction_)) {
          inTransaction_ = !trailer;
          print(n, line);
        }
      } else if (inTransaction_) {
        print(n, line);
      }
    }
    run_.line(" ");
    std::string rule;
    putAt(rule, 54, kTotalsRule);
    run_.line(rule);
    std::string grand;
    // Fourteen characters from 40 end just before 54, so the sums appended below fall under the
    // amount columns.
    putAt(grand, 40, "GRAND TOTALS  ");
    run_.line(grand + totals(grandDebit_, grandCredit_));
  }

 private:
  void heading(std::string_view title, std::string_view columns) {
    ++page_;
    run_.pageHeading(title, std::nullopt, choice_.name);
    run_.line(fromLine(request_.period.startText, request_.period.endText, 72, "###", page_));
    run_.line(" ");
    run_.line(columns);
    run_.line(std::string(79, '-'));
    run_.line(" ");
    // The audit leaves its heading out of the count: starting from 1, a page takes 44 one-line
    // details before the limit of 45 is reached.
    count_ = 1;
  }

  static std::string totals(double debit, double credit) {
    return basic::printUsing(kAuditAmount, debit) + "  " + basic::printUsing(kAuditAmount, credit);
  }

  void print(long n, const GLAREC& line) {
    // The date prints when it differs from the previous printed record's; otherwise blanks hold
    // its place.
    std::string l = line.date == previousDate_ ? "    " : shortDate(line.date) + " ";
    previousDate_ = line.date;
    // A record with transaction text is a header: it prints its text and its own record number as
    // the tracer, and adds nothing to the sums.
    if (const std::optional<TransactionText> tx = transactionText(line)) {
      run_.line(l + tx->text);
      std::string tracer;
      putAt(tracer, 10, "TRACER NO " + tenDigits(n));
      run_.line(tracer);
      const char mark = line.reference.type();
      if (mark == 'V' || mark == 'R') {
        std::string reversal;
        // The link holds the record number of the other transaction: V marks the one that
        // reverses, R the one that was reversed.
        putAt(reversal, 15,
              std::string(mark == 'V' ? "REVERSAL OF TRACER NO " : "REVERSED BY TRACER NO ") +
                  tenDigits(basic::recordNumberOf(line.reference.linkValue())));
        run_.line(reversal);
      }
      std::string rule;
      putAt(rule, 10, "--------------------");
      run_.line(rule);
      count_ += 3;
      return;
    }
    if (line.isTrailer()) {
      putAt(l, 54, kTotalsRule);
      run_.line(l);
      std::string sums;
      putAt(sums, 54, totals(debit_, credit_));
      run_.line(sums);
      run_.line(" ");
      // Forgetting the date makes the next transaction show its own even on the same day. The
      // transaction sums restart too, while the grand totals run on.
      previousDate_.clear();
      debit_ = 0;
      credit_ = 0;
      count_ += 3;
      return;
    }
    const long account = basic::recordNumberOf(basic::val(line.account));
    l += line.account + " ";
    // The fixed text and the blanks are both 22 characters wide, the room of a 20-character chart
    // name and two blanks, so the detail text keeps its column.
    if (account >= 1000 && account <= 8999) {
      l += chartNameOrError(chart_, account).substr(0, 20) + "  ";
    } else if (account >= 9000) {
      l += "INCOME TRANSFER ACCT  ";
    } else {
      l += std::string(22, ' ');
    }
    l += detailText(line, kAuditNameWidth, sources_);
    double amount = 0;
    frame_.guard([&] { amount = line.amountValue(n); });
    // Credits are stored as negative amounts; zero goes to the debit side. An amount of -25 prints
    // as 25.00 and raises the credit sum by 25.
    if (amount >= 0) {
      putAt(l, 54, basic::printUsing(kAuditAmount, amount));
      debit_ += amount;
      grandDebit_ += amount;
    } else {
      putAt(l, 68, basic::printUsing(kAuditAmount, -amount));
      credit_ -= amount;
      grandCredit_ -= amount;
    }
    run_.line(l);
    ++count_;
  }

  static std::string tenDigits(long n) {
    // Zeros fill the number to ten digits, so 42 becomes "0000000042"; longer numbers are not cut.
    std::string s = std::to_string(n);
    if (s.size() < 10) s.insert(0, 10 - s.size(), '0');
    return s;
  }

  ReportRun& run_;
  Frame& frame_;
  const RecordFile& chart_;
  const JournalRequest& request_;
  const TransactionChoice& choice_;
  FileDetailSources sources_;
  bool inTransaction_ = false;
  std::string previousDate_;
  double debit_ = 0;
  double credit_ = 0;
  double grandDebit_ = 0;
  double grandCredit_ = 0;
  int count_ = 0;
  int page_ = 0;
};

class GeneralJournalPrint {
 public:
  GeneralJournalPrint(ReportRun& run, const RecordFile& chart, const JournalRequest& request)
      : run_(run), frame_(run.frame()), chart_(chart), request_(request) {}

  void run() {
    heading();
    std::optional<RecordFile> journal;
    journal.emplace(openReportFile(frame_, kGeneralJournalFile, JNLREC::kLength));
    const long count = countUnderLock(frame_, *journal);
    bool printed = false;
    // Reading begins at record 2, unlike the audit, which takes record 1 as well.
    for (long n = 2; n <= count; ++n) {
      run_.checkStop();
      JNLREC r;
      frame_.guard([&] { r = JNLREC::decode(journal->read(n)); });
      if (!inPeriod(r.date, request_.period)) continue;
      // The printed flag covers the first record, when entry_ is still empty and a blank entry
      // number would seem to be open already. Records of one entry must lie together: a number
      // that returns later gets a new heading and new totals.
      if (!printed || r.entry != entry_) {
        if (printed) entryTotals();
        printed = true;
        entry_ = r.entry;
        std::string head = sixDigits(r.entry);
        putAt(head, 11, r.date);
        putAt(head, 25, FNUCASE(r.explanation.substr(0, 26)));
        line(head);
        std::string rule;
        putAt(rule, 25, std::string(26, '-'));
        line(rule);
      }
      const long account = basic::recordNumberOf(r.accountValue());
      std::string l;
      putAt(l, 25, r.account);
      putAt(l, 31, chartNameOrError(chart_, account));
      const double amount = r.amountValue();
      if (amount >= 0) {
        putAt(l, 55, basic::printUsing("###,###.##", amount));
        debit_ += amount;
      } else {
        putAt(l, 70, basic::printUsing("###,###.##", -amount));
        // This sum stays negative, unlike the audit's: -40 and -10 give -50, and the sign is
        // dropped when the totals print.
        credit_ += amount;
      }
      line(l);
    }
    // The last entry has no following record to set off its totals. With nothing in the period,
    // the heading stands alone.
    if (printed) entryTotals();
  }

 private:
  static std::string sixDigits(const std::string& entry) {
    std::string s = std::to_string(std::abs(basic::recordNumberOf(basic::val(entry))));
    if (s.size() < 6) s.insert(0, 6 - s.size(), '0');
    return s;
  }

  void heading() {
    ++page_;
    run_.pageHeading("General Journal");
    run_.line(fromLine(request_.period.startText, request_.period.endText, 71, "####", page_));
    run_.line(" ");
    run_.line("J/E NO    ENTRY DATE    EXPLANATION AND G/L DETAIL    DEBIT  AMT     CREDIT AMT");
    run_.line("------    ----------    --------------------------    ----------     ----------");
    // Here the heading is part of the count, so 46 lines fit before it reaches 57.
    count_ = 6 + 5;
  }

  void line(const std::string& text) {
    // The test comes before printing, so the line that finds the page full becomes the first one
    // under the new heading.
    if (count_ >= kJournalPage) {
      run_.pageEnd();
      heading();
    }
    run_.line(text);
    ++count_;
  }

  void entryTotals() {
    std::string rule;
    putAt(rule, 55, "==========    ===========");
    line(rule);
    std::string sums;
    // The totals are two characters wider than the amounts and start two columns earlier, at 53
    // and 68 instead of 55 and 70, so the decimals line up.
    putAt(sums, 53, basic::printUsing("#####,###.##", debit_));
    putAt(sums, 68, basic::printUsing("#####,###.##", std::abs(credit_)));
    line(sums);
    line("");
    debit_ = 0;
    credit_ = 0;
  }

  ReportRun& run_;
  Frame& frame_;
  const RecordFile& chart_;
  const JournalRequest& request_;
  std::string entry_;
  double debit_ = 0;
  double credit_ = 0;
  int count_ = 0;
  int page_ = 0;
};

}  // namespace

bool printPostingAudit(Frame& frame, ReportOutput& output, const RecordFile& chart,
                       const JournalRequest& request, const TransactionChoice& choice) {
  // False means the output could not be opened and no journal was read. True says no more than
  // that it was opened; how the run ended is not passed back.
  if (!OPENOUT(frame, request.printerDigit, output)) return false;
  ReportRun run(frame, output, request.company);
  run.run([&] {
    AuditPrint print(run, chart, request, choice);
    print.run();
  });
  return true;
}

bool printGeneralJournal(Frame& frame, ReportOutput& output, const RecordFile& chart,
                         const JournalRequest& request) {
  if (!OPENOUT(frame, request.printerDigit, output)) return false;
  ReportRun run(frame, output, request.company);
  run.run([&] {
    // The printer is built anew for each run, so sums, line count and page number start from zero.
    GeneralJournalPrint print(run, chart, request);
    print.run();
  });
  return true;
}

}  // namespace korvu
