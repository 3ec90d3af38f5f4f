/*
 * Draws a menu box, moves a highlight bar over its items and returns the item picked. The index
 * `bar` is the state shared by the two lambdas: moveTo repaints and changes it, chosen reads it to
 * build the result. A cancelled menu returns a default TransactionChoice, whose `chosen` is false,
 * so callers must test that before using number 0, which is also a real item.
 */
#include "accounting-reports/transaction_menu.h"

#include <array>

#include "frame/box_drawing.h"
#include "frame/clock_line.h"
#include "frame/text_functions.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTop = 8;
constexpr int kLeft = 26;
constexpr int kInside = 28;
constexpr int kTextCol = kLeft + 1;
constexpr int kFirstItemRow = 11;
constexpr int kItems = 10;

// The texts are all 27 characters wide, so the bar has the same length on each row and the name
// can be cut out at a fixed offset.
constexpr std::array<const char*, kItems> kItemTexts = {
    "  0. All Transactions      ", "  1. Invoice Register      ", "  2. Accts Payable         ",
    "  3. Accts Receivable      ", "  4. Cash Disbursements    ", "  5. Cash Receipts Journal ",
    "  6. General Journal       ", "  7. Merchandise Purchased ", "  8. Payroll               ",
    "  9. Register Journal      ",
};

void drawItem(Screen& s, int i, bool bar) {
  if (bar) {
    s.color(15, 0);
  } else {
    s.color(0, 7);
  }
  s.printAt(kFirstItemRow + i, kTextCol, kItemTexts[static_cast<std::size_t>(i)]);
}

}  // namespace

TransactionChoice SELECTTRANS(Platform& platform, const Context& context, DayWatch& watch) {
  Screen& s = platform.screen;
  s.color(0, 7);
  drawBox(s, kTop, kLeft, kFirstItemRow + kItems + 2, kLeft + kInside + 1, BoxLine::Single);
  s.printAt(kTop + 1, kTextCol, "Transaction Selection Menu ");
  for (int i = 0; i < kItems; ++i) drawItem(s, i, false);
  const std::string enterSign = {static_cast<char>(17), static_cast<char>(196),
                                 static_cast<char>(217)};
  s.printAt(kFirstItemRow + kItems + 1, kTextCol,
            std::string{static_cast<char>(24), static_cast<char>(25)} + "=Select          " +
                enterSign + "=Enter");
  platform.sound.tone(2000, 1);
  int bar = 0;
  drawItem(s, bar, true);
  auto moveTo = [&](int i) {
    // The old item is repainted before `bar` changes, as its index is lost afterwards.
    drawItem(s, bar, false);
    // Adding kItems keeps the remainder from going negative: up from item 0 gives (-1 + 10) % 10 =
    // 9, and down from item 9 gives 20 % 10 = 0.
    bar = (i + kItems) % kItems;
    drawItem(s, bar, true);
  };
  auto chosen = [&] {
    const std::string text = kItemTexts[static_cast<std::size_t>(bar)];
    // Screen columns 32 to 52 of the item.
    return TransactionChoice{true, bar,
                             FNUCASE(text.substr(32 - kTextCol, 21), TextFunctions::Older)};
  };
  for (;;) {
    const int k = platform.keyboard.wait(
        [&] { CLOCKLINE(platform, context.screenColor(), context.locktext, watch); });
    if (k >= '0' && k <= '9') {
      // The bar moves first because chosen() reads its position.
      moveTo(k - '0');
      return chosen();
    }
    if (k >= key::kF1 && k <= key::kF10) return {};
    switch (k) {
      case key::kEnter:
        return chosen();
      case key::kEsc:
        return {};
      case key::kUp:
      case key::kShiftTab:
        moveTo(bar - 1);
        break;
      case key::kDown:
      case key::kTab:
        moveTo(bar + 1);
        break;
      case key::kHome:
      case key::kPgUp:
        moveTo(0);
        break;
      case key::kEnd:
      case key::kPgDn:
        moveTo(kItems - 1);
        break;
      // Ignored without the error tone that other unused keys give.
      case key::kIns:
        break;
      default:
        platform.sound.tone(500, 0.5);
    }
  }
}

}  // namespace korvu
