/*
 * Runs the note pad as a key loop in which the screen itself is the text buffer: keys change
 * cells, and saving or sending reads them back. load draws a pad from the file and clears the
 * changed mark, edits set it, and changePad saves if it is set before it moves the box and loads
 * the next pad. The cursor is drawn into the text, so hideCursor must run before text lines are
 * read or the position changes. The file stays open until the caller's screen is back.
 */
#include "desk/note_pad.h"

#include <optional>

#include "desk/desk_session.h"
#include "desk/note_file.h"
#include "desk/note_pad_face.h"
#include "desk/note_print.h"
#include "frame/screen_rect.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/broadcast.h"
#include "platform/fixed_text.h"
#include "platform/keys.h"
#include "platform/output_channel.h"
#include "records/config.h"

namespace korvu {

using namespace notepad;
using notefile::kLinesPerPad;
using notefile::kPads;

namespace {

// Pads appear at four places in turn, 2 rows and 4 columns apart: (5,4), (7,8), (9,12) and
// (11,16). changePad finds the ends by comparing with these values, so first and last must stay a
// whole number of steps apart, the same number for rows and columns.
constexpr int kFirstTop = 5;
constexpr int kFirstLeft = 4;
constexpr int kLastTop = 11;
constexpr int kLastLeft = 16;

class NotePad {
 public:
  NotePad(DeskSession& session, NotePadMemory& memory, const Broadcast& broadcast)
      : d_(session), s_(session.screen), mem_(memory), broadcast_(broadcast) {}

  void run() {
    // The pads over their four places, and the help box while shown.
    d_.setCovered([this](int r, int c) {
      // One rectangle around all four places, rows 5 to 23 and columns 4 to 47, because the boxes
      // of pads left behind stay on the screen.
      if (r >= kFirstTop && r <= kLastTop + 12 && c >= kFirstLeft && c <= kLastLeft + 31)
        return true;
      return mem_.helpFlag == 1 && r >= kHelpTop && r <= kHelpBottom && c >= kHelpLeft &&
             c <= kHelpRight;
    });
    Frame& frame = d_.frame;
    const std::string name = notefile::fileName(frame.context.opernum);
    frame.guard([&] { file_.emplace(d_.platform.data(name)); });
    frame.guard([&] { pad_ = file_->lastPad(); });
    load();
    // Flag 1 is left from an earlier call that closed with the help box open. The box comes after
    // load, so that the cells saved under it include the pad.
    if (mem_.helpFlag == 1) showHelp();
    for (;;) {
      const int k = d_.waitKey(false);
      // These keys save even an unchanged pad, which makes it the one that opens next time; Esc
      // drops whatever was changed since the last save.
      if (k == key::kEnter || k == key::kF7) {
        save();
        break;
      }
      if (k == key::kEsc) break;
      handle(k);
    }
    // The help box goes first and the window second: in the other order, pad cells saved under the
    // box could land on the caller's screen. The flag stays 1, so the next call shows the box
    // again.
    if (d_.monochrome() && mem_.helpFlag == 1) restoreHelp();
    d_.restore();
    file_.reset();
  }

 private:
  // -- Keys ------------------------------------------------------------

  void handle(int k) {
    // Looked up first, so a template's key wins over the cases and the typing range below.
    if (const Template* t = templateFor(k)) return fill(*t);
    switch (k) {
      case key::kF1:
        return mem_.helpFlag == 1 ? hideHelp() : showHelp();
      case key::kF8:
        return clear();
      case key::kF9:
        return print();
      case key::kF10:
        return stamp();
      case key::kF12:
        return networkMessage();
      case key::kPgDn:
        return changePad(+1);
      case key::kPgUp:
        return changePad(-1);
      case key::kHome:
        return moveTo(line_, margin_);
      case key::kEnd:
        return moveTo(line_, lastCol());
      case key::kUp:
        return moveTo(previousLine(), col_);
      case key::kDown:
        return moveTo(nextLine(), col_);
      case key::kLeft:
        // At the margin, Left goes to the margin of the line above, not to its end.
        return col_ <= margin_ ? moveTo(previousLine(), margin_) : moveTo(line_, col_ - 1);
      case key::kRight:
        return col_ >= lastCol() ? moveTo(nextLine(), margin_) : moveTo(line_, col_ + 1);
      case key::kTab:
        return moveTo(nextLine(), margin_);
      case key::kShiftTab:
        return moveTo(previousLine(), margin_);
      case key::kBackspace:
        return backspace();
      case key::kDel:
        return deleteChar();
      case key::kCtrlEnd:
        return blankToEnd();
      case key::kIns:
        return;  // the Insert state is the keyboard's own
      default:
        break;
    }
    // The range ends at the opening brace, so the bar, closing brace and tilde are refused like
    // unknown keys.
    if (k >= 32 && k <= 123) return type(static_cast<char>(k));
    refuse();
  }

