/*
 * Lists the sale rules whose days overlap a date range typed in a box on the screen. The caller's
 * screen is saved first, then the output is opened, the box edits the two dates, and the report
 * reads the rule file once from start to end. The dates belong to the caller: the box changes them
 * only when both are accepted, and the report then reads them through a reference. Each way out
 * after the save puts the old screen back.
 */
#include "inventory-reports/on_sale_report.h"

#include <array>
#include <optional>

#include "frame/box_drawing.h"
#include "frame/clock_line.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "inventory-reports/report_files.h"
#include "inventory-reports/report_texts.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "records/inventory_item.h"
#include "records/sale_rule.h"
#include "records/stock_key.h"
#include "records/two_digit_year.h"
#include "screen-save/save_screen.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kErrorTone = 500;
constexpr int kTop = 9, kLeft = 23, kBottom = 21, kRight = 57;
// The labels start at column 24 and are 14 characters long, so the dates begin at 38. Changing a
// label's length means changing this too.
constexpr int kFieldCol = 38;
constexpr int kFieldWidth = 10;
constexpr int kPageLines = 56;
constexpr int kWidth = 79;

// The century the two-digit-year rule gives the year digits typed at
// positions 9 and 10 of mm-dd-yyyy ("19" is supplied while typing).
std::string centuryOf(const std::string& date) {
  // Positions 9 and 10 are indexes 8 and 9 and must hold digits by now. Dividing the full year by
  // 100 leaves the century, as 1995 gives 19.
  const int yy = (date[8] - '0') * 10 + (date[9] - '0');
  return std::to_string(fullYear(yy) / 100);
}

// The date box: rows 14 (start) and 15 (end), columns 38 to 47.
class DateBox {
 public:
  DateBox(Frame& frame, DayWatch& watch, SaleDates& dates)
      : frame_(frame), s_(frame.platform.screen), watch_(watch), dates_(dates) {}

  // True when both dates were accepted.
  bool run() {
    paint();
    for (;;) {
      showCursor();
      const int k = frame_.platform.keyboard.wait([this] {
        CLOCKLINE(frame_.platform, frame_.context.screenColor(), frame_.context.locktext, watch_);
      });
      // The cursor is drawn over the text and may stand as a solid block in place of a blank. It
      // has to be removed before field() reads the date back from the screen.
      hideCursor();
      if (k == key::kEsc || k == key::kF5) return false;
      if (k == key::kEnter) {
        // Enter checks the active date and then the other one. If either is refused, row_ is
        // already on the refused date, so the user continues there.
        if (!leave()) continue;
        row_ = row_ == 14 ? 15 : 14;
        if (!leave()) continue;
        const std::string a = field(14), b = field(15);
        // The packed values are compared as numbers. Equal dates pass and give a one-day range; an
        // end before the start sends the cursor back to the end date.
        if (FNPACKDATE(a) > FNPACKDATE(b)) {
          row_ = 15;
          col_ = kFieldCol;
          tone(kErrorTone);
          continue;
        }
        // Written only here, so leaving with Esc or F5 keeps the caller's earlier dates.
        dates_.start = a;
        dates_.end = b;
        return true;
      }
      onKey(k);
    }
  }

 private:
  void tone(int hz, double ticks = 1) { frame_.platform.sound.tone(hz, ticks); }
  // The screen cells are the one copy of the date being typed. Anything drawn over columns 38 to
  // 47 of its row changes the value.
  std::string field(int row) const { return s_.span(row, kFieldCol, kFieldCol + kFieldWidth - 1); }
  int rel() const { return col_ - kFieldCol; }

  void paint() {
    s_.color(0, 7);
    drawBox(s_, kTop, kLeft, kBottom, kRight, BoxLine::Single);
    const std::string sep = std::string(1, box::kLeftTee) +
                            std::string(kRight - kLeft - 1, box::kHorizontal) +
                            std::string(1, box::kRightTee);
    s_.printAt(10, kLeft + 1,
               "Print Specifications  ( " + outputShown(frame_.context.outdev) + " )");
    s_.printAt(11, kLeft, sep);
    s_.printAt(14, kLeft + 1, "Starting Date:" + dates_.start);
    s_.printAt(15, kLeft + 1, "Ending Date  :" + dates_.end);
    s_.printAt(18, kLeft, sep);
    s_.printAt(19, kLeft + 1, " Esc=Exit              \x11\xC4\xD9=Start");
    tone(kTone);
  }

