// MENULIST: the selection box's frame and its texts, 34 columns wide in
// black on the given colour:
//
//   top      ┌────────────────────────────────┐
//   top + 1  │text 1 (the title)              │
//   top + 2  ├────────────────────────────────┤
//            │texts 2 to n - 1                │
//   top+n+1  ├────────────────────────────────┤
//            │texts n + 1 and n + 2           │
//   top+n+4  └────────────────────────────────┘
//
// Each text shows its first 32 characters, blank-filled. Text n is not
// shown.
#pragma once

#include <span>
#include <string>

namespace korvu {

class Screen;
class Sound;

inline constexpr int kMenuListWidth = 34;

// `texts` holds texts 1 to n + 2 (texts[0] is text 1). Not quiet: a tone
// of 2000 Hz first.
void MENULIST(Screen& screen, Sound& sound, int colour, int top, int left, int n,
              std::span<const std::string> texts, bool quiet);

}  // namespace korvu
