// The run of one accounting report, from its first heading to its end:
// what every report of the program shares.
//
//   heading    the heading counter goes up; on a printer or spool file
//              message 28 (2000 Hz); on the screen the first heading
//              clears it. The company name and the title centred in 79
//              columns, a sub-title when there is one, a line with one
//              blank, "AS OF mm/dd/yy" (with "PAGE ####" at column 71 for
//              the reports that number it there, else an empty line after)
//   page end   two empty lines on the screen, a form feed on paper
//   Esc        tested once per record read (checkStop); it ends the report
//              at once: an empty line and "Report Terminated At Operator's
//              Request"
//   end        "End Report -------" and the time of day; on the screen
//              "Press any key to continue" and one key, on paper a form
//              feed; the output closed; row 25 cleared
//
// Lines go to channel 5, opened by OPENOUT before the run starts. A report
// that pages by count sets `pageLines` and `newPage`: line() starts a new
// page before the line once the count has reached the limit.
#pragma once

#include <functional>
#include <optional>

#include <string>
#include <string_view>
#include "platform/record_file.h"

namespace korvu {

class Frame;
struct ReportOutput;

// Thrown by checkStop() on Esc; run() catches it.
struct ReportStopped {};

class ReportRun {
 public:
  ReportRun(Frame& frame, ReportOutput& output, std::string company);
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  bool onScreen() const { return onScreen_; }
  Frame& frame() { return frame_; }

  // Runs `body`; Esc in it writes the termination lines. The end of report
  // follows either way.
  void run(const std::function<void()>& body);

  // The heading counter and its message or screen clearing (step 1 of
  // every heading).
  void startHeading();
  // The whole page heading of the program's reports; `page` continues the
  // "AS OF" line with "PAGE" and the number at column 71.
  void pageHeading(std::string_view title, std::optional<int> page = std::nullopt,
                   std::string_view subtitle = {});
  void pageEnd();
  // Esc pending: throws ReportStopped.
  void checkStop();
  void end();

  // One line, counted against `pageLines` (see above).
  void line(std::string_view text);
  // One line, not counted.
  void put(std::string_view text);
  // Text without a line end.
  void text(std::string_view text);

  // Today's date as mm/dd/yy.
  std::string asOfDate() const;
  // The company name (CNFREC characters 1-30) without trailing blanks.
  std::string company() const;

  int lineCount = 0;
  int pageLines = 0;  // 0: no page breaks by count
  std::function<void()> newPage;

 private:
  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  bool onScreen_ = false;
  int headings_ = 0;
};

// A data file the report reads, opened (created when missing, as a random
// file is) through the trap.
RecordFile openReportFile(Frame& frame, std::string_view name, std::size_t recordLength);
// The record count of `file` taken under lock 100 (on a network).
long countUnderLock(Frame& frame, const RecordFile& file);

// `text` blank-padded so that what follows starts at `column` (1-based).
std::string padToColumn(std::string text, std::size_t column);

}  // namespace korvu
