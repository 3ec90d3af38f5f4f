/*
 * Runs a modal box that shows one item's stock by location and lets the user move amounts and
 * rename locations. LOCQTY builds a LocationBox, whose run() loads the location list, saves the
 * screen, draws, sums and then handles keys until Esc. Enter leads to change(), which hands an
 * amount to take() or goes on to rename(); both write under the update lock and then rebuild the
 * view. The order matters: loading fills locations_, sum() sizes quantities_ to match and sets
 * unassigned_, and showPage() only reads them.
 */
#include "inventory/location_quantities.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/screen_rect.h"
#include "inventory/location_records.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

// The box's layout: every row, column and text of its screen.
namespace layout {
constexpr int kTop = 5;
constexpr int kBottom = 23;
constexpr int kLeft = 49;
constexpr int kRight = 78;
constexpr int kInside = kRight - kLeft - 1;  // 28
constexpr int kTextCol = kLeft + 1;
constexpr int kTitleRow = 6;
constexpr int kUpperRuleRow = 7;
constexpr int kHeadRow = 8;
constexpr int kUnassignedRow = 9;
constexpr int kFirstLineRow = 10;
constexpr int kLinesPerPage = 10;
constexpr int kLowerRuleRow = 20;
constexpr int kHelpRow = 21;
// The rectangle saved on a monochrome display.
constexpr int kSaveBottom = 24;
// The opening bracket of kNameField is its sixth character, at column 50 + 5 = 55, so the first
// typed character belongs at 56.
constexpr int kNameCol = 56;
constexpr int kNameWidth = 15;
constexpr int kRuleHalf = 12;
constexpr const char* kTitle = " Item Quantity By Location  ";
constexpr const char* kHead = "   Location      Quantity   ";
constexpr const char* kHelpScroll = " PgUp/PgDn=scroll \x18\x19=select ";
constexpr const char* kHelpChange = " Enter=change     Esc=exit  ";
constexpr const char* kAmountPrompt = "   Enter Transfer Amount   ";
constexpr const char* kAmountMask = "        #####.#####        ";
constexpr const char* kNamePrompt = "    Enter Location Name    ";
constexpr const char* kNameField = "     [               ]     ";
constexpr const char* kUnassignedLabel = "Unassigned";
// Label 10, gap 4 and this mask's 14 characters fill the 28 inside columns; a list row fills them
// with 15 + 1 + 12.
constexpr const char* kUnassignedMask = "########.#####";
constexpr const char* kQuantityMask = "######.#####";
constexpr const char* kWait = "WAIT";
}  // namespace layout

constexpr char kDoubleLine = '\xCD';
constexpr int kBoxFg = 0;
constexpr int kBoxBg = 7;
constexpr int kWaitFg = 20;  // red, blinking
constexpr int kRefusedTone = 50;
// An amount typed beyond this is not taken; a location's quantity is kept
// within kQuantityLimit.
constexpr double kAmountLimit = 99999.99999;
// -99999.00000 takes 12 characters, just the width of kQuantityMask, so a clamped quantity still
// fits its column.
constexpr double kQuantityLimit = 99999;

std::string refusedFileText(int location) {
  return "SYSXXX:Quantity File Name Refused For Location " + std::to_string(location);
}

// `value` in `mask`, or the mask's width of "*" when it does not fit.
std::string masked(const char* mask, double value) {
  const std::string text = basic::printUsing(mask, value);
  const std::size_t width = std::string_view(mask).size();
  // PRINT USING marks an overflowing number with a % and widens the text, which would push over
  // the box's right border; 1234567 in kQuantityMask becomes twelve stars instead.
  if (text.size() != width || text.find('%') != std::string::npos) return std::string(width, '*');
  return text;
}

// State of one showing of the box. It keeps references to the frame and the call, so both must
// outlive it; LOCQTY holds it as a temporary for the length of run().
class LocationBox {
 public:
  LocationBox(Frame& frame, const LocationQuantitiesCall& call)
      : frame_(frame), s_(frame.platform.screen), call_(call) {}

  void run();

 private:
  void printAt(int row, int col, std::string_view text) {
    s_.locate(row, col);
    s_.print(text);
  }
  int count() const { return static_cast<int>(locations_.size()); }
  int current() const { return layout::kLinesPerPage * page_ + line_; }
  int waitKey() { return frame_.platform.keyboard.wait(frame_.idle); }
  void refused() { frame_.platform.sound.tone(kRefusedTone, 1); }

