// The frame every commission report runs in: the output (OPENOUT, once per
// report), the page head, the operator's Esc and the end.
//
//   start     on the screen a cleared screen; on paper " Wait .. " at row 3
//             column 70 (blinking white on red) and message 28
//   page head the company name and the title upper-cased and centred in 79
//             columns, "FROM start THRU end", "AS OF date AT time", two
//             empty lines and one blank line
//   Esc       a tone, the termination text between empty lines, the end
//   end       "End Report -------" and the time; on the screen "SYSXXX:Press
//             any key to continue" and a key, on paper a form feed
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "commission/date_range.h"
#include "frame/report_output.h"

namespace korvu {

class Frame;

inline constexpr const char* kCommissionStoppedText =
    "SYSXXX:REPORT TERMINATED AT OPERATORS REQUEST -------";

struct CommissionStopped {};

class CommissionReport {
 public:
  CommissionReport(Frame& frame, ReportOutput& output, std::string company, int printerDigit,
                   CommissionDates dates)
      : frame_(frame),
        output_(output),
        company_(std::move(company)),
        printerDigit_(printerDigit),
        dates_(std::move(dates)) {}

  // How a report ends: the frame's end, or the body's own (the output is
  // then only closed).
  enum class Ending { Frame, Own };

  // OPENOUT, the start, `body`, the stop caught and the end. False when
  // OPENOUT refused the report.
  bool run(const std::function<void()>& body, Ending ending = Ending::Frame);

  bool onScreen() const { return onScreen_; }
  const CommissionDates& dates() const { return dates_; }
  Frame& frame() { return frame_; }

  void pageHead(std::string_view title);
  void line(std::string_view text = {});
  void text(std::string_view text);
  void tab(int column);
  void raw(std::string_view bytes);
  std::string rule(int n, char c = static_cast<char>(196)) const;
  // Stops the report when Esc is pending.
  void checkStop();

 private:
  void end();
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  CommissionDates dates_;
  bool onScreen_ = false;
};

}  // namespace korvu
