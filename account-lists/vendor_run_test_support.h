// A run of Vendor Reports for tests: a fresh data directory, the clock on
// 5 March 1992, output to "LPT1:", and small helpers to lay out vendors and
// read the printed report and the screen.
#pragma once

#include <string>
#include <vector>

#include "account-lists/supplier_menu_screen.h"
#include "account-lists/vendor_reports.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/record_file.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct VendorRun {
  explicit VendorRun(DateTime start = DateTime{1992, 3, 5, 10, 0, 0, 0}) : tp(dir.path(), start) {}

  DataDir dir;
  TestPlatform tp;
  Context context = [] {
    Context c = contextFrom(1);
    c.stattext = "READY";
    c.outdev = "LPT1:";
    return c;
  }();

  RunOutcome run() { return runInProcess(tp.platform, context, runVendorReports); }
  void keys(const std::vector<int>& ks) {
    for (int k : ks) tp.keys.key(k);
  }
  void addVendor(long n, const std::string& name, const std::string& phone = "555-1234") {
    RecordFile f(dir.path() / kVendorFile, SUPREC::kLength);
    SUPREC v;
    v.name = name;
    v.street = "1 MAIN ST";
    v.cityStateZip = "SPRINGFIELD IL 62701";
    v.telephone = phone;
    v.comment1 = "NET 30 DAYS ALWAYS PAID";
    f.write(n, v.encode());
  }
  std::vector<std::string> printed() const { return printedLines(printerOutput(dir.path(), 1)); }
  std::string span(int r, int first, int last) const {
    return tp.row(r).substr(static_cast<std::size_t>(first - 1),
                            static_cast<std::size_t>(last - first + 1));
  }
  std::uint8_t attr(int r, int c) const {
    const Screen& s = tp.platform.screen;
    return s.cell(s.visiblePage(), r, c).attr;
  }
  int highlighted() const {
    int found = -1;
    for (int i = 0; i < vendor_menu::kChoiceCount; ++i) {
      if (attr(vendor_menu::choiceRow(i), vendor_menu::choiceCol(i)) == attrOf(0, 3)) found = i;
    }
    return found;
  }
};

}  // namespace korvu::testing
