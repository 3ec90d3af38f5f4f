/*
 * Shows a page of index entries in a box over the current screen, runs a key loop until the
 * operator picks or leaves, and maintains the name keys when records are saved. The cursor at_
 * links the paging steps: fillPage draws from it and leaves it past the page, so code that moves
 * it must call fillPage next. The entries shown are not kept in memory; the highlight repaints the
 * text on the screen, and the choice is read back from there. Each index call goes through the
 * frame's guard.
 */
#include "name-index/pick_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "name-index/direct_video.h"
#include "platform/box_chars.h"
#include "platform/fixed_text.h"
#include "platform/keys.h"

namespace korvu {

namespace {

// The box: rows 8 to 21, columns 8 to 73; list rows 11 to 17 from column 9.
constexpr int kTop = 8;
constexpr int kLeft = 8;
constexpr int kBottom = 21;
constexpr int kRight = 73;
constexpr int kFirstRow = 11;
constexpr int kLastRow = 17;
constexpr int kRows = kLastRow - kFirstRow + 1;
constexpr int kLineCol = 9;
constexpr int kLineWidth = 64;
constexpr int kSearchRow = 9;
constexpr int kSearchCol = 33;
constexpr int kSearchWidth = 12;
// Ten characters and the two parentheses of showSearch fill kSearchWidth exactly; a larger limit
// would make its padding count wrap below zero.
constexpr std::size_t kLongestSearch = 10;

const std::string kEnterLine = std::string(" \x11\xC4\xD9") +
                               " = Enter highlighted item         Cursor " + "\x18\x19" +
                               " = Scan one item ";
constexpr const char* kEscLine = " Esc = Exit without selecting         PgUp/PgDn = Scan one page ";

// Bright white on black for the highlight; the box is black on white.
constexpr int kBoxFg = 0, kBoxBg = 7;
constexpr int kHighlightFg = 15, kHighlightBg = 0;

void showIndexError(Frame& frame) {
  Screen& s = frame.platform.screen;
  const int fg = s.foreground(), bg = s.background();
  s.color(31, 0);  // bright white, blinking
  frame.platform.sound.tone(82, 1);
  s.printAt(frame.traits.messageRow, 2, fitField(kIndexErrorText, 50));
  s.color(fg, bg);
}

class PickList {
 public:
  PickList(Frame& frame, AccountIndex& index, const PickListStyle& style)
      : frame_(frame), screen_(frame.platform.screen), index_(index), style_(style) {}

  long run(std::string_view key);

 private:
  // The operation may run more than once when the guard retries, so it must be repeatable; each
  // completed run replaces r as a whole.
  IndexResult guarded(const std::function<IndexResult()>& operation) {
    IndexResult r;
    frame_.guard([&] { r = operation(); });
    return r;
  }
  IndexResult find(std::string_view key) {
    return guarded([&] { return index_.find(style_.keyType, key, 0); });
  }
  IndexResult first() {
    return guarded([&] { return index_.first(style_.keyType); });
  }
  IndexResult last() {
    return guarded([&] { return index_.last(style_.keyType); });
  }
  IndexResult next(const IndexResult& at) {
    return guarded([&] { return index_.next(style_.keyType, at.key, at.record + 1); });
  }
  IndexResult previous(const IndexResult& at) {
    return guarded([&] { return index_.previous(style_.keyType, at.key, at.record); });
  }

  void drawBox();
  void fillPage();
  void showSearch();
  void paint(int row, int fg, int bg);
  void highlight(int row);
  void move(int step);
  void pageUp();
  void end();
  void addToSearch(char c);
  long chosen() const;

