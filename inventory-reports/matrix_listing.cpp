/*
 * Asks for a range of item numbers, then reads those inventory records in order and prints the
 * matrix of each one whose matrix pointer is 1 or more. For such an item the code loads the head
 * record, the heading lists linked from it and a directory of cell record numbers, then walks
 * three nested heading levels and prints one line per cell. The position in the two outer levels
 * and the row counter are members, because a page break deep inside the walk has to reprint the
 * current headings. Esc raises an exception that unwinds the walk to one handler, which still
 * prints a closing line.
 */
#include "inventory-reports/matrix_listing.h"

#include <array>
#include <optional>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "inventory-reports/report_texts.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "records/inventory_item.h"
#include "records/matrix.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWidth = 79;
constexpr const char* kUnknown = "???????????????";
constexpr const char* kPressAnyKey = "SYSXXX:Press any key to continue";

// Thrown by poll() and lineStep() and caught in run(), so Esc can leave the nested cell loops from
// a page break as well as between cells.
struct Terminated {};

using Headings = std::array<std::string, matrix::kHeadings>;

// Blank and unnamed headings count alike here. printCell uses this to drop zero cells, not to
// choose the text it prints.
bool emptyHeading(const std::string& h) {
  return FNLTRIM(h).empty() || h == matrix::kUnnamed;
}

// The range prompt; nothing on Esc.
struct Range {
  long first = 0;
  long last = 0;
};

// Both numbers are edited on one screen, with cur naming the active one (0 start, 1 end). The loop
// redraws both fields before each key, so the key branches only change value and cur.
std::optional<Range> askRange(Frame& frame, long count) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const int scr = frame.context.screenColor();
  std::array<long, 2> value{0, 0};
  int cur = 0;
  auto show = [&] {
    s.color(scr, 0);
    s.printAt(21, 28, "Enter Start SKU:");
    s.printAt(22, 28, "Enter End   SKU:");
    for (int i = 0; i < 2; ++i) {
      if (i == cur) {
        s.color(31, 0);
        s.printAt(21 + i, 43, std::string(1, box::kPointer));
      } else {
        s.color(scr, 0);
        s.printAt(21 + i, 43, ":");
      }
      s.color(7, 0);
      s.printAt(
          21 + i, 44,
          basic::printUsing("#####", static_cast<double>(value[static_cast<std::size_t>(i)])));
    }
  };
  // Settles the active field before the cursor moves on: an untouched start becomes 1, an
  // untouched end becomes count, and larger numbers are cut to count. With 6 records, a typed 9
  // becomes 6.
  auto leave = [&] {
    long& v = value[static_cast<std::size_t>(cur)];
    if (cur == 0 && v <= 0) v = 1;
    if (cur == 1 && v <= 0) v = count;
    if (v > count) v = count;
  };
  for (;;) {
    show();
    const int k = p.keyboard.wait(frame.idle);
    long& v = value[static_cast<std::size_t>(cur)];
    if (k >= '0' && k <= '9') {
      const long n = v * 10 + (k - '0');
      // A digit that would give 0 or pass the highest item number is ignored without a sound, so
      // leading zeros never enter the field.
      if (n >= 1 && n <= kMaxItemNumber) v = n;
    } else if (k == key::kBackspace) {
      // Integer division drops the last digit: 123 becomes 12, and 7 becomes 0, which leave()
      // later treats as untouched.
      v /= 10;
    } else if (k == key::kTab || k == key::kShiftTab || k == key::kUp || k == key::kDown ||
               k == key::kPgUp || k == key::kPgDn) {
      leave();
      cur = 1 - cur;
    } else if (k == key::kEnter) {
      // Enter settles both fields whichever is active, so pressing it at once selects 1 through
      // count. The exchange must come after this, when the defaults and limits are in place.
      leave();
      cur = 1 - cur;
      leave();
      if (value[0] > value[1]) std::swap(value[0], value[1]);
      return Range{value[0], value[1]};
    } else if (k == key::kEsc) {
      s.color(7, 0);
      s.printAt(21, 28, std::string(35, ' '));
      s.printAt(22, 28, std::string(35, ' '));
      return std::nullopt;
    } else {
      p.sound.tone(50, 0.2);
    }
  }
}

class MatrixListing {
 public:
  MatrixListing(Frame& frame, OutputChannel& out, const CNFREC& config)
      : frame_(frame), s_(frame.platform.screen), out_(out), config_(config) {
    onScreen_ = frame.context.outdev == "SCRN:";
  }

