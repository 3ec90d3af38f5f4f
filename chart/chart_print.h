// The chart of accounts as F7 prints it: the company's letterhead, the
// rule, every account range with its assigned accounts, a form feed, then
// the assigned department headings and a second form feed. Lines end with
// CR LF; there is no page length control.
//
//                          COMPANY NAME                  (from column 26:
//                          letterhead lines 1 to 4        five lines)
//   (two empty lines)
//    ------------------------------ CHART OF ACCOUNTS -----------------------------
//   (two empty lines)
//    CURRENT ASSETS
//        1000 CASH ON HAND
//        ...
//   (an empty line after each range)
//   <form feed>
//   (two lines of one blank)
//    DEPARTMENTS
//        0003 HOUSEWARES
//   <form feed>
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class Frame;
class RecordFile;
struct CNFREC;

namespace chart {

struct PrintedLine {
  std::string text;       // printed with its line end
  bool formFeed = false;  // instead: character 12 alone
};

// An account or department name is printed when it does not begin with a
// blank or "*".
bool isPrintedName(std::string_view name);

std::vector<PrintedLine> chartPrintLines(const CNFREC& config, const RecordFile& chart);

// Prints the lines on "LPT" + `printer` + ":" (1 to 4) as channel 5, each
// statement under the frame's trap (a printer that is not ready is retried
// there); the channel closes at the end, so the chart goes out at once.
void printChart(Frame& frame, int printer, const std::vector<PrintedLine>& lines);

}  // namespace chart
}  // namespace korvu
