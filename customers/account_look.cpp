#include "customers/account_look.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "name-index/direct_video.h"
#include "platform/box_chars.h"
#include "platform/fixed_text.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"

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
constexpr std::size_t kLongestSearch = 10;

constexpr const char* kHeading = " Cus #  Customer Name                  Phone Number    Last Inv ";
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

// One line of the list: the account as five digits, the name, the
// telephone and the last activity as mm-dd-yy, 64 characters.
std::string customerLine(long account, const CUSREC& c) {
  const std::string number = std::to_string(account + 100000);
  const std::string date = fitField(c.lastActivity, 10);
  return " " + number.substr(number.size() - 5) + "  " + fitField(c.name, 29) + "  " +
         fitField(c.telephone, 14) + "  " + date.substr(0, 6) + date.substr(8, 2) + " ";
}

class PickList {
 public:
  PickList(Frame& frame, AccountIndex& index, const RecordFile& customers)
      : frame_(frame), screen_(frame.platform.screen), index_(index), customers_(customers) {}

  long run(std::string_view key);

 private:
  IndexResult guarded(const std::function<IndexResult()>& operation) {
    IndexResult r;
    frame_.guard([&] { r = operation(); });
    return r;
  }
  IndexResult find(std::string_view key) {
    return guarded([&] { return index_.find(keytype::kCustomer, key, 0); });
  }
  IndexResult first() {
    return guarded([&] { return index_.first(keytype::kCustomer); });
  }
  IndexResult last() {
    return guarded([&] { return index_.last(keytype::kCustomer); });
  }
  IndexResult next(const IndexResult& at) {
    return guarded([&] { return index_.next(keytype::kCustomer, at.key, at.record + 1); });
  }
  IndexResult previous(const IndexResult& at) {
    return guarded([&] { return index_.previous(keytype::kCustomer, at.key, at.record); });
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
  const RecordFile& customers_;
  IndexResult at_;  // the entry after the last line shown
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
  screen_.printAt(kSearchRow, kLineCol, kHeading);
  screen_.printAt(kBottom - 2, kLineCol, kEnterLine);
  screen_.printAt(kBottom - 1, kLineCol, kEscLine);
}

void PickList::fillPage() {
  SCRNWRITE(screen_, std::string(kSearchWidth, ' '), kSearchRow, kSearchCol);
  filled_ = 0;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    std::string line(kLineWidth, ' ');
    if (at_.found() && at_.record > 0) {
      CUSREC c;
      frame_.guard([&] { c = CUSREC::decode(customers_.read(at_.record)); });
      line = customerLine(at_.record, c);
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

void PickList::showSearch() {
  const std::string shown = search_.empty() ? std::string() : "(" + search_ + ")";
  SCRNWRITE(screen_, std::string(kSearchWidth - shown.size(), ' ') + shown, kSearchRow, kSearchCol);
}

void PickList::paint(int row, int fg, int bg) {
  screen_.color(fg, bg);
  screen_.printAt(row, kLineCol, screen_.span(row, kLineCol, kLineCol + kLineWidth - 1));
}

void PickList::highlight(int row) {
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
  showSearch();
}

long PickList::chosen() const {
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
  if (at_.found() && at_.key == key) return at_.record;
  if (!at_.found() || key.empty()) at_ = first();

  std::array<std::uint16_t, 2001> saved{};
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
        if (!search_.empty()) search_.pop_back();
        showSearch();
        break;
      default:
        if (k >= 'a' && k <= 'z') {
          addToSearch(static_cast<char>(k - 32));
        } else if (k >= 32 && k <= 254) {
          addToSearch(static_cast<char>(k));
        } else if (k >= 1 && k < 32) {
          addToSearch(' ');
        }
        break;
    }
  }
  VIDRECT(screen_, kTop, kLeft, kBottom, kRight, 0, saved);
  screen_.color(fg, bg);
  return result;
}

}  // namespace

std::string customerNameKey(std::string_view name) {
  return FNUCASE(name);
}

std::string anyAccountKey(std::string_view name) {
  return FNUCASE(name) + "C";
}

void keepAccountKey(Frame& frame, AccountIndex& index, int keyType, std::string_view key,
                    long record) {
  if (key.empty()) return;
  if (record < 0) {
    frame.guard([&] { index.remove(keyType, key, -record); });
    return;
  }
  bool placed = true;
  frame.guard([&] { placed = index.insert(keyType, key, record, 0); });
  if (!placed) showIndexError(frame);
}

void saveCustomerKeys(Frame& frame, AccountIndex& index, std::string_view oldName,
                      std::string_view newName, long account) {
  keepAccountKey(frame, index, keytype::kCustomer, customerNameKey(oldName), -account);
  keepAccountKey(frame, index, keytype::kAnyAccount, anyAccountKey(oldName), -account);
  keepAccountKey(frame, index, keytype::kCustomer, customerNameKey(newName), account);
  keepAccountKey(frame, index, keytype::kAnyAccount, anyAccountKey(newName), account);
}

long ACCTLOOK(Frame& frame, AccountIndex& index, const RecordFile& customers,
              std::string_view key) {
  return PickList(frame, index, customers).run(key);
}

}  // namespace korvu
