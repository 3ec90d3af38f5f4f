/*
 * Lists, renames and stores the eight titles, with the screen itself as the editor's working copy:
 * titles are drawn from the file, edited in their display cells, and read back from those cells
 * when the editor closes. TitleEditor alternates between a loop that selects a line and one that
 * edits it, both finding their row through the same index. The screen must be saved and an empty
 * file filled before the editor draws, and the screen restored only after the titles are written.
 */
#include "customers/query_titles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/list_box.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "name-index/direct_video.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer_settings.h"

namespace korvu {

namespace {

constexpr int kTitles = 8;
constexpr int kTop = 6;
constexpr int kLeft = 44;
constexpr int kBottom = 22;
constexpr int kRight = 79;
constexpr int kFirstRow = 10;  // title k on row 9 + k
constexpr int kHighlightCol = 47;
constexpr int kPointerCol = 58;
constexpr int kTitleCol = 59;
constexpr int kTitleEnd = 72;
constexpr int kWidth = kTitleEnd - kTitleCol + 1;

// Fourteen characters stand before the title, so text starting in column 45 puts it in column 59
// (kTitleCol); this holds for a one-digit k only. The resize pads short titles and cuts long ones.
std::string lineOf(int k, const std::string& title) {
  std::string t = title;
  t.resize(kWidth, ' ');
  return "  QUERY #" + std::to_string(k) + ":   " + t;
}

bool blank(const std::string& t) {
  return FNLTRIM(t).empty();
}

class TitleEditor {
 public:
  TitleEditor(Frame& frame, RecordFile& file)
      : frame_(frame), s_(frame.platform.screen), file_(file) {}

  void run() {
    draw();
    for (;;) {
      highlight(true);
      const int k = waitKey();
      if (k == key::kEsc || k == key::kF4) break;
      if (k == key::kUp || k == key::kDown) {
        move(k == key::kUp ? -1 : 1);
      } else if (k == key::kEnter) {
        // Only Enter inside edit() gives true and closes the editor; after Up, Down, Esc or F4
        // there, the selection loop goes on.
        if (edit()) break;
      } else {
        frame_.platform.sound.tone(500, 0.5);
      }
    }
    // Reached from each exit of the loop, so Esc and F4 store the edits too.
    save();
  }

 private:
  int row() const { return kFirstRow + current_; }

  int waitKey() {
    return frame_.platform.keyboard.wait([this] {
      if (frame_.idle) frame_.idle();
    });
  }

  void draw() {
    std::vector<std::string> lines(15);
    lines[1] = "   Customer Query Definition ";
    // Entry k + 2 comes out on row 9 + k, which row() and shown() count on.
    for (int k = 1; k <= kTitles; ++k) lines[static_cast<std::size_t>(k + 2)] = lineOf(k, title(k));
    lines[13] = std::string("Esc=Quit   ") + "\x18\x19" + "=Select    " + "\x11\xC4\xD9" + "=Edit";
    LISTBOX(frame_.platform, 7, kTop, kLeft, 12, lines, true);
  }

  std::string title(int k) {
    std::string t;
    frame_.guard([&] { t = queryTitle(file_, k); });
    return t;
  }

  // Takes title k from its 14 screen cells, trailing blanks included, so anything drawn there
  // counts as title text.
  std::string shown(int k) const { return FNSCRSTR(s_, kFirstRow + k - 1, kTitleCol, kTitleEnd); }

  void highlight(bool on) {
    const std::string text = FNSCRSTR(s_, row(), kHighlightCol, kTitleEnd);
    if (on) {
      s_.color(15, 0);
    } else {
      s_.color(0, 7);
    }
    s_.printAt(row(), kHighlightCol, text);
  }

  void move(int by) {
    // Must come before current_ changes, because it repaints the row that current_ selects.
    highlight(false);
    // Adding kTitles keeps the remainder from going negative: Up from 0 gives (0 - 1 + 8) % 8 = 7,
    // the last title.
    current_ = (current_ + by + kTitles) % kTitles;
  }

  // Blank titles show their defaults again.
  void fillBlanks() {
    for (int k = 1; k <= kTitles; ++k) {
      if (!blank(shown(k))) continue;
      std::string t = defaultQueryTitle(k);
      t.resize(kWidth, ' ');
      s_.color(k - 1 == current_ ? 15 : 0, k - 1 == current_ ? 0 : 7);
      s_.printAt(kFirstRow + k - 1, kTitleCol, t);
    }
  }

  void put(int col, char c) {
    s_.color(15, 0);
    s_.printAt(row(), col, std::string(1, c));
  }

