/*
 * Prints the chart in two steps. chartPrintLines reads the records and builds the whole list of
 * lines in memory; printChart then sends that list to the chosen printer. The list can therefore
 * be built without a printer.
 */
#include "chart/chart_print.h"

#include <memory>

#include "chart/chart_pages.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "platform/output_channel.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"

namespace korvu::chart {

namespace {

constexpr int kLetterheadCol = 26;
constexpr int kLetterheadLines = 4;
constexpr const char* kRule =
    " ------------------------------ CHART OF ACCOUNTS -----------------------------";

std::string atLetterheadCol(const std::string& text) {
  // 25 blanks in front put the text at column 26.
  return std::string(kLetterheadCol - 1, ' ') + text;
}

}  // namespace

bool isPrintedName(std::string_view name) {
  // Only a match at position 0 excludes a name; a blank or star further on does not. An empty text
  // has no match and counts as printed.
  return name.find_first_of(" *") != 0;
}

std::vector<PrintedLine> chartPrintLines(const CNFREC& config, const RecordFile& chartFile) {
  std::vector<PrintedLine> out;
  auto line = [&](std::string text) { out.push_back({std::move(text), false}); };
  auto formFeed = [&] { out.push_back({"", true}); };

  line(atLetterheadCol(config.companyName));
  for (int i = 0; i < kLetterheadLines; ++i) line(atLetterheadCol(config.letterhead[i]));
  line("");
  line("");
  line(kRule);
  line("");
  line("");

  // Stops before range 12, because the departments follow the form feed under their own title.
  for (int range = 1; range < kDepartmentRange; ++range) {
    line(" " + rangeHeadingText(range));
    for (long r = rangeFirst(range); r <= rangeLast(range); ++r) {
      const std::string name = readChartRecord(chartFile, r).name;
      if (isPrintedName(name)) line("     " + accountText(r) + " " + name);
    }
    line("");
  }
  formFeed();

  line(" ");
  line(" ");
  line(" DEPARTMENTS");
  for (long r = rangeFirst(kDepartmentRange); r <= rangeLast(kDepartmentRange); ++r) {
    const std::string name = readChartRecord(chartFile, r).name;
    if (isPrintedName(name)) line("     " + accountText(r) + " " + name);
  }
  formFeed();
  return out;
}

void printChart(Frame& frame, int printer, const std::vector<PrintedLine>& lines) {
  Platform& p = frame.platform;
  const std::string device = "LPT" + std::to_string(printer) + ":";
  ReportChannel channel5;
  frame.guard([&] {
    channel5.open(openOutput(device, p.devices, &p.screen, OutputMode::Output, p.dataDir));
  });
  if (!channel5.isOpen()) return;
  for (const PrintedLine& l : lines) {
    // Each line has a guard of its own, so trouble at one line concerns that statement and not the
    // lines already sent.
    frame.guard([&] {
      if (l.formFeed) {
        channel5.out().raw("\f");
      } else {
        channel5.out().printLine(l.text);
      }
    });
  }
  frame.guard([&] { channel5.close(); });
}

}  // namespace korvu::chart
