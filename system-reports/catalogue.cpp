/*
 * Walks the sections in order and hands each row to ReportPages as one line. What pages.onScreen()
 * answers decides whether the sections, and the long one among them, are split into pages.
 */
#include "system-reports/catalogue.h"

#include "frame/text_functions.h"
#include "platform/box_chars.h"
#include "platform/fixed_text.h"
#include "system-reports/report_pages.h"

namespace korvu {

namespace {

constexpr const char* kColumnHeading = "File Name       Function";

// 12 lines, four blanks, 45 lines and two blanks, made printable.
std::string ruleLine(const Context& context) {
  return FNTOPRINT(
      std::string(12, box::kHorizontal) + "    " + std::string(45, box::kHorizontal) + "  ",
      context);
}

void columnHeading(ReportPages& pages, const Context& context) {
  pages.line();
  pages.line();
  pages.line(kColumnHeading);
  pages.line(ruleLine(context));
}

}  // namespace

std::string catalogueLine(const CatalogueRow& row, std::string_view extension) {
  return fitField(row.name, 8) + "." + std::string(extension) + "    " + std::string(row.function);
}

void filesFunctionsReport(ReportPages& pages, const Context& context) {
  bool first = true;
  for (const CatalogueSection& section : catalogueSections()) {
    // The first section's page is already open, so starting one here would leave it empty.
    if (!first && !pages.onScreen()) pages.newPage(section.title);
    if (first || !pages.onScreen()) columnHeading(pages, context);
    first = false;
    for (std::size_t i = 0; i < section.rows.size(); ++i) {
      // i > 0 keeps a pageBreakAfter of 0 from matching the first row and printing a second
      // heading. With 52, rows 0 to 51 fill one page and row 52 opens the next.
      if (i > 0 && i == section.pageBreakAfter && !pages.onScreen()) {
        pages.newPage(section.title);
        columnHeading(pages, context);
      }
      pages.line(catalogueLine(section.rows[i], section.extension));
    }
  }
  pages.end();
}

}  // namespace korvu