  // Remembers the character under the cursor for hideCursor(), so the two must be called in turn.
  // A blank is shown as a full block to make the cursor visible.
  void showCursor() {
    const std::uint8_t ch = s_.charAt(row_, col_);
    s_.color(7, 0);
    s_.printAt(row_, col_,
               ch == ' ' ? std::string(1, box::kFullBlock) : std::string(1, static_cast<char>(ch)));
    shown_ = ch;
  }

  void hideCursor() {
    s_.color(0, 7);
    s_.printAt(row_, col_, std::string(1, static_cast<char>(shown_)));
  }

  // Writes on the active row in the box colours and leaves col_ alone; callers move the cursor
  // themselves.
  void put(int col, std::string_view t) {
    s_.color(0, 7);
    s_.printAt(row_, col, t);
  }

  // Leaving a date: a blank year part takes the current year; a date that
  // still holds a blank is refused and blanked.
  bool leave() {
    // One blank in the four year positions is enough to replace the whole year, so a date left
    // after the supplied 19 gets the current year. The second test then finds blanks left in the
    // month or day.
    if (field(row_).substr(6).find(' ') != std::string::npos) {
      put(kFieldCol + 6, frame_.platform.clock.dateText().substr(6, 4));
    }
    if (field(row_).find(' ') != std::string::npos) {
      tone(kErrorTone);
      put(kFieldCol, std::string(kFieldWidth, ' '));
      col_ = kFieldCol;
      return false;
    }
    return true;
  }

  // A refused date keeps the cursor on its row, where leave() has already moved it to the first
  // column.
  void other() {
    if (!leave()) return;
    row_ = row_ == 14 ? 15 : 14;
    col_ = kFieldCol;
  }

  // Takes one digit at the cursor, by position in mm-dd-yyyy: 0 and 1 the month, 3 and 4 the day,
  // 6 to 9 the year. Values out of range are refused before the screen changes. The dashes and the
  // first two year digits are filled in, so six typed digits complete a date.
  void digit(int k) {
    const int d = k - '0';
    const std::string f = field(row_);
    const int r = rel();
    if (r == 0 && d > 1) return tone(kErrorTone);
    if (r == 1) {
      const int m = (f[0] - '0') * 10 + d;
      // The first digit may still be blank, and a blank sorts below '0', so this also refuses a
      // second digit typed alone. After a 1, a 3 would make 13 and is refused.
      if (f[0] < '0' || m < 1 || m > 12) return tone(kErrorTone);
    }
    if (r == 3 && d > 3) return tone(kErrorTone);
    if (r == 4) {
      const int day = (f[3] - '0') * 10 + d;
      if (f[3] < '0' || day < 1 || day > 31) return tone(kErrorTone);
    }
    // A valid first digit starts the date afresh, so old text does not have to be deleted.
    if (r == 0) put(kFieldCol, std::string(kFieldWidth, ' '));
    put(col_, std::string(1, static_cast<char>(k)));
    tone(200, 0.1);
    if (r == 1) {
      put(col_ + 1, "-");
      col_ += 2;
    } else if (r == 4) {
      // Fills positions 5 to 7 and moves the cursor from 4 to 8, the first year digit to be typed.
      put(col_ + 1, "-19");
      col_ += 4;
    } else {
      ++col_;
    }
    // Only with both year digits present can the century be worked out, so the supplied 19 is
    // replaced after the last one.
    if (r == 9) put(kFieldCol + 6, centuryOf(field(row_)));
    // A digit in the last column moves on to the other date, unless this one is refused.
    if (col_ >= kFieldCol + kFieldWidth) other();
  }

  void onKey(int k) {
    const int last = kFieldCol + kFieldWidth - 1;
    if (k >= 33 && k <= 123) {
      if (k >= '0' && k <= '9') return digit(k);
      return tone(kErrorTone);
    }
    switch (k) {
      case key::kBackspace:
        if (col_ == kFieldCol) return tone(kErrorTone);
        --col_;
        return put(col_, " ");
      case key::kLeft:
        if (col_ > kFieldCol) --col_;
        return;
      case key::kRight:
        if (col_ < last) ++col_;
        return;
      case key::kHome:
        col_ = kFieldCol;
        return;
      case key::kEnd:
        col_ = last;
        return;
      case key::kDel:
        // The characters right of the cursor, dashes included, move one place left and a blank
        // enters at the end.
        return put(col_, s_.span(row_, col_ + 1, last) + " ");
      case key::kCtrlEnd:
        return put(col_, std::string(static_cast<std::size_t>(last - col_ + 1), ' '));
      case key::kTab:
      case key::kDown:
      case key::kUp:
      case key::kShiftTab:
        return other();
      case key::kIns:
        return;
      default:
        return tone(kErrorTone);
    }
  }

