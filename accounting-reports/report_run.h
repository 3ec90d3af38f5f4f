// The run frame the accounting reports share: the lines of a report on
// its output (opened by OPENOUT once the report's prompts are accepted),
// the page heading, the page end, the operator's Esc and the end of the
// report.
//
//   heading  company name and title centred in 79 columns, the sub-title
//            when there is one, a line with one blank, "AS OF mm/dd/yy",
//            an empty line; on paper message 28 (2000 Hz) with the first
//   page end on the screen two empty lines, on paper a form feed
//   Esc      tested once per record read: an empty line and "Report
//            Terminated At Operator's Request", then the end
//   end      "End Report -------" and the time of day; on the screen
//            "SYSXXX:Press any key to continue" and one key, on paper a
//            form feed
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace korvu {

class Frame;
struct ReportOutput;

// Thrown by checkStop() when the operator pressed Esc.
struct ReportStopped {};

// `text` padded with blanks to start at 1-based `column` (TAB), then
// `value` appended; a line already past the column gets `value` at its end.
void putAt(std::string& line, int column, std::string_view value);

class ReportRun {
 public:
  ReportRun(Frame& frame, ReportOutput& output, std::string company)
      : frame_(frame), output_(output), company_(std::move(company)) {}

  // OPENOUT, then `body`; Esc caught with the termination line; then the
  // end of report. False, with nothing written, when OPENOUT refused it.
  bool run(int printerDigit, const std::function<void()>& body);

  bool onScreen() const { return onScreen_; }
  Frame& frame() { return frame_; }

  // The heading of every page (the heading counter is raised).
  void heading(std::string_view title, std::string_view subTitle = {});
  // One line of the report.
  void line(std::string_view text = {});
  void pageEnd();
  // Stops the report (ReportStopped) when Esc is pending.
  void checkStop();
  // Runs the header clock while a long pass runs on the screen.
  void clock();
  // Opens data file `name` (records of `length` bytes) into `file` and
  // gives its record count, taken under lock 100.
  long openCounted(std::optional<RecordFile>& file, std::string_view name, std::size_t length);

  // "FROM mm-dd-yy THRU mm-dd-yy" and "PAGE " + page at `pageColumn`.
  static std::string fromLine(const std::string& start, const std::string& end, int pageColumn,
                              std::string_view pageMask, int page);

 private:
  void raw(std::string_view text);
  void end();

  Frame& frame_;
  ReportOutput& output_;
  std::string company_;
  bool onScreen_ = false;
  int headings_ = 0;
};

// mm-dd-yyyy as mm-dd-yy.
std::string shortDate(const std::string& date);

// The date key (DATESERIAL) of a date text mm-dd-yyyy read from a file,
// for comparing it with a period's; 0 (outside every period) for a text
// that is no such date.
std::int16_t journalDateKey(std::string_view date);

}  // namespace korvu