  // Edits the highlighted title; true when Enter ends the editor.
  bool edit() {
    int col = kTitleCol;
    s_.color(16, 7);
    s_.printAt(row(), kPointerCol, "\x10");
    bool leave = false;
    for (;;) {
      // The cursor is drawn over the cell, so its character is kept here and put back once a key
      // arrives. Otherwise the "_" standing for a blank would be read back as part of the title.
      const char under = static_cast<char>(s_.charAt(row(), col));
      s_.color(under == ' ' ? 16 + 15 : 0, under == ' ' ? 0 : 7);
      s_.printAt(row(), col, under == ' ' ? "_" : std::string(1, under));
      s_.locate(row(), col);
      const int k = waitKey();
      put(col, under);
      if (k >= 32 && k <= 123 && k != '*') {
        if (col > kTitleEnd) {
          frame_.platform.sound.tone(500, 1);
          continue;
        }
        // Typing in the first column starts a new title, so the old one is wiped first.
        if (col == kTitleCol) {
          s_.color(15, 0);
          s_.printAt(row(), kTitleCol, std::string(kWidth, ' '));
        }
        // Cells col to 71 move one to the right, and the character in column 72 is lost.
        if (frame_.insflag && col < kTitleEnd) {
          const std::string rest = FNSCRSTR(s_, row(), col, kTitleEnd - 1);
          s_.color(15, 0);
          s_.printAt(row(), col + 1, rest);
        }
        put(col, static_cast<char>(k));
        ++col;
        if (col > kTitleEnd) col = kTitleEnd + 1;
      } else if (k == key::kBackspace) {
        if (col == kTitleCol) {
          frame_.platform.sound.tone(500, 1);
        } else {
          // Blanks the cell to the left without closing the gap.
          --col;
          put(col, ' ');
        }
      } else if (k == key::kLeft || k == key::kRight) {
        const int to = col + (k == key::kLeft ? -1 : 1);
        if (to < kTitleCol || to > kTitleEnd) {
          frame_.platform.sound.tone(500, 1);
        } else {
          col = to;
        }
      } else if (k == key::kHome) {
        col = kTitleCol;
      } else if (k == key::kEnd) {
        col = kTitleEnd;
      } else if (k == key::kDel) {
        if (col <= kTitleEnd) {
          const std::string rest = FNSCRSTR(s_, row(), col + 1, kTitleEnd) + " ";
          s_.color(15, 0);
          s_.printAt(row(), col, rest);
        }
      } else if (k == key::kCtrlEnd) {
        if (col <= kTitleEnd) {
          s_.color(15, 0);
          s_.printAt(row(), col, std::string(static_cast<std::size_t>(kTitleEnd - col + 1), ' '));
        }
      } else if (k == key::kUp || k == key::kDown) {
        // Done while current_ still names the edited row; move() then selects the next one.
        endEdit();
        move(k == key::kUp ? -1 : 1);
        return false;
      } else if (k == key::kEsc || k == key::kF4) {
        break;
      } else if (k == key::kEnter) {
        leave = true;
        break;
      } else if (k == '*' || (k >= 32 && k <= 123)) {
        frame_.platform.sound.tone(500, 1);
      }
      // A character typed in column 72 leaves col at 73; it is pulled back, so the next one
      // replaces the last cell.
      if (col > kTitleEnd) col = kTitleEnd;
    }
    endEdit();
    return leave;
  }

  void endEdit() {
    s_.color(0, 7);
    s_.printAt(row(), kPointerCol, " ");
    fillBlanks();
  }

  void save() {
    // Done before the cells are read, so a blank title is stored as its default.
    fillBlanks();
    for (int k = 1; k <= kTitles; ++k) {
      const std::string t = shown(k);
      // Lives for one pass of the loop, so each record is written under its own lock.
      MessageLock lock(frame_, mesrec::kUpdateLock);
      frame_.guard([&] { file_.write(k, QFDREC{t}.encode()); });
    }
  }

  Frame& frame_;
  Screen& s_;
  RecordFile& file_;
  int current_ = 0;
};

}  // namespace

void showQueryTitles(Frame& frame) {
  Screen& s = frame.platform.screen;
  std::array<std::string, kTitles> titles;
  frame.guard([&] {
    RecordFile file(frame.platform.data(kQueryTitleFile), QFDREC::kLength, OpenMode::Random);
    for (int k = 1; k <= kTitles; ++k)
      titles[static_cast<std::size_t>(k - 1)] = queryTitle(file, k);
  });
  s.color(frame.context.screenColor(), 0);
  for (int k = 1; k <= kTitles; ++k) {
    std::string t = titles[static_cast<std::size_t>(k - 1)];
    t.resize(14, ' ');
    s.printAt(15 + k, 4, t + ":");
  }
}

void editQueryTitles(Frame& frame) {
  Screen& s = frame.platform.screen;
  const bool mono = frame.context.monochrome();
  std::vector<std::uint16_t> saved(2001);
  if (mono) {
    VIDRECT(s, kTop, kLeft, kBottom, kRight, 1, saved);
  } else {
    // The colour path keeps the whole of page 0 in page 2, overwriting what was there.
    s.copyPage(0, 2);
  }
  {
    // Optional, so that the file can be opened inside the guarded call and still outlive it; the
    // block closes it before the screen is restored.
    std::optional<RecordFile> file;
    frame.guard([&] {
      file.emplace(frame.platform.data(kQueryTitleFile), QFDREC::kLength, OpenMode::Random);
      writeDefaultQueryTitles(*file, frame.messages(), frame.network());
    });
    TitleEditor editor(frame, *file);
    editor.run();
  }
  if (mono) {
    VIDRECT(s, kTop, kLeft, kBottom, kRight, 0, saved);
  } else {
    s.copyPage(2, 0);
  }
}

}  // namespace korvu
