// LISTBOX and FRAMEBOX: the framed boxes of the selection pop-ups, shared
// by the item editor's class menu and purchase-history window and by the
// customer editor.
//
// Both draw, in black on the given background, a single-line box whose
// first text line is a title set off by a divider, then the body lines,
// then a divider and two closing lines (key help):
//
//   LISTBOX (34 columns, 32 inside)       FRAMEBOX (inner width W)
//   R       ┌──────────────┐              R        ┌────────┐
//   R+1     │L(1)          │              R+1      │A(1)    │
//   R+2     ├──────────────┤              R+2      ├────────┤
//   R+3..   │L(2)..L(n-1)  │              R+3..    │A(2)..A(n-2)
//   R+n+1   ├──────────────┤              R+n      ├────────┤
//   R+n+2,3 │L(n+1),L(n+2) │              R+n+1,2  │A(n-1),A(n)
//   R+n+4   └──────────────┘              R+n+3    └────────┘
//
// Element n of LISTBOX's array is not shown. Lines are blank-filled or cut
// to the inner width. Unless `quiet`, a 2000 Hz tone of one tick follows.
// The text arrays count from 1 (element 0 is not used).
#pragma once

#include <span>
#include <string>

namespace korvu {

class Platform;

inline constexpr int kListBoxWidth = 32;

// `lines` must hold elements 1 to count + 2.
void LISTBOX(Platform& platform, int background, int top, int left, int count,
             std::span<const std::string> lines, bool quiet);

// `lines` must hold elements 1 to count.
void FRAMEBOX(Platform& platform, int background, int top, int left, int width, int count,
              std::span<const std::string> lines, bool quiet);

}  // namespace korvu
