/*
 * Runs the pop-up box for one help topic: it finds or makes the topic's ten-record block, reads
 * the lines into the caller's HelpCall, paints them and then loops on keys. The screen itself is
 * the edit buffer: typing changes cells, and store reads the rows back from them, so the row and
 * column constants tie drawing, editing and saving together. The order in run matters: the screen
 * is saved before drawing, the block is found before its lines are read or stored, and the screen
 * is put back last. New blocks and stored lines are written under the update lock, while the first
 * look at the index takes none.
 */
#include "frame/help_notes.h"

#include <cstdint>
#include <string>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/panel_box.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefuseTone = 82;
constexpr int kLineWidth = 46;
constexpr int kFirstCol = 17;  // the note text: columns 17 to 62
constexpr int kLastCol = 62;
constexpr int kTitleRow = 11;
// The cursor keeps to rows 12 to 18, so the first line, on row 11, cannot be edited in either box,
// although store writes it too.
constexpr int kFirstEditRow = 12;
constexpr int kLastEditRow = 18;
constexpr long kLowestBlockStart = 401;

const std::string kVertical = "\xB3";

// A slot names a block when the block lies after the index records and
// wholly inside the file. A slot of 0, or one that was never written (an
// index record of blanks reads as 2020h), or one pointing past the end of
// the file, names none: the topic gets a new block.
bool isBlock(long start, long recordCount) {
  // Block 1 covers records 401 to 410, so a count of 409 rejects it and 410 accepts it. Slot 0
  // gives record 391 and negative slots give less, so both fail the lower bound.
  return start >= kLowestBlockStart && start + 9 <= recordCount;
}

// Slot k of the index record: int16 little-endian at bytes 2k-2, 2k-1.
int slotOf(const Bytes& index, int k) {
  const std::size_t at = static_cast<std::size_t>(2 * k - 2);
  // An index record too short to hold the slot counts as slot 0.
  if (at + 1 >= index.size()) return 0;
  return static_cast<std::int16_t>(index[at] | (index[at + 1] << 8));
}

void putSlot(Bytes& index, int k, int s) {
  // Pads a short or empty record, so the two stores below stay in range for k from 1 to 25; slot
  // 25 takes the last bytes, 48 and 49. Slots already present keep their values.
  index.resize(mesrec::kRecordLength, 0);
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(s));
  index[static_cast<std::size_t>(2 * k - 2)] = static_cast<std::uint8_t>(u & 0xFF);
  index[static_cast<std::size_t>(2 * k - 1)] = static_cast<std::uint8_t>(u >> 8);
}

class HelpNotesBox {
 public:
  HelpNotesBox(Frame& frame, HelpBox box, HelpCall& call)
      : frame_(frame), p_(frame.platform), s_(frame.platform.screen), box_(box), call_(call) {}

  void run();

 private:
  long indexRecord() const { return mesrec::kHelpIndexBase + frame_.traits.number; }
  // The block of the topic, made first when it has none yet.
  long findOrMakeBlock();
  void readLines(long start);
  void draw();
  void drawRow(int row, std::string_view text);
  void showCursor(bool on);
  // Handles one editing key; false when the key is refused.
  bool edit(int k);
  void deleteAt(int col);
  void store(long start);

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  HelpBox box_;
  HelpCall& call_;
  int row_ = kFirstEditRow;
  int col_ = kFirstCol;
};

// Looks first without the lock, which is enough once a block exists; only a topic without one goes
// on to the locked second look.
long HelpNotesBox::findOrMakeBlock() {
  RecordFile& messages = frame_.messages();
  Bytes index;
  long count = 0;
  frame_.guard([&] {
    index = messages.read(indexRecord());
    count = messages.count();
  });
  long start = helpBlockStart(slotOf(index, call_.topic));
  if (isBlock(start, count)) return start;

  bool made = false;
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    // Read again under the lock: another station may have made the block
    // (or another topic's) since, and the whole record is written back.
    frame_.guard([&] {
      index = messages.read(indexRecord());
      count = messages.count();
    });
    start = helpBlockStart(slotOf(index, call_.topic));
    if (!isBlock(start, count)) {
      // A full file throws here, before the index has been changed on disk.
      const int s = newHelpBlock(count);
      putSlot(index, call_.topic, s);
      start = helpBlockStart(s);
      frame_.guard([&] { messages.write(indexRecord(), index); });
      const std::string blank(mesrec::kRecordLength, ' ');
      // isBlock accepts the slot only when record start + 9 exists. Writing in ascending order
      // therefore keeps another station's unlocked look from taking a half-made block.
      for (long r = start; r < start + 10; ++r) {
        frame_.guard([&] { messages.write(r, blank); });
      }
      made = true;
    }
  }
  // The lock's scope has ended by now, so it is not held while the tones are played.
  if (made) {
    p_.sound.tone(kTone, 9.1);
    p_.sound.tone(1082, 9.1);
  }
  return start;
}

