/*
 * Edits, stores and applies the ten-tier commission table. The editor keeps typed values on the
 * screen alone: keys change the text there, leaving a field checks and reformats it, and saving
 * reads all ten rows back from the screen into a record. A field has to be left before it is
 * stored, because that is where its limit and format are enforced. The calculation works on the
 * same text fields and converts them to numbers on each call.
 */
#include "commission/commission_table.h"

#include <algorithm>
#include <optional>

#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

namespace {

constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
constexpr int kOutOfRange = 5;
constexpr int kSaveQuestion = 6;
constexpr int kTone = 2000;
constexpr int kFirstRow = 9;
constexpr char kPointer = 16;
constexpr const char* kBreakMask = "#######.##";
constexpr const char* kPercentMask = "##.##";

// The three fields of a row: typing columns, pointer column, mask.
struct FieldPlace {
  int first;
  int last;
  int pointer;
  // The largest value the mask can show in the field's columns: "#######.##" is ten characters
  // wide, as are columns 27 to 36, and ends at 9999999.99. A larger value would overrun its
  // columns.
  double limit;
  const char* mask;
};
constexpr std::array<FieldPlace, 3> kFields = {{
    {27, 36, 26, 9999999.99, kBreakMask},
    {43, 47, 42, 99.99, kPercentMask},
    {51, 55, 50, 99.99, kPercentMask},
}};

// Holds only the current place: row_ and field_ name the field, col_ the screen column of the next
// character. Anything that draws over the table's rows would change the values to be saved.
class TableEditor {
 public:
  explicit TableEditor(Frame& frame) : frame_(frame), s_(frame.platform.screen) {}

  void run() {
    Platform& p = frame_.platform;
    // This handle is for the write in save(); readCommissionTable() opens and drops one of its
    // own.
    frame_.guard([&] { file_.emplace(p.data(kCommissionTableFile), CTBREC::kLength); });
    const CTBREC table = readCommissionTable(frame_);
    paint(table);
    p.sound.tone(kTone, 1);
    enter(0, 0);
    for (;;) {
      s_.locate(kFirstRow + row_, col_);
      s_.setCursorVisible(true);
      const int k = p.keyboard.wait(frame_.idle);
      if (k == key::kEsc) break;
      if (onKey(k)) break;
    }
    s_.setCursorVisible(false);
    file_.reset();
  }

 private:
  void paint(const CTBREC& t) {
    s_.color(7, 0);
    s_.cls();
    paintHeader(s_, frame_.context, headerDate(frame_.platform.clock.dateText()), "Module 35");
    s_.color(7, 0);
    drawBox(s_, 6, 2, 23, 79, BoxLine::Double);
    s_.color(0, 7);
    s_.printAt(3, 30, " Edit Commision Table ");
    s_.color(7, 0);
    s_.printAt(8, 27, "Break Point     PRD %   SRV %");
    for (int i = 0; i < kTiers; ++i) {
      const int r = kFirstRow + i;
      s_.color(7, 0);
      // The label of tier 10 starts one column further left, so that every colon falls in column
      // 26, where enter() puts the pointer.
      s_.printAt(r, i < 9 ? 25 : 24, std::to_string(i + 1) + ":");
      s_.printAt(r, 42, ":");
      s_.printAt(r, 50, ":");
      // basic::val turns stored text into a number before it is shown, so the screen starts out
      // with all fields in their masks.
      show(i, 0, basic::val(t.breakPoint[static_cast<std::size_t>(i)]));
      show(i, 1, basic::val(t.product[static_cast<std::size_t>(i)]));
      show(i, 2, basic::val(t.service[static_cast<std::size_t>(i)]));
    }
  }

  void show(int row, int f, double value) {
    const FieldPlace& p = kFields[static_cast<std::size_t>(f)];
    s_.color(15, 0);
    s_.printAt(kFirstRow + row, p.first, basic::printUsing(p.mask, value));
  }

  std::string text(int row, int f) const {
    const FieldPlace& p = kFields[static_cast<std::size_t>(f)];
    return FNSCRSTR(s_, kFirstRow + row, p.first, p.last);
  }

  void enter(int row, int f) {
    row_ = row;
    field_ = f;
    col_ = kFields[static_cast<std::size_t>(f)].first;
    // Adding 16 to a BASIC foreground colour makes it blink.
    s_.color(15 + 16, 0);
    s_.printAt(kFirstRow + row_, kFields[static_cast<std::size_t>(f)].pointer,
               std::string(1, kPointer));
  }

