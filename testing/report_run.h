// A report program run headless for tests: a fresh data directory, the
// caller's context (status "READY", output to "LPT1:"), the program run
// in-process with scripted keys, and readers of its screen and printed
// output. Each program's run adds its own fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "frame/report_menu_screen.h"
#include "frame/security.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "testing/data_dir.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct ReportRunSetup {
  DateTime now = DateTime{1991, 1, 15, 14, 3, 0, 0};
  // The operator file agrees with the context before each run.
  bool listOperator = false;
  std::filesystem::path shared;  // another data directory; empty: the run's own

  ReportRunSetup& at(const DateTime& start) {
    now = start;
    return *this;
  }
  ReportRunSetup& listingOperator() {
    listOperator = true;
    return *this;
  }
  ReportRunSetup& on(const std::filesystem::path& dir) {
    shared = dir;
    return *this;
  }
};

struct ReportRun {
  explicit ReportRun(ProgramFn program, const ReportRunSetup& setup = ReportRunSetup())
      : path(setup.shared.empty() ? dir.path() : setup.shared),
        tp(path, setup.now),
        program_(std::move(program)),
        listOperator_(setup.listOperator) {}
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  DataDir dir;
  std::filesystem::path path;
  TestPlatform tp;
  Context context = [] {
    Context c = contextFrom(1);
    c.stattext = "READY";
    c.outdev = "LPT1:";
    return c;
  }();
  Platform* runOn = &tp.platform;  // the platform the program runs on

  ScriptedKeys& script() { return tp.keys; }
  RunOutcome run() {
    if (listOperator_) {
      listTestOperator(path, context.operlevel, context.opernum, context.opername);
    }
    return runInProcess(*runOn, context, program_);
  }
  void keys(const std::vector<int>& ks) {
    for (int k : ks) tp.keys.key(k);
  }
  void type(const std::string& text) {
    for (char c : text) tp.keys.key(static_cast<unsigned char>(c));
  }

  std::filesystem::path data(const std::string& name) const { return path / name; }
  // A customer at the end of the customer file: its record number.
  long addCustomer(const CUSREC& c) {
    RecordFile f(data(kCustomerFile), CUSREC::kLength);
    const long n = f.count() + 1;
    f.write(n, c.encode());
    return n;
  }
  long addCustomer(const std::string& name, const std::string& phone = "(555) 123-4567") {
    CUSREC c;
    c.name = name;
    c.telephone = phone;
    return addCustomer(c);
  }
  void setSecurity(long record, const std::string& level) {
    RecordFile f(data(kSecurityFileName), kSecurityRecordLength);
    f.write(record, std::vector<std::uint8_t>(level.begin(), level.end()));
  }

  // What printer `lpt` received, as text and as lines.
  std::string output(int lpt = 1) const { return printerOutput(path, lpt); }
  std::vector<std::string> outputLines(int lpt = 1) const { return printedLines(output(lpt)); }

  std::string row(int r) const { return tp.row(r); }
  std::string span(int r, int first, int last) const {
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  std::uint8_t attr(int r, int c) const {
    const Screen& s = tp.platform.screen;
    return s.cell(s.visiblePage(), r, c).attr;
  }
  // The menu's highlighted choice (0 on SCRCOLOR 3), or -1; a second
  // highlighted choice fails the test.
  int highlightedChoice(const ReportMenuScreen& menu) const {
    int found = -1;
    for (int i = 0; i < menu.choiceCount(); ++i) {
      if (attr(menu.choiceRow(i), menu.choiceCol(i)) == attrOf(0, 3)) {
        EXPECT_EQ(found, -1) << "two choices highlighted";
        found = i;
      }
    }
    return found;
  }
  std::string dump() const { return tp.dump(); }

 private:
  ProgramFn program_;
  bool listOperator_;
};

}  // namespace korvu::testing
