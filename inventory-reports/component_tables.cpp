/*
 * Asks in a box which component tables to print and whether to include costs, then prints them
 * page by page to the screen or another output device. PRNTCOMP counts the tables, lets COMPSPEC
 * collect the choices, opens the files and the output, and hands the clamped range to the report
 * class. There a running line count decides where pages break. Esc during printing travels as an
 * exception from the per-line step up to run(), after which termination() writes the closing line,
 * which must happen before the channel is closed.
 */
#include "inventory-reports/component_tables.h"

#include <cmath>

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
#include "records/component_table.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefused = 500;
constexpr int kWidth = 79;
constexpr int kFieldCol = 40;
constexpr int kFieldLast = 44;
constexpr const char* kTerminated = "REPORT TERMINATED AT OPERATOR'S REQUEST ----------------";

// Thrown by lineStep() and caught in run(), so that Esc leaves the nested table and component
// loops at once.
struct Terminated {};

class ComponentReport {
 public:
  ComponentReport(Frame& frame, OutputChannel& out, const CNFREC& config, DayWatch& watch,
                  bool showCost)
      : frame_(frame),
        s_(frame.platform.screen),
        out_(out),
        config_(config),
        watch_(watch),
        showCost_(showCost) {
    onScreen_ = frame.context.outdev == "SCRN:";
  }

  // False when Esc terminated the report.
  bool run(RecordFile& tables, RecordFile& inventory, RecordFile& keys, long first, long last) {
    try {
      header();
      // With an empty file last is 0, the loop does not run, and the report is one page with
      // headings and a page number only.
      for (long t = std::max(first, 1L); t <= last; ++t) table(tables, inventory, keys, t);
      pageEnd();
    } catch (const Terminated&) {
      return false;
    }
    return true;
  }

  void termination() {
    line(" ");
    const int c = frame_.context.screenColor();
    // Brightens the screen colour by adding 8, so 7 prints as 15; colours above 9 are used as they
    // are.
    s_.color(c > 9 ? c : c + 8, 0);
    line(kTerminated);
    s_.color(7, 0);
  }

 private:
  void line(std::string_view t = {}) {
    frame_.guard([&] { out_.printLine(t); });
  }
  void text(std::string_view t) {
    frame_.guard([&] { out_.print(t); });
  }
  void colour(int fg) { s_.color(fg, 0); }

  // Starts a page and sets the line count to 5 for the three headings and two blank lines. On the
  // screen it clears first; for another device it shows a waiting notice instead, because the
  // report itself is not visible.
  void header() {
    Platform& p = frame_.platform;
    ++page_;
    if (onScreen_) {
      s_.color(7, 0);
      s_.cls();
    } else {
      s_.color(31, 4);
      s_.printAt(3, 70, " Wait... ");
      p.sound.tone(kTone, 1);
      s_.color(15, 0);
      s_.printAt(25, 2, "SYSXXX:Processing your request..stand by");
      s_.color(7, 0);
    }
    line(FNCENTER(config_.companyName, kWidth));
    line(FNCENTER("INVENTORY COMPONENT TABLES", kWidth));
    line(FNCENTER("AS OF " + shortSlashDate(p.clock.dateText()), kWidth));
    line();
    line();
    lines_ = 5;
  }

  // Closes a page without starting the next, so that run() can end with it; callers that go on
  // printing call header() straight after. On the screen it waits for a key before clearing.
  void pageEnd() {
    Platform& p = frame_.platform;
    colour(7);
    const std::string pageText = "PAGE" + basic::strDouble(page_);
    if (onScreen_) {
      line();
      line(FNCENTER(pageText, kWidth));
      line();
      colour(15);
      p.sound.tone(kTone, 1);
      text("SYSXXX:Press any key to continue ...");
      p.keyboard.wait();
      p.sound.tone(kTone, 1);
      s_.color(7, 0);
      s_.cls();
    } else {
      for (int i = lines_; i < 58; ++i) line();
      line(FNCENTER(pageText, kWidth));
      frame_.guard([&] { out_.raw("\f"); });
    }
  }

