// What the reports of Vendor Reports and Consignor Reports share: the
// output (OPENOUT), the page headings of the two programs and the report
// end.
//
//   open      OPENOUT
//   announce  on the screen a cleared screen and SCRCOLOR, on paper
//             message 28 and a tone
//   vendorHeading
//             the company name at column 26 with "PAGE" and the page
//             number at column 70; an empty line; "[System Request] " and
//             the title; "[System Engaged] ", the date and time; 79
//             hyphens; a line holding one blank. Line count 6, page 1.
//   consignorHeading
//             announce; the company name and the title upper-cased and
//             centred in 79 columns, the subtitle centred; two empty
//             lines; a line holding one blank. Line count 5.
//   end       " ", "End Report ---- " and the time; on the screen
//             "SYSXXX:Press any key to continue" and a key; on paper a
//             form feed, the message line blanked and a tone
#pragma once

#include <string>
#include <string_view>

#include "frame/report_output.h"

namespace korvu {

class Frame;

class SupplierReport {
 public:
  SupplierReport(Frame& frame, ReportOutput& output, std::string companyName, int printerDigit)
      : frame_(frame),
        output_(output),
        company_(std::move(companyName)),
        printerDigit_(printerDigit) {}

  // OPENOUT; false, with nothing written, when it refused the report.
  bool open();
  bool onScreen() const { return onScreen_; }
  void announce();

  void vendorHeading(std::string_view title);
  // The company line of a vendor page: the company at column 26, "PAGE"
  // at 70.
  void vendorCompanyLine();

  void consignorHeading(std::string_view title);
  std::string subtitle;  // the consignor heading's third line

  void text(std::string_view t);
  void tab(int column);
  void put(std::string_view t = {});
  void formFeed() { text("\f"); }
  // On the screen, a key from the operator (the report waits for it).
  void awaitKey();

  int lines = 0;  // the page line count
  int page = 0;   // the page number

  // The report end.
  void end();

  Frame& frame() { return frame_; }
  const std::string& rulechars() const { return output_.rulechars; }

 private:
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  bool onScreen_ = false;
};

}  // namespace korvu