  // Leaves the current field: false (message 5, the cursor at its start)
  // when its value is out of range.
  bool leave() {
    const FieldPlace& p = kFields[static_cast<std::size_t>(field_)];
    // Reads what is on the screen, then writes it back through the mask: "2.5" becomes " 2.50",
    // and a field of blanks reads as 0 and becomes " 0.00". On a refusal row_ and field_ stay as
    // they were, so the same field remains current.
    const double v = basic::val(text(row_, field_));
    if (v > p.limit) {
      MSGLINE(frame_, kOutOfRange);
      col_ = p.first;
      return false;
    }
    s_.color(7, 0);
    s_.printAt(kFirstRow + row_, p.pointer, ":");
    show(row_, field_, v);
    return true;
  }

  void moveTo(int row, int f) {
    // A value out of range holds the user in the field; the pointer moves only after leave() has
    // turned the old one back into a colon.
    if (!leave()) return;
    // Adding kTiers first keeps the remainder from going negative: row -1 becomes 9, and row 10
    // becomes 0.
    enter((row + kTiers) % kTiers, f);
  }

  // True when the editor is done.
  bool onKey(int k) {
    const FieldPlace& p = kFields[static_cast<std::size_t>(field_)];
    switch (k) {
      case key::kIns:
        return false;
      case key::kBackspace:
        if (col_ <= p.first) {
          MSGLINE(frame_, kStartOfField);
        } else {
          // The column steps back before the blank is written. After a full field col_ is one past
          // the last column, so the first Backspace clears the last character.
          typeAt(--col_, ' ');
        }
        return false;
      case key::kLeft:
        if (col_ <= p.first) {
          MSGLINE(frame_, kStartOfField);
        } else {
          --col_;
        }
        return false;
      case key::kRight:
        // Right stops on the last column, whereas typing may go one past it; hence >= here.
        if (col_ >= p.last) {
          MSGLINE(frame_, kEndOfField);
        } else {
          ++col_;
        }
        return false;
      case key::kTab:
        // Tab runs through break point, product and service, then to the next tier's break point;
        // after tier 10 it returns to tier 1.
        if (field_ < 2) {
          moveTo(row_, field_ + 1);
        } else {
          moveTo(row_ + 1, 0);
        }
        return false;
      case key::kShiftTab:
        if (field_ > 0) {
          moveTo(row_, field_ - 1);
        } else {
          moveTo(row_ - 1, 2);
        }
        return false;
      case key::kDown:
        moveTo(row_ + 1, field_);
        return false;
      case key::kUp:
        moveTo(row_ - 1, field_);
        return false;
      case key::kEnter:
        return save();
      default:
        if ((k >= '0' && k <= '9') || k == '.') {
          // Typing in the last column leaves col_ one beyond it, and the next digit is refused
          // here so that it can't spill into the neighbouring field.
          if (col_ > p.last) {
            MSGLINE(frame_, kEndOfField);
            return false;
          }
          // A character typed in the first column starts a new value, so the old one is wiped
          // first. Typing 5 over "   1000.00" gives 5.00 on leaving, not 5 mixed with the old
          // digits. Moving right first changes single characters instead.
          if (col_ == p.first) {
            s_.color(15, 0);
            s_.printAt(kFirstRow + row_, p.first,
                       std::string(static_cast<std::size_t>(p.last - p.first + 1), ' '));
          }
          typeAt(col_++, static_cast<char>(k));
        } else {
          MSGLINE(frame_, kInvalidKey);
        }
        return false;
    }
  }

  void typeAt(int col, char c) {
    s_.color(15, 0);
    s_.printAt(kFirstRow + row_, col, std::string(1, c));
  }

