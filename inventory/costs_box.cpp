/*
 * Computes on the numbers shown on the screen: the fields are the only store, so a result reads
 * back rounded to the two decimals of its format. COSTBOX runs one CostsBox, whose run() draws the
 * box, fills the totals from the unit amounts and then handles one key at a time. A key that edits
 * the field writes it to the screen first; fieldChanged() then checks its range and compute()
 * rewrites the items that depend on it in the current mode. Enter collects the shown numbers, and
 * Esc returns the values handed in.
 */
#include "inventory/costs_box.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "frame/clock_line.h"
#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

// The box's layout: every row, column and text of its screen.
namespace layout {
constexpr int kTop = 5;
constexpr int kBottom = 23;
constexpr int kLeft = 52;
constexpr int kRight = 77;  // 24 characters inside
constexpr int kInside = kRight - kLeft - 1;
constexpr int kTitleRow = 6;
constexpr int kUpperRuleRow = 7;
constexpr int kMessageRow = 19;
constexpr int kLowerRuleRow = 20;
constexpr int kHelpRow = 21;
constexpr int kLabelCol = 54;
constexpr int kValueCol = 67;
constexpr int kValueWidth = 9;
constexpr int kMessageCol = 53;
constexpr int kMessageWidth = 24;
constexpr const char* kTitle = "Item / Freight Costs";
constexpr const char* kHelpMove = "\x18\x19=Move     PgUp/Dn=Mode";
constexpr const char* kHelpMoveLocked = "\x18\x19=Move                 ";
constexpr const char* kHelpKeys = "Esc=Exit      \x11\xD9=Accept";
// Item k sits on row 7 + k.
constexpr int rowOf(int item) {
  return kUpperRuleRow + item;
}
}  // namespace layout

constexpr int kBoxFg = 0;
constexpr int kBoxBg = 7;
constexpr int kShadowFg = 8;
constexpr std::uint8_t kShadowRowChar = 220;
constexpr std::uint8_t kShadowColChar = 222;
constexpr char kLine = '\xC4';
constexpr int kPromptTone = 2000;
constexpr int kMessageTone = 500;

enum class Line { Amount, Rule, Blank };

struct Item {
  Line line;
  const char* label;
  const char* format;
  double low;
  double high;
};

// Both formats are nine columns wide, the width of a field; the percentage gets there with a
// leading blank.
constexpr const char* kAmount = "##,###.##";
constexpr const char* kPercent = " #,###.##";

// Item k at index k - 1.
constexpr std::array<Item, kCostBoxItems> kItems = {{
    {Line::Amount, "Total Items:", kAmount, -9999, 99999},
    {Line::Amount, "Ttl Freight:", kAmount, -9999, 99999},
    {Line::Rule, "", "", 0, 0},
    {Line::Amount, "Total Costs:", kAmount, -9999, 99999},
    {Line::Amount, "% Freight  :", kPercent, -9999, 9999},
    {Line::Amount, "Quantity In:", kAmount, -9999, 99999},
    {Line::Blank, "", "", 0, 0},
    {Line::Amount, "Item Cost @:", kAmount, -9999, 99999},
    {Line::Amount, "Freight   @:", kAmount, -9999, 99999},
    {Line::Rule, "", "", 0, 0},
    {Line::Amount, "Ttl Cost  @:", kAmount, -9999, 99999},
}};

// k counts from 1, and the index is not checked, so callers must stay within 1 to kCostBoxItems.
const Item& itemOf(int k) {
  return kItems[static_cast<std::size_t>(k - 1)];
}

// The box's messages, row 19.
constexpr std::array<const char*, 5> kMessages = {
    " Start of field         ", " End of field           ", " Invalid response       ",
    " Entry must be numeric  ", " Entry out of range     "};

constexpr char kOutOfRangeMark = '*';
// The items whose values the item editor takes back: the total freight and
// the unit cost with freight. The others are only shown.
constexpr std::array<int, 2> kTakenBack = {2, 11};

class CostsBox {
 public:
  CostsBox(Frame& frame, const CostBoxValues& values, bool modeLocked)
      : frame_(frame),
        s_(frame.platform.screen),
        given_(values),
        locked_(modeLocked),
        watch_(frame.platform.clock.now()) {}

  CostBoxResult run();

 private:
  enum class Mode { Totals, Unit };
  // The typed items of each mode.
  std::array<int, 2> typedItems() const {
    return mode_ == Mode::Totals ? std::array<int, 2>{1, 2} : std::array<int, 2>{8, 9};
  }