  void type(char c) {
    changed_ = true;
    if (col_ < margin_ || col_ > lastCol()) return refuse();
    hideCursor();
    s_.color(0, bg_);
    if (d_.platform.keyboard.insertOn()) {
      // The text from the cursor on moves one column right and the line's last character drops
      // out. With the cursor at column 10 and the last column 34, columns 10 to 33 land on 11 to
      // 34.
      s_.printAt(row(), col_, c + s_.span(row(), col_, lastCol() - 1));
    } else {
      s_.printAt(row(), col_, std::string(1, c));
    }
    // A full line runs on at the margin of the next, and the sixth runs on to the first; the word
    // is not carried over.
    if (col_ + 1 > lastCol()) {
      line_ = nextLine();
      col_ = margin_;
    } else {
      ++col_;
    }
    showCursor();
  }

  // Blanks the cell on the left without closing the gap, unlike deleteChar. Stopping at the margin
  // keeps a template's labels out of reach.
  void backspace() {
    if (col_ <= margin_) return refuse();
    changed_ = true;
    hideCursor();
    --col_;
    s_.color(0, bg_);
    s_.printAt(row(), col_, " ");
    showCursor();
  }

  void deleteChar() {
    changed_ = true;
    hideCursor();
    s_.color(0, bg_);
    // The added blank fills the last column, which the shifted text no longer reaches.
    s_.printAt(row(), col_, s_.span(row(), col_ + 1, lastCol()) + " ");
    showCursor();
  }

  void blankToEnd() {
    changed_ = true;
    hideCursor();
    s_.color(0, bg_);
    // Both ends count: from column 30 to column 34 is five blanks.
    s_.printAt(row(), col_, std::string(static_cast<std::size_t>(lastCol() - col_ + 1), ' '));
    showCursor();
  }

  void fill(const Template& t) {
    changed_ = true;
    hideCursor();
    s_.color(0, bg_);
    s_.printAt(top_ + kTitleRow, left_ + 1, templateTitle(t));
    for (int i = 0; i < kLinesPerPad; ++i) {
      s_.printAt(top_ + kFirstLineRow + i, left_ + 1,
                 std::string(t.labels[static_cast<std::size_t>(i)]) + std::string(20, ' '));
    }
    // The line stays as it was, but the column must move, since the old one may now lie within a
    // label.
    margin_ = left_ + kTemplateMargin;
    col_ = margin_;
    showCursor();
  }

  void clear() {
    changed_ = true;
    hideCursor();
    // Blanking the title also removes a template mark, so the margin returns to the first text
    // column and F10 works again.
    margin_ = left_ + 1;
    s_.color(0, bg_);
    const std::string blank(kTextWidth, ' ');
    s_.printAt(top_ + kTitleRow, left_ + 1, blank);
    for (int i = 0; i < kLinesPerPad; ++i) s_.printAt(top_ + kFirstLineRow + i, left_ + 1, blank);
    line_ = 0;
    col_ = margin_;
    showCursor();
  }

  void stamp() {
    changed_ = true;
    // load takes the margin from this mark; a stamp over it would leave the labels open to typing
    // the next time the pad is loaded.
    if (static_cast<char>(s_.charAt(top_ + kTitleRow, left_ + 1)) == notefile::kTemplateMark) {
      return refuse();
    }
    const std::string date = d_.platform.clock.dateText();  // mm-dd-yyyy
    // From 12-27-2026 the pieces are "12-27-" and "26"; with the time 14:03:00 the title is
    // "Dated:12-27-26  Timed:14:03:00", exactly 30 characters.
    const std::string title = std::string(notefile::kStampMark) + date.substr(0, 6) +
                              date.substr(8, 2) + "  Timed:" + d_.platform.clock.timeText();
    s_.color(0, bg_);
    s_.printAt(top_ + kTitleRow, left_ + 1, title);
  }

  // -- Pads --------------------------------------------------------------

  void load() {
    NotePadText text;
    d_.frame.guard([&] { text = file_->read(pad_); });
    margin_ = left_ + (text.title.front() == notefile::kTemplateMark ? kTemplateMargin : 1);
    line_ = 0;
    col_ = margin_;
    drawPadBox(s_, top_, left_, bg_, text, pad_);
    changed_ = false;
    // Drawn after the box, which would otherwise cover it.
    showCursor();
    d_.tone(kShowHz, kShowTicks);
  }

