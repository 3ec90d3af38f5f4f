/*
 * Reads a directory into finished text lines first, then sends them either to the screen, a
 * screenful at a time, or to the report's output. The data listing is complete before the program
 * directory is read, and both go through one ReportPages.
 */
#include "system-reports/file_listing.h"

#include <string>
#include <vector>

#include "frame/frame.h"
#include "platform/dir_listing.h"
#include "system-reports/report_pages.h"

namespace korvu {

namespace {

void clearRows(Screen& s, int first, int last) {
  s.color(7, 0);
  for (int r = first; r <= last; ++r) s.printAt(r, 1, std::string(Screen::kCols - 1, ' '));
}

// The lines on the screen from row 6, a screenful at a time.
void showPaged(ReportPages& pages, const std::vector<std::string>& lines) {
  Platform& p = pages.frame().platform;
  Screen& s = p.screen;
  int row = kListingFirstRow;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Tested before a line is drawn, so the prompt comes only when another line is waiting: rows 6
    // to 24 hold 19 lines, and a listing of exactly 19 ends without it.
    if (row > kListingLastRow) {
      s.color(15, 0);
      s.printAt(25, 2, kMoreText);
      p.keyboard.wait();
      // Row 25 is cleared too, or the prompt would stay under the next screenful.
      clearRows(s, kListingFirstRow, 25);
      row = kListingFirstRow;
    }
    s.color(7, 0);
    s.printAt(row++, 1, std::string_view(lines[i]).substr(0, Screen::kCols - 1));
  }
}

std::vector<std::string> listingLines(ReportPages& pages, const std::filesystem::path& dir,
                                      const char* pattern) {
  std::vector<std::string> lines;
  pages.frame().guard([&] { lines = dirLines(listDirectory(dir, pattern)); });
  return lines;
}

void listing(ReportPages& pages, const std::filesystem::path& dir, const char* pattern) {
  const std::vector<std::string> lines = listingLines(pages, dir, pattern);
  if (pages.onScreen()) {
    showPaged(pages, lines);
  } else {
    for (const std::string& l : lines) pages.line(l);
  }
}

}  // namespace

void filesDirectoryReport(ReportPages& pages, const std::filesystem::path& dataDir,
                          const std::filesystem::path& programDir) {
  listing(pages, dataDir, kDataFilePattern);
  // Holds the last data lines until a key is pressed, before the program listing takes the screen.
  if (pages.onScreen()) pages.pressAnyKey();
  pages.newPage(kProgramFilesTitle);
  listing(pages, programDir, kProgramFilePattern);
  pages.end();
}

}  // namespace korvu
