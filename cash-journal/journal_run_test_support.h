// A cash journal run in a test: a data directory with named accounts in
// the chart, the test platform on a given day, the network on and "READY"
// as the status text; the journal's screen rows and written lines read
// back.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/context.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/journal.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {

using ChartNames = std::initializer_list<std::pair<long, const char*>>;

struct JournalRun {
  // `messageWidth` characters of row 25 from column 2 make the message.
  JournalRun(DateTime clock, ChartNames chartNames, ProgramFn program, std::size_t messageWidth)
      : tp{dir.path(), clock}, program_(std::move(program)), messageWidth_(messageWidth) {
    RecordFile chart(dir / kChartFile, COAREC::kLength);
    for (const auto& [account, name] : chartNames) {
      chart.write(*chartRecordOf(account), COAREC{name}.encode());
    }
    context.netflag = 1;
    context.stattext = "READY";
  }

  DataDir dir;
  TestPlatform tp;
  Context context = contextFrom(1);

  ScriptedKeys& keys() { return tp.keys; }
  RunOutcome run() { return runInProcess(tp.platform, context, program_); }
  std::string row(int r) const { return tp.row(r); }
  std::string message() const { return tp.row(25).substr(1, messageWidth_); }
  long journalCount() const {
    RecordFile j(dir / kJournalFile, GLAREC::kLength);
    return j.count();
  }
  std::string journalLine(long n) const {
    RecordFile j(dir / kJournalFile, GLAREC::kLength);
    const Bytes b = j.read(n);
    return {b.begin(), b.end()};
  }
  std::vector<std::string> journal() const {
    std::vector<std::string> lines;
    for (long n = 1; n <= journalCount(); ++n) lines.push_back(journalLine(n));
    return lines;
  }

 private:
  ProgramFn program_;
  std::size_t messageWidth_;
};

}  // namespace korvu::testing