  void draw();
  void printAt(int row, int col, std::string_view text) {
    s_.locate(row, col);
    s_.print(text);
  }
  // The raw nine columns with blanks and commas, as the editing keys need them; shownText() gives
  // the bare number instead.
  std::string fieldText() const {
    return s_.span(layout::rowOf(item_), layout::kValueCol,
                   layout::kValueCol + layout::kValueWidth - 1);
  }
  void putField(const std::string& text) {
    s_.color(kBoxFg, kBoxBg);
    printAt(layout::rowOf(item_), layout::kValueCol, text);
  }
  // The number shown for item k, as a text and as a value.
  std::string shownText(int k) const {
    return FNSCRNUM(s_, layout::rowOf(k), layout::kValueCol,
                    layout::kValueCol + layout::kValueWidth - 1);
  }
  // The commas have to be gone before the conversion, because VAL stops at the first character
  // that is not part of a number: "1,234.50" would give 1.
  double shown(int k) const { return basic::val(shownText(k)); }
  // Looks at the raw columns, since the asterisks are lost once shownText() has reduced the field
  // to a number.
  bool showsOutOfRange(int k) const {
    const std::string t =
        s_.span(layout::rowOf(k), layout::kValueCol, layout::kValueCol + layout::kValueWidth - 1);
    return t.find(kOutOfRangeMark) != std::string::npos;
  }
  // Item k's value in its format, or nine "*" outside its range.
  void showValue(int k, double v);
  void compute();
  void switchMode(Mode m);
  void message(int n);
  void clearMessage();
  void locateCursor() { s_.locate(layout::rowOf(item_), layout::kValueCol + pos_); }
  int waitKey();

  // Keys that change the field call this: a number outside the item's
  // range is refused (message 5, the field blanked, the cursor at its
  // start); the box is computed again either way.
  void fieldChanged();
  void type(char ch);
  void nextItem();

  Frame& frame_;
  Screen& s_;
  // A reference to the caller's values, which must outlive the box. They do, because COSTBOX
  // builds and runs it in a single expression.
  const CostBoxValues& given_;
  const bool locked_;
  DayWatch watch_;
  std::uint8_t flags_ = 0;  // the keyboard flags as the status line last read them
  Mode mode_ = Mode::Unit;
  int item_ = 8;  // the typed item the cursor is in
  int pos_ = 0;   // 0..9 within the field; 9 is past its last column
};

void CostsBox::showValue(int k, double v) {
  const Item& it = itemOf(k);
  std::string text;
  if (v < it.low || v > it.high) {
    text.assign(layout::kValueWidth, kOutOfRangeMark);
  } else {
    text = basic::printUsing(it.format, v);
    // A number can be in range and still too wide. -1,500.00 needs nine columns, but the
    // percentage format has eight after its blank; PRINT USING then puts a "%" before the number
    // and the text grows past nine. Cutting it to fit would show a wrong number.
    if (text.size() != static_cast<std::size_t>(layout::kValueWidth) || text.front() == '%') {
      text.assign(layout::kValueWidth, kOutOfRangeMark);
    }
  }
  s_.color(kBoxFg, kBoxBg);
  printAt(layout::rowOf(k), layout::kValueCol, text);
}

void CostsBox::draw() {
  using namespace layout;
  // The shadow lies outside the box, one row above it and one column to its right. Its row has 24
  // + 2 = 26 characters from column 53 and ends in column 78, where the shadow column begins one
  // row below.
  s_.color(kShadowFg, 0);
  printAt(kTop - 1, kLeft + 1, std::string(kInside + 2, static_cast<char>(kShadowRowChar)));
  for (int r = kTop; r <= kBottom; ++r) {
    printAt(r, kRight + 1, std::string(1, static_cast<char>(kShadowColChar)));
  }
  s_.color(kBoxFg, kBoxBg);
  printAt(kTop, kLeft, "\xDA" + std::string(kInside, kLine) + "\xBF");
  // Also wipes what the screen showed here before, so the rules, the title and the items must be
  // drawn afterwards.
  for (int r = kTop + 1; r < kBottom; ++r) {
    printAt(r, kLeft, "\xB3" + std::string(kInside, ' ') + "\xB3");
  }
  printAt(kBottom, kLeft, "\xC0" + std::string(kInside, kLine) + "\xD9");
  for (int r : {kUpperRuleRow, kLowerRuleRow}) {
    printAt(r, kLeft, "\xC3" + std::string(kInside, kLine) + "\xB4");
  }
  printAt(kTitleRow, kLeft + 1, FNCENTER(kTitle, kInside));
  for (int k = 1; k <= kCostBoxItems; ++k) {
    const Item& it = itemOf(k);
    switch (it.line) {
      case Line::Amount:
        printAt(rowOf(k), kLabelCol, it.label);
        // An element the caller left empty counts as 0 and shows as 0.00.
        showValue(k, basic::val(given_[static_cast<std::size_t>(k - 1)]));
        break;
      case Line::Rule:
        printAt(rowOf(k), kValueCol, std::string(kValueWidth, kLine));
        break;
      case Line::Blank:
        break;
    }
  }
  // A quantity of 0 counts as one unit.
  if (basic::val(given_[5]) == 0) showValue(6, 1);
  s_.color(kBoxFg, kBoxBg);
  printAt(kHelpRow, kMessageCol, locked_ ? kHelpMoveLocked : kHelpMove);
  printAt(kHelpRow + 1, kMessageCol, kHelpKeys);
  frame_.platform.sound.tone(kPromptTone, 1);
}

