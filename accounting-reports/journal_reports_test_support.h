// Shared by the tests of the reports over the journals: a fresh data
// directory with a small chart, journal and general journal, the program
// run in-process from the start module with scripted keys (and actions of
// another station between them), and its printed pages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounting-reports/accounting_reports.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/general_journal.h"
#include "records/journal.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// The journal fixture: four 1991 transactions around March, one of 1990.
//   record 2-5    12-20-1990 invoice 90 (another year)
//   record 6-9    01-10-1991 invoice 101: 1400 +200, 4000 -200
//   record 10-13  02-05-1991 deposit: 1100 +150, 1400 -150
//   record 14-19  03-10-1991 check 123: 1100 -50, 6000 +50, 3990 -50, 9000 +50
//   record 20-23  03-15-1991 invoice 102: 1405 +300, 4000 -300
//   record 24-27  04-02-1991 invoice 103: 1400 +75, 4000 -75
inline std::vector<GLAREC> journalFixture() {
  auto tx = [](const char* date, const char* marker, const char* number,
               std::vector<GLAREC> lines) {
    lines.insert(lines.begin(), headerLine(date, marker, number));
    lines.push_back(trailerLine(date));
    return lines;
  };
  std::vector<GLAREC> j;
  auto add = [&](std::vector<GLAREC> t) { j.insert(j.end(), t.begin(), t.end()); };
  add(tx("12-20-1990", marker::kInvoiceRegister, "90",
         {accountLine("12-20-1990", 1400, Reference::linked('C', 1), 90),
          accountLine("12-20-1990", 4000, Reference::blank(), -90)}));
  add(tx("01-10-1991", marker::kInvoiceRegister, "101",
         {accountLine("01-10-1991", 1400, Reference::linked('C', 1), 200),
          accountLine("01-10-1991", 4000, Reference::blank(), -200)}));
  add(tx("02-05-1991", marker::kCashReceipts, "910205",
         {accountLine("02-05-1991", 1100, Reference::numbered('A', 1400), 150),
          accountLine("02-05-1991", 1400, Reference::numbered('A', 1100), -150)}));
  add(tx("03-10-1991", marker::kDisbursements, "123",
         {accountLine("03-10-1991", 1100, Reference::text('0', "2"), -50),
          accountLine("03-10-1991", 6000, Reference::numbered('E', 3), 50),
          accountLine("03-10-1991", 3990, Reference::numbered('A', 1100), -50),
          accountLine("03-10-1991", 9000, Reference::numbered('A', 1100), 50)}));
  add(tx("03-15-1991", marker::kInvoiceRegister, "102",
         {accountLine("03-15-1991", 1405, Reference::linked('C', 2), 300),
          accountLine("03-15-1991", 4000, Reference::blank(), -300)}));
  add(tx("04-02-1991", marker::kInvoiceRegister, "103",
         {accountLine("04-02-1991", 1400, Reference::linked('C', 1), 75),
          accountLine("04-02-1991", 4000, Reference::blank(), -75)}));
  return j;
}

// The journal from record 2 (record 1 stays blank).
inline void writeJournal(const std::filesystem::path& dir, const std::vector<GLAREC>& lines) {
  RecordFile f(dir / kJournalFile, GLAREC::kLength);
  f.write(1, std::string(GLAREC::kLength, ' '));
  long n = 2;
  for (const GLAREC& l : lines) f.write(n++, l.encode());
}

// The program runs on a platform of its own, whose keys may carry actions.
struct JournalRun : ReportRun {
  explicit JournalRun(const std::filesystem::path& shared = {})
      : ReportRun(runAccountingReports, ReportRunSetup().on(shared)) {
    context.netflag = 1;
    runOn = &platform;
    // The screen as it stood when the script ran out, before unwinding.
    tp.keys.whenUsedUp = [this] { copyScreen(platform.screen, atEnd); };
  }

  KeysWithActions keys{tp.keys};
  Platform platform{keys, tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    path, tp.sys};
  Screen atEnd;

  // The chart, the company name and the journal of the fixture.
  void standardFiles() {
    RecordFile chart(data(kChartFile), COAREC::kLength);
    auto name = [&](long account, const char* n) {
      COAREC c;
      c.name = n;
      chart.write(*chartRecordOf(account), c.encode());
    };
    name(1000, "CASH ON HAND        ");
    name(1100, "CHECKING / FIRST    ");
    name(1400, "ACCOUNTS RECEIVABLE ");
    name(3990, "PROFIT / (LOSS)     ");
    name(4000, "SALES / REGULAR     ");
    name(4010, "SALES / DISCOUNT    ");
    name(6000, "SALARY EARNINGS     ");
    RecordFile config(data(kConfigFile), 228);
    Bytes rec = config.read(1);
    put(rec, 0, "THE CORNER STORE              ");
    config.write(1, rec);
    writeJournal(path, journalFixture());
  }

  // Keys: from the menu to item `moves` (Right and Down from the first),
  // Enter; then the typed range (General Ledger), starting and ending date.
  void ledgerKeys(const std::string& range, const std::string& start, const std::string& end) {
    script().keys({key::kRight, key::kEnter});
    if (!range.empty()) script().type(range);
    script().key(key::kTab).type(start).key(key::kTab).type(end).key(key::kEnter);
  }

  std::vector<std::string> printed(int lpt = 1) const { return outputLines(lpt); }
  // Row r of the screen when the script ran out (80 characters).
  std::string row(int r) const { return screenRow(atEnd, r); }
  std::string dump() const { return screenDump(atEnd); }
};

}  // namespace korvu::testing
