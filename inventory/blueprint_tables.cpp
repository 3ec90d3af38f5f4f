/*
 * Finds or creates the blueprint page of an inventory item and lets the operator edit its amounts,
 * sale type and size factors in a box. Three record files work together: one maps items to pages,
 * one maps pages to items, and one holds the pages. The editor keeps no copy of the figures while
 * editing: the screen itself is the store, commit() writes a checked number into the box, and
 * save() reads the box back into the page. The update lock is held while the page is looked up and
 * again while it is saved, but not during the editing between them.
 */
#include "inventory/blueprint_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "frame/clock_line.h"
#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/money.h"
#include "frame/text_functions.h"
#include "boxes/list_box.h"
#include "platform/basic_numbers.h"
#include "platform/data_path.h"
#include "platform/keys.h"
#include "records/blueprint.h"
#include "records/field_codec.h"

namespace korvu {

/****************************** Page allocation ******************************/

namespace {

constexpr long kOwnerStep = 100;  // the page map grows in steps of 100 records

// Writes nothing when from is greater than to.
void writeZeros(RecordFile& file, long from, long to) {
  const Bytes zero(file.recordLength(), 0);
  for (long r = from; r <= to; ++r) file.write(r, zero);
}

std::string numberText(double n) {
  return FNLTRIM(basic::strSingle(static_cast<float>(n)));
}

}  // namespace

BlueprintFiles BlueprintFiles::open(const std::filesystem::path& dir) {
  return BlueprintFiles{
      RecordFile(dataPath(kBlueprintItemMapFile, dir), BLBREC::kLength),
      RecordFile(dataPath(kBlueprintPageMapFile, dir), BLTREC::kLength),
      RecordFile(dataPath(kBlueprintPageFile, dir), BLUREC::kLength),
  };
}

// Returns the item's page, adding one when it has none; page 0 with a problem text means that the
// maps disagree. The caller holds the update lock, because a new page takes the number after the
// last record and two stations could otherwise pick the same one.
BlueprintPage blueprintPageOf(BlueprintFiles& files, long item) {
  // The item map is filled with zeros up to the item, so an item never seen before reads as 0,
  // meaning no page. With 3 records and item 7, records 4 to 7 are written.
  if (files.itemPages.count() < item)
    writeZeros(files.itemPages, files.itemPages.count() + 1, item);
  const float entry = BLBREC::decode(files.itemPages.read(item)).value;
  if (entry != 0) {
    // The range is checked before the conversion, which is undefined
    // outside a long.
    if (entry < 1 || entry != std::floor(entry) ||
        entry > static_cast<float>(files.pages.count())) {
      return {0, "SYSXXX:Blueprint page " + numberText(entry) + " of this item is missing."};
    }
    const long page = static_cast<long>(entry);
    const float owner = BLUREC::decode(files.pages.read(page)).itemNumber;
    // The page must name this item as its owner, so a wrong map entry cannot open another item's
    // figures.
    if (owner != static_cast<float>(item)) {
      return {0, "SYSXXX:Blueprint page " + numberText(page) + " belongs to item " +
                     numberText(owner) + "."};
    }
    return {page, {}};
  }

  // The page and its owner entry are written before the item map. If writing stops in between, the
  // item still reads as having no page, and its entry never points to a page that was not written.
  const long page = files.pages.count() + 1;
  files.pages.write(page, BLUREC::newPage(static_cast<float>(item)).encode());
  RecordFile& owners = files.pageOwners;
  // Closes a gap first when the owner map is shorter than the page file, so that record page
  // follows directly on existing ones.
  if (page - 1 > owners.count()) writeZeros(owners, owners.count() + 1, page - 1);
  owners.write(page, BLTREC{static_cast<float>(item)}.encode());
  const long count = std::max(owners.count(), page);
  // Fills the owner map with zeros to the next full hundred: page 101 after 100 records writes 102
  // to 200. A count that is already a multiple of 100 adds nothing.
  if (count % kOwnerStep != 0) writeZeros(owners, page + 1, (count / kOwnerStep + 1) * kOwnerStep);
  files.itemPages.write(item, BLBREC{static_cast<float>(page)}.encode());
  return {page, {}};
}

/******************************** The editor *********************************/

namespace {

// The box: LISTBOX at top row 4, left column 22, 15 lines (the 15th not
// shown).
constexpr int kTop = 4;
constexpr int kLeft = 22;
constexpr int kLines = 15;

constexpr int kEditRow = 19;
constexpr int kEditFrom = 24;
constexpr int kEditTo = 54;
constexpr int kPointerCol = 33;
constexpr int kValueFirst = 34;
constexpr int kValueLast = 41;  // the last column the commit reads back
constexpr int kTypedBlankTo = 43;
constexpr int kHalfLineIndent = 5;

constexpr int kFields = 18;
// These numbers index spotOf(), the tests in commit() and the order in which Tab moves, so they
// have to change together.
constexpr int kSetup = 0, kWidth = 1, kScreen = 2, kSaleType = 3, kFirstFactor = 4;
constexpr int kRightFactors = 11;  // fields 12 to 18 (index 11 to 17)

// The limits match the columns on screen: 9999999 cents is 99999.99, which fills the 8 columns of
// the value, and 99999 ten-thousandths is 9.9999, which fills 6.
constexpr long kMostSetupCents = 9999999;
constexpr double kMostWidth = 99;
constexpr long kMostScreenCents = 9999;
constexpr long kMostSaleType = 32767;  // what the 16-bit field holds
constexpr long kMostFactor = 99999;    // in ten-thousandths

constexpr std::uint8_t kPointerChar = 16;
constexpr int kMessage1 = 1, kMessage2 = 2, kMessage3 = 3, kMessage15 = 15;

struct Spot {
  int row;
  int col;
  int width;
};

// Gives the screen place of a field. Fields 0 to 3 stand in rows 7 to 10; the factors form two
// columns of seven in rows 11 to 17, so field 4 and field 11 share row 11.
constexpr Spot spotOf(int field) {
  if (field < kFirstFactor) return {7 + field, kValueFirst, kValueLast - kValueFirst + 1};
  if (field < kRightFactors) return {11 + field - kFirstFactor, 29, 6};
  return {11 + field - kRightFactors, 44, 6};
}

// Rows 15 to 17: the custom sizes at columns 39-42.
constexpr int kCustomRow = 15;
constexpr int kCustomCol = 39;
constexpr int kCustomWidth = 4;

constexpr std::array<std::string_view, 7> kSizeLines = {
    "  8.5:            30:", "   11:            36:", "   12:            42:",
    "   14:            54:", "   17:            >1:", "   18:            >2:",
    "   24:            >3:",
};

std::string moneyText(double amount) {
  return FNLTRIM(basic::printUsing("#########.##", roundCents(amount)));
}

// A factor of zero is shown as blanks, and blanks read back from the screen count as zero again.
std::string factorText(double factor) {
  return factor == 0 ? std::string(6, ' ') : basic::printUsing("#.####", factor);
}

class BlueprintEditor {
 public:
  BlueprintEditor(Frame& frame, DayWatch& watch, long item, std::string_view description)
      : frame_(frame),
        screen_(frame.platform.screen),
        watch_(watch),
        item_(item),
        description_(fitField(description, 30)) {}

