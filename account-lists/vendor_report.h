// What the Vendor Reports lists share: the output (OPENOUT), the page
// heading and the report end.
//
//   open     OPENOUT; on the screen a cleared screen and SCRCOLOR, on paper
//            message 28 and a tone
//   heading  the company name at column 26 with "PAGE" and the page
//            number at column 70; an empty line; "[System Request] " and
//            the title; "[System Engaged] ", the date and time; 79
//            hyphens; a line holding one blank. Line count 6, page 1.
//   end      " ", "End Report ---- " and the time; on the screen
//            "SYSXXX:Press any key to continue" and a key; on paper a form
//            feed, the message line blanked and a tone
#pragma once

#include <string>
#include <string_view>

#include "account-lists/account_report.h"
#include "frame/report_output.h"

namespace korvu {

class Frame;

class VendorReport : public AccountReport {
 public:
  VendorReport(Frame& frame, ReportOutput& output, std::string companyName, int printerDigit)
      : frame_(frame),
        output_(output),
        company_(std::move(companyName)),
        printerDigit_(printerDigit) {}

  // OPENOUT; false, with nothing written, when it refused the report.
  bool open() override;
  bool onScreen() const override { return onScreen_; }

  // The first page's heading: page 1, line count 6.
  void heading(std::string_view title) override;
  // The company line of a page: the company at column 26, "PAGE" at 70.
  void companyLine();

  void text(std::string_view t) override;
  void tab(int column) override;
  void put(std::string_view t) override;
  using AccountReport::put;

  // The report end.
  void end() override;
  // The output closed, for a report with an end of its own.
  void close();

 private:
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  bool onScreen_ = false;
};

}  // namespace korvu
