#include "cash-journal/journal_shell.h"

#include <string>
#include <vector>

#include "cash-journal/journal_messages.h"
#include "cash-journal/journal_screen.h"
#include "cash-journal/posting_files.h"
#include "frame/clock12.h"
#include "frame/error_trap.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "platform/platform.h"

namespace korvu {

namespace {
constexpr int kBlink = 16;
// Columns 2 to 79 of a row.
constexpr std::size_t kStoppedWidth = 78;
}  // namespace

JournalShell::JournalShell(Frame& frame, int programNumber, CursorMark mark)
    : ProgramShell(frame), desk_(frame, watch_, deskPlacesOf(programNumber)), mark_(mark) {}

// The cell is put back after the key so the fields read back as typed.
std::optional<int> JournalShell::waitMarked() {
  const int row = s_.row();
  const int col = s_.col();
  const Cell before = s_.cell(s_.activePage(), row, col);
  Cell mark = before;
  if (mark_.keepFrameSide && before.ch == 186) {
    // The frame's side is left alone.
  } else if (before.ch == ' ' || before.ch == 0) {
    mark.ch = '_';
    mark.attr = attrOf(mark_.blankForeground + kBlink, 0);
  } else {
    mark.attr = attrOf(15, 0);
  }
  s_.setCell(s_.activePage(), row, col, mark);
  s_.setCursorVisible(false);
  const auto k = waitKeyOrNewDay(p_, watch_, [this] { idle(); });
  s_.setCell(s_.activePage(), row, col, before);
  s_.locate(row, col);
  return k;
}

void JournalShell::keyLoop() {
  for (;;) {
    s_.locate(cursorRow(), cursorCol());
    const auto k = waitMarked();
    if (!k) {
      newDay();
      continue;
    }
    onKey(*k);
  }
}

void JournalShell::help(int topic) {
  HelpCall call;
  call.topic = topic;
  FKEYNOTES(frame_, HelpBox::Older, call);
}

ErrorHandler JournalShell::postingStopHandler() {
  return [this](const RunError& e) {
    const auto* s = dynamic_cast<const PostingStopped*>(&e);
    if (s == nullptr) return Resume::Trap;
    // The names run on over as many rows as they need, the last of them
    // the stop's row, each name whole on its row.
    std::vector<std::string> rows{journal_messages::kStoppedText};
    for (const std::string& n : s->notWritten()) {
      if (rows.back().size() + n.size() > kStoppedWidth) rows.emplace_back();
      rows.back() += n + " ";
    }
    s_.color(15, 0);
    int r = journal_screen::kStoppedRow - static_cast<int>(rows.size()) + 1;
    for (const std::string& text : rows) {
      putText(s_, r, 1, std::string(80, ' '));
      putText(s_, r++, journal_screen::kMessageCol, text);
    }
    ERRTRAP(frame_, e, false);
    return Resume::Trap;
  };
}

}  // namespace korvu
