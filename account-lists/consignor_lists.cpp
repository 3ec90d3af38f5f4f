/*
 * Lays out the two consignor lists, by number and alphabetical, which differ in their heading and
 * in how the number is formatted. Each account line adds one to report.lines, and pageBreak
 * compares that count with the limit for the screen or for paper.
 */
#include "account-lists/consignor_lists.h"

#include <cstdio>
#include <string>

#include "platform/basic_numbers.h"
#include "platform/fixed_text.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr const char* kByNumberHeading =
    " No. Customer Name        Address              City/State/Zip  Phone Number";
constexpr const char* kAlphabeticalHeading =
    " No. Consignor Name       Address              City/State/Zip  Phone Number";
// Compared with report.lines, which start sets to 6: 22 - 6 gives 16 consignors, 50 - 6 gives 44.
constexpr int kScreenPageEnd = 22;
constexpr int kPaperPageEnd = 50;

}  // namespace

void ConsignorListLayout::start(SupplierReport& report) const {
  report.heading(kConsignorListTitle);
  report.lines = 6;
  report.put(alphabetical_ ? kAlphabeticalHeading : kByNumberHeading);
  report.put(" ");
}

void ConsignorListLayout::account(SupplierReport& report, long number, const SUPREC& c,
                                  std::string_view name) const {
  std::string num;
  if (alphabetical_) {
    num = basic::printUsing("#### ", static_cast<double>(number));
  } else {
    char text[24];
    std::snprintf(text, sizeof text, "%4ld ", number);
    num = text;
  }
  report.put(num + fitField(name, 20) + " " + fitField(c.street, 20) + " " +
             fitField(c.cityStateZip, 15) + " " + fitField(c.telephone, 15));
  ++report.lines;
}

void ConsignorListLayout::pageBreak(SupplierReport& report) const {
  if (report.onScreen()) {
    if (report.lines < kScreenPageEnd) return;
    report.put("Press any key to continue.....");
    report.awaitKey();
  } else {
    if (report.lines < kPaperPageEnd) return;
    report.formFeed();
  }
  // Sets the count back to 6; without it each later call would break the page again.
  start(report);
}

}  // namespace korvu
