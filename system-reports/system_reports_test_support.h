// Shared by the System Reports tests: a fresh data directory, a program
// directory of its own, the program run in-process, and readers of its
// screen and printed output.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "frame/security.h"
#include "platform/record_file.h"
#include "system-reports/system_reports.h"
#include "testing/data_dir.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct ReportsRun {
  DataDir dir;
  TempDir programs;
  TestPlatform tp{dir.path()};
  Context context = [] {
    Context c = contextFrom(1);
    c.stattext = "READY";
    c.outdev = "LPT1:";
    return c;
  }();

  ScriptedKeys& script() { return tp.keys; }
  RunOutcome run() {
    // The operator file agrees with the context: the run is the operator's.
    listTestOperator(dir.path(), context.operlevel, context.opernum, context.opername);
    return runInProcess(tp.platform, context, [&](Platform& p, Context& c) {
      runSystemReportsWith(p, c, programs.path());
    });
  }

  void setSecurity(long record, const std::string& level) {
    RecordFile f(dir.path() / kSecurityFileName, kSecurityRecordLength);
    f.write(record, std::vector<std::uint8_t>(level.begin(), level.end()));
  }
  void makeFile(const std::filesystem::path& p, std::size_t bytes = 1) {
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
  }
  std::string printed(int lpt = 1) const { return printerOutput(dir.path(), lpt); }

  std::string row(int r) const { return tp.row(r); }
  std::string span(int r, int first, int last) const {
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  std::uint8_t attr(int r, int c) const {
    const Screen& s = tp.platform.screen;
    return s.cell(s.visiblePage(), r, c).attr;
  }
  std::string dump() const { return tp.dump(); }
};

}  // namespace korvu::testing