  // False when Esc terminated the listing.
  bool run(RecordFile& inventory, long first, long last) {
    try {
      for (long n = first; n <= last; ++n) {
        INVREC it;
        // The record is decoded inside the guarded call, so the read and its decoding form one
        // step and it is filled before the pointer is tested.
        frame_.guard([&] { it = INVREC::decode(inventory.read(n)); });
        s_.color(15, 0);
        s_.printAt(25, 1,
                   "Processing record" + basic::strDouble(static_cast<double>(n)) + " of" +
                       basic::strDouble(static_cast<double>(last)) + " ");
        if (it.matrixPointer < 1) continue;
        item(it);
      }
    } catch (const Terminated&) {
      s_.color(15, 0);
      // Esc at the key prompt leaves the output in the middle of a line, because that prompt is
      // printed without a line end. The empty line finishes it first.
      line("");
      if (onScreen_) s_.locate(24, 1);
      line("Report Terminated At Operator's Request");
      return false;
    }
    return true;
  }

 private:
  // Prints without counting. Body lines that use up page space need a lineStep() after them, while
  // header() sets the counter itself.
  void line(std::string_view t = {}) {
    frame_.guard([&] { out_.printLine(t); });
  }

  void poll() {
    // Empties the whole key queue, so an Esc typed behind other keys is still found. The other
    // keys are lost.
    bool esc = false;
    while (const auto k = frame_.platform.keyboard.poll()) esc = esc || *k == key::kEsc;
    if (esc) throw Terminated{};
  }

  // Needs grid_ to be open, which item() sees to before its first call.
  GRDREC readGrid(long r) {
    GRDREC g;
    frame_.guard([&] { g = GRDREC::decode(grid_->read(r)); });
    return g;
  }

  // The headings of the list linked from `link`: 16 unnamed markers when
  // there is none (or the link leads past the end of the file).
  void loadList(float link, Headings& h, std::string& title) {
    const long r = basic::recordNumberOf(link);
    if (r < 1 || r > grid_->count()) {
      h.fill(matrix::kUnnamed);
      return;
    }
    const GRDREC g = readGrid(r);
    for (int i = 0; i < matrix::kHeadings; ++i)
      h[static_cast<std::size_t>(i)] = g.entries[static_cast<std::size_t>(i)];
    // The title is stored behind the sixteen headings in the same entries array, so one record
    // read supplies both.
    title = g.entries[matrix::kTitleEntry - 1];
    // links_ is a second result of this method and is overwritten by the next successful load. A
    // caller that needs it longer must copy it.
    links_ = g.links;
  }

  void item(const INVREC& it) {
    Platform& p = frame_.platform;
    // Both matrix files are opened at the first matrix item and stay open for the later ones. A
    // range without matrix items never opens them.
    if (!grid_) {
      frame_.guard([&] {
        grid_.emplace(p.data(kMatrixHeadingFile), GRDREC::kLength);
        cells_.emplace(p.data(kMatrixCellFile), MATREC::kLength);
      });
    }
    description_ = it.description;
    const long headRecord = basic::recordNumberOf(it.matrixPointer);
    if (headRecord > grid_->count()) {
      p.sound.beep();
    } else {
      head_ = readGrid(headRecord);
      // The dimension decides how far lists are shared. With 3, one column-2 and one column-3 list
      // serve the whole matrix; with 2, each column-2 heading has its own column-3 list; with 1,
      // each column-1 heading also has its own column-2 list.
      dimension_ = head_.dimension();
      for (int i = 0; i < matrix::kHeadings; ++i)
        h1_[static_cast<std::size_t>(i)] = head_.entries[static_cast<std::size_t>(i)];
      title1_ = head_.entries[matrix::kTitleEntry - 1];
      loadList(head_.links[0], h2_, title2_);
      // Saved now because loading the column-3 list on the next line replaces links_, and the
      // inner loop still needs the column-2 links.
      h2Links_ = links_;
      loadList(h2Links_[0], h3_, title3_);
      // The cell directory: four records chained from the head's link 17.
      directory_.fill(0);
      long d = basic::recordNumberOf(head_.links[matrix::kTitleEntry - 1]);
      // Each record fills the next kSlotsPerDirectory slots, so part 1 starts at that index. A
      // link below 1 or past the end stops the walk and leaves the remaining slots at 0, meaning
      // no cell record.
      for (int part = 0; part < matrix::kDirectoryRecords && d >= 1 && d <= grid_->count();
           ++part) {
        GridDirectory dir;
        frame_.guard([&] { dir = GridDirectory::decode(grid_->read(d)); });
        for (int j = 0; j < matrix::kSlotsPerDirectory; ++j) {
          directory_[static_cast<std::size_t>(part * matrix::kSlotsPerDirectory + j)] =
              dir.cells[static_cast<std::size_t>(j)];
        }
        d = basic::recordNumberOf(dir.next);
      }
    }
    // Page numbers restart for each item, and header() raises this to 1 before printing it.
    page_ = 0;
    i1_ = i2_ = 1;
    header();
    for (i1_ = 1; i1_ <= matrix::kHeadings; ++i1_) {
      printed1_ = false;
      if (dimension_ == 1) {
        loadList(head_.links[static_cast<std::size_t>(i1_ - 1)], h2_, title2_);
        h2Links_ = links_;
      }
      for (i2_ = 1; i2_ <= matrix::kHeadings; ++i2_) {
        printed2_ = false;
        if (dimension_ == 1 || dimension_ == 2)
          loadList(h2Links_[static_cast<std::size_t>(i2_ - 1)], h3_, title3_);
        const int slot = matrix::slotOf(i1_, i2_);
        // A slot without a record still goes through printCell with this blank cell, so a
        // combination whose three headings are named can get a line of zeros.
        MATREC cell = MATREC::blank(0, static_cast<std::int16_t>(slot));
        const long r = basic::recordNumberOf(directory_[static_cast<std::size_t>(slot - 1)]);
        if (r >= 1 && r <= cells_->count()) {
          frame_.guard([&] { cell = MATREC::decode(cells_->read(r)); });
        }
        for (int i3 = 1; i3 <= matrix::kCells; ++i3) {
          // Checked before each cell, also those printCell drops, so Esc works during long
          // stretches without output.
          poll();
          printCell(cell.cells[static_cast<std::size_t>(i3 - 1)], i3);
        }
      }
    }
    const int scr = frame_.context.screenColor();
    s_.color(scr, 0);
    line(" ");
    line("End Item ---- " + p.clock.timeText());
    if (onScreen_) {
      s_.color(15, 0);
    } else {
      // On a printer the next item starts on a fresh sheet.
      frame_.guard([&] { out_.raw("\r\f"); });
      s_.color(15, 0);
      s_.printAt(24, 1, std::string(50, ' '));
    }
    p.sound.tone(kTone, 1);
  }

