/*
 * Keeps each customer's finance-charge flag, rate, minimum charge and grace period, and runs the
 * pop-up box that edits the last three. The account functions go through withAccountRecord, which
 * opens the file, makes sure the record exists and then runs their body on it, so even a read can
 * lengthen the file. The box works apart from the files: ParamsBox edits a copy of the values it
 * is given, with typed text held on the screen until check reads it, and returns them on Enter.
 * They reach a record only when passed to storeFinance.
 */
#include "customers/finance_charge.h"

#include <string>
#include <vector>

#include "boxes/list_box.h"
#include "customers/box_save.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer_settings.h"

namespace korvu {

namespace {

constexpr int kTop = 8;
constexpr int kLeft = 24;
constexpr int kRateRow = 12;
constexpr int kMinimumRow = 13;
constexpr int kGraceRow = 14;
constexpr int kValueCol = 49;
constexpr int kColonCol = 48;
constexpr int kValueWidth = 8;
constexpr int kLongEndCol = 56;   // the rate and minimum rows take 7 characters
constexpr int kGraceEndCol = 52;  // the grace row 3

constexpr const char* kEndOfFieldText = "SYSXXX:End of Field.";
constexpr const char* kStartOfFieldText = "SYSXXX:Start of Field.";
constexpr const char* kOutOfRangeText = "SYSXXX:Entry Out of Range.";

FCDREC readDefaults(Frame& frame) {
  FCDREC d;
  frame.guard([&] {
    RecordFile file(frame.platform.data(kFinanceDefaultsFile), FCDREC::kLength, OpenMode::Random,
                    frame.platform.sys);
    d = readFinanceDefaults(file, frame.messages(), frame.network());
  });
  return d;
}

char defaultFlagOf(const FCDREC& d) {
  return d.newAccountsUseDefaults() ? 'D' : 'N';
}

// Runs `body` on the account's record of "KORVUCFC.DTA", the missing
// records up to it added from the defaults first.
template <class Body>
void withAccountRecord(Frame& frame, long account, Body body) {
  frame.guard([&] {
    RecordFile file(frame.platform.data(kFinanceChargeFile), CFCREC::kLength, OpenMode::Random,
                    frame.platform.sys);
    // An account past the end has no record to read yet. With an empty file, asking for account 3
    // adds records 1 to 3, each with the defaults and the current year.
    if (account > file.count()) {
      const FCDREC d = readDefaults(frame);
      fillFinanceCharges(file, frame.messages(), frame.network(), account, d,
                         frame.platform.clock.now().year);
    }
    body(file);
  });
}

// The padding lets a new text cover the old one in place: a minimum of 5 is formatted as "
// 5.00" and becomes "5.00    ".
std::string leftIn(std::string text, std::size_t width) {
  text = FNLTRIM(text);
  text.resize(width, ' ');
  return text;
}

std::string decimalText(double v) {
  return leftIn(basic::strDouble(v), kValueWidth);
}
std::string minimumText(double v) {
  return leftIn(basic::printUsing("#######.##", v), kValueWidth);
}

class ParamsBox {
 public:
  ParamsBox(Frame& frame, const FinanceParams& current)
      : frame_(frame), s_(frame.platform.screen), values_(current) {}

  std::optional<FinanceParams> run() {
    BoxSave saved(frame_.platform.screen, kTop, kLeft, 22, 58);
    draw();
    std::optional<FinanceParams> result;
    for (;;) {
      pointer(true);
      s_.locate(row_, col_);
      const int k = frame_.platform.keyboard.wait([this] {
        if (frame_.idle) frame_.idle();
      });
      // Cleared before the key is handled, so a message caused by this key stays up until the next
      // one.
      clearMessage();
      // result is still empty here, so values that check has already put in values_ while moving
      // between rows are dropped.
      if (k == key::kEsc) break;
      if (k == key::kEnter) {
        if (check()) {
          result = values_;
          break;
        }
        continue;
      }
      onKey(k);
    }
    return result;
  }

 private:
  // Each label is 24 characters from column 25, which puts its colon in 48 and its value in 49,
  // where pointer, check and onKey expect them. lines[2] to lines[4] fall on rows 12 to 14.
  void draw() {
    std::array<std::string, 9> lines{};
    lines[0] = "   Finance Charge Parameters";
    lines[2] = " Annual Percentage Rate:" + decimalText(values_.rate);
    lines[3] = " Minimum Finance Charge:" + minimumText(values_.minimum);
    lines[4] = " Grace Period Days.....:" + decimalText(values_.grace);
    lines[8] = std::string(" \x11\xC4\xD9") + "=Save     ESC=Exit / Abort ";
    PARMBOX(frame_, 7, kTop, kLeft, lines, true);
    frame_.platform.sound.tone(2000, 1);
  }

  void clearMessage() {
    s_.color(7, 0);
    s_.printAt(25, 1, std::string(59, ' '));
  }

  void pointer(bool on) {
    if (on) {
      s_.color(16, 7);
      s_.printAt(row_, kColonCol, "\x10");
    } else {
      s_.color(0, 7);
      s_.printAt(row_, kColonCol, ":");
    }
  }