  // Runs after a printed line that may end a page: it keeps the clock going when the report is not
  // on the screen, looks for Esc and counts the line.
  void lineStep() {
    Platform& p = frame_.platform;
    if (!onScreen_) CLOCKLINE(p, frame_.context.screenColor(), frame_.context.locktext, watch_);
    // Empties the keyboard queue, so an Esc typed behind other keys is still noticed; the other
    // keys are dropped.
    bool esc = false;
    while (const auto k = p.keyboard.poll()) esc = esc || *k == key::kEsc;
    if (esc) {
      p.sound.beep();
      s_.color(15, 0);
      s_.printAt(25, 2, "SYSXXX:Report Terminated" + std::string(26, ' '));
      throw Terminated{};
    }
    if (++lines_ >= 56) {
      pageEnd();
      header();
    }
  }

  // Prints one table: heading, one line for each used slot, then the totals. Room is checked
  // before the heading and again before the totals, so that neither is split across pages.
  void table(RecordFile& tables, RecordFile& inventory, RecordFile& keys, long t) {
    TBLREC rec;
    frame_.guard([&] { rec = TBLREC::decode(tables.read(t)); });
    // The heading takes five lines. Started at 48 it ends at 53, which leaves room on the page for
    // at least one component.
    if (lines_ >= 49) {
      pageEnd();
      header();
    }
    const int scr = frame_.context.screenColor();
    line(" ");
    colour(scr);
    text("TABLE NUMBER:");
    colour(7);
    text(lastFive(t) + "   ");
    colour(scr);
    text("TITLE:");
    colour(7);
    line(rec.title);
    line();
    colour(scr);
    line(std::string("ITM # ITEM KEY / PLU DESCRIPTION / DETAIL  QTY EA.  ") +
         (showCost_ ? "MEAS  COST EACH  EXT. COST" : ""));
    const char h = box::kHorizontal;
    std::string rule = std::string(5, h) + " " + std::string(14, h) + " " + std::string(20, h) +
                       "  " + std::string(7, h) + "  ";
    if (showCost_) rule += std::string(4, h) + "  " + std::string(9, h) + "  " + std::string(9, h);
    line(FNTOPRINT(rule, frame_.context));
    colour(7);
    // Four of the five heading lines are added here; lineStep() counts the fifth.
    lines_ += 4;
    lineStep();
    double totalQty = 0, totalCost = 0;
    for (const TBLREC::Component& c : rec.components) {
      const long item = basic::recordNumberOf(c.item);
      // Slots without a positive item number are unused. They are skipped rather than ending the
      // list, since used slots may follow them.
      if (item <= 0) continue;
      INVREC it;
      std::string key;
      frame_.guard([&] {
        // The item record and its key share one record number in two files.
        it = INVREC::decode(inventory.read(item));
        key = field::text(keys.read(item), 0, kStockKeyLength);
      });
      // A quantity of 0 counts as 1 in the printed line, the extended cost and the totals.
      const double qty = c.quantity == 0 ? 1 : c.quantity;
      // The stored cost is divided by the conversion factor: 1.00 with a factor of 4 gives 0.25
      // for each unit.
      const double unit = basic::val(it.unitCost) / it.conversionFactor();
      std::string t = lastFive(item) + " " + key + " " + it.description.substr(0, 20) + "  " +
                      basic::printUsing("###.###", qty) + "  ";
      if (showCost_) {
        const double ext = qty * unit;
        t += it.unitOut.substr(0, 2) + " @" + "  " + basic::printUsing("##,###.##", unit) + "  " +
             (ext > 99999.99 ? std::string("*********") : basic::printUsing("##,###.##", ext));
      }
      line(t);
      // The sum is rounded to a whole number at each addition, so 2 plus 0.4 stays 2. Negative
      // quantities are left out here but do enter the cost total.
      if (qty > 0) totalQty = std::nearbyint(totalQty + qty);
      // Adds the unrounded amount, also for lines whose extended cost was shown as asterisks.
      totalCost += qty * unit;
      lineStep();
    }
    // The rule and the totals need two lines. From 53 they end at 55, just under the limit of 56
    // in lineStep(); from 54 they would reach it.
    if (lines_ >= 54) {
      pageEnd();
      header();
    }
    colour(scr);
    frame_.guard([&] { out_.tab(44); });
    text(std::string(7, h));
    if (showCost_) text(std::string(18, ' ') + std::string(10, h));
    line();
    colour(7);
    frame_.guard([&] { out_.tab(44); });
    text(basic::printUsing("###.###", totalQty));
    if (showCost_) {
      frame_.guard([&] { out_.tab(57); });
      colour(scr);
      text("TOTALS      ");
      colour(7);
      text(totalCost > 999999.99 ? "**********" : basic::printUsing("###,###.##", totalCost));
    }
    line();
    ++lines_;
    lineStep();
  }