  Frame& frame_;
  Screen& screen_;
  AccountIndex& index_;
  const PickListStyle& style_;
  // When the entries run out, fillPage puts this on the last entry instead.
  IndexResult at_;  // the entry after the last line shown
  // One less than the rows filled once the list has ended, because at_ then stands on the last
  // entry and not after it; pageUp counts on this.
  int filled_ = 0;  // rows filled on the page
  int row_ = kFirstRow;
  std::string search_;
};

void PickList::drawBox() {
  screen_.color(kBoxFg, kBoxBg);
  korvu::drawBox(screen_, kTop, kLeft, kBottom, kRight, BoxLine::Single);
  const std::string rule =
      box::kLeftTee + std::string(kLineWidth, box::kHorizontal) + box::kRightTee;
  screen_.printAt(kTop + 2, kLeft, rule);
  screen_.printAt(kBottom - 3, kLeft, rule);
  screen_.printAt(kSearchRow, kLineCol, fitField(style_.heading, kLineWidth));
  screen_.printAt(kBottom - 2, kLineCol, kEnterLine);
  screen_.printAt(kBottom - 1, kLineCol, kEscLine);
}

// Draws seven rows from at_, blanking those past the end. row_ stays as it is, so paging keeps the
// same screen row selected. The search field is blanked too, but search_ keeps its characters.
void PickList::fillPage() {
  SCRNWRITE(screen_, std::string(kSearchWidth, ' '), kSearchRow, kSearchCol);
  filled_ = 0;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    std::string line(kLineWidth, ' ');
    if (at_.found() && at_.record > 0) {
      line = fitField(style_.line(at_), kLineWidth);
      ++filled_;
      at_ = next(at_);
    }
    SCRNWRITE(screen_, line, row, kLineCol);
  }
  if (!at_.found()) {
    // The end of the customers: the position is the last one.
    at_ = last();
    --filled_;
  }
}

// Right-aligns the text in its field: "SMI" gives seven blanks and "(SMI)".
void PickList::showSearch() {
  const std::string shown = search_.empty() ? std::string() : "(" + search_ + ")";
  SCRNWRITE(screen_, std::string(kSearchWidth - shown.size(), ' ') + shown, kSearchRow, kSearchCol);
}

// Changes the colours of a row by printing its own characters again, so the row's text must
// already be on the screen.
void PickList::paint(int row, int fg, int bg) {
  screen_.color(fg, bg);
  screen_.printAt(row, kLineCol, screen_.span(row, kLineCol, kLineCol + kLineWidth - 1));
}

void PickList::highlight(int row) {
  // The old row gets the box colours back before row_ is overwritten, or two rows would stay
  // highlighted.
  paint(row_, kBoxFg, kBoxBg);
  row_ = row;
  paint(row_, kHighlightFg, kHighlightBg);
}

void PickList::move(int step) {
  const int row = row_ + step;
  if (row < kFirstRow || row > kLastRow) {
    frame_.platform.sound.tone(2000, 1);
    return;
  }
  highlight(row);
}

void PickList::pageUp() {
  // Goes back over the shown page and one more. With entries 8 to 14 shown, at_ is 15 and 14 steps
  // reach 1. If the list ends at 10, at_ is 10 and filled_ is 2, so 9 steps also reach 1. After a
  // search that found nothing, filled_ is -1 and 6 steps from the last entry give the final seven.
  for (int steps = filled_ + kRows; steps > 0; --steps) {
    const IndexResult back = previous(at_);
    if (!back.found()) {
      at_ = first();
      return;
    }
    at_ = back;
  }
}

void PickList::end() {
  at_ = last();
  if (!at_.found()) {
    at_ = first();
    return;
  }
  // Six steps back from the last entry make it the bottom row of a full page; a shorter list
  // starts at its first entry.
  for (int steps = 0; steps < kRows - 1; ++steps) {
    const IndexResult back = previous(at_);
    if (!back.found()) break;
    at_ = back;
  }
}

void PickList::addToSearch(char c) {
  if (search_.size() >= kLongestSearch) {
    frame_.platform.sound.tone(500, 0.5);
    return;
  }
  search_ += c;
  at_ = find(search_);
  fillPage();
  // Must follow fillPage, which blanks the search field.
  showSearch();
}

long PickList::chosen() const {
  // Columns 10 to 14 hold the number, so each style's line must put it there, right-aligned. A
  // blank row gives no digits and so 0, the same result as leaving without a choice.
  const std::string number = FNLTRIM(screen_.span(row_, kLineCol + 1, kLineCol + 5));
  long account = 0;
  for (const char c : number) {
    if (c < '0' || c > '9') return 0;
    account = account * 10 + (c - '0');
  }
  return account;
}

long PickList::run(std::string_view key) {
  at_ = find(key);
  // Returns before anything is drawn, so the screen needs no restoring on this path.
  if (style_.exactKeyPicks && at_.found() && at_.key == key) return at_.record;
  // A starting key that finds nothing opens the list at its top, whereas a typed search that finds
  // nothing shows an empty page.
  if (!at_.found() || key.empty()) at_ = first();

  std::array<std::uint16_t, 2001> saved{};
  // The 1 saves the rectangle and the 0 after the loop puts it back; the keys that leave only set
  // done, so that both they and Enter reach the restore.
  VIDRECT(screen_, kTop, kLeft, kBottom, kRight, 1, saved);
  const int fg = screen_.foreground(), bg = screen_.background();
  drawBox();
  fillPage();
  row_ = kFirstRow;
  paint(row_, kHighlightFg, kHighlightBg);
  frame_.platform.sound.tone(2000, 1);

  long result = 0;
  for (bool done = false; !done;) {
    const int k = frame_.platform.keyboard.wait();
    switch (k) {
      case key::kEnter:
        result = chosen();
        done = true;
        break;
      case key::kEsc:
      case key::kF1:
      case key::kF7:
        done = true;
        break;
      case key::kDown:
      case key::kTab:
        move(1);
        break;
      case key::kUp:
      case key::kShiftTab:
        move(-1);
        break;
      case key::kPgDn:
        fillPage();
        break;
      case key::kPgUp:
        pageUp();
        fillPage();
        break;
      case key::kHome:
        at_ = first();
        fillPage();
        break;
      case key::kEnd:
        end();
        fillPage();
        break;
      case key::kBackspace:
        // Only shortens the text; the page stays where it is until another character is typed and
        // searched for.
        if (!search_.empty()) search_.pop_back();
        showSearch();
        break;
      default:
        if (const std::optional<char> c = style_.searchChar(k)) addToSearch(*c);
        break;
    }
  }
  VIDRECT(screen_, kTop, kLeft, kBottom, kRight, 0, saved);
  screen_.color(fg, bg);
  return result;
}

}  // namespace

