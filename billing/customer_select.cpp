/*
 * Draws a framed list of customers over the current screen and runs its keys until the operator
 * accepts or leaves. selectPage turns records into the texts of one page; SELECTCUST prints them
 * and from then on treats the screen as the page's data, reading the highlighted text and the
 * accepted number back from its cells. The outer loop rebuilds and redraws the page starting at
 * `first`, while the inner loop moves the highlight within it. The area is saved before drawing
 * and put back on either way out.
 */
#include "billing/customer_select.h"

#include <cstdio>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "screen-save/save_screen.h"

namespace korvu {

namespace {

constexpr int kTop = 2, kLeft = 14, kBottom = 23, kRight = 67;
// The width between the side borders: 67 - 14 - 1 = 52.
constexpr int kInner = 52;
constexpr int kFirstLine = 7, kLastLine = 19;
// Rows 7 to 19 make 13 lines. The page sums below use a literal 13 and 12, and SelectPage holds 13
// lines, so all of these change together.
constexpr int kPerPage = 13;
constexpr int kListTone = 500;

std::string digits5(long n) {
  char b[16];
  std::snprintf(b, sizeof b, "%05ld", n);
  return b;
}

// resize both pads and cuts, so a long name cannot push the right border out and a short one
// leaves no old text behind.
std::string fit(std::string t) {
  t.resize(kInner, ' ');
  return t;
}

}  // namespace

SelectPage selectPage(RecordFile& customers, long count, long first) {
  SelectPage p;
  p.title = "Customer Selection Menu -" + basic::strSingle(static_cast<float>(count)) +
            " Customers on File" + std::string(10, ' ');
  p.head = "Cus #  Customer / Account Name";
  for (int i = 0; i < kPerPage; ++i) {
    const long k = first + i;
    // On a short last page the remaining lines stay empty and print as blanks, which is how
    // SELECTCUST recognises unused rows.
    if (k > count) continue;
    const CUSREC c = CUSREC::decode(customers.read(k));
    p.lines[i] = digits5(k) + "  " + FNUCASE(c.name);
  }
  // Rounds up to whole pages: first = 14 gives 26 / 13 = page 2, and 27 customers give 39 / 13 = 3
  // pages. An empty file counts as page 1 of 1.
  const long page = count == 0 ? 1 : (first + 12) / 13;
  const long pages = count == 0 ? 1 : (count + 12) / 13;
  p.help1 = "Esc=Exit  Home=First   End=Last  PgUp or PgDn=Scroll";
  p.help2 = std::string("\x18\x19") + " =Select      " + "\x11\xC4\xD9" + "=Accept       Page " +
            digits5(page) + " of " + digits5(pages);
  return p;
}

void SELECTCUST(Frame& frame, RecordFile& customers, ScreenSave& save) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const int mono = frame.context.monochrome() ? 1 : 0;
  save.SAVESCRN(s, mono, kTop, kLeft, kBottom, kRight, 1, 0, 2);
  long count = 0;
  // Counted once, so customers added while the list is open do not appear in it.
  frame.guard([&] { count = customers.count(); });
  const long pages = count == 0 ? 1 : (count + 12) / 13;
  long first = 1;
  // Set when Up leaves the top of a page, so that the page before opens with its last line
  // highlighted.
  bool keepBottom = false;
  const std::string h(kInner, static_cast<char>(196));
  const char v = static_cast<char>(179);
  auto restore = [&] { save.SAVESCRN(s, mono, kTop, kLeft, kBottom, kRight, 0, 2, 0); };
  for (;;) {
    SelectPage page;
    frame.guard([&] { page = selectPage(customers, count, first); });
    const long pageNo = (first + 12) / 13;
    s.color(7, 0);
    s.printAt(25, 1, std::string(59, ' '));
    s.color(0, 7);
    s.printAt(2, kLeft, static_cast<char>(218) + h + static_cast<char>(191));
    auto inner = [&](int row, const std::string& t) { s.printAt(row, kLeft, v + fit(t) + v); };
    auto rule = [&](int row) {
      s.printAt(row, kLeft, static_cast<char>(195) + h + static_cast<char>(180));
    };
    inner(3, page.title);
    rule(4);
    inner(5, page.head);
    rule(6);
    for (int i = 0; i < kPerPage; ++i) inner(kFirstLine + i, page.lines[i]);
    rule(20);
    inner(21, page.help1);
    inner(22, page.help2);
    s.printAt(23, kLeft, static_cast<char>(192) + h + static_cast<char>(217));
    p.sound.tone(2000, 1);
    int row = keepBottom ? kLastLine : kFirstLine;
    keepBottom = false;
    if (FNRTRIM(FNSCRSTR(s, row, 15, 19)).empty() && row != kFirstLine) row = kFirstLine;
    auto show = [&](bool on) {
      // Reprints the 52 cells between the borders in new colours, leaving the borders alone.
      const std::string t = FNSCRSTR(s, row, kLeft + 1, kLeft + kInner);
      s.color(on ? 15 : 0, on ? 0 : 7);
      s.printAt(row, kLeft + 1, t);
    };
    show(true);
    bool rebuild = false;
    while (!rebuild) {
      const int k = p.keyboard.wait(frame.idle);
      switch (k) {
        case key::kEnter: {
          // Must be read before restore(), which replaces the list with the saved screen.
          const std::string number = FNSCRSTR(s, row, kLeft + 1, 19);
          restore();
          const long n = basic::recordNumberOf(basic::val(number));
          s.color(7, 0);
          std::string t = std::to_string(n);
          // "00042" becomes 42 and prints as "42" with three blanks, which wipe digits left in
          // columns 18 to 20.
          t.resize(5, ' ');
          s.printAt(23, 16, t);
          return;
        }
        case key::kEsc:
        case key::kF1:
          restore();
          return;
        case key::kHome:
          first = 1;
          rebuild = true;
          break;
        case key::kEnd:
          // First account of the last page: 3 pages give 39 - 12 = 27.
          first = pages * 13 - 12;
          rebuild = true;
          break;
        case key::kPgUp:
          if (pageNo > 1) {
            // First account of the page before: from page 3, (3 - 2) * 13 + 1 = 14.
            first = (pageNo - 2) * 13 + 1;
            rebuild = true;
          } else {
            p.sound.tone(kListTone, 0.5);
          }
          break;
        case key::kPgDn:
          if (pageNo < pages) {
            first = pageNo * 13 + 1;
            rebuild = true;
          } else {
            p.sound.tone(kListTone, 0.5);
          }
          break;
        case key::kUp:
        case key::kLeft:
        case key::kShiftTab:
          show(false);
          if (row > kFirstLine) {
            --row;
            show(true);
          } else if (pageNo > 1) {
            first = (pageNo - 2) * 13 + 1;
            keepBottom = true;
            rebuild = true;
          } else {
            // With no page before this one, Up sounds the tone and wraps to the bottom. With five
            // customers row 19 is blank, so the highlight returns to row 7.
            p.sound.tone(kListTone, 0.5);
            row = kLastLine;
            if (FNRTRIM(FNSCRSTR(s, row, 15, 19)).empty()) row = kFirstLine;
            show(true);
          }
          break;
        case key::kDown:
        case key::kRight:
        case key::kTab:
          show(false);
          // Unlike Up, Down stays on its page: after row 19, or when the next row is blank, it
          // goes back to row 7.
          row = row < kLastLine ? row + 1 : kFirstLine;
          if (FNRTRIM(FNSCRSTR(s, row, 15, 19)).empty()) row = kFirstLine;
          show(true);
          break;
        // Ignored silently, without the tone other unused keys give.
        case key::kIns:
          break;
        default:
          p.sound.tone(kListTone, 0.5);
      }
    }
  }
}

}  // namespace korvu