  BlueprintResult run() {
    BlueprintResult result;
    std::optional<BlueprintFiles> files;
    long page = 0;
    BLUREC record;
    {
      // Covers finding or adding the page and reading it, and is released before the operator
      // starts to type, so other stations do not wait for the editing.
      MessageLock lock(frame_, mesrec::kUpdateLock);
      frame_.guard([&] { files.emplace(BlueprintFiles::open(frame_.platform.dataDir)); });
      BlueprintPage found;
      frame_.guard([&] { found = blueprintPageOf(*files, item_); });
      if (found.page == 0) {
        lock.release();
        showMessageText(frame_, found.problem);
        result.problem = found.problem;
        return result;
      }
      page = found.page;
      frame_.guard([&] { record = BLUREC::decode(files->pages.read(page)); });
      lock.release();
    }

    const bool cursorWas = screen_.cursorVisible();
    // The fields must be drawn before enterField(), which copies its text from the screen.
    drawBox(record);
    current_ = kSetup;
    enterField();
    screen_.setCursorVisible(true);
    result.saved = editLoop();
    // The box still has to be on the screen unchanged at this point, since save() takes the
    // figures from it. After Esc nothing is written.
    if (result.saved) save(*files, page);
    screen_.setCursorVisible(cursorWas);
    return result;
  }

 private:
  void put(int row, int col, std::string_view text, int fg, int bg) {
    screen_.color(fg, bg);
    screen_.locate(row, col);
    screen_.print(text);
  }

