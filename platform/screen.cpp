#include "platform/screen.h"

#include <algorithm>

namespace korvu {

namespace {
int clampPage(int p) {
  return std::clamp(p, 0, Screen::kPages - 1);
}
std::size_t indexOf(int row, int col) {
  return static_cast<std::size_t>((row - 1) * Screen::kCols + (col - 1));
}
bool inside(int row, int col) {
  return row >= 1 && row <= Screen::kRows && col >= 1 && col <= Screen::kCols;
}
}  // namespace

Screen::Screen() {
  damageAll();
}

void Screen::setActivePage(int page) {
  active_ = clampPage(page);
}

void Screen::setVisiblePage(int page) {
  page = clampPage(page);
  if (page != visible_) {
    visible_ = page;
    damageAll();
  }
}

void Screen::copyPage(int from, int to) {
  from = clampPage(from);
  to = clampPage(to);
  if (from == to) return;
  pages_[to] = pages_[from];
  if (to == visible_) damageAll();
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  pendingWrap_ = false;
}

void Screen::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
  damaged_[row_ - 1] = true;
}

void Screen::setCursorShape(int start, int stop) {
  cursorStart_ = start;
  cursorStop_ = stop;
}

void Screen::color(int fg, int bg) {
  if (fg >= 0) fg_ = fg & 31;
  if (bg >= 0) bg_ = bg & 7;
}

void Screen::touch(int page, int row) {
  if (page == visible_) damaged_[row - 1] = true;
}

void Screen::scrollUp() {
  Page& p = pages_[active_];
  std::copy(p.begin() + kCols, p.end(), p.begin());
  std::fill(p.end() - kCols, p.end(), Cell{' ', attribute()});
  if (active_ == visible_) damageAll();
}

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
  pages_[active_][indexOf(row_, col_)] = Cell{ch, attribute()};
  touch(active_, row_);
  if (col_ == kCols) {
    // The run-time moves to the next row only when something more is
    // printed, so a character at row 25 column 80 does not scroll.
    pendingWrap_ = true;
  } else {
    ++col_;
  }
}

void Screen::print(std::string_view text) {
  for (unsigned char ch : text) put(ch);
}

void Screen::newLine() {
  pendingWrap_ = false;
  col_ = 1;
  if (row_ == kRows) {
    scrollUp();
  } else {
    ++row_;
  }
}

void Screen::cls() {
  pages_[active_].fill(Cell{' ', attribute()});
  if (active_ == visible_) damageAll();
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
  pages_[page][indexOf(row, col)] = c;
  touch(page, row);
}

bool Screen::anyDamage() const {
  return std::any_of(damaged_.begin(), damaged_.end(), [](bool d) { return d; });
}

void Screen::clearDamage() {
  damaged_.fill(false);
}

void Screen::damageAll() {
  damaged_.fill(true);
}

}  // namespace korvu