long showPickList(Frame& frame, AccountIndex& index, const PickListStyle& style,
                  std::string_view key) {
  return PickList(frame, index, style).run(key);
}

void keepAccountKey(Frame& frame, AccountIndex& index, int keyType, std::string_view key,
                    long record) {
  if (key.empty()) return;
  if (record < 0) {
    frame.guard([&] { index.remove(keyType, key, -record); });
    return;
  }
  // Starts as true so that only an insert that reports failure shows the error.
  bool placed = true;
  frame.guard([&] { placed = index.insert(keyType, key, record, 0); });
  if (!placed) showIndexError(frame);
}

void moveSupplierKeys(Frame& frame, AccountIndex& index, int nameKeyType, char letter,
                      std::string_view oldName, std::string_view newName, long record) {
  // A name kept keeps its keys: taken out and put in again, a save stopped
  // between the two would lose them (putting them in again restores any
  // lost before).
  if (!oldName.empty() && FNUCASE(oldName) != FNUCASE(newName)) {
    // The negated number selects removal in keepAccountKey, so record must be above 0: a 0 would
    // insert the old name instead.
    keepAccountKey(frame, index, nameKeyType, FNUCASE(oldName), -record);
    keepAccountKey(frame, index, keytype::kAnyAccount, FNUCASE(oldName) + letter, -record);
  }
  keepAccountKey(frame, index, nameKeyType, FNUCASE(newName), record);
  keepAccountKey(frame, index, keytype::kAnyAccount, FNUCASE(newName) + letter, record);
}

std::string accountListLine(long record, std::string_view name, std::string_view telephone,
                            std::string_view lastActivity) {
  // Adding 100000 keeps the leading zeros: 42 becomes 100042, whose last five digits are "00042".
  // Records above 99999 would lose their front digits.
  const std::string number = std::to_string(record + 100000);
  // Ten characters make both cuts below valid even for an empty date; "03-15-1994" is shown as
  // "03-15-94".
  const std::string date = fitField(lastActivity, 10);
  return " " + number.substr(number.size() - 5) + "  " + fitField(name, 29) + "  " +
         fitField(telephone, 14) + "  " + date.substr(0, 6) + date.substr(8, 2) + " ";
}

}  // namespace korvu
