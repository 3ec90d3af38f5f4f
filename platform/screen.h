// The PC text screen: four pages of 25x80 cells, each a CP437 character
// byte and an attribute byte, with BASIC's cursor and colour state.
//
// Forms are read back from here (the screen is every form's edit buffer),
// so cells hold CP437 bytes, never UTF-8. Rows and columns count from 1.
//
// The program writes and reads the screen from its own thread; a display
// may draw it from another one (so the terminal follows long work). The
// writes and the display's take of the changes hold the screen's lock; the
// program's own reads need none, since nothing else changes a cell.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace korvu {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Attribute byte of a BASIC colour pair: foreground 0-31 (16 and up blink),
// background 0-7.
constexpr std::uint8_t attrOf(int fg, int bg) {
  return static_cast<std::uint8_t>(((fg & 16) ? 0x80 : 0) | ((bg & 7) << 4) | (fg & 15));
}

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kPages = 4;
  using Page = std::array<Cell, kRows * kCols>;

  Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // SCREEN 0,,active,visible
  void setActivePage(int page);
  void setVisiblePage(int page);
  int activePage() const { return active_; }
  int visiblePage() const { return visible_; }
  // PCOPY from, to
  void copyPage(int from, int to);

  // LOCATE row, col; the cursor is on the active page.
  void locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }
  // LOCATE ,,visible,start,stop
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorShape(int start, int stop);
  int cursorStart() const { return cursorStart_; }
  int cursorStop() const { return cursorStop_; }

  // COLOR fg, bg
  void color(int fg, int bg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  std::uint8_t attribute() const { return attrOf(fg_, bg_); }

  // PRINT text; (no new line). Writes CP437 bytes at the cursor in the
  // current colour and advances; past column 80 the next character goes
  // to column 1 of the next row, and past row 25 the page scrolls up.
  void print(std::string_view text);
  // LOCATE row, col: PRINT text;
  void printAt(int row, int col, std::string_view text) {
    locate(row, col);
    print(text);
  }
  // PRINT (a new line): CR LF semantics on the active page.
  void newLine();
  // CLS: the active page filled with blanks in the current colour; cursor home.
  void cls();

  // Read-back on the active page (SCREEN(r, c) and SCREEN(r, c, 1)).
  std::uint8_t charAt(int row, int col) const;
  std::uint8_t attrAt(int row, int col) const;
  std::string span(int row, int firstCol, int lastCol) const;
  Cell cell(int page, int row, int col) const;
  void setCell(int page, int row, int col, Cell c);
  const Page& page(int p) const { return pages_[p]; }

  // Change tracking for the display: a write that changes a cell of the
  // visible page (or a switch of the visible page) marks its row damaged;
  // writing what a cell holds already marks nothing.
  bool rowDamaged(int row) const;
  bool anyDamage() const;
  void clearDamage();
  void damageAll();

  // What a display draws: the visible page, the rows changed since the
  // last take, and the cursor.
  struct Changes {
    Page cells{};
    std::array<bool, kRows> damaged{};
    bool any = false;
    int row = 1;
    int col = 1;
    bool cursorVisible = false;
    int cursorStart = 6;
    int cursorStop = 7;
  };
  // Fills `out` and clears the damage, under the screen's lock.
  void takeChanges(Changes& out);
  // Called (on the writing thread, outside the lock) when a row becomes
  // damaged while none was: a display drawing from a thread of its own
  // wakes on it. Empty: none.
  void setChangeHook(std::function<void()> hook);

 private:
  void put(std::uint8_t ch);
  void scrollUp();
  void touch(int page, int row);
  void damageAllLocked();
  // Marks the rows of page `page` that differ from `before`.
  void touchChanged(int page, const Page& before);
  // After a write: wakes the display when the screen went from clean to
  // damaged. Call without the lock held.
  void notify();

  std::array<Page, kPages> pages_{};
  int active_ = 0;
  int visible_ = 0;
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = false;
  int cursorStart_ = 6;
  int cursorStop_ = 7;
  int fg_ = 7;
  int bg_ = 0;
  std::array<bool, kRows> damaged_{};
  mutable std::mutex lock_;             // writes, damage and takeChanges
  std::atomic<bool> dirty_{false};      // some row damaged since the last take
  std::atomic<bool> notifyDue_{false};  // the hook is to run after this write
  std::function<void()> changeHook_;
};

}  // namespace korvu