  void printCell(const MatrixCell& c, int i3) {
    const std::string& a = h1_[static_cast<std::size_t>(i1_ - 1)];
    const std::string& b = h2_[static_cast<std::size_t>(i2_ - 1)];
    const std::string& h = h3_[static_cast<std::size_t>(i3 - 1)];
    const bool empty = c.onHand == 0 && c.committed == 0 && c.onOrder == 0 && c.sold == 0 &&
                       FNLTRIM(c.comment).empty();
    // A zero cell is dropped only if one of its headings is empty. Stock under an unnamed heading
    // must stay visible, so such a cell prints in spite of its heading.
    if (empty && (emptyHeading(a) || emptyHeading(b) || emptyHeading(h))) return;
    // Group headings wait for the first cell that really prints, so a group whose cells are all
    // dropped leaves no heading behind.
    if (!printed1_) {
      printed1_ = true;
      line();
      lineStep();
      line(a);
      lineStep();
    }
    if (!printed2_) {
      printed2_ = true;
      line("   " + b);
      lineStep();
    }
    std::string t = "      " + (h == matrix::kUnnamed ? std::string(kUnknown) : h) + " ";
    // The three letters are the cell's position: i1 2, i2 1 and i3 2 give BAB.
    t += static_cast<char>('A' + i1_ - 1);
    t += static_cast<char>('A' + i2_ - 1);
    t += static_cast<char>('A' + i3 - 1);
    t += "  ";
    // The third figure, the available quantity, is computed here and not stored: 7 on hand less 2
    // committed prints 5.
    for (double v : {static_cast<double>(c.onHand), static_cast<double>(c.committed),
                     static_cast<double>(c.onHand) - c.committed, static_cast<double>(c.onOrder),
                     static_cast<double>(c.sold)}) {
      t += basic::printUsing("######  ", v);
    }
    std::string comment = c.comment;
    // Pads or cuts the comment to the 12 columns ruled for it in the header.
    comment.resize(12, ' ');
    line(t + comment);
    lineStep();
  }

  // Counts one printed line and breaks the page when it is full. On screen, printing from row 11
  // reaches 24 after 13 lines, which leaves row 24 for the key prompt; on paper the break comes at
  // 55. header() resets the counter, so it must not call this method.
  void lineStep() {
    Platform& p = frame_.platform;
    ++lines_;
    if (onScreen_) {
      if (lines_ < 24) return;
      s_.color(7, 0);
      frame_.guard([&] { out_.print(std::string(kPressAnyKey) + std::string(20, ' ')); });
      if (p.keyboard.wait() == key::kEsc) throw Terminated{};
      header();
    } else if (lines_ >= 55) {
      frame_.guard([&] { out_.raw("\r\f"); });
      poll();
      header();
    }
  }

