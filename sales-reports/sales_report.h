// What the day reports and the class report share: the output (OPENOUT),
// the page heading and the report end.
//
//   heading  on the screen a cleared screen and SCRCOLOR; on paper message
//            28 and a tone; the company name upper-cased and the title,
//            each centred in 79 columns
//   end      on paper a blank line; " ", then "End Report ---- " and the
//            time; on the screen "SYSXXX:Press any key to continue" and a
//            key; on paper a form feed (not after the date-range report)
#pragma once

#include <string>
#include <string_view>

#include "frame/report_output.h"

namespace korvu {

class Frame;

class SalesReport {
 public:
  SalesReport(Frame& frame, ReportOutput& output, std::string companyName, int printerDigit)
      : frame_(frame),
        output_(output),
        company_(std::move(companyName)),
        printerDigit_(printerDigit) {}

  // OPENOUT; false, with nothing written, when it refused the report.
  bool open();
  bool onScreen() const { return onScreen_; }

  // The screen cleared or message 28, then the company and title lines.
  void heading(std::string_view title);
  void companyLines(std::string_view title);

  void text(std::string_view t);
  void tab(int column);
  void put(std::string_view t = {});
  // `n` characters `c` (196 unless told) through FNTOPRINT.
  std::string rule(int n, char c = static_cast<char>(196)) const;
  void color(int fg, int bg);

  // The report end; `formFeed` on paper.
  void end(bool formFeed);
  // Rows 21-22, columns 26-60 of the screen blank (the date rows, after a
  // report on paper).
  void clearDateRows();

  Frame& frame() { return frame_; }

 private:
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  bool onScreen_ = false;
};

}  // namespace korvu