  Frame& frame_;
  Screen& s_;
  OutputChannel& out_;
  const CNFREC& config_;
  DayWatch& watch_;
  bool showCost_;
  bool onScreen_ = false;
  int page_ = 0;
  // Lines used on the current page; whatever prints a line has to account for it here, or page
  // breaks and page-end filling drift.
  int lines_ = 0;
};

}  // namespace

// Draws the box and edits its three fields until Enter, Esc or F7. The screen cells themselves
// hold the input: keys change them, and the values are read back from there, so nothing else may
// write over columns 40 to 44 of rows 13 to 15 meanwhile.
std::optional<ComponentSpec> COMPSPEC(Frame& frame, long count, DayWatch& watch) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  s.color(0, 7);
  drawBox(s, 10, 22, 22, 58, BoxLine::Single);
  const std::string sep = std::string(1, box::kLeftTee) + std::string(35, box::kHorizontal) +
                          std::string(1, box::kRightTee);
  s.printAt(11, 23, "Print Specifications     ( " + outputShown(frame.context.outdev) + " )");
  s.printAt(12, 22, sep);
  s.printAt(13, 23, "Show Cost Y/N ?: YES");
  s.printAt(14, 23, "Starting Number: 1");
  s.printAt(15, 23, "Ending   Number: " + std::to_string(count));
  s.printAt(17, 23, "The component file currently ");
  s.printAt(18, 23, "contains" + basic::strDouble(static_cast<double>(count)) + " tables.");
  s.printAt(19, 22, sep);
  s.printAt(20, 23, "Esc=Exit                  \x11\xC4\xD9=Start");
  p.sound.tone(kTone, 1);
  int row = 13, col = kFieldCol;
  auto put = [&](int c, std::string_view t) {
    s.color(0, 7);
    s.printAt(row, c, t);
  };
  auto number = [&](int r) {
    return static_cast<long>(basic::val(s.span(r, kFieldCol, kFieldLast)));
  };
  // Brings the number in the current row into range and rewrites it; the Y/N row needs no check.
  auto leave = [&] {
    if (row == 13) return;
    long v = number(row);
    if (v < 1) v = 1;
    // Tested after the lower limit, so an empty file gives 0 and not 1.
    if (v > count) v = count;
    s.color(0, 7);
    // The pattern is five characters wide, so the blanks after a short number wipe out digits left
    // from a longer one.
    s.printAt(row, kFieldCol, basic::printUsingText("\\   \\", std::to_string(v)));
  };
  auto move = [&](int step) {
    leave();
    // Wraps round the three rows: down from 15 goes to 13, up from 13 goes to 15.
    row = row + step > 15 ? 13 : (row + step < 13 ? 15 : row + step);
    col = kFieldCol;
  };
  for (;;) {
    s.locate(row, col);
    s.setCursorVisible(true);
    const int k = p.keyboard.wait(
        [&] { CLOCKLINE(p, frame.context.screenColor(), frame.context.locktext, watch); });
    s.setCursorVisible(false);
    if (k == key::kEsc || k == key::kF7) return std::nullopt;
    if (k == key::kEnter) {
      // Only the current row still needs its range check; the other one had it when the cursor
      // left it, or holds its starting value.
      leave();
      ComponentSpec spec;
      spec.showCost = s.span(13, kFieldCol, kFieldCol + 2) == "YES";
      spec.first = number(14);
      spec.last = number(15);
      return spec;
    }
    if (k >= 32 && k <= 123) {
      if (row == 13) {
        // Any printable key other than Y or y means no. The blank after NO overwrites the S of
        // YES.
        put(kFieldCol, (k == 'Y' || k == 'y') ? "YES" : "NO ");
        continue;
      }
      if (k < '0' || k > '9') {
        p.sound.tone(kRefused, 1);
        continue;
      }
      // After the fifth digit the cursor stands one column past the field, where further digits
      // are ignored.
      if (col > kFieldLast) continue;
      put(col, std::string(1, static_cast<char>(k)));
      ++col;
      continue;
    }
    switch (k) {
      case key::kBackspace:
        if (col > kFieldCol) put(--col, " ");
        break;
      case key::kDel:
        put(col, s.span(row, col + 1, kFieldLast) + " ");
        break;
      case key::kCtrlEnd:
        if (col <= kFieldLast)
          put(col, std::string(static_cast<std::size_t>(kFieldLast - col + 1), ' '));
        break;
      case key::kLeft:
        if (col > kFieldCol) --col;
        break;
      case key::kRight:
        if (col < kFieldLast) ++col;
        break;
      case key::kHome:
        col = kFieldCol;
        break;
      case key::kEnd:
        col = kFieldLast;
        break;
      case key::kDown:
      case key::kTab:
        move(1);
        break;
      case key::kUp:
      case key::kShiftTab:
        move(-1);
        break;
      case key::kIns:
        break;
      default:
        p.sound.tone(kRefused, 1);
    }
  }
}

