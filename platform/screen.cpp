/*
 * Keeps the pages of text cells and records which rows of the visible one have changed. Writes
 * compare old and new cells under lock_ and report real changes to touch(), which sets damaged_
 * and dirty_. Only the step of dirty_ from false to true raises notifyDue_, and notify() turns
 * that into one call of the hook. takeChanges() hands the page and the marks to the display and
 * clears them, which arms the next wake.
 */
#include "platform/screen.h"

#include <algorithm>

namespace korvu {

namespace {
int clampPage(int p) {
  return std::clamp(p, 0, Screen::kPages - 1);
}
// Rows and columns count from 1, the array from 0: row 2, column 3 is 80 + 2 = 82. Nothing is
// checked here, so callers clamp or ask inside() first.
std::size_t indexOf(int row, int col) {
  return static_cast<std::size_t>((row - 1) * Screen::kCols + (col - 1));
}
bool inside(int row, int col) {
  return row >= 1 && row <= Screen::kRows && col >= 1 && col <= Screen::kCols;
}
}  // namespace

// Every write below takes the lock for the whole call, then runs notify()
// once it has let go, so a display woken by the hook can take the changes
// at once.

Screen::Screen() {
  damageAllLocked();
}

void Screen::notify() {
  // The exchange comes first, so the request is used up even when no hook is set.
  if (notifyDue_.exchange(false) && changeHook_) changeHook_();
}

void Screen::setChangeHook(std::function<void()> hook) {
  std::lock_guard guard(lock_);
  changeHook_ = std::move(hook);
}

void Screen::setActivePage(int page) {
  active_ = clampPage(page);
}

void Screen::setVisiblePage(int page) {
  page = clampPage(page);
  {
    std::lock_guard guard(lock_);
    if (page == visible_) return;
    visible_ = page;
    damageAllLocked();
  }
  notify();
}

void Screen::copyPage(int from, int to) {
  from = clampPage(from);
  to = clampPage(to);
  if (from == to) return;
  {
    std::lock_guard guard(lock_);
    // The old content is kept so that only rows that really differ are marked.
    const Page before = pages_[to];
    pages_[to] = pages_[from];
    touchChanged(to, before);
  }
  notify();
}

void Screen::locate(int row, int col) {
  // Moving the cursor marks no damage and wakes nobody; the display sees the new place at its next
  // take.
  std::lock_guard guard(lock_);
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  // Without this, a character printed after filling column 80 would wrap away from the place just
  // set.
  pendingWrap_ = false;
}

void Screen::setCursorVisible(bool visible) {
  std::lock_guard guard(lock_);
  cursorVisible_ = visible;
}

void Screen::setCursorShape(int start, int stop) {
  std::lock_guard guard(lock_);
  cursorStart_ = start;
  cursorStop_ = stop;
}

void Screen::color(int fg, int bg) {
  // A negative value leaves that colour as it is; others are cut to their range, so a background
  // of 9 becomes 1.
  if (fg >= 0) fg_ = fg & 31;
  if (bg >= 0) bg_ = bg & 7;
}

// The caller holds the lock.
void Screen::touch(int page, int row) {
  if (page != visible_) return;
  damaged_[row - 1] = true;
  if (!dirty_.exchange(true)) notifyDue_ = true;
}

void Screen::touchChanged(int page, const Page& before) {
  const Page& now = pages_[page];
  for (int r = 1; r <= kRows; ++r) {
    const auto first = static_cast<std::ptrdiff_t>(indexOf(r, 1));
    if (!std::equal(now.begin() + first, now.begin() + first + kCols, before.begin() + first)) {
      touch(page, r);
    }
  }
}

void Screen::scrollUp() {
  Page& p = pages_[active_];
  const Page before = p;
  // The rows overlap, but copying forward to a lower place reads each cell before it is
  // overwritten.
  std::copy(p.begin() + kCols, p.end(), p.begin());
  std::fill(p.end() - kCols, p.end(), Cell{' ', attribute()});
  touchChanged(active_, before);
}

// Runs under the caller's lock. A wrap left over from column 80 is carried out first, and only
// then is the character stored.
void Screen::put(std::uint8_t ch) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    col_ = 1;
    if (row_ == kRows) {
      scrollUp();
    } else {
      ++row_;
    }
  }
  Cell& cell = pages_[active_][indexOf(row_, col_)];
  const Cell now{ch, attribute()};
  if (cell != now) {
    cell = now;
    touch(active_, row_);
  }
  if (col_ == kCols) {
    // The run-time moves to the next row only when something more is
    // printed, so a character at row 25 column 80 does not scroll.
    pendingWrap_ = true;
  } else {
    ++col_;
  }
}