  void openLocations();
  void loadLocations();
  void saveScreen();
  void restoreScreen();
  void draw();
  void showHelp();
  void blankHelp();
  void showWait();
  void hideWait();
  // The item's quantity at every location, and the unassigned rest.
  void sum();
  void showPage();
  std::optional<float> readQuantity(int location);

  void change(int location);
  void take(int location, double amount);
  void rename(int location);

  Frame& frame_;
  Screen& s_;
  const LocationQuantitiesCall& call_;
  std::optional<RecordFile> file_;
  std::vector<LOCREC> locations_;
  // Location i's quantity at index i - 1; nothing for a refused file name.
  std::vector<std::optional<float>> quantities_;
  // Negative when the locations together hold more than is on hand.
  double unassigned_ = 0;
  int page_ = 0;  // from 0
  int line_ = 1;  // 1..10 within the page
  std::array<std::uint16_t,
             (layout::kSaveBottom - layout::kTop + 1) * (layout::kRight - layout::kLeft + 1)>
      saved_{};
};

void LocationBox::openLocations() {
  frame_.guard([&] {
    file_.emplace(frame_.platform.data(kLocationFile), LOCREC::kLength, OpenMode::Random);
  });
  long n = 0;
  frame_.guard([&] { n = file_->count(); });
  // This first count runs without the lock, so an ordinary opening does not take it; the count is
  // repeated under the lock before anything is written.
  if (n == 0) {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    frame_.guard([&] {
      // Another station may have filled it meanwhile.
      if (file_->count() != 0) return;
      for (int i = 1; i <= kDefaultLocations; ++i) file_->write(i, LOCREC::standard(i).encode());
    });
  }
  loadLocations();
}

void LocationBox::loadLocations() {
  frame_.guard([&] {
    locations_.clear();
    const long n = file_->count();
    for (long i = 1; i <= n; ++i) locations_.push_back(LOCREC::decode(file_->read(i)));
  });
}

// The colour branch keeps its copy in display page 2, so nothing else may draw there until
// restoreScreen() copies it back.
void LocationBox::saveScreen() {
  if (frame_.context.monochrome()) {
    SCRNRECT(s_, layout::kTop, layout::kLeft, layout::kSaveBottom, layout::kRight, 1, saved_);
  } else {
    s_.copyPage(0, 2);
  }
}

void LocationBox::restoreScreen() {
  if (frame_.context.monochrome()) {
    SCRNRECT(s_, layout::kTop, layout::kLeft, layout::kSaveBottom, layout::kRight, 0, saved_);
  } else {
    s_.copyPage(2, 0);
  }
}

// Blanks the whole inside, list and unassigned row included, so sum() and showPage() must follow.
void LocationBox::draw() {
  using namespace layout;
  s_.color(kBoxFg, kBoxBg);
  const std::string rule(kInside, kDoubleLine);
  printAt(kTop, kLeft, "\xC9" + rule + "\xBB");
  for (int r = kTop + 1; r < kBottom; ++r) {
    printAt(r, kLeft, "\xBA" + std::string(kInside, ' ') + "\xBA");
  }
  printAt(kBottom, kLeft, "\xC8" + rule + "\xBC");
  for (int r : {kUpperRuleRow, kLowerRuleRow}) printAt(r, kLeft, "\xCC" + rule + "\xB9");
  printAt(kTitleRow, kTextCol, kTitle);
  printAt(kHeadRow, kTextCol, kHead);
  showHelp();
}

void LocationBox::showHelp() {
  s_.color(kBoxFg, kBoxBg);
  printAt(layout::kHelpRow, layout::kTextCol, layout::kHelpScroll);
  printAt(layout::kHelpRow + 1, layout::kTextCol, layout::kHelpChange);
}

void LocationBox::blankHelp() {
  s_.color(kBoxFg, kBoxBg);
  for (int r = layout::kHelpRow; r <= layout::kHelpRow + 1; ++r) {
    printAt(r, layout::kTextCol, std::string(layout::kInside, ' '));
  }
}

// Puts WAIT in the middle of the upper rule: 12 + 4 + 12 = 28 columns, exactly what hideWait()
// paints over.
void LocationBox::showWait() {
  const std::string half(layout::kRuleHalf, kDoubleLine);
  s_.color(kWaitFg, kBoxBg);
  printAt(layout::kUpperRuleRow, layout::kTextCol, half + layout::kWait + half);
}

void LocationBox::hideWait() {
  s_.color(kBoxFg, kBoxBg);
  printAt(layout::kUpperRuleRow, layout::kTextCol, std::string(layout::kInside, kDoubleLine));
}

