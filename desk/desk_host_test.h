// The test host of the desk accessories: a program run on a fresh data
// directory (the frame's test run) with a caller's screen drawn, its
// new-day watch, and the accessories with a recorded broadcast program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "desk/desk_accessories.h"
#include "frame/frame_fixture_test.h"
#include "platform/screen.h"

namespace korvu::testing {

// Stands in for the broadcast program: records each argument vector and
// answers as told.
struct RecordedBroadcast {
  std::vector<std::vector<std::string>> runs;
  OutsideRun answer{OutsideRun::End::Exited, 0};
};

inline Context deskContext(bool monochrome = false) {
  Context c = startContext();
  c.monoflag = monochrome ? 1 : 0;
  c.opername = "PAT MORROW";
  return c;
}

struct DeskHost {
  explicit DeskHost(Context c = deskContext(), DateTime start = DateTime{2026, 12, 27, 14, 3, 0, 0})
      : run(std::move(c), start),
        watch(run.tp.clock.now()),
        desk(*run.frame, watch, StatusPlaces{},
             Broadcast{{"wall"}, [this](const std::vector<std::string>& argv) {
                         broadcast.runs.push_back(argv);
                         return broadcast.answer;
                       }}) {
    drawCallerScreen();
    // Every wait for a key shows the screen as it stands then: the last one
    // is the screen before the key that closed the accessory.
    run.tp.platform.keyboard.setRefresh([this] { last.page = run.tp.platform.screen.page(0); });
  }

  struct Snapshot {
    Screen::Page page{};
    Cell cell(int r, int c) const { return page[static_cast<std::size_t>((r - 1) * 80 + c - 1)]; }
    std::string span(int r, int first, int lastCol) const {
      std::string out;
      for (int c = first; c <= lastCol; ++c) out.push_back(static_cast<char>(cell(r, c).ch));
      return out;
    }
  };
  // Page 0 as the last wait for a key saw it.
  std::string lastShown(int r, int first, int lastCol) const {
    return last.span(r, first, lastCol);
  }
  std::uint8_t lastAttr(int r, int c) const { return last.cell(r, c).attr; }

  // A caller's screen with a different character and colour in every
  // cell, so that a cell put back wrong shows.
  void drawCallerScreen() {
    Screen& s = run.screen();
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        s.setCell(0, r, c,
                  Cell{static_cast<std::uint8_t>('!' + (r * 7 + c) % 90),
                       static_cast<std::uint8_t>((r + c) % 127 + 1)});
      }
    }
    s.locate(12, 40);
    s.color(14, 1);
  }

  Screen::Page page() const { return run.tp.platform.screen.page(0); }
  Screen& screen() { return run.screen(); }
  ScriptedKeys& keys() { return run.keys(); }
  std::string row(int r) { return run.row(r); }
  const std::filesystem::path& dir() const { return run.dir.path(); }

  FrameRun run;
  DayWatch watch;
  RecordedBroadcast broadcast;
  DeskAccessories desk;
  Snapshot last;
};

// A text blank-filled or cut to a note pad record's 30 characters.
inline std::string field30(std::string text) {
  text.resize(30, ' ');
  return text;
}

// A note pad file laid out by hand: records 1 to 384 blank, then `records`
// (record 385 and beyond extend it).
inline void writeNotes(const std::filesystem::path& path,
                       const std::map<long, std::string>& records) {
  std::string bytes(384 * 30, ' ');
  for (const auto& [n, text] : records) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * 30;
    if (bytes.size() < at + 30) bytes.resize(at + 30, ' ');
    bytes.replace(at, 30, field30(text));
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The cells of page 0 that differ between two snapshots, as "row,col" for
// failure messages.
inline std::string differences(const Screen::Page& a, const Screen::Page& b) {
  std::string out;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    out +=
        std::to_string(i / Screen::kCols + 1) + "," + std::to_string(i % Screen::kCols + 1) + " ";
    if (out.size() > 200) break;
  }
  return out;
}

}  // namespace korvu::testing