void PRNTCOMP(Frame& frame, const CNFREC& config, ReportOutput& output, DayWatch& watch) {
  TrapVariant trap(frame, kSilentTrap);
  Platform& p = frame.platform;
  Screen& s = p.screen;
  long count = 0;
  frame.guard([&] { count = RecordFile(p.data(kComponentTableFile), TBLREC::kLength).count(); });
  const std::optional<ComponentSpec> spec = COMPSPEC(frame, count, watch);
  // Leaving the box ends the call before any output has been opened.
  if (!spec) return;
  std::optional<RecordFile> inventory, tables, keys;
  frame.guard([&] {
    inventory.emplace(p.data(kInventoryFile), INVREC::kLength);
    tables.emplace(p.data(kComponentTableFile), TBLREC::kLength);
    keys.emplace(p.data(kStockKeyFile), kStockKeyLength);
  });
  if (!OPENOUT(frame, config.printerDigitValue(), output)) return;
  const bool onScreen = frame.context.outdev == "SCRN:";
  // For an empty file this gives 0, which run() raises to 1; that is above last, so no table is
  // read.
  const long first = std::min(std::max(spec->first, 1L), count);
  const long last = std::min(spec->last, count);
  ComponentReport report(frame, output.channel.out(), config, watch, spec->showCost);
  if (report.run(*tables, *inventory, *keys, first, last)) {
    frame.guard([&] { output.channel.close(); });
    return;
  }
  report.termination();
  if (onScreen) {
    s.color(15, 0);
    p.sound.tone(kTone, 1);
    s.printAt(25, 2, "SYSXXX:Press any key to continue" + std::string(20, ' '));
    frame.guard([&] { output.channel.close(); });
    // Drops keys typed during printing, which would otherwise answer the prompt at once.
    p.keyboard.flush();
    p.keyboard.wait();
  } else {
    frame.guard([&] {
      // Ejects the unfinished page, because Esc skipped pageEnd().
      output.channel.out().raw("\f");
      output.channel.close();
    });
  }
}

}  // namespace korvu