// An empty result means the file name was refused, while 0 can mean the file does not exist;
// showPage() leaves the first blank and prints the second.
std::optional<float> LocationBox::readQuantity(int location) {
  const std::optional<std::string> name =
      locations_[static_cast<std::size_t>(location - 1)].quantityFile();
  if (!name) return std::nullopt;
  float q = 0;
  // A location whose file has not been made yet holds nothing.
  ScopedHandler missing(frame_, [](const RunError& e) {
    // Next carries on after the guarded body with q still 0, so a missing file is not an error
    // here.
    return e.code() == rterr::kFileNotFound ? Resume::Next : Resume::Trap;
  });
  frame_.guard([&] {
    const RecordFile f(frame_.platform.data(*name), LOCQREC::kLength, OpenMode::ReadOnly);
    q = LOCQREC::decode(f.read(call_.itemNumber)).quantity;
  });
  return q;
}

void LocationBox::sum() {
  showWait();
  quantities_.assign(locations_.size(), std::nullopt);
  double total = 0;
  int firstRefused = 0;
  for (int i = 1; i <= count(); ++i) {
    const std::optional<float> q = readQuantity(i);
    quantities_[static_cast<std::size_t>(i - 1)] = q;
    if (q)
      total += *q;
    else if (firstRefused == 0)
      firstRefused = i;
  }
  // With 12 on hand and 5 and 3 at two locations, 4 is left. A refused location adds nothing to
  // total, so whatever it holds counts as unassigned.
  unassigned_ = call_.onHand - total;
  hideWait();
  s_.color(kBoxFg, kBoxBg);
  printAt(layout::kUnassignedRow, layout::kTextCol,
          fitField(layout::kUnassignedLabel, 10) + "    " +
              masked(layout::kUnassignedMask, unassigned_));
  if (firstRefused != 0) showMessageText(frame_, refusedFileText(firstRefused));
}

void LocationBox::showPage() {
  for (int j = 1; j <= layout::kLinesPerPage; ++j) {
    const int i = layout::kLinesPerPage * page_ + j;
    // Rows past the last location are painted blank, which wipes what a fuller page left there.
    std::string text(layout::kInside, ' ');
    if (i <= count()) {
      const std::optional<float> q = quantities_[static_cast<std::size_t>(i - 1)];
      text = fitField(locations_[static_cast<std::size_t>(i - 1)].name, LOCREC::kNameWidth) + " " +
             (q ? masked(layout::kQuantityMask, *q)
                : std::string(std::string_view(layout::kQuantityMask).size(), ' '));
    }
    if (j == line_)
      s_.color(15, 0);
    else
      s_.color(kBoxFg, kBoxBg);
    printAt(layout::kFirstLineRow + j - 1, layout::kTextCol, text);
  }
}

void LocationBox::take(int location, double amount) {
  const std::optional<std::string> name =
      locations_[static_cast<std::size_t>(location - 1)].quantityFile();
  if (!name) {
    showMessageText(frame_, refusedFileText(location));
    showHelp();
    return;
  }
  showWait();
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    frame_.guard([&] {
      RecordFile f(frame_.platform.data(*name), LOCQREC::kLength, OpenMode::Random);
      // The record is read again under the lock and the amount added to it, so a change made by
      // another station since the last sum() is kept.
      LOCQREC q = LOCQREC::decode(f.read(call_.itemNumber));
      // 99990 + 20 is stored as 99999; the excess stays unassigned, because sum() works from what
      // was stored.
      const double v =
          std::clamp(static_cast<double>(q.quantity) + amount, -kQuantityLimit, kQuantityLimit);
      q.quantity = static_cast<float>(v);
      f.write(call_.itemNumber, q.encode());
    });
  }
  showHelp();
  sum();
  showPage();
}

