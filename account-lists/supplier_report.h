// What the reports of Vendor Reports and Consignor Reports share: the
// output (OPENOUT), the page headings of the two programs and the report
// end.
//
//   open      OPENOUT; for a vendor report also announce
//   announce  on the screen a cleared screen and SCRCOLOR, on paper
//             message 28 and a tone
//   heading   the program's page heading:
//   - vendors the company name at column 26 with "PAGE" and the page
//             number at column 70; an empty line; "[System Request] " and
//             the title; "[System Engaged] ", the date and time; 79
//             hyphens; a line holding one blank. Line count 6, page 1.
//   - consignors
//             announce; the company name and the title upper-cased and
//             centred in 79 columns, the subtitle centred; two empty
//             lines; a line holding one blank. Line count 5.
//   end       " ", "End Report ---- " and the time; on the screen
//             "SYSXXX:Press any key to continue" and a key; on paper a
//             form feed, the message line blanked and a tone
#pragma once

#include <string>
#include <string_view>

#include "account-lists/account_report.h"
#include "frame/report_output.h"

namespace korvu {

class Frame;

// Whose page heading a report carries.
enum class ReportStyle { Vendor, Consignor };

class SupplierReport : public AccountReport {
 public:
  SupplierReport(Frame& frame, ReportOutput& output, std::string companyName, int printerDigit,
                 ReportStyle style)
      : frame_(frame),
        output_(output),
        company_(std::move(companyName)),
        printerDigit_(printerDigit),
        style_(style) {}

  // OPENOUT; false, with nothing written, when it refused the report.
  bool open() override;
  bool onScreen() const override { return onScreen_; }
  void announce();

  void heading(std::string_view title) override;
  // The company line of a vendor page: the company at column 26, "PAGE"
  // at 70.
  void vendorCompanyLine();
  std::string subtitle;  // the consignor heading's third line

  void text(std::string_view t) override;
  void tab(int column) override;
  void put(std::string_view t) override;
  using AccountReport::put;
  void formFeed() { text("\f"); }
  // On the screen, a key from the operator (the report waits for it).
  void awaitKey();

  // The report end.
  void end() override;
  // The output closed, for a report with an end of its own.
  void close();

  Frame& frame() { return frame_; }
  const std::string& rulechars() const { return output_.rulechars; }

 private:
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  ReportStyle style_;
  bool onScreen_ = false;

  void vendorHeading(std::string_view title);
  void consignorHeading(std::string_view title);
};

}  // namespace korvu