  void header() {
    Platform& p = frame_.platform;
    if (onScreen_) {
      s_.color(7, 0);
      s_.cls();
    }
    ++page_;
    poll();
    const int scr = frame_.context.screenColor();
    s_.color(scr, 0);
    // The ten header lines below fill rows 1 to 10, so 11 is the next row to print on. A
    // continuation page repeats two headings, which makes it 13.
    lines_ = 11;
    line(FNCENTER(FNUCASE(config_.companyName), kWidth));
    line(FNCENTER("MATRIX ITEM LISTING", kWidth));
    line(FNCENTER("AS OF " + p.clock.dateText() + " AT " + p.clock.timeText(), kWidth));
    line();
    frame_.guard([&] { out_.print("ITEM DESCRIPTION: "); });
    s_.color(7, 0);
    frame_.guard([&] {
      out_.print(description_);
      out_.tab(70);
      out_.printLine("PAGE " + lastFive(page_));
    });
    line();
    frame_.guard([&] {
      out_.print(FNUCASE(title1_));
      out_.tab(66);
      out_.printLine("MATRIX TYPE:" + basic::strDouble(dimension_));
    });
    line("   " + FNUCASE(title2_));
    line("      " + FNUCASE(title3_) +
         " *ID  IN STK  COMMIT  AVAIL.  ON ORD  # SOLD  * COMMENTS *");
    const char h = box::kHorizontal;
    // The rule mirrors printCell: 6 blanks, a 15-character heading, a blank and 3 letters make 25.
    // Five columns of 2 + 6 and one of 2 + 12 bring it to 79, the page width.
    std::string rule(25, h);
    for (int i = 0; i < 5; ++i) rule += "  " + std::string(6, h);
    rule += "  " + std::string(12, h);
    line(FNTOPRINT(rule, frame_.context));
    if (page_ > 1) {
      line(h1_[static_cast<std::size_t>(i1_ - 1)]);
      line("    " + h2_[static_cast<std::size_t>(i2_ - 1)]);
      lines_ = 13;
    }
  }

  Frame& frame_;
  Screen& s_;
  OutputChannel& out_;
  const CNFREC& config_;
  bool onScreen_ = false;
  std::optional<RecordFile> grid_;
  std::optional<RecordFile> cells_;
  GRDREC head_;
  int dimension_ = 1;
  Headings h1_{}, h2_{}, h3_{};
  std::string title1_, title2_, title3_;
  std::array<float, matrix::kEntries> links_{};
  std::array<float, matrix::kEntries> h2Links_{};
  // Cell record numbers indexed by slot less one, with 0 where the slot has no record.
  std::array<float, matrix::kSlots> directory_{};
  std::string description_;
  int page_ = 0;
  int lines_ = 0;
  int i1_ = 1, i2_ = 1;
  // Whether the current column-1 and column-2 headings have been printed. item() clears each when
  // its loop moves to the next heading.
  bool printed1_ = false, printed2_ = false;
};

}  // namespace

void PRNTMATX(Frame& frame, const CNFREC& config, ReportOutput& output) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  std::optional<RecordFile> inventory;
  frame.guard([&] { inventory.emplace(p.data(kInventoryFile), INVREC::kLength); });
  // The range is asked before any output is opened, so Esc here returns with nothing to close.
  const std::optional<Range> range = askRange(frame, inventory->count());
  if (!range) return;
  if (!OPENOUT(frame, config.printerDigitValue(), output)) return;
  const bool onScreen = frame.context.outdev == "SCRN:";
  MatrixListing listing(frame, output.channel.out(), config);
  if (listing.run(*inventory, range->first, range->last)) {
    s.color(frame.context.screenColor(), 0);
    frame.guard([&] {
      output.channel.out().printLine(" ");
      output.channel.out().print("End Report ---- " + p.clock.timeText());
    });
    if (onScreen) {
      s.color(15, 0);
      p.sound.tone(kTone, 1);
      s.printAt(25, 2, std::string(kPressAnyKey) + std::string(20, ' '));
      // Keys typed during the listing are thrown away, or one of them would dismiss the last page
      // unseen.
      p.keyboard.flush();
      p.keyboard.wait();
    } else {
      frame.guard([&] { output.channel.out().raw("\r\f"); });
      s.color(15, 0);
      s.printAt(24, 1, std::string(50, ' '));
      p.sound.tone(kTone, 1);
    }
  }
  // Reached after a full listing and after a terminated one, so the channel is closed either way.
  frame.guard([&] { output.channel.close(); });
  s.color(7, 0);
  s.cls();
}

}  // namespace korvu
