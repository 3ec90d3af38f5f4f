/*
 * Edits a fixed 20-character text in place and redraws it with its cursor after each key that
 * leaves the entry open. key() changes text_ and col_, then paint() shows both, so neither keeps a
 * separate record of what is on the screen. text_ must stay exactly kWidth long, because at()
 * turns a column straight into an index and paint() relies on the print covering the whole field.
 */
#include "account-select/name_entry.h"

#include <algorithm>

#include "frame/text_functions.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace korvu {

namespace {

constexpr int kBlink = 16;

// The index in the text of column `col`.
std::size_t at(int col) {
  return static_cast<std::size_t>(col - NameEntry::kFirstCol);
}

}  // namespace

NameEntry::NameEntry(Screen& screen, Sound& sound, int row)
    : screen_(screen), sound_(sound), row_(row) {
  paint();
}

void NameEntry::refuse() {
  sound_.tone(500, 1);
}

NameEntry::Outcome NameEntry::key(int k, bool insert) {
  if (k >= 32 && k <= 123 && k != '*') {
    if (col_ > kLastCol) {
      refuse();
    } else {
      // A blank is opened at the cursor and the resize drops the character pushed out of column
      // 52. The typed character then overwrites that blank, so the length is 20 again before
      // paint() runs.
      if (insert) {
        text_.insert(at(col_), 1, ' ');
        text_.resize(kWidth);
      }
      text_[at(col_)] = FNUCASE(std::string(1, static_cast<char>(k)))[0];
      ++col_;
    }
  } else {
    switch (k) {
      case key::kEnter:
        return Outcome::Enter;
      case key::kEsc:
      case key::kF10:
        text_.assign(kWidth, ' ');
        paint();
        return Outcome::Leave;
      case key::kBackspace:
        if (col_ == kFirstCol) {
          refuse();
        } else {
          --col_;
          text_[at(col_)] = ' ';
        }
        break;
      case key::kLeft:
        if (col_ == kFirstCol) {
          refuse();
        } else {
          --col_;
        }
        break;
      // Right stops at column 52. Only typing into column 52 takes the cursor to 53, where a
      // further character is refused.
      case key::kRight:
        if (col_ >= kLastCol) {
          refuse();
        } else {
          ++col_;
        }
        break;
      case key::kHome:
        col_ = kFirstCol;
        break;
      case key::kEnd: {
        const std::size_t last = text_.find_last_not_of(' ');
        // The cursor goes one past the last non-blank: "OAK" ends at index 2, giving 33 + 2 + 1 =
        // 36. A full field would give 53 and is held to 52, and a blank one gives the start.
        col_ = last == std::string::npos
                   ? kFirstCol
                   : std::min(kLastCol, kFirstCol + static_cast<int>(last) + 1);
        break;
      }
      case key::kDel:
        if (col_ <= kLastCol) {
          text_.erase(at(col_), 1);
          text_.resize(kWidth, ' ');
        }
        break;
      case key::kCtrlEnd:
        if (col_ <= kLastCol)
          text_.replace(at(col_), text_.size() - at(col_), text_.size() - at(col_), ' ');
        break;
      case key::kIns:
        break;
      default:
        refuse();
    }
  }
  paint();
  return Outcome::Typing;
}

void NameEntry::paint() {
  const int fg = screen_.foreground(), bg = screen_.background();
  screen_.color(15, 0);
  screen_.printAt(row_, kFirstCol, text_);
  // Read back from the screen, not from text_, because the cursor may stand at column 53, for
  // which text_ has no character.
  const Cell under = screen_.cell(screen_.activePage(), row_, col_);
  if (under.ch == ' ') {
    screen_.color(0 + kBlink, 7);
    screen_.printAt(row_, col_, "_");
  } else {
    screen_.color(0, 7);
    screen_.printAt(row_, col_, std::string(1, static_cast<char>(under.ch)));
  }
  screen_.color(fg, bg);
}

}  // namespace korvu
