// A run of Vendor Reports for tests: the report run (testing/report_run.h)
// with the clock on 5 March 1992, and small helpers to lay out vendors and
// read the printed report and the menu bar.
#pragma once

#include <string>
#include <vector>

#include "account-lists/supplier_menu_screen.h"
#include "account-lists/vendor_reports.h"
#include "platform/record_file.h"
#include "records/supplier.h"
#include "testing/report_run.h"

namespace korvu::testing {

struct VendorRun : ReportRun {
  explicit VendorRun(DateTime start = DateTime{1992, 3, 5, 10, 0, 0, 0})
      : ReportRun(runVendorReports, ReportRunSetup().at(start)) {}

  void addVendor(long n, const std::string& name, const std::string& phone = "555-1234") {
    RecordFile f(data(kVendorFile), SUPREC::kLength);
    SUPREC v;
    v.name = name;
    v.street = "1 MAIN ST";
    v.cityStateZip = "SPRINGFIELD IL 62701";
    v.telephone = phone;
    v.comment1 = "NET 30 DAYS ALWAYS PAID";
    f.write(n, v.encode());
  }
  std::vector<std::string> printed() const { return outputLines(); }
  int highlighted() const { return highlightedChoice(kVendorMenu.screen); }
};

}  // namespace korvu::testing
