// System Files Functions: the fixed catalogue of the suite's data files
// and programs, each with a one-line statement of what it holds or does.
// Nothing is read from the files it names.
//
// Four sections, each with its title: data pages 1 to 3, and the programs,
// which break after 52 rows. On paper every section, and the programs'
// second part, starts a new page with the heading and the column heading;
// on the screen the rows run on after one heading.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korvu {

class ReportPages;
struct Context;

struct CatalogueRow {
  std::string_view name;      // "KORVUCNF", "KORVU", "XJ": padded to 8 on the line
  std::string_view function;  // may be empty
};

struct CatalogueSection {
  std::string_view title;
  std::string_view extension;  // "DTA", "EXE"
  std::span<const CatalogueRow> rows;
  // Rows after which paper starts a new page with the same title; 0: none.
  std::size_t pageBreakAfter = 0;
};

std::span<const CatalogueSection> catalogueSections();

// The line of one row: the name padded to 8, ".", the extension, four
// blanks and the function text.
std::string catalogueLine(const CatalogueRow& row, std::string_view extension);

// Runs the report on pages started with the first section's title; ends
// them.
void filesFunctionsReport(ReportPages& pages, const Context& context);

}  // namespace korvu
