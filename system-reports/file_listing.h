// System Files Directory: the data files (KORVU???.DTA in the data
// directory) and then the program files (KORVU0?? in the program
// directory), each listed in code, sorted by name, under its own heading.
// On the screen the lines stand from row 6 and stop at each full screen
// until a key is pressed; on paper they go to the report's output with
// its headings.
#pragma once

#include <filesystem>

namespace korvu {

class ReportPages;

inline constexpr const char* kDataFilesTitle = "Data Files Currently On System";
inline constexpr const char* kProgramFilesTitle = "Program Files Currently On System";
inline constexpr const char* kDataFilePattern = "KORVU???.DTA";
inline constexpr const char* kProgramFilePattern = "KORVU0??";
inline constexpr const char* kMoreText = "-- More --";

// The first row of a listing on the screen, and the last row it fills
// before it stops for a key (row 25 holds the prompt).
inline constexpr int kListingFirstRow = 6;
inline constexpr int kListingLastRow = 24;

// Runs the report on pages that have been started with kDataFilesTitle;
// ends them.
void filesDirectoryReport(ReportPages& pages, const std::filesystem::path& dataDir,
                          const std::filesystem::path& programDir);

}  // namespace korvu
