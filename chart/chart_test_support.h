// Shared by the chart editor's tests: a fresh data directory, the program
// run in-process on it, readers of its chart and a journal fixture.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_editor.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/field_codec.h"
#include "records/journal.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// The start module's context: a network installation (lock 100 is taken).
inline Context chartContext() {
  // contextFrom(1) supplies the rest of the context, so only the network flag differs from what
  // that helper builds.
  Context c = contextFrom(1);
  c.netflag = 1;
  return c;
}

// The directory is declared before the platform because members are initialised in declaration
// order and tp is built from dir.path(). The fixtures open a record file for one call and let it
// go at the end, so prepare the data before run() and read it afterwards.
struct ChartRun {
  DataDir dir;
  TestPlatform tp{dir.path()};
  Context context = chartContext();

  std::filesystem::path file(std::string_view name) const { return dir.path() / name; }
  ScriptedKeys& script() { return tp.keys; }
  RunOutcome run() { return runInProcess(tp.platform, context, runChartEditor); }

  void putName(long record, const std::string& name) {
    RecordFile f(file(kChartFile), COAREC::kLength);
    f.write(record, COAREC{name}.encode());
  }
  std::vector<std::uint8_t> chartBytes(long record) const {
    RecordFile f(file(kChartFile), COAREC::kLength, OpenMode::ReadOnly);
    return f.read(record);
  }
  std::string name(long record) const { return COAREC::decode(chartBytes(record)).name; }

  // Account lines of one posting (a header, the lines, a trailer).
  using Lines = std::vector<std::pair<std::string, std::string>>;
  void post(const Lines& lines) {
    // Appends one posting in journal order: a header on account XXX6, the given lines, and a
    // trailer on XXXX. Two account lines therefore add four records, and calling it again adds a
    // second posting behind the first.
    RecordFile f(file(kJournalFile), GLAREC::kLength);
    auto append = [&](const std::string& account, const std::string& amount) {
      GLAREC g;
      g.date = "01-15-1991";
      g.account = account;
      g.amount = amount;
      // Records count from 1, so count() + 1 is the next free one; on an empty journal the header
      // becomes record 1.
      f.write(f.count() + 1, g.encode());
    };
    append("XXX6", "17");
    for (const auto& [account, amount] : lines) append(account, amount);
    append("XXXX", "0");
  }

  void setPrinterDigit(const std::string& digit) {
    RecordFile f(file(kConfigFile), static_cast<std::size_t>(ConfigView::Full));
    // Record 1 is read whole, patched and written back, so the configuration bytes not named here
    // keep their values.
    std::vector<std::uint8_t> rec = f.read(1);
    field::putText(rec, 225, 1, digit);
    field::putText(rec, 0, 30, "CORNER ANTIQUES");
    field::putText(rec, 30, 30, "12 MAIN STREET");
    field::putText(rec, 60, 30, "");
    field::putText(rec, 90, 30, "SPRINGFIELD, IL 62701");
    field::putText(rec, 120, 30, "(217) 555-0100");
    f.write(1, rec);
  }

  std::string row(int r) const { return tp.row(r); }
  std::string span(int r, int first, int last) const {
    // Columns count from 1 and both ends are included: span(25, 2, 51) takes 50 characters from
    // string index 1.
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  std::string dump() const { return tp.dump(); }
  // The message line's 50 characters without trailing blanks.
  std::string message() const {
    std::string m = span(25, 2, 51);
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
  }
};

}  // namespace korvu::testing