  Frame& frame_;
  Screen& s_;
  DayWatch& watch_;
  SaleDates& dates_;
  int row_ = 14;
  int col_ = kFieldCol;
  std::uint8_t shown_ = ' ';
};

class SaleReport {
 public:
  SaleReport(Frame& frame, OutputChannel& out, const CNFREC& config, const SaleDates& dates)
      : frame_(frame), out_(out), config_(config), dates_(dates) {
    onScreen_ = frame.context.outdev == "SCRN:";
  }

  void run() {
    Platform& p = frame_.platform;
    Screen& s = p.screen;
    RecordFile inventory(p.data(kInventoryFile), INVREC::kLength);
    RecordFile keys(p.data(kStockKeyFile), kStockKeyLength);
    RecordFile rules(p.data(kSaleRuleFile), SDAREC::kLength);
    long count = 0;
    {
      MessageLock lock(frame_, 100);
      count = rules.count();
    }
    subtitle_ = shortSlashDate(dates_.start) + " THRU " + shortSlashDate(dates_.end);
    p.sound.tone(kTone, 1);
    if (!onScreen_) {
      s.color(31, 4);
      s.printAt(3, 70, " Wait .. ");
      s.color(15, 0);
      s.printAt(25, 2, "SYSXXX:Printing report.. stand by" + std::string(26, ' '));
    }
    header();
    const std::int16_t from = FNPACKDATE(dates_.start), thru = FNPACKDATE(dates_.end);
    for (long r = 1; r <= count; ++r) {
      // Tested once per rule, before it is read, so Esc also works through rules that print
      // nothing.
      if (escPressed()) {
        p.sound.tone(kTone, 1);
        line("");
        line("Report Terminated ----");
        break;
      }
      SDAREC rule;
      frame_.guard([&] { rule = SDAREC::decode(rules.read(r)); });
      const long item = basic::recordNumberOf(rule.item);
      // Keeps a rule when the two spans share at least one day. For a range of the 10th to the
      // 20th, a rule ending on the 10th is listed and one starting on the 21st is not.
      if (rule.firstDay > thru || rule.lastDay < from) continue;
      std::string text;
      // A class rule has no single price, so both columns keep 100000, one digit more than the
      // five places of the mask.
      double list = 100000, sale = 100000;
      if (item == kClassRuleItem) {
        // The text before the dates must come to 41 characters in both branches to keep the
        // columns aligned. Here that is 11, a 3-character pattern, 9 and 18; for an item it is 5,
        // 14 and 16 with two blanks after each.
        text = "99999  ALL " + rule.classPattern + " ITEMS   ";
        text += rule.amount == 0 ? "** MIN PRICES **  "
                                 : "** " + basic::printUsing("##.## %", rule.amount) + "OFF **  ";
      } else {
        // A rule of item 0 names no item: nothing to list.
        if (item < 1) continue;
        INVREC it;
        std::string key;
        frame_.guard([&] {
          it = INVREC::decode(inventory.read(item));
          key = stockKeyOf(keys, item);
        });
        // An item rule also carries a class pattern, and the item must match it as well as be
        // marked in use.
        if (!classMatches(rule.classPattern, it.classNumber) || it.inUseMark != "@") continue;
        text = lastFive(item) + "  " + key + "  " + FNUCASE(it.description.substr(0, 16)) + "  ";
        list = basic::val(it.regularPrice);
        // The amount is a price in an item rule but a percentage in a class rule. In both, 0
        // stands for the minimum price.
        sale = rule.amount != 0 ? rule.amount : basic::val(it.minimumPrice);
      }
      text += shortDash(rule.firstDay) + "  " + shortDash(rule.lastDay);
      text +=
          "  " + basic::printUsing("#####.##", list) + "  " + basic::printUsing("#####.##", sale);
      line(text);
      // Skipped rules do not count. The header sets 12, so a page takes 44 rules before the next
      // header.
      if (++lines_ >= kPageLines) header();
    }
    if (!onScreen_) {
      s.color(7, 0);
      s.printAt(22, 29, std::string(35, ' '));
      s.printAt(23, 29, std::string(35, ' '));
    }
  }

  // Called after a terminated report too, so the end line with the time follows in both cases.
  void endLines() {
    frame_.platform.screen.color(7, 0);
    line(" ");
    frame_.guard([&] { out_.print("End Report ---- " + frame_.platform.clock.timeText()); });
  }

