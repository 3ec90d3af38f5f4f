// The billing menu's screen in one place: the header, the frame titled
// " Statements / Notices ", the six menu lines, the settings panel and the
// last-dates box.
#pragma once

#include <array>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"
#include "records/billing_cycle.h"

namespace korvu::billing_menu {

inline constexpr int kFirstRow = 12;
inline constexpr int kLastRow = 22;
inline constexpr int kMenuCol = 5;
inline constexpr std::array<const char*, 6> kLines{"Balance  Forward", "Detailed History",
                                                   "Single Statement", "Reminder Notices",
                                                   "Change  Settings", "Exit  this  Menu"};

void paint(Screen& s, const Context& c, const HeaderDate& date, const ABCREC& cycle, int row);
// The menu area again (rows 9 to 22, columns 2 to 21).
void showMenu(Screen& s, const Context& c, int row);
void showSettings(Screen& s, const Context& c, const ABCREC& cycle);
void showLastDates(Screen& s, const ABCREC& cycle);
// MENUBAR: the 16 characters at the row from column 5 again, highlighted or not.
void menuLine(Screen& s, const Context& c, int row, bool current);

}  // namespace korvu::billing_menu
