#include "account-lists/vendor_lists.h"

#include <cstdio>
#include <string>

#include "platform/record_file.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr const char* kHeading1 =
    " No.  Business Name              Address                         Phone Number";
constexpr const char* kHeading2 =
    "                                 City/State/Zip                  Comments";
constexpr int kLastLineByNumber = 56;

std::string field(const std::string& t, std::size_t n) {
  std::string f = t.substr(0, n);
  f.resize(n, ' ');
  return f;
}

void columnHeadings(VendorReport& report) {
  report.put(kHeading1);
  report.put(kHeading2);
  report.put(" ");
}

// On paper the next page's heading; on the screen the list runs on.
void nextPage(VendorReport& report) {
  ++report.page;
  report.lines = 6;
  if (report.onScreen()) return;
  report.text("\f");
  report.companyLine();
  report.put();
  columnHeadings(report);
  report.put(std::string(79, '-'));
  report.put(" ");
}

void vendorLines(VendorReport& report, long number, const SUPREC& v) {
  char num[24];
  std::snprintf(num, sizeof num, "%4ld", number);
  report.put(std::string(num) + "  " + field(v.name, 25) + "  " + field(v.street, 30) + "  " +
             v.telephone.substr(0, 14));
  report.tab(34);
  report.put(field(v.cityStateZip, 30) + "  " + v.comment1.substr(0, 14));
  report.put();
}

}  // namespace

void printVendorListByNumber(VendorReport& report, const RecordFile& vendors, long count) {
  columnHeadings(report);
  report.lines += 3;
  for (long n = 1; n <= count; ++n) {
    vendorLines(report, n, SUPREC::decode(vendors.read(n)));
    report.lines += 3;
    if (report.lines > kLastLineByNumber) nextPage(report);
  }
}

}  // namespace korvu