 private:
  // Compares exactly three positions, with missing ones read as blanks and '?' in the pattern
  // matching any character. A?1 matches AB1, while 12 does not match 123.
  static bool classMatches(std::string_view pattern, std::string_view cls) {
    for (std::size_t i = 0; i < 3; ++i) {
      const char p = i < pattern.size() ? pattern[i] : ' ';
      const char c = i < cls.size() ? cls[i] : ' ';
      if (p != '?' && p != c) return false;
    }
    return true;
  }

  static std::string shortDash(std::int16_t packed) {
    const std::string d = FNUNPACKDATE(packed);
    // Drops the century to fit an 8-character column: 12-25-1995 becomes 12-25-95.
    return d.substr(0, 6) + d.substr(8, 2);
  }

  bool escPressed() {
    bool esc = false;
    while (const auto k = frame_.platform.keyboard.poll()) esc = esc || *k == key::kEsc;
    return esc;
  }

  void line(std::string_view t) {
    frame_.guard([&] { out_.printLine(t); });
  }

  void header() {
    Screen& s = frame_.platform.screen;
    ++page_;
    if (onScreen_) {
      // Just the first page clears the screen. Later ones follow after three blank lines, so the
      // rows already listed scroll up and are not wiped at once.
      if (page_ == 1) {
        s.color(7, 0);
        s.cls();
      } else {
        line(" ");
        line(" ");
        line(" ");
      }
      s.color(frame_.context.screenColor(), 0);
    } else if (page_ > 1) {
      frame_.guard([&] { out_.raw("\f"); });
    }
    line(FNCENTER(FNUCASE(config_.companyName), kWidth));
    line(FNCENTER("ON SALE ITEMS REPORT", kWidth));
    line(FNCENTER(subtitle_, kWidth));
    line(" ");
    line(" ");
    frame_.guard([&] {
      out_.print("AS OF " + shortSlashDate(frame_.platform.clock.dateText()));
      out_.tab(70);
      out_.printLine("PAGE " + lastFive(page_));
    });
    s.color(7, 0);
    line(" ");
    line("SKU #  PLU Code/UPC #  Item Description    From      Thru    List Amt  Sale Amt");
    const char h = box::kHorizontal;
    std::string rule = std::string(5, h) + "  " + std::string(14, h) + "  " + std::string(16, h);
    // With four columns of 2 + 8 after the first 39 characters the rule is 79 wide, the width used
    // for centring.
    for (int i = 0; i < 4; ++i) rule += "  " + std::string(8, h);
    line(FNTOPRINT(rule, frame_.context));
    s.color(7, 0);
    lines_ = 12;
  }

  Frame& frame_;
  OutputChannel& out_;
  const CNFREC& config_;
  const SaleDates& dates_;
  bool onScreen_ = false;
  std::string subtitle_;
  int page_ = 0;
  int lines_ = 0;
};

}  // namespace

void PRNTSALE(Frame& frame, ScreenSave& save, SaleDates& dates, const CNFREC& config,
              ReportOutput& output, DayWatch& watch) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const int mono = frame.context.monochrome() ? 1 : 0;
  // Today is filled in only for an empty date, so a range accepted earlier is offered again.
  if (dates.start.empty()) dates.start = p.clock.dateText();
  if (dates.end.empty()) dates.end = p.clock.dateText();
  // Must come before OPENOUT and the date box draw anything, or restore() would bring back their
  // text.
  save.SAVESCRN(s, mono, 1, 1, 25, 80, 1, 0, 2);
  auto restore = [&] { save.SAVESCRN(s, mono, 1, 1, 25, 80, 0, 2, 0); };
  if (!OPENOUT(frame, config.printerDigitValue(), output)) {
    restore();
    return;
  }
  DateBox box(frame, watch, dates);
  if (!box.run()) {
    // The output stays open, and empty, until the program closes its files.
    restore();
    return;
  }
  const bool onScreen = frame.context.outdev == "SCRN:";
  SaleReport report(frame, output.channel.out(), config, dates);
  report.run();
  report.endLines();
  if (onScreen) {
    s.color(15, 0);
    p.sound.tone(kTone, 1);
    s.printAt(25, 1, " SYSXXX:Press any key to continue" + std::string(20, ' '));
    // The output is closed before the wait for a key, so it is not held open while the report
    // stays on view.
    frame.guard([&] { output.channel.close(); });
    p.keyboard.flush();
    p.keyboard.wait();
    s.color(7, 0);
    s.cls();
  } else {
    frame.guard([&] {
      // The form feed ejects the last sheet and has to be sent while the channel is still open.
      output.channel.out().raw("\f");
      output.channel.close();
    });
  }
  s.color(7, 0);
  s.printAt(25, 1, std::string(59, ' '));
  p.sound.tone(kTone, 1);
  restore();
}

}  // namespace korvu