  void drawBox(const BLUREC& r) {
    const std::string rule(kListBoxWidth, '\xC4');
    // L[2] has to land on row 7 and the size lines on rows 11 to 17, where spotOf() expects them.
    // The entry for the edit row is left empty.
    std::array<std::string, 18> L{};  // L[1] .. L[17]
    L[1] = description_;
    L[2] = " Setup Amt:" + moneyText(r.setupAmount);
    L[3] = " Min Width:" + numberText(r.minimumWidth);
    L[4] = " SCREEN X :" + moneyText(r.screenAmount);
    L[5] = " Sale Type:" + numberText(r.saleType);
    for (std::size_t k = 0; k < kSizeLines.size(); ++k) L[6 + k] = std::string(kSizeLines[k]);
    L[13] = rule;
    L[16] = " \x18\x19=Select     PgUp/PgDn=Scroll";
    L[17] = " Esc=Quit     \x11\xD9=Save and Exit";

    LISTBOX(frame_.platform, 7, kTop, kLeft, kLines, L, false);

    for (int k = 0; k < BLUREC::kSizes; ++k) {
      const Spot s = spotOf(kFirstFactor + k);
      put(s.row, s.col, factorText(r.factors[static_cast<std::size_t>(k)]), 0, 7);
    }
    for (int k = 0; k < BLUREC::kCustomSizes; ++k) {
      // A size of zero leaves the label from the size table in place. Others are set to the right
      // in four columns, so 48 gets two leading blanks.
      const float size = r.custom[static_cast<std::size_t>(k)];
      if (size == 0) continue;
      std::string t = numberText(size);
      if (t.size() < kCustomWidth) t.insert(0, kCustomWidth - t.size(), ' ');
      put(kCustomRow + k, kCustomCol, t.substr(0, kCustomWidth), 0, 7);
    }
  }

  std::string fieldText(int field) const {
    const Spot s = spotOf(field);
    return screen_.span(s.row, s.col, s.col + s.width - 1);
  }

  // Reads the text from the screen and prints it again in the other colours, so the value itself
  // does not change.
  void showField(int field, bool current) {
    const Spot s = spotOf(field);
    put(s.row, s.col, fieldText(field), current ? 15 : 0, current ? 0 : 7);
  }

  // The current field: shown bright, its line copied onto the edit line.
  void enterField() {
    showField(current_, true);
    const Spot s = spotOf(current_);
    std::string copy;
    int at = kEditFrom;
    // The value always has to start at column 34 of the edit line. Lines of the first four fields
    // are copied in place; a left factor moves from column 29 to 34 and a right one from 44 to 34,
    // each with its label in front.
    if (current_ < kFirstFactor) {
      copy = screen_.span(s.row, kEditFrom, kEditTo);
    } else if (current_ < kRightFactors) {
      copy = screen_.span(s.row, kEditFrom, 38);
      at = kEditFrom + kHalfLineIndent;
    } else {
      copy = screen_.span(s.row, 39, kEditTo);
      at = kEditFrom + kHalfLineIndent;
    }
    put(kEditRow, kEditFrom, std::string(kEditTo - kEditFrom + 1, ' '), 0, 7);
    put(kEditRow, at, copy, 0, 7);
    // Written after the copy because it takes column 33, directly in front of the value.
    put(kEditRow, kPointerCol, std::string(1, static_cast<char>(kPointerChar)), 16, 7);
    cursor_ = kValueFirst;
    typed_ = false;
    screen_.color(0, 7);
    screen_.locate(kEditRow, cursor_);
  }

  void moveTo(int field) {
    showField(current_, false);
    // Adding the field count first lets the step wrap both ways: -1 becomes 17 and 18 becomes 0.
    current_ = (field + kFields) % kFields;
    enterField();
  }

  void message(int n) {
    MSGLINE(frame_, n);
    // Showing the message moves the cursor, so it is put back on the edit line.
    screen_.locate(kEditRow, cursor_);
  }

  void type(char c) {
    // The first character typed replaces the copied value instead of changing it. Until then the
    // cursor is at the value's first column, so the new number starts there.
    if (!typed_) {
      put(kEditRow, kValueFirst, std::string(kTypedBlankTo - kValueFirst + 1, ' '), 0, 7);
      typed_ = true;
    }
    // The eight columns 34 to 41 are what commit() reads, so a ninth character is refused with a
    // message.
    if (cursor_ > kValueLast) {
      message(kMessage2);
      return;
    }
    put(kEditRow, cursor_, std::string(1, c), 0, 7);
    screen_.locate(kEditRow, ++cursor_);
  }

  void backspace() {
    if (cursor_ <= kValueFirst) {
      message(kMessage1);
      return;
    }
    --cursor_;
    put(kEditRow, cursor_, " ", 0, 7);
    screen_.locate(kEditRow, cursor_);
  }

