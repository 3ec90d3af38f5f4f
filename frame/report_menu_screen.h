// The menu screen every report program paints, described once: each
// program gives its own texts, rows and columns.
//
//   row  1      banner line
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               the module text
//   frame       double-line frame, columns 2-79, from `frameTop` to
//               `frameBottom`; the title box on the three rows from
//               `frameTop`, the title on the middle one at column 30 (0 on
//               SCRCOLOR)
//   choices     each at its row and column (7 on 0; the current one 0 on
//               SCRCOLOR)
//   statusRow   "SYSXXX:" and STATTEXT (15 on 0), cut to `statusWidth`
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu {

struct ReportMenuScreen {
  std::string_view moduleText;  // "Module 40"
  std::string_view title;       // 22 characters
  int frameTop = 6;
  int frameBottom = 23;
  std::span<const std::string_view> choices;
  int (*choiceRow)(int) = nullptr;
  int (*choiceCol)(int) = nullptr;
  int statusRow = 25;
  std::size_t statusWidth = 47;  // of "SYSXXX:" and STATTEXT

  int choiceCount() const { return static_cast<int>(choices.size()); }
  std::string_view choice(int i) const { return choices[static_cast<std::size_t>(i)]; }
};

inline constexpr int kReportMenuTitleCol = 30;

// The whole menu screen on the active page, `current` highlighted.
void paintReportMenu(Screen& s, const Context& c, const ReportMenuScreen& menu,
                     const HeaderDate& date, int current);
// Choice i in its colours: 0 on SCRCOLOR when it is the current one.
void drawReportChoice(Screen& s, const Context& c, const ReportMenuScreen& menu, int i,
                      bool current);

}  // namespace korvu