void CostsBox::compute() {
  const double q = shown(6);
  // Guards the divisions below. A quantity such as 0.004 is not 0 to draw() but shows as 0.00 and
  // reads back as 0; the other items then keep what they show.
  if (q == 0) return;
  if (mode_ == Mode::Unit) {
    // With 3 units at 4.00 and 1.00 freight each, the unit cost with freight is 5.00, the totals
    // are 12.00, 3.00 and 15.00, and the freight is 1 / 4 = 25 percent.
    const double u = shown(8), f = shown(9);
    showValue(11, u + f);
    showValue(1, q * u);
    showValue(2, q * f);
    showValue(4, q * (u + f));
    showValue(5, u == 0 ? 0 : f / u * 100);
  } else {
    const double t = shown(1), g = shown(2);
    showValue(4, t + g);
    showValue(8, t / q);
    showValue(9, g / q);
    // Divided from the totals rather than added from the two rounded unit values: 1.00 and 1.00
    // over 3 units show 0.33 and 0.33, but 0.67 together.
    showValue(11, (t + g) / q);
    // Read back from the screen, so items 8 and 9 must be written first. The percentage follows
    // the rounded values: 1.00 and 0.50 over 3 units show 0.33 and 0.17, which makes 51.52 percent
    // and not 50.
    const double unit = shown(8);
    showValue(5, unit == 0 ? 0 : shown(9) / unit * 100);
  }
}

// Nothing is computed here; the shown values stay until a field changes. A total of 1.00 for 3
// units shows 0.33 each, and it becomes 0.99 only with the first change in unit mode.
void CostsBox::switchMode(Mode m) {
  mode_ = m;
  item_ = typedItems()[0];
  pos_ = 0;
}

// n counts from 1. The text stays up until the next key, when run() clears it before acting on
// that key.
void CostsBox::message(int n) {
  s_.color(15, 0);
  printAt(layout::kMessageRow, layout::kMessageCol, kMessages[static_cast<std::size_t>(n - 1)]);
  frame_.platform.sound.tone(kMessageTone, 1);
}

void CostsBox::clearMessage() {
  s_.color(kBoxFg, kBoxBg);
  printAt(layout::kMessageRow, layout::kMessageCol, std::string(layout::kMessageWidth, ' '));
}

int CostsBox::waitKey() {
  locateCursor();
  return frame_.platform.keyboard.wait([&] {
    // The status line prints elsewhere on the screen, so the cursor has to be put back into the
    // field after each run of it. This is also where a change of the Insert state is noticed.
    flags_ = CLOCKLINE(frame_.platform, frame_.context.screenColor(), frame_.context.locktext,
                       watch_, ClockLineVariant::CostsBoxes);
    locateCursor();
  });
}

void CostsBox::fieldChanged() {
  const Item& it = itemOf(item_);
  // An entry just begun, such as a lone "-", counts as 0 and passes. With 100000 the sixth digit
  // takes the number past 99999, and the field is blanked.
  const double v = basic::val(shownText(item_));
  if (v < it.low || v > it.high) {
    message(5);
    putField(std::string(layout::kValueWidth, ' '));
    pos_ = 0;
  }
  compute();
}

void CostsBox::type(char ch) {
  // Tested before the character itself, so a letter typed past the last column brings message 2
  // and not 4.
  if (pos_ >= layout::kValueWidth) {
    message(2);
    return;
  }
  const bool digitOrSign = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-';
  if (!digitOrSign) {
    message(4);
    return;
  }
  // The first character at the start of the field replaces the whole field.
  std::string f = pos_ == 0 ? std::string(layout::kValueWidth, ' ') : fieldText();
  // Inserting pushes the rest to the right and drops the ninth character, so the field keeps its
  // width.
  if (flags_ & lockflag::kInsert) {
    f.insert(f.begin() + pos_, ch);
    f.pop_back();
  } else {
    f[static_cast<std::size_t>(pos_)] = ch;
  }
  putField(f);
  // The order counts: fieldChanged() reads the new text from the screen, and it may set the cursor
  // back to 0, which a later increment would turn into 1.
  ++pos_;
  fieldChanged();
}