  // The edit line's number checked and shown in the box; false (message
  // 15, the field kept) when it is out of range.
  bool commit() {
    // If nothing was typed, the copied value is read and checked again, so passing through a field
    // goes the same way as changing it.
    const double v = basic::val(screen_.span(kEditRow, kValueFirst, kValueLast));
    std::string shown;
    if (current_ == kSetup || current_ == kScreen) {
      // Rounds to whole cents before the limit is tested: 12.346 gives 1235.1, cut to 1235 and
      // shown as 12.35.
      const double cents = basic::fix(v * 100 + 0.5);
      if (cents > (current_ == kSetup ? kMostSetupCents : kMostScreenCents)) {
        message(kMessage15);
        return false;
      }
      shown = moneyText(cents / 100);
    } else if (current_ == kWidth) {
      // The width is not rounded, so 12.5 stays 12.5.
      if (v > kMostWidth) {
        message(kMessage15);
        return false;
      }
      shown = numberText(v);
    } else if (current_ == kSaleType) {
      const double c = basic::fix(v + 0.5);
      if (c > kMostSaleType) {
        message(kMessage15);
        return false;
      }
      shown = numberText(c);
    } else {
      // Rounds to four decimals in the same way: 0.12346 becomes 1235 ten-thousandths, shown as
      // 0.1235.
      const double c = basic::fix(v * 10000 + 0.5);
      if (c > kMostFactor) {
        message(kMessage15);
        return false;
      }
      shown = c <= 0 ? std::string(6, ' ') : basic::printUsing("#.####", c / 10000);
    }
    const Spot s = spotOf(current_);
    // The text is fitted to the whole width of the field, so a shorter number leaves no digits of
    // the old one for save() to read.
    put(s.row, s.col, fitField(shown, static_cast<std::size_t>(s.width)), 15, 0);
    return true;
  }

  // True when the operator saves (Enter), false on Esc.
  bool editLoop() {
    const Context& c = frame_.context;
    const auto idle = [&] {
      CLOCKLINE(frame_.platform, c.screenColor(), c.locktext, watch_, ClockLineVariant::ClassMenu);
    };
    for (;;) {
      screen_.locate(kEditRow, cursor_);
      const int k = frame_.platform.keyboard.wait(idle);
      // Any key clears the message row, so a message stays until the next key is pressed. The
      // cursor then has to be set again.
      put(frame_.traits.messageRow, 1, std::string(59, ' '), 7, 0);
      screen_.locate(kEditRow, cursor_);
      if (k == key::kTab || k == key::kDown) {
        // A number out of range keeps the operator in the field. Enter below is held back in the
        // same way, while Esc leaves without a check.
        if (commit()) moveTo(current_ + 1);
      } else if (k == key::kShiftTab || k == key::kUp) {
        if (commit()) moveTo(current_ - 1);
      } else if ((k >= '0' && k <= '9') || k == '.') {
        type(static_cast<char>(k));
      } else if (k == key::kBackspace) {
        backspace();
      } else if (k == key::kEnter) {
        if (commit()) return true;
      } else if (k == key::kEsc) {
        return false;
      } else if (k != key::kIns) {
        message(kMessage3);
      }
    }
  }

  double shownNumber(int row, int first, int last) const {
    return basic::val(screen_.span(row, first, last));
  }

  // The page read again under lock 100 and the figures taken from the box.
  void save(BlueprintFiles& files, long page) {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    frame_.guard([&] {
      // The page is read afresh because the lock was free during the editing. Fields not set below
      // thus keep what the file holds now, not what it held when the box was opened.
      BLUREC r = BLUREC::decode(files.pages.read(page));
      r.title = description_;
      r.itemNumber = static_cast<float>(item_);
      r.setupAmount = shownNumber(7, kValueFirst, kValueLast);
      r.minimumWidth = static_cast<float>(shownNumber(8, kValueFirst, kValueLast));
      r.screenAmount = static_cast<float>(shownNumber(9, kValueFirst, kValueLast));
      const double sale = shownNumber(10, kValueFirst, kValueLast);
      // The value is brought into the 16-bit range before the conversion.
      r.saleType = basic::cint(std::clamp(sale, -32768.0, static_cast<double>(kMostSaleType)));
      for (int k = 0; k < BLUREC::kSizes; ++k) {
        const Spot s = spotOf(kFirstFactor + k);
        r.factors[static_cast<std::size_t>(k)] = shownNumber(s.row, s.col, s.col + 7);
      }
      // The custom sizes are not edited here: they keep what the page holds
      // (the four columns that show them could cut a larger size).
      files.pages.write(page, r.encode());
    });
    lock.release();
  }

  Frame& frame_;
  Screen& screen_;
  DayWatch& watch_;
  long item_;
  std::string description_;
  int current_ = kSetup;
  // Screen column of the next character; it runs from 34 to 42, where 42 means that the value is
  // full.
  int cursor_ = kValueFirst;
  bool typed_ = false;  // a character was typed since the field became current
};

}  // namespace

BlueprintResult BLUEPRNT(Frame& frame, DayWatch& watch, long item, std::string_view description) {
  return BlueprintEditor(frame, watch, item, description).run();
}

}  // namespace korvu