void HelpNotesBox::readLines(long start) {
  RecordFile& messages = frame_.messages();
  const int first = box_ == HelpBox::Current ? 2 : 1;
  for (int line = first; line <= 8; ++line) {
    frame_.guard([&] { call_.noteline[line] = messageRecordText(messages, start + line - 1); });
  }
}

void HelpNotesBox::drawRow(int row, std::string_view text) {
  s_.color(0, 7);
  // Fifty columns in all: frame at 15, blank at 16, text at 17 to 62, blank at 63, frame at 64.
  // deleteAt relies on the blank at 63.
  s_.printAt(row, 15, kVertical + " " + fitField(text, kLineWidth) + " " + kVertical);
}

void HelpNotesBox::draw() {
  const Context& c = frame_.context;
  s_.color(8, 0);
  s_.printAt(9, 14, "  " + std::string(50, '\xDC') + " ");
  for (int row = 10; row <= 19; ++row) s_.printAt(row, 65, "\xDE ");
  s_.color(7, 0);
  for (int row = 10; row <= 20; ++row) s_.printAt(row, 14, " ");
  s_.color(0, 7);
  s_.printAt(10, 15, "\xDA" + std::string(48, '\xC4') + "\xBF");

  if (box_ == HelpBox::Current) {
    // The blank row comes first because the title is printed unpadded, so only its own characters
    // get the title colour.
    drawRow(kTitleRow, "");
    const bool plain = c.monochrome() || call_.topic == kFunctionKeyTopic;
    s_.color(0, plain ? 7 : c.screenColor());
    s_.printAt(kTitleRow, kFirstCol, call_.noteline[1].substr(0, kLineWidth));
    for (int line = 2; line <= 8; ++line) drawRow(kTitleRow + line - 1, call_.noteline[line]);
  } else {
    for (int line = 1; line <= 8; ++line) drawRow(kTitleRow + line - 1, call_.noteline[line]);
  }

  s_.color(0, 7);
  std::string footer;
  if (box_ == HelpBox::Older) {
    footer = "\xB3                    Esc=Exit                    \xB3";
  } else if (call_.topic >= 1 && call_.topic <= 24) {
    footer = "\xB3 Press (\x11\xC4\xD9) Enter to Execute or [Esc] to Exit  \xB3";
  } else {
    footer = "\xB3    Press the Esc key to exit this help box.    \xB3";
  }
  s_.printAt(19, 15, footer);
  s_.printAt(20, 15, "\xC0" + std::string(48, '\xC4') + "\xD9");
  p_.sound.tone(kTone, 1);
}

// The cursor is drawn by changing the cell's colours and leaves its character alone. Turning it
// off sets the normal note colours, so it must be called before row_ or col_ changes.
void HelpNotesBox::showCursor(bool on) {
  Cell cell = s_.cell(s_.activePage(), row_, col_);
  cell.attr = on ? attrOf(7, 0) : attrOf(0, 7);
  s_.setCell(s_.activePage(), row_, col_, cell);
  s_.locate(row_, col_);
}

void HelpNotesBox::deleteAt(int col) {
  // The rest of the row up to column 63 (the blank before the frame)
  // moves one column left.
  s_.color(0, 7);
  // From column 17 the 46 characters of columns 18 to 63 move to 17 to 62. At column 62 only the
  // blank of column 63 moves, which clears the cell.
  s_.printAt(row_, col, s_.span(row_, col + 1, 63));
}

// May leave the cursor one step outside the note area; run wraps it before the next use. On entry
// the cursor must be inside.
bool HelpNotesBox::edit(int k) {
  switch (k) {
    case key::kBackspace:
      // At column 17 the cursor stays and the character under it is deleted.
      if (col_ > kFirstCol) --col_;
      deleteAt(col_);
      return true;
    case key::kDel:
      deleteAt(col_);
      return true;
    case key::kTab:
      ++row_;
      col_ = kFirstCol;
      return true;
    case key::kShiftTab:
    case key::kUp:
      --row_;
      return true;
    case key::kDown:
      ++row_;
      return true;
    case key::kLeft:
      --col_;
      return true;
    case key::kRight:
      ++col_;
      return true;
    case key::kHome:
      col_ = kFirstCol;
      return true;
    case key::kEnd:
      col_ = kLastCol;
      return true;
    case key::kCtrlEnd:
      s_.color(0, 7);
      s_.printAt(row_, col_, std::string(static_cast<std::size_t>(kLastCol - col_ + 1), ' '));
      return true;
    case key::kIns:
      return true;  // insert mode follows the keyboard's Insert flag
    default:
      break;
  }
  const bool character = (k >= 1 && k <= 6) || (k >= 14 && k <= 26) || (k >= 32 && k <= 255);
  if (!character) return false;
  s_.color(0, 7);
  if (p_.keyboard.insertOn() && col_ < kLastCol) {
    // The rest of the row up to column 61 moves one column right.
    s_.printAt(row_, col_ + 1, s_.span(row_, col_, kLastCol - 1));
  }
  s_.printAt(row_, col_, std::string(1, static_cast<char>(k)));
  ++col_;
  return true;
}