  void save() {
    // Without this a blank under the cursor would go into the file as a full block.
    hideCursor();
    std::array<std::string, kLinesPerPad> lines;
    const std::string title = s_.span(top_ + kTitleRow, left_ + 1, lastCol());
    for (int i = 0; i < kLinesPerPad; ++i) {
      lines[static_cast<std::size_t>(i)] = s_.span(top_ + kFirstLineRow + i, left_ + 1, lastCol());
    }
    {
      // The lock spans both writes, so that the pad and the last-pad number come from the same
      // station. The text is collected beforehand to keep the lock short.
      MessageLock lock(d_.frame, 100);
      d_.frame.guard([&] { file_->write(pad_, title, lines); });
      d_.frame.guard([&] { file_->setLastPad(pad_); });
      lock.release();
    }
    drawKeyLine(s_, top_, left_, bg_);
    changed_ = false;
    showCursor();
  }

  void changePad(int step) {
    // Paging through unchanged pads writes nothing, so the number of the last saved pad stays too.
    if (changed_) save();
    // Needed even after save, which shows the cursor again: the old box stays visible and must not
    // keep one.
    hideCursor();
    if (step > 0) {
      // The pad number and the place wrap independently. If pad 48 opens at the first place, PgDn
      // shows pad 1 at the second.
      pad_ = pad_ == kPads ? 1 : pad_ + 1;
      if (top_ == kLastTop && left_ == kLastLeft) {
        top_ = kFirstTop;
        left_ = kFirstLeft;
      } else {
        top_ += 2;
        left_ += 4;
      }
    } else {
      pad_ = pad_ == 1 ? kPads : pad_ - 1;
      if (top_ == kFirstTop && left_ == kFirstLeft) {
        top_ = kLastTop;
        left_ = kLastLeft;
      } else {
        top_ -= 2;
        left_ -= 4;
      }
    }
    alternate_ = !alternate_;
    // Overlapping neighbours get different backgrounds. Since the number of places is even, a
    // place keeps its background however often the pads go round.
    bg_ = alternate_ ? d_.colour() : 7;
    load();
  }

  // -- Printing and the network message ----------------------------------

  void print() {
    Frame& frame = d_.frame;
    Platform& p = d_.platform;
    s_.color(31, 0);
    s_.printAt(top_ + kKeyLineRow, left_ + 1, " WAIT ");
    d_.tone(kShowHz, kShowTicks);
    const std::string device = "LPT" + std::to_string(configuredPrinter()) + ":";
    std::unique_ptr<OutputChannel> out;
    frame.guard([&] {
      out = openOutput(device, p.devices, &p.screen, OutputMode::Output, p.dataDir, p.sys);
    });
    // Null when the printer could not be opened and the error handler let the program go on.
    if (out) {
      // Nothing is saved first: the printing gets the open file, not the lines now on the screen.
      printNotePads(frame, *out, *file_, frame.context.opername);
      frame.guard([&] { out->close(); });
    }
    s_.color(0, bg_);
    // These eight characters cover the six of the wait text; the rest of the key line was not
    // touched.
    s_.printAt(top_ + kKeyLineRow, left_ + 1, "Esc=Exit");
    d_.tone(kShowHz, kShowTicks);
  }

  // The printer digit of the configuration, as the other forms print;
  // LPT1 when the configuration names none or cannot be read.
  int configuredPrinter() {
    std::optional<int> printer;
    // In force only within this method: an error in the configuration is passed over and the
    // printer stays unset.
    ScopedHandler none(d_.frame, [](const RunError&) { return Resume::Next; });
    d_.frame.guard(
        [&] { printer = readConfig(d_.platform.data(kConfigFile), ConfigView::Short).printer(); });
    return printer.value_or(1);
  }