  bool save() {
    // Only the current field can hold unformatted text, since the others were masked when painted
    // or left. After this all thirty can be read from the screen as they are to be stored.
    if (!leave()) return false;
    CTBREC t;
    double previous = 0;
    for (int i = 0; i < kTiers; ++i) {
      const auto u = static_cast<std::size_t>(i);
      t.breakPoint[u] = text(i, 0);
      t.product[u] = text(i, 1);
      t.service[u] = text(i, 2);
      const double bp = basic::val(t.breakPoint[u]);
      // Each break point above 0 must exceed the one directly before it: 1000, 1000 is refused. A
      // 0 passes and also becomes the new previous value, so 1000, 0, 500 is accepted.
      if (i > 0 && bp > 0 && bp <= previous) {
        MSGLINE(frame_, kOutOfRange);
        enter(i, 0);
        return false;
      }
      previous = bp;
    }
    Platform& p = frame_.platform;
    MSGLINE(frame_, kSaveQuestion);
    p.sound.tone(kTone, 1);
    for (;;) {
      const int k = p.keyboard.wait(frame_.idle);
      // Ins doesn't count as an answer; the question stays open.
      if (k == key::kIns) continue;
      if (k == key::kEnter || k == 'Y' || k == 'y') {
        // The lock object lives until the return, so the write takes place while it exists.
        MessageLock lock(frame_, 100);
        frame_.guard([&] { file_->write(1, t.encode()); });
        return true;
      }
      // Any other key, Esc included, goes back to editing. leave() has already removed the
      // pointer, so the field must be entered again to show it.
      enter(row_, field_);
      return false;
    }
  }

  Frame& frame_;
  Screen& s_;
  std::optional<RecordFile> file_;
  int row_ = 0;
  int field_ = 0;
  int col_ = 27;
};

}  // namespace

CTBREC CTBREC::decode(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kLength> raw{};
  // Copies at most 200 bytes into a zeroed buffer, so a short record can be cut into fields
  // without reading past its end.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), raw.begin());
  CTBREC r;
  for (std::size_t i = 0; i < kTiers; ++i) {
    r.breakPoint[i] = field::text(raw, 10 * i, 10);
    r.product[i] = field::text(raw, 100 + 5 * i, 5);
    r.service[i] = field::text(raw, 150 + 5 * i, 5);
  }
  return r;
}

std::vector<std::uint8_t> CTBREC::encode() const {
  // Starts from blanks, so bytes that no field fills are stored as spaces, not zeros.
  std::vector<std::uint8_t> out(kLength, ' ');
  for (std::size_t i = 0; i < kTiers; ++i) {
    field::putText(out, 10 * i, 10, breakPoint[i]);
    field::putText(out, 100 + 5 * i, 5, product[i]);
    field::putText(out, 150 + 5 * i, 5, service[i]);
  }
  return out;
}

CTBREC CTBREC::fresh() {
  CTBREC r;
  r.breakPoint.fill("0");
  r.product.fill("0");
  r.service.fill("0");
  return r;
}

CTBREC readCommissionTable(Frame& frame) {
  std::optional<RecordFile> file;
  frame.guard([&] { file.emplace(frame.platform.data(kCommissionTableFile), CTBREC::kLength); });
  long count = 0;
  frame.guard([&] { count = file->count(); });
  CTBREC table = CTBREC::fresh();
  if (count > 0) frame.guard([&] { table = CTBREC::decode(file->read(1)); });
  return table;
}

void checkCommissionTable(const CTBREC& table) {
  for (std::size_t i = 0; i < kTiers; ++i) {
    field::decimal(table.breakPoint[i], {kCommissionTableFile, "break point", 1});
    field::decimal(table.product[i], {kCommissionTableFile, "product percentage", 1});
    field::decimal(table.service[i], {kCommissionTableFile, "service percentage", 1});
  }
}

double tierCommission(const CTBREC& table, double productTotal, double serviceTotal) {
  double commission = 0;
  // Pays each tier's percentage on the part of the total inside it. With break points 1000 and
  // 5000 at 5 and 7 percent, 3000 earns 50 on the first 1000 and 140 on the remaining 2000,
  // together 190. Whatever lies above the last tier earns nothing, and a total of 0 or less earns
  // nothing.
  auto tiers = [&](const std::array<std::string, kTiers>& pct, double rest) {
    double previous = 0;
    for (std::size_t i = 0; i < kTiers; ++i) {
      const double bp = basic::val(table.breakPoint[i]);
      if (bp > 0 && rest > 0) {
        // After a skipped tier previous is 0, so with 1000, 0, 500 the third tier is 500 wide.
        const double width = i == 0 ? bp : bp - previous;
        commission += basic::val(pct[i]) * std::min(width, rest) / 100;
        // The rest may fall below 0 here; the test above then passes over the remaining tiers.
        rest -= width;
      }
      previous = bp;
    }
  };
  // The two totals share the break points, but each starts again at tier 1 with its own
  // percentages.
  tiers(table.product, productTotal);
  tiers(table.service, serviceTotal);
  return commission;
}

void EDITCTBL(Frame& frame) {
  TableEditor editor(frame);
  editor.run();
}

}  // namespace korvu