void Screen::print(std::string_view text) {
  {
    std::lock_guard guard(lock_);
    for (unsigned char ch : text) put(ch);
  }
  notify();
}

void Screen::newLine() {
  {
    std::lock_guard guard(lock_);
    // After a character in column 80 the wrap is dropped, so the cursor goes down one row and not
    // two.
    pendingWrap_ = false;
    col_ = 1;
    if (row_ == kRows) {
      scrollUp();
    } else {
      ++row_;
    }
  }
  notify();
}

void Screen::cls() {
  {
    std::lock_guard guard(lock_);
    const Page before = pages_[active_];
    pages_[active_].fill(Cell{' ', attribute()});
    touchChanged(active_, before);
  }
  notify();
  // locate() takes the lock itself and the mutex is not recursive, so it must stay outside the
  // block above.
  locate(1, 1);
}

std::uint8_t Screen::charAt(int row, int col) const {
  return inside(row, col) ? pages_[active_][indexOf(row, col)].ch : ' ';
}

std::uint8_t Screen::attrAt(int row, int col) const {
  return inside(row, col) ? pages_[active_][indexOf(row, col)].attr : 0;
}

std::string Screen::span(int row, int firstCol, int lastCol) const {
  std::string out;
  if (row < 1 || row > kRows) return out;
  // The columns are cut to the screen; a first column beyond the last gives an empty string.
  firstCol = std::max(firstCol, 1);
  lastCol = std::min(lastCol, static_cast<int>(kCols));
  for (int c = firstCol; c <= lastCol; ++c) out.push_back(static_cast<char>(charAt(row, c)));
  return out;
}

Cell Screen::cell(int page, int row, int col) const {
  if (!inside(row, col)) return Cell{' ', 0};
  return pages_[clampPage(page)][indexOf(row, col)];
}

void Screen::setCell(int page, int row, int col, Cell c) {
  if (!inside(row, col)) return;
  page = clampPage(page);
  {
    std::lock_guard guard(lock_);
    Cell& cell = pages_[page][indexOf(row, col)];
    if (cell == c) return;
    cell = c;
    touch(page, row);
  }
  notify();
}

bool Screen::rowDamaged(int row) const {
  std::lock_guard guard(lock_);
  return damaged_[row - 1];
}

bool Screen::anyDamage() const {
  return dirty_;
}

void Screen::clearDamage() {
  std::lock_guard guard(lock_);
  damaged_.fill(false);
  dirty_ = false;
}

void Screen::damageAllLocked() {
  damaged_.fill(true);
  if (!dirty_.exchange(true)) notifyDue_ = true;
}

void Screen::damageAll() {
  {
    std::lock_guard guard(lock_);
    damageAllLocked();
  }
  notify();
}

void Screen::takeChanges(Changes& out) {
  // Copying and clearing under one lock puts each marked change either in this take or in the
  // next, never in neither.
  std::lock_guard guard(lock_);
  out.cells = pages_[visible_];
  out.damaged = damaged_;
  out.any = dirty_;
  out.row = row_;
  out.col = col_;
  out.cursorVisible = cursorVisible_;
  out.cursorStart = cursorStart_;
  out.cursorStop = cursorStop_;
  damaged_.fill(false);
  dirty_ = false;
}

}  // namespace korvu