void CostsBox::nextItem() {
  // Each mode has two typed items: forward and back both go to the other.
  const auto t = typedItems();
  item_ = item_ == t[0] ? t[1] : t[0];
  pos_ = 0;
}

CostBoxResult CostsBox::run() {
  const bool cursorWas = s_.cursorVisible();
  // Must come before compute(), which takes the quantity and the unit amounts from the drawn
  // fields.
  draw();
  // The totals follow from the unit amounts handed in.
  mode_ = Mode::Unit;
  compute();
  // Only after the totals are filled in. Computing in totals mode first would divide whatever
  // totals were handed in and overwrite the unit amounts.
  switchMode(locked_ ? Mode::Unit : Mode::Totals);
  // A first reading, so that a key already waiting meets the right Insert state.
  flags_ = frame_.platform.keyboard.flags();
  s_.setCursorVisible(true);

  std::optional<CostBoxResult> result;
  while (!result) {
    const int k = waitKey();
    clearMessage();
    // A working copy of the current field; the deleting keys change it and write it back whole.
    std::string f = fieldText();
    switch (k) {
      case key::kTab:
      case key::kDown:
      case key::kShiftTab:
      case key::kUp:
        nextItem();
        break;
      case key::kLeft:
        if (pos_ == 0)
          message(1);
        else
          --pos_;
        break;
      case key::kRight:
        if (pos_ >= layout::kValueWidth)
          message(2);
        else
          ++pos_;
        break;
      case key::kHome:
        pos_ = 0;
        break;
      case key::kEnd:
        // One past the last column: typing here is refused, while Backspace removes the ninth
        // character.
        pos_ = layout::kValueWidth;
        break;
      case key::kBackspace:
        if (pos_ == 0) {
          message(1);
        } else {
          --pos_;
          // The cursor has already moved left, so this removes the character before its old place:
          // in "125" with the cursor on the 5, the 2 goes. The blank added at the end keeps nine
          // columns.
          f.erase(f.begin() + pos_);
          f.push_back(' ');
          putField(f);
          fieldChanged();
        }
        break;
      case key::kDel:
        if (pos_ < layout::kValueWidth) {
          f.erase(f.begin() + pos_);
          f.push_back(' ');
          putField(f);
          fieldChanged();
        }
        break;
      case key::kCtrlEnd:
        if (pos_ < layout::kValueWidth) {
          // Blanks from the cursor to the end. At the start of the field this empties it, and the
          // box is computed with 0.
          f.replace(static_cast<std::size_t>(pos_), std::string::npos,
                    static_cast<std::size_t>(layout::kValueWidth - pos_), ' ');
          putField(f);
          fieldChanged();
        }
        break;
      case key::kPgUp:
      case key::kPgDn:
        if (locked_)
          message(3);
        else
          switchMode(mode_ == Mode::Totals ? Mode::Unit : Mode::Totals);
        break;
      // Accepted without a message; the new Insert state arrives through flags_.
      case key::kIns:
        break;
      case key::kEnter: {
        bool outOfRange = false;
        for (int i : kTakenBack) outOfRange = outOfRange || showsOutOfRange(i);
        if (outOfRange) {
          message(5);
          break;
        }
        CostBoxResult r;
        r.accepted = true;
        for (int i = 1; i <= kCostBoxItems; ++i) {
          // A typed number goes back as it was entered, "125" for instance, while a computed one
          // has its two decimals, as in "12.50".
          r.values[static_cast<std::size_t>(i - 1)] = shownText(i);
        }
        result = r;
        break;
      }
      case key::kEsc:
        result = CostBoxResult{false, given_};
        break;
      default:
        // Letters and other printable characters go to type(), which answers them with message 4;
        // keys outside this range get message 3.
        if (k >= 32 && k <= 123)
          type(static_cast<char>(k));
        else
          message(3);
        break;
    }
  }
  s_.setCursorVisible(cursorWas);
  return *result;
}

}  // namespace

CostBoxResult COSTBOX(Frame& frame, const CostBoxValues& values, bool modeLocked) {
  return CostsBox(frame, values, modeLocked).run();
}

}  // namespace korvu