void HelpNotesBox::store(long start) {
  RecordFile& messages = frame_.messages();
  MessageLock lock(frame_, mesrec::kUpdateLock);
  for (int i = 0; i <= 7; ++i) {
    // Row 11 goes to record start and row 18 to start + 7; the block's last two records are left
    // alone.
    const std::string text =
        fitField(s_.span(kTitleRow + i, kFirstCol, kLastCol), mesrec::kRecordLength);
    frame_.guard([&] { messages.write(start + i, text); });
  }
}

void HelpNotesBox::run() {
  const bool fromFile = call_.mode == 0;
  // Leaves before the screen is saved, with the call's topic and mode unchanged. Lines filled by
  // the caller may carry any topic number.
  if (fromFile && (call_.topic < 1 || call_.topic > kFunctionKeyTopic)) return;
  const Context& c = frame_.context;
  const bool current = box_ == HelpBox::Current;
  PopupSave saved(s_, c, current);

  long start = 0;
  if (fromFile) {
    start = findOrMakeBlock();
    readLines(start);
  }
  if (call_.topic == kFunctionKeyTopic) call_.noteline[1] = "Function Keys";
  draw();

  const bool mayEdit = fromFile && basic::val(c.operlevel) == 99;
  const std::function<void()> idle = [this] { formIdle(frame_); };
  bool edited = false;
  bool keep = false;
  for (;;) {
    showCursor(true);
    const int k = p_.keyboard.wait(idle);
    showCursor(false);
    const bool leaveKey =
        k == key::kEsc || k == key::kF1 || k == key::kF2 || (current && k == key::kEnter);
    if (!mayEdit && !leaveKey) {
      p_.sound.tone(kRefuseTone, 1);
      continue;
    }
    // An editor's Enter leaves the older box as well, since the check above holds back only
    // operators who may not edit.
    if (k == key::kEnter || k == key::kF1 || k == key::kF2) {
      if (current && k == key::kEnter && call_.topic >= 1 && call_.topic <= 24) call_.exec = true;
      keep = true;
      break;
    }
    if (k == key::kEsc || k == key::kCtrlHome) break;
    // Set before the key is handled, so a cursor move or a refused key also counts as an edit.
    edited = true;
    if (!edit(k)) p_.sound.tone(kRefuseTone, 1);
    // The cursor wraps at the edges of the note lines.
    if (col_ > kLastCol) {
      col_ = kFirstCol;
      ++row_;
    } else if (col_ < kFirstCol) {
      col_ = kLastCol;
      --row_;
    }
    // Follows the column wrap, which can itself change the row: a character typed at row 18,
    // column 62 gives column 63, then row 19, column 17, then row 12.
    if (row_ > kLastEditRow) row_ = kFirstEditRow;
    if (row_ < kFirstEditRow) row_ = kLastEditRow;
  }

  // The older box writes its lines back even when nothing was edited, whatever the operator's
  // level; the current box needs an edit.
  if (keep && fromFile && (!current || edited)) store(start);
  call_.topic = 0;
  if (current) call_.mode = 0;
  saved.restore();
}

}  // namespace

int newHelpBlock(long recordCount) {
  if (recordCount < helpBlockStart(1)) return 1;
  // Whole-number division: 405 records give 14 / 10 + 1 = 2, which starts at 411; 411 records give
  // 20 / 10 + 1 = 3, at 421.
  const long s = (recordCount - 391) / 10 + 1;
  // The slot is a signed 16-bit number, so 32767 is the highest block it can name.
  if (s > 32767) throw RunError(rterr::kDiskFull, "no room for another help-notes block");
  return static_cast<int>(s);
}

void FKEYNOTES(Frame& frame, HelpBox box, HelpCall& call) {
  // Cleared first, so a topic refused by run cannot return with an old true value.
  call.exec = false;
  HelpNotesBox(frame, box, call).run();
}

}  // namespace korvu
