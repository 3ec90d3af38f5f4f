/*
 * Lays out the vendor list for a supplier report: column heads at the start, three lines for each
 * vendor, and a new heading when a page is full. The methods share the report's line count, which
 * they advance themselves to match what they print.
 */
#include "account-lists/vendor_lists.h"

#include <cstdio>
#include <string>

#include "platform/fixed_text.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr const char* kHeading1 =
    " No.  Business Name              Address                         Phone Number";
constexpr const char* kHeading2 =
    "                                 City/State/Zip                  Comments";
constexpr int kLastLineByNumber = 56;
// After a page break the count restarts at 6. Seventeen vendors bring it to 57, which ends a page
// by number but not an alphabetical one.
constexpr int kLastLineAlphabetical = 57;

void columnHeadings(SupplierReport& report) {
  report.put(kHeading1);
  report.put(kHeading2);
  report.put(" ");
}

}  // namespace

void VendorListLayout::start(SupplierReport& report) const {
  columnHeadings(report);
  report.lines += 3;
}

void VendorListLayout::account(SupplierReport& report, long number, const SUPREC& v,
                               std::string_view name) const {
  char num[24];
  std::snprintf(num, sizeof num, "%4ld", number);
  report.put(std::string(num) + "  " + fitField(fitField(name, 30), 25) + "  " +
             fitField(v.street, 30) + "  " + v.telephone.substr(0, 14));
  // Column 34 is where the address begins: 4 + 2 + 25 + 2 columns precede it.
  report.tab(34);
  report.put(fitField(v.cityStateZip, 30) + "  " + v.comment1.substr(0, 14));
  report.put();
  report.lines += 3;
}

// On paper the next page's heading; on the screen the list runs on.
void VendorListLayout::pageBreak(SupplierReport& report) const {
  if (report.lines <= (alphabetical_ ? kLastLineAlphabetical : kLastLineByNumber)) return;
  ++report.page;
  report.lines = 6;
  if (report.onScreen()) return;
  report.formFeed();
  report.vendorCompanyLine();
  report.put();
  columnHeadings(report);
  report.put(std::string(79, '-'));
  report.put(" ");
}

}  // namespace korvu
