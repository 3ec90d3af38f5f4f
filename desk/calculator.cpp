/*
 * Runs a desk calculator that works strictly from left to right: an operator key first carries out
 * the operation still pending on the accumulator and the entry, then becomes the pending one
 * itself. The display field doubles as the typing buffer, because digits and backspace read it
 * back from the screen before changing it. Numbers, tape and panel flags live in the caller's
 * CalcState and outlast a closing, while the Calculator object lasts for one opening and redraws
 * everything from that state.
 */
#include "desk/calculator.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "desk/calculator_face.h"
#include "desk/desk_session.h"
#include "frame/screen_rect.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"

namespace korvu {

using namespace calc;

namespace {

constexpr double kEntryLimit = 999999999999999.0;
constexpr double kAccumulatorLimit = 1e15;
constexpr const char* kErrorText = " ----- Error ----- ";
// Exactly kTapeWidth characters, as tapeTopRow() counts a line as drawn only at full width.
constexpr const char* kClearedTotal = "              0.00 *";
const std::string kBlankLine(kTapeWidth, ' ');

std::string rightAligned(std::string text, std::size_t width) {
  // Too long a text loses its left end, so the last digits stay.
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

std::string fitted(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

class Calculator {
 public:
  Calculator(DeskSession& session, CalcState& state)
      : d_(session), s_(session.screen), st_(state), colour_(session.colour()) {}

  void run() {
    open();
    for (;;) {
      const int k = d_.waitKey(true);
      if (k == key::kEsc || k == key::kF6) break;
      handle(k);
    }
    close();
  }

 private:
  // -- Opening and leaving ---------------------------------------------

  void open() {
    // Reads the flags at each call, so showing or hiding the tape or the panel needs no new
    // registration.
    d_.setCovered([this](int r, int c) { return covers(r, c); });
    forceNumLock();
    drawFace(s_);
    // A state not used before: with 'C' pending, the first operator just loads the entry.
    if (st_.pending == '\0') st_.pending = 'C';
    if (st_.mask.empty()) st_.mask = kWholeMask;
    showOperator();
    showField(basic::printUsing(st_.mask, st_.accumulator));
    drawCap(s_, 'M', st_.memoryValue != 0 ? CapLook::Highlighted : CapLook::Normal, colour_);
    drawCap(s_, 'D', st_.decimals ? CapLook::Highlighted : CapLook::Normal, colour_);
    drawCap(s_, 'P', st_.tapeFlag == kShown ? CapLook::Highlighted : CapLook::Normal, colour_);
    if (st_.tapeFlag == kShown) {
      // Done before drawing, or hiding the tape later would put its own image back.
      saveCells(kTapeFirstCol, kTapeLastCol, st_.underTape);
      redrawTape();
    }
    showOperatorCaps();
    d_.statusLine(true);
    // The display shows the accumulator: whatever was typed before the
    // last close is no longer on it, so the next digit starts a number.
    st_.entryText.clear();
    st_.entryValue = 0;
    st_.newNumber = true;
    if (st_.helpFlag == kShown) {
      saveCells(kHelpFirstCol, kHelpLastCol, st_.underHelp);
      drawHelpPanel(s_);
    }
    d_.tone(kShowHz, kShowTicks);  // the panel's tone, or the face's
  }

  void close() {
    d_.restore();
    if (numLockForced_) {
      Keyboard& kb = d_.platform.keyboard;
      // Only the Num Lock bit is put back; changes made meanwhile to the other flags stay.
      kb.setFlags(static_cast<std::uint8_t>((kb.flags() & ~lockflag::kNum) | savedNum_));
    }
  }

  // An empty or absent flag file: Num Lock on while the calculator is open
  // (and the empty file, which opening it made, removed).
  void forceNumLock() {
    const std::filesystem::path path = d_.platform.data(kNumLockFile);
    std::int64_t size = 0;
    d_.frame.guard([&] { size = RecordFile(path, 1).size(); });
    if (size != 0) return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    Keyboard& kb = d_.platform.keyboard;
    savedNum_ = kb.flags() & lockflag::kNum;
    kb.setFlags(kb.flags() | lockflag::kNum);
    numLockForced_ = true;
  }

  // The face and its shadow, and the tape and the help panel while shown.
  bool covers(int r, int c) const {
    if (r < 2 || r > 23) return false;
    if (c >= 24 && c <= 57) return true;
    if (st_.tapeFlag == kShown && c >= kTapeFirstCol && c <= kTapeLastCol && r >= tapeTopRow()) {
      return true;
    }
    return st_.helpFlag == kShown && c >= kHelpFirstCol && c <= kHelpLastCol;
  }

  // The row of the tape's top shadow: above its first drawn line (24: none).
  int tapeTopRow() const {
    for (int i = 2; i <= kTapeLines; ++i) {
      // Size decides, not content: a blank line of full width is paper too. With one recorded line
      // in tape[21] and the blank one above it in tape[20], the result is 21.
      if (st_.tape[static_cast<std::size_t>(i - 1)].size() == kTapeWidth) return i;
    }
    return 24;
  }

  // -- Keys ------------------------------------------------------------

  void handle(int k) {
    if ((k >= '0' && k <= '9') || k == '.') return digit(static_cast<char>(k));
    switch (k) {
      case '+':
      case '-':
        return operate(static_cast<char>(k));
      case '*':
        return operate('x');
      case '/':
        return operate(kDivide);
      case key::kEnter:
      case '=':
        return operate('=');
      case '%':
        return percent();
      case 'M':
      case 'm':
        return memory();
      case 'C':
      case 'c':
        return clear();
      case 'D':
      case 'd':
        return toggleDecimals();
      case 'P':
      case 'p':
        return toggleTape();
      case 'H':
      case 'h':
      case key::kF1:
        return toggleHelp();
      case key::kUp:
        return advanceTape();
      case key::kBackspace:
        return backspace();
      case key::kSpace:
      case key::kDel:
        return clearEntry();
      default:
        return;  // ignored
    }
  }

  void digit(char k) {
    // A blank pending operator, like 'C', makes operate() load the entry as the new accumulator.
    if (st_.pending == 'C') st_.pending = ' ';
    // The last result is still in the field; unless it is blanked, the digit would be added behind
    // it.
    if (st_.entryValue == 0 && st_.newNumber) {
      showField(std::string(kFieldWidth, ' '));
      st_.newNumber = false;
    }
    if (k == '.' && field().find('.') != std::string::npos) return;
    if (st_.lastDigit != '\0') drawCap(s_, st_.lastDigit, CapLook::Normal, colour_);
    st_.lastDigit = k;
    drawCap(s_, k, CapLook::Highlighted, colour_);
    // Dropping the first column and adding k shifts the number one place to the left: "  12" and 3
    // give " 123".
    const std::string text = s_.span(kDisplayRow, kFieldFirst + 1, kFieldLast) + k;
    const double value = basic::val(text);
    // Checked before the entry is stored. One more digit behind 999999999999999 fails here, and
    // passing false keeps the error off the tape.
    if (value > kEntryLimit) return fail(false);
    st_.entryText = text;
    st_.entryValue = value;
    showField(text);
  }

  void backspace() {
    // The reverse shift: " 123" becomes "  12", and an emptied field becomes 0. After a result,
    // this edits the displayed figure and makes it the entry.
    std::string text = " " + s_.span(kDisplayRow, kFieldFirst, kFieldLast - 1);
    if (text == std::string(kFieldWidth, ' ')) text = std::string(kFieldWidth - 1, ' ') + "0";
    st_.entryText = text;
    st_.entryValue = basic::val(text);
    showField(text);
  }

  void clearEntry() {
    // With no entry, the displayed figure stays. Otherwise the entry and the operator sign are
    // blanked, but the pending operation is kept for the next number.
    if (st_.entryText.empty() && st_.entryValue == 0) return;
    s_.color(7, 0);
    s_.printAt(kDisplayRow, kOperatorCol, std::string(kFieldLast - kOperatorCol + 1, ' '));
    st_.entryText.clear();
    st_.entryValue = 0;
  }

  void percent() {
    const std::string text = rightAligned(st_.entryText, kFieldWidth);
    // The tape gets the percentage as typed, while entryValue becomes the amount worked out from
    // it.
    st_.entryText = text.substr(1) + "%";
    // 200 x 10% takes 0.1 as the entry and gives 20; 200 + 10% takes 200 * 10 / 100 = 20 and gives
    // 220.
    if (st_.pending == 'x' || st_.pending == kDivide) {
      st_.entryValue = st_.entryValue / 100;
    } else {
      st_.entryValue = st_.accumulator * st_.entryValue / 100;
    }
    operate('=');
  }

  void operate(char op) {
    // An operator with nothing typed uses the displayed figure as the entry, so 5 + = gives 10.
    if (st_.entryText.empty()) {
      st_.entryText = " " + s_.span(kDisplayRow, kFieldFirst + 1, kFieldLast);
      st_.entryValue = basic::val(st_.entryText);
    }
    const double entry = st_.entryValue;
    double& acc = st_.accumulator;
    // Switches on the earlier operator, not on op: for 2 + 3 x 4 =, the x key adds to 5 and the =
    // key multiplies to 20.
    switch (st_.pending) {
      case '+':
        acc += entry;
        break;
      case '-':
        acc -= entry;
        break;
      case 'x':
        acc *= entry;
        break;
      case kDivide:
        // Division by zero gives 0 and no error state.
        acc = entry != 0 ? acc / entry : 0;
        break;
      case '=':
        if (entry != 0) acc = entry;  // a number typed after "=" starts anew
        break;
      default:
        acc = entry;
        break;
    }
    st_.entryValue = 0;
    st_.newNumber = true;
    // Written as a negation so that NaN, for which the comparison is false, is refused too.
    if (!(std::fabs(acc) <= kAccumulatorLimit)) return fail(op == '=');

    st_.pending = op;
    showOperatorCaps();
    // Needs entryText, so it comes before the clearing. Each such tape line pairs a number with
    // the operator that followed it.
    record(rightAligned(st_.entryText, kFieldWidth) + " " + op);
    st_.entryText.clear();
    showOperator();
    showField(calcResultText(acc, st_.decimals));
    normalDigitCap();
    if (op == '=') {
      // field() reads the result just shown, so this must follow showField().
      record(field() + " *");
      record(kBlankLine);
    }
    redrawTapeIfShown();
  }

  void memory() {
    // M stores after = or while the memory is 0, and otherwise recalls. With 5 stored, 2 + M makes
    // 5 the entry, while M after = overwrites the 5.
    if (st_.pending == '=' || st_.memoryValue == 0) {
      st_.memoryText = field();
      st_.memoryValue = basic::val(st_.memoryText);
      drawCap(s_, 'M', st_.memoryValue != 0 ? CapLook::Highlighted : CapLook::Normal, colour_);
    } else {
      st_.entryText = st_.memoryText;
      st_.entryValue = st_.memoryValue;
      showField(st_.memoryText);
    }
  }

  void clear() {
    st_.pending = 'C';
    showOperatorCaps();
    showOperator();
    showField(basic::printUsing(st_.mask, 0));
    // C clears in stages: an error first, else the accumulator and the entry, and the memory only
    // when those are already 0.
    if (st_.error) {
      st_.accumulator = 0;
      st_.entryText.clear();
      st_.entryValue = 0;
      for (int i = 0; i < 20; ++i) st_.tape[static_cast<std::size_t>(i)] = kBlankLine;
      st_.tape[20] = kClearedTotal;
      st_.tape[21] = kBlankLine;
      st_.error = false;
      redrawTapeIfShown();
    } else if (st_.accumulator != 0 || st_.entryValue != 0) {
      st_.accumulator = 0;
      st_.entryText.clear();
      st_.entryValue = 0;
      record(kClearedTotal);
      record(kBlankLine);
      redrawTapeIfShown();
    } else {
      st_.memoryValue = 0;
      st_.memoryText.clear();
      drawCap(s_, 'M', CapLook::Normal, colour_);
    }
    // The display shows the cleared 0: the next digit starts a number
    // (with the two-decimal mask it would otherwise enter behind "0.00").
    st_.newNumber = true;
  }

  void toggleDecimals() {
    // Taken from the mask, so the flag and the mask cannot drift apart. The figure on display is
    // not redrawn here.
    st_.decimals = st_.mask.find('.') == std::string::npos;
    st_.mask = st_.decimals ? kDecimalMask : kWholeMask;
    drawCap(s_, 'D', st_.decimals ? CapLook::Highlighted : CapLook::Normal, colour_);
  }

  // The error state: shown in the display until the next C.
  void fail(bool onEquals) {
    d_.tone(kRefuseHz, 1);
    // Adding 16 to the foreground colour makes it blink.
    s_.color(colour_ + 16, 0);
    s_.printAt(kDisplayRow, kOperatorCol, kErrorText);
    st_.accumulator = 0;
    st_.memoryValue = 0;
    st_.entryText.clear();
    st_.entryValue = 0;
    st_.error = true;
    drawCap(s_, 'M', CapLook::Normal, colour_);
    drawCap(s_, 'C', CapLook::Blinking, colour_);
    normalDigitCap();
    if (onEquals) {
      // Widened to the tape's 20 columns, so that the tape shows it.
      record(fitted(kErrorText, kTapeWidth));
      record(kBlankLine);
      redrawTapeIfShown();
    }
  }

  // -- The paper tape and the help panel -----------------------------------

  void toggleTape() {
    if (st_.tapeFlag != kShown) {
      saveCells(kTapeFirstCol, kTapeLastCol, st_.underTape);
      st_.tapeFlag = kShown;
      drawCap(s_, 'P', CapLook::Highlighted, colour_);
      redrawTape();
      d_.tone(kShowHz, kShowTicks);
    } else {
      st_.tapeFlag = kHidden;
      drawCap(s_, 'P', CapLook::Normal, colour_);
      restoreCells(kTapeFirstCol, kTapeLastCol, st_.underTape);
    }
  }

  void toggleHelp() {
    if (st_.helpFlag != kShown) {
      saveCells(kHelpFirstCol, kHelpLastCol, st_.underHelp);
      st_.helpFlag = kShown;
      drawHelpPanel(s_);
      d_.tone(kShowHz, kShowTicks);
    } else {
      st_.helpFlag = kHidden;
      restoreCells(kHelpFirstCol, kHelpLastCol, st_.underHelp);
    }
  }

  void advanceTape() {
    if (st_.tapeFlag != kShown) return;
    record(kBlankLine);
    redrawTape();
  }

  // A line enters the tape at line 22 (the others move up), only while the
  // tape is shown.
  void record(const std::string& line) {
    if (st_.tapeFlag != kShown) return;
    // The oldest line, tape[0], drops off.
    for (std::size_t i = 0; i + 1 < st_.tape.size(); ++i) st_.tape[i] = st_.tape[i + 1];
    st_.tape.back() = line;
  }

  void redrawTapeIfShown() {
    if (st_.tapeFlag == kShown) redrawTape();
  }

  void redrawTape() {
    // The first recorded line gets a blank line of paper above it.
    if (!st_.tape[21].empty() && st_.tape[20].empty()) st_.tape[20] = kBlankLine;
    drawTape(s_, st_.tape);
  }

  // The cells of rows 1 to 25 between the two columns, saved afresh each
  // time the tape or the panel is shown, so hiding it puts back what is
  // under it now.
  void saveCells(int first, int last, std::vector<std::uint16_t>& cells) {
    cells.assign(static_cast<std::size_t>(Screen::kRows * (last - first + 1)), 0);
    SCRNRECT(s_, 1, first, Screen::kRows, last, 1, cells);
  }

  void restoreCells(int first, int last, std::vector<std::uint16_t>& cells) {
    SCRNRECT(s_, 1, first, Screen::kRows, last, 0, cells);
  }

  // -- The display and the caps ----------------------------------------

  std::string field() const { return s_.span(kDisplayRow, kFieldFirst, kFieldLast); }

  void showField(const std::string& text) {
    s_.color(7, 0);
    s_.printAt(kDisplayRow, kFieldFirst, rightAligned(text, kFieldWidth));
  }

  void showOperator() {
    const char shown = (st_.pending == 'C' || st_.pending == '\0') ? ' ' : st_.pending;
    s_.color(7, 0);
    s_.printAt(kDisplayRow, kOperatorCol, std::string(1, shown));
  }

  void showOperatorCaps() {
    // A blank pending operator matches no cap, so none is highlighted.
    for (char op : {kDivide, 'x', '-', '+', '=', 'C'}) {
      drawCap(s_, op, op == st_.pending ? CapLook::Highlighted : CapLook::Normal, colour_);
    }
  }

  void normalDigitCap() {
    if (st_.lastDigit != '\0') drawCap(s_, st_.lastDigit, CapLook::Normal, colour_);
    st_.lastDigit = '\0';
  }

  DeskSession& d_;
  Screen& s_;
  CalcState& st_;
  int colour_;
  bool numLockForced_ = false;
  // Has a meaning only while numLockForced_ is set.
  std::uint8_t savedNum_ = 0;
};

}  // namespace

std::string calcResultText(double accumulator, bool decimals) {
  if (decimals) return basic::printUsing(kDecimalMask, accumulator);
  // Rounds to six decimals: 2 / 3 gives 666666.67 + 0.499999, floored to 666667, so 0.666667. An
  // exact half goes down, as 0.499999 is just short of 0.5. The accumulator itself keeps its full
  // value.
  const double rounded = basic::intFloor(accumulator * 1000000.0 + 0.499999) * 0.000001;
  return rightAligned(basic::strDouble(rounded), kFieldWidth);
}

void DESKCALC(DeskSession& session, CalcState& state) {
  Calculator(session, state).run();
}

}  // namespace korvu
