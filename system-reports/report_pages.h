// How every System Reports report starts, breaks its pages and ends.
//
//   start    OPENOUT; on the screen a cleared screen, on paper " Wait... "
//            in the module box and message 28 on row 24 (2000 Hz)
//   heading  the company name and the title, each centred in 79 columns,
//            and a line with one blank
//   end      on paper a line with one blank, "End Report ---- " and the
//            time of day, a form feed; on the screen "SYSXXX:Press any key
//            to continue" on row 25 and a key
//
// Channel 5 is open only while a report runs.
#pragma once

#include <string>
#include <string_view>

#include "frame/report_output.h"

namespace korvu {

class Frame;

inline constexpr const char* kPressAnyKeyText = "SYSXXX:Press any key to continue";

class ReportPages {
 public:
  ReportPages(Frame& frame, ReportOutput& output, std::string companyName, int printerDigit)
      : frame_(frame),
        output_(output),
        company_(std::move(companyName)),
        printerDigit_(printerDigit) {}

  // OPENOUT and the first page heading with `title`. False when OPENOUT
  // refused the report (no spool file free): nothing is written.
  [[nodiscard]] bool start(std::string_view title);
  bool onScreen() const { return onScreen_; }

  // A new page: on the screen a cleared screen, on paper a form feed
  // first; then the heading.
  void newPage(std::string_view title);
  void heading(std::string_view title);
  void line(std::string_view text = {});
  // Paper only: a form feed.
  void formFeed();
  // The screen only: the text on row 25, a 2000 Hz tone, pending keys
  // dropped, and a key awaited (no clock: the report fills the screen).
  void pressAnyKey();
  // The end of the report; channel 5 is closed.
  void end();

  Frame& frame() { return frame_; }

 private:
  void clearScreen();
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  int printerDigit_ = 0;
  bool onScreen_ = false;
};

}  // namespace korvu
