// Line pieces the accounting reports share: columns, short dates,
// the period line with its page number, and the date key of a journal
// line's date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvu {

class ReportRun;

// `value` appended to `line` at 1-based `column` (TAB): the line is
// padded to the column first; a line already past it gets `value` at its
// end.
void putAt(std::string& line, int column, std::string_view value);

// mm-dd-yyyy as mm-dd-yy.
std::string shortDate(const std::string& date);

// "FROM mm-dd-yy THRU mm-dd-yy" and "PAGE " with the page number in
// `pageMask` at `pageColumn`.
std::string fromLine(const std::string& start, const std::string& end, int pageColumn,
                     std::string_view pageMask, int page);

// The date key (DATESERIAL) of a date text mm-dd-yyyy read from a file,
// for comparing it with a period's; 0 (outside every period) for a text
// that is no such date.
std::int16_t journalDateKey(std::string_view date);

// The header clock, while a long pass of a report runs on the screen.
void reportClock(ReportRun& run);

}  // namespace korvu
