// The frame every invoice report runs in: the output (OPENOUT), the first
// heading, the counted lines and their page breaks, the operator's stop
// and the end.
//
//   first heading  on the screen a cleared screen; on paper " Wait .. " in
//                  the module box (blinking white on red) and message 28;
//                  then the company name upper-cased at column 26, "PAGE "
//                  and the page number in four columns at 71, and the title
//                  centred in 79 columns
//   lines          each counted line adds one; a pending Esc stops the
//                  report; at the page's limit a new page starts (CR and a
//                  form feed on paper, a line feed on the screen) and the
//                  report's own page header is printed again
//   stop           a blank line and the termination text, then the end
//   end            a blank, "End Report ---- " and the time; on the screen
//                  "SYSXXX:Press any key to continue" and a key, on paper
//                  "Module 39" back in the module box and a form feed
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/report_output.h"

namespace korvu {

class Frame;

inline constexpr const char* kReportStoppedText = "REPORT TERMINATED AT OPERATOR'S REQUEST -------";
inline constexpr const char* kReportPressAnyKey = "SYSXXX:Press any key to continue";

// Thrown by a counted line when the operator pressed Esc; run() catches it.
struct ReportStopped {};

class InvoiceReport {
 public:
  struct Limits {
    int firstPage = 52;
    int laterPages = 57;
  };

  InvoiceReport(Frame& frame, ReportOutput& output, std::string companyName, int printerDigit)
      : frame_(frame),
        output_(output),
        company_(std::move(companyName)),
        printerDigit_(printerDigit) {}

  // OPENOUT, then `body` with the stop caught and the end printed. False,
  // with nothing written, when OPENOUT refused the report. `body` prints
  // the first heading itself (firstHeading or its own).
  bool run(const std::function<void()>& body);

  bool onScreen() const { return onScreen_; }
  int page() const { return page_; }
  int lineCount() const { return count_; }

  // The page limits, and whether lines count on the screen too.
  void setLimits(Limits limits) { limits_ = limits; }
  void setCountOnScreen(bool on) { countOnScreen_ = on; }
  // The report's page header, printed at every page break after the page
  // number is raised; it sets the line count itself (startCount).
  void setPageHeader(std::function<void()> header) { header_ = std::move(header); }
  void startCount(int n) { count_ = n; }

  // The wait sign on paper or a cleared screen (the start of a page of the
  // reports that repeat the company heading).
  void waitSign();
  // The company line and the centred title (page number `page()`).
  void companyHeading(std::string_view title);
  // The whole first heading: waitSign and companyHeading.
  void firstHeading(std::string_view title);

  // An uncounted line (headings).
  void put(std::string_view text = {});
  // PRINT without a line end, TAB(n), uncounted.
  void text(std::string_view text);
  void tab(int column);
  // Ends the current line and counts it (and may break the page or stop).
  void endLine();
  // text + endLine.
  void line(std::string_view text = {});
  // A rule of `n` characters 196 through FNTOPRINT.
  std::string rule(int n) const;
  std::string printable(std::string_view t) const;
  // A new page: CR and a form feed on paper, a line feed on the screen;
  // the page number raised and the page header printed.
  void newPage();
  // Stops the report when Esc is pending.
  void checkStop();

  // The count line: STR$(n) + " Invoice on this report" (1) or " Invoices
  // on this report"; and on paper rows 22-23 blanked from column 28.
  void countLine(long n);

  Frame& frame() { return frame_; }
  OutputChannel& out();

 private:
  void end();
  void showModuleText();
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  bool onScreen_ = false;
  int page_ = 1;
  int count_ = 0;
  Limits limits_;
  bool countOnScreen_ = true;
  std::function<void()> header_;
};

}  // namespace korvu