// Edits the digits as text and keeps the sign apart, so minus can be pressed at any point and
// flips it each time. A, R, E and Enter end the entry; a key with no branch here, Esc included,
// just sounds the tone.
void LocationBox::change(int location) {
  blankHelp();
  printAt(layout::kHelpRow, layout::kTextCol, layout::kAmountPrompt);
  std::string digits;  // as typed, without the sign
  bool negative = false;
  const auto valueOf = [&](const std::string& d) {
    const double v = basic::val(d);
    return negative ? -v : v;
  };
  const auto inRange = [](double v) { return v >= -kAmountLimit && v <= kAmountLimit; };
  for (;;) {
    s_.color(kBoxFg, kBoxBg);
    printAt(layout::kHelpRow + 1, layout::kTextCol,
            basic::printUsing(layout::kAmountMask, valueOf(digits)));
    const int k = waitKey();
    if (k >= '0' && k <= '9') {
      const std::string more = digits + static_cast<char>(k);
      // With 12345 typed, a 6 would make 123456, beyond kAmountLimit, so it is dropped without a
      // tone.
      if (inRange(valueOf(more))) digits = more;
    } else if (k == '.') {
      if (digits.find('.') == std::string::npos) digits += '.';
    } else if (k == '-') {
      negative = !negative;
    } else if (k == key::kBackspace) {
      if (!digits.empty()) digits.pop_back();
    } else if (k == 'A' || k == 'a') {
      if (inRange(unassigned_)) return take(location, unassigned_);
      refused();
    } else if (k == 'R' || k == 'r') {
      // R takes back the quantity last summed. A refused location has none; passing 0 lets take()
      // report the refusal.
      const std::optional<float> q = quantities_[static_cast<std::size_t>(location - 1)];
      return take(location, q ? -static_cast<double>(*q) : 0.0);
    } else if (k == 'E' || k == 'e') {
      return rename(location);
    } else if (k == key::kEnter) {
      return take(location, valueOf(digits));
    } else {
      refused();
    }
  }
}

// Typing overwrites a field of 15 blanks; the old name is not offered, so Enter at once stores a
// blank name. Enter is the only key that ends the entry.
void LocationBox::rename(int location) {
  blankHelp();
  printAt(layout::kHelpRow, layout::kTextCol, layout::kNamePrompt);
  printAt(layout::kHelpRow + 1, layout::kTextCol, layout::kNameField);
  std::string name(layout::kNameWidth, ' ');
  int pos = 0;
  const bool cursorWas = s_.cursorVisible();
  s_.setCursorVisible(true);
  for (;;) {
    s_.locate(layout::kHelpRow + 1, layout::kNameCol + pos);
    const int k = waitKey();
    if (k >= 32 && k <= 126) {
      name[static_cast<std::size_t>(pos)] = static_cast<char>(k);
      s_.color(kBoxFg, kBoxBg);
      printAt(layout::kHelpRow + 1, layout::kNameCol + pos, std::string(1, static_cast<char>(k)));
      pos = std::min(pos + 1, layout::kNameWidth - 1);
    } else if (k == key::kBackspace || k == key::kLeft) {
      // Backspace only moves left; the character stays until it is typed over.
      pos = std::max(pos - 1, 0);
    } else if (k == key::kRight) {
      pos = std::min(pos + 1, layout::kNameWidth - 1);
    } else if (k == key::kEnter) {
      break;
    }
  }
  s_.setCursorVisible(cursorWas);
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    frame_.guard([&] {
      // Only the name changes: the file field stays as the record holds it now.
      LOCREC rec = LOCREC::decode(file_->read(location));
      rec.name = name;
      file_->write(location, rec.encode());
    });
  }
  // The reload also picks up names changed by other stations. It must come before sum(), which
  // sizes quantities_ to the list.
  loadLocations();
  draw();
  sum();
  showPage();
}

void LocationBox::run() {
  openLocations();
  saveScreen();
  draw();
  sum();
  showPage();
  for (;;) {
    const int k = waitKey();
    switch (k) {
      case key::kUp:
        if (line_ == 1)
          refused();
        else
          --line_;
        break;
      case key::kDown:
        if (line_ == layout::kLinesPerPage || current() >= count())
          refused();
        else
          ++line_;
        break;
      case key::kPgUp:
        if (page_ == 0)
          refused();
        else
          --page_;
        break;
      case key::kPgDn:
        if (layout::kLinesPerPage * (page_ + 1) >= count())
          refused();
        else
          ++page_;
        break;
      case key::kEnter:
        // With no locations current() is 1 and count() is 0, so this check keeps change() from
        // indexing an empty list.
        if (!call_.viewOnly && current() <= count()) change(current());
        break;
      case key::kEsc:
        restoreScreen();
        return;
      default:
        break;
    }
    line_ = std::max(1, std::min(line_, count() - layout::kLinesPerPage * page_));
    showPage();
  }
}

}  // namespace

void LOCQTY(Frame& frame, const LocationQuantitiesCall& call) {
  // The item number is the record number in each quantity file, so a number below 1 has no record
  // to read.
  if (call.itemNumber <= 0) return;
  LocationBox(frame, call).run();
}

}  // namespace korvu