  void moveTo(int row) {
    // The colon must go back while row_ still names the old row.
    pointer(false);
    row_ = row;
    col_ = kValueCol;
  }

  // Reads the three values from the screen; false (and the message) for a
  // rate out of range.
  bool check() {
    // The last argument is the last column read: 49 to 55 for rate and minimum, 49 to 51 for
    // grace, the same cells that onKey lets the operator fill.
    const double rate = basic::val(FNSCRNUM(s_, kRateRow, kValueCol, kValueCol + 6));
    const double minimum = basic::val(FNSCRNUM(s_, kMinimumRow, kValueCol, kValueCol + 6));
    const double grace = basic::val(FNSCRNUM(s_, kGraceRow, kValueCol, kValueCol + 2));
    // Tested before any value is taken over, so a refused rate leaves values_ as it was. 100
    // passes, 100.5 does not.
    if (rate < 0 || rate > 100) {
      showMessageText(frame_, kOutOfRangeText);
      return false;
    }
    values_.rate = static_cast<float>(rate);
    values_.minimum = static_cast<float>(minimum);
    values_.grace = basic::cint(grace);
    s_.color(0, 7);
    s_.printAt(kMinimumRow, kValueCol, minimumText(values_.minimum));
    return true;
  }

  void onKey(int k) {
    // The first column past the field: an eighth character is refused for rate and minimum, a
    // fourth for grace.
    const int endCol = row_ == kGraceRow ? kGraceEndCol : kLongEndCol;
    if (k == '.' || (k >= '0' && k <= '9')) {
      if (col_ >= endCol) return showMessageText(frame_, kEndOfFieldText);
      s_.color(0, 7);
      // The first character wipes all eight columns, so 5 typed over 18 gives 5 and not 58.
      if (col_ == kValueCol) s_.printAt(row_, kValueCol, std::string(kValueWidth, ' '));
      s_.printAt(row_, col_, std::string(1, static_cast<char>(k)));
      ++col_;
    } else if (k == key::kBackspace) {
      if (col_ == kValueCol) return showMessageText(frame_, kStartOfFieldText);
      --col_;
      s_.color(0, 7);
      s_.printAt(row_, col_, " ");
    } else if (k == key::kTab || k == key::kDown) {
      // A rate out of range keeps the pointer on its row; otherwise the rows wrap, from grace on
      // to rate.
      if (check()) moveTo(row_ == kGraceRow ? kRateRow : row_ + 1);
    } else if (k == key::kShiftTab || k == key::kUp) {
      if (check()) moveTo(row_ == kRateRow ? kGraceRow : row_ - 1);
    } else {
      frame_.platform.sound.tone(82, 1);
    }
  }

  Frame& frame_;
  Screen& s_;
  FinanceParams values_;
  int row_ = kRateRow;
  int col_ = kValueCol;
};

}  // namespace

char financeDefaultFlag(Frame& frame) {
  return defaultFlagOf(readDefaults(frame));
}

FinanceParams financeDefaultParams(Frame& frame) {
  const FCDREC d = readDefaults(frame);
  return {d.rate, static_cast<float>(d.minimum), d.grace};
}

char financeFlag(Frame& frame, long account) {
  char flag = 'N';
  withAccountRecord(frame, account, [&](RecordFile& file) {
    const CFCREC r = CFCREC::decode(file.read(account));
    // An empty flag is returned as a space, not as the null character r.flag[0] would give.
    flag = r.flag.empty() ? ' ' : r.flag[0];
  });
  return flag;
}

FinanceParams financeParams(Frame& frame, long account) {
  FinanceParams p;
  withAccountRecord(frame, account, [&](RecordFile& file) {
    const CFCREC r = CFCREC::decode(file.read(account));
    p = {r.rate, r.minimum, r.grace};
  });
  return p;
}

void storeFinance(Frame& frame, long account, char flag,
                  const std::optional<FinanceParams>& params) {
  withAccountRecord(frame, account, [&](RecordFile& file) {
    // The record is read first and written back whole, so fields not set here, such as the year,
    // keep their stored values; without params so do rate, minimum and grace.
    CFCREC r = CFCREC::decode(file.read(account));
    r.flag = std::string(1, flag);
    if (params) {
      r.rate = params->rate;
      r.minimum = params->minimum;
      r.grace = params->grace;
    }
    file.write(account, r.encode());
  });
}

void PARMBOX(Frame& frame, int colour, int top, int left, const std::array<std::string, 9>& lines,
             bool quiet) {
  // The framed box of the pop-ups with nine lines 32 wide: line 1, a
  // separator, lines 2 to 7, a separator, lines 8 and 9.
  std::vector<std::string> texts(1);
  // texts already holds one empty string, so line n lands at index n, 1 to 9.
  texts.insert(texts.end(), lines.begin(), lines.end());
  FRAMEBOX(frame.platform, colour, top, left, kListBoxWidth, 9, texts, true);
  if (!quiet) frame.platform.sound.tone(500, 1);
}

std::optional<FinanceParams> financeParamsBox(Frame& frame, const FinanceParams& current) {
  ParamsBox box(frame, current);
  return box.run();
}

}  // namespace korvu