  void networkMessage() {
    Frame& frame = d_.frame;
    std::string flag;
    frame.guard([&] {
      RecordFile f(d_.platform.data(kNetworkFlagFile), 3);
      const Bytes b = f.read(1);
      flag.assign(b.begin(), b.end());
    });
    if (flag != kNetworkFlag) return refuse();

    hideCursor();
    std::string message;
    // The lines are joined at full width with no separator, 90 characters in all.
    for (int i = 0; i < 3; ++i) message += s_.span(top_ + kFirstLineRow + i, left_ + 1, lastCol());
    showCursor();
    std::erase_if(message, [](char c) {
      // Where char is signed, codes from 128 up would be negative and count as below 32, so
      // accented letters would be lost without the cast.
      const auto u = static_cast<unsigned char>(c);
      return u < 32 || u == 127;
    });
    s_.color(31, 0);
    s_.printAt(top_ + kKeyLineRow, left_ + 1, " WAIT ");

    OutsideRun result;
    int logError = 0;
    bool ran = false;
    {
      // Catches an error raised around the run, such as one from the log, and keeps its code; ran
      // then tells it apart from a program that started and failed.
      ScopedHandler logFault(frame, [&](const RunError& e) {
        logError = e.code();
        return Resume::Next;
      });
      ran = frame.guard(
          [&] { result = broadcast_.run(broadcastArguments(broadcast_.command, message)); });
    }
    std::string status;
    const bool sent = ran && result.end == OutsideRun::End::Exited && result.status == 0;
    if (sent) {
      status = "Sent on " + d_.platform.clock.dateText() + " at " + d_.platform.clock.timeText();
    } else if (!ran) {
      // Comes before the tests of result, which holds nothing from the program when the call was
      // broken off.
      status = "Not sent: log error " + std::to_string(logError);
    } else if (result.end == OutsideRun::End::NotStarted) {
      status = "Not sent: no program " + broadcast_.command.front();
    } else if (result.end == OutsideRun::End::Exited) {
      status = "Not sent: program error " + std::to_string(result.status);
    } else {
      status = "Not sent: program stopped";
    }
    s_.color(15, 0);
    // Filled to the full text width so that nothing of the key line shows through; it stays until
    // a save or a load draws that line again.
    s_.printAt(top_ + kKeyLineRow, left_ + 1, fitField(status, kTextWidth));
    if (sent) {
      d_.tone(kShowHz, kShowTicks);
    } else {
      refuse();
    }
  }

  // -- The help box --------------------------------------------------------

  void showHelp() {
    // One entry for each cell, both edges counted. The memory outlives this call, so what an
    // earlier one saved is cleared.
    mem_.underHelp.assign(
        static_cast<std::size_t>((kHelpBottom - kHelpTop + 1) * (kHelpRight - kHelpLeft + 1)), 0);
    // Mode 1 saves and mode 0 in restoreHelp puts back. Saving has to come before drawing, or the
    // box would be kept as its own background.
    SCRNRECT(s_, kHelpTop, kHelpLeft, kHelpBottom, kHelpRight, 1, mem_.underHelp);
    drawHelpBox(s_);
    mem_.helpFlag = 1;
    d_.tone(kShowHz, kShowTicks);
  }

  void hideHelp() {
    restoreHelp();
    // The box counts as shown only at 1, so -1 means hidden.
    mem_.helpFlag = -1;
  }

  void restoreHelp() {
    SCRNRECT(s_, kHelpTop, kHelpLeft, kHelpBottom, kHelpRight, 0, mem_.underHelp);
  }

  // -- The cursor ----------------------------------------------------------

  int row() const { return top_ + kFirstLineRow + line_; }
  int lastCol() const { return left_ + kTextWidth; }
  int nextLine() const { return (line_ + 1) % kLinesPerPad; }
  int previousLine() const { return (line_ + kLinesPerPad - 1) % kLinesPerPad; }

  void moveTo(int line, int col) {
    // Finds the old cell through line_ and col_, so it must run before they change.
    hideCursor();
    line_ = line;
    col_ = col;
    showCursor();
  }

  // The cell under the cursor in reverse; a blank as a full block.
  void showCursor() {
    const std::uint8_t ch = s_.charAt(row(), col_);
    if (ch == ' ') {
      s_.color(0, bg_);
      s_.printAt(row(), col_, std::string(1, box::kFullBlock));
    } else {
      s_.color(bg_, 0);
      s_.printAt(row(), col_, std::string(1, static_cast<char>(ch)));
    }
  }

  void hideCursor() {
    std::uint8_t ch = s_.charAt(row(), col_);
    // The block stands for a blank, so it is turned back into one.
    if (ch == static_cast<std::uint8_t>(box::kFullBlock)) ch = ' ';
    s_.color(0, bg_);
    s_.printAt(row(), col_, std::string(1, static_cast<char>(ch)));
  }

  void refuse() { d_.tone(kRefuseHz, kRefuseTicks); }

  DeskSession& d_;
  Screen& s_;
  NotePadMemory& mem_;
  const Broadcast& broadcast_;
  std::optional<NoteFile> file_;
  int pad_ = 1;
  int top_ = kFirstTop;
  int left_ = kFirstLeft;
  int bg_ = 7;
  bool alternate_ = false;
  int line_ = 0;  // 0 to 5
  // Columns are screen columns, not offsets into the text, which begins one column right of the
  // box's edge.
  int col_ = kFirstLeft + 1;
  int margin_ = kFirstLeft + 1;
  bool changed_ = false;
};

}  // namespace

void NOTEPAD(DeskSession& session, NotePadMemory& memory, const Broadcast& broadcast) {
  NotePad(session, memory, broadcast).run();
}

}  // namespace korvu
