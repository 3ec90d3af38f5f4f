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
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct ReportsRun : ReportRun {
  ReportsRun()
      : ReportRun([this](Platform& p, Context& c) { runSystemReportsWith(p, c, programs.path()); },
                  ReportRunSetup().listingOperator()) {}

  TempDir programs;
  void makeFile(const std::filesystem::path& p, std::size_t bytes = 1) {
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
  }
  std::string printed(int lpt = 1) const { return output(lpt); }
};

}  // namespace korvu::testing
