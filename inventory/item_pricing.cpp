/*
 * Keeps an item's cost, markup, margin, price and minimum consistent when one of them changes, and
 * lays them out in two columns. The values live as texts in the caller's PriceTexts: each step
 * parses them to doubles, calculates and writes texts back. computePrices derives the fields that
 * depend on the given row, unrounded; priceDisplay then rounds price and minimum up in those same
 * texts before formatting, so displaying also changes state.
 */
#include "inventory/item_pricing.h"

#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

double num(const std::string& text) {
  return basic::val(text);
}

// Shown values are rounded up: any fraction of a cent (IN column) or of
// the fifth decimal (OUT column) goes to the next one.
constexpr double kInRoundUp = 0.0049999999;
constexpr double kOutRoundUp = 0.0000049999;
// Below this a value is shown blank.
constexpr double kShownFloor = -99;

// Rounds up to five decimals: INT(x * 100000 + 0.9999) * 0.00001.
double roundUpFive(double x) {
  // 2.000001 becomes 200000.1, then 200001.0999, and gives 2.00001. Adding 0.9999 rather than 1
  // drops an excess under a ten-thousandth of the last place, so floating-point noise does not
  // push an exact value up.
  return basic::intFloor(x * 100000 + 0.9999) * 0.00001;
}

// The row being typed shows its own text, unrounded and unmasked, so formatting does not disturb
// the entry.
std::string shown(double value, bool current, const std::string& text, int width, const char* mask,
                  double roundUp) {
  const auto w = static_cast<std::size_t>(width);
  if (current) return fitField(FNLTRIM(text), w);
  if (value < kShownFloor) return std::string(w, ' ');
  return fitField(basic::printUsing(mask, value + roundUp), w);
}

}  // namespace

std::string priceText(double value) {
  return FNLTRIM(basic::strDouble(value));
}

void applyGatheringRule(PriceTexts& t) {
  if (num(t.cost) == 0 || num(t.price) == 0) {
    t.markup = "0";
    t.margin = "0";
  }
}

// Returns true when the entry is refused, with the fields concerned cleared. Limits are tested on
// P * F, the price per cost unit.
bool computePrices(PriceTexts& t, int row, double conversion, double percent) {
  const double F = conversion;
  const double C = num(t.cost);
  double M = num(t.markup);
  double G = num(t.margin);
  double P = num(t.price);
  const double N = num(t.minimum);
  // Cost covers F selling units: cost 10, markup 50 and conversion 2 give 7.5 each.
  auto priceFromMarkup = [&] { return C * (M + 100) / (F * 100); };

  switch (row) {
    case price_row::kConversion:
      P = priceFromMarkup();
      t.price = priceText(P);
      // The minimum lies `percent` below the price in markup terms: price 25 at 25 percent gives
      // 20.
      t.minimum = priceText(percent + 100 == 0 ? P : P * 100 / (percent + 100));
      return false;
    case price_row::kCost:
      P = priceFromMarkup();
      t.price = priceText(P);
      if (C > kPriceLimit || P * F > kPriceLimit) {
        t.cost.clear();
        t.price.clear();
        t.markup.clear();
        t.margin.clear();
        return true;
      }
      return false;
    case price_row::kMarkup:
      P = priceFromMarkup();
      t.price = priceText(P);
      t.margin = priceText(M + 100 == 0 ? 0 : M * 100 / (M + 100));
      if (M > kPriceLimit || P * F > kPriceLimit) {
        t.markup.clear();
        t.price.clear();
        t.margin.clear();
        return true;
      }
      return false;
    case price_row::kMargin:
      // Cost 10, margin 20 and conversion 1 give price 12.5 and markup 25. A margin or price over
      // its limit falls through to the clearing below.
      if (G <= kMarginLimit) {
        P = C * 100 / ((100 - G) * F);
        M = G * 100 / (100 - G);
        t.price = priceText(P);
        t.markup = priceText(M);
        if (P * F <= kPriceLimit) return false;
      }
      t.markup.clear();
      t.price.clear();
      t.margin.clear();
      return true;
    case price_row::kPrice:
      // Besides the division by cost, this avoids a zero price, which would make M -100 and the
      // margin's divisor zero.
      if (C == 0 || P == 0) {
        M = G = 0;
      } else {
        M = P * F * 100 / C - 100;
        G = M * 100 / (M + 100);
      }
      t.markup = priceText(M);
      t.margin = priceText(G);
      if (P * F > kPriceLimit || M > kPriceLimit) {
        t.price.clear();
        t.markup.clear();
        t.margin.clear();
        return true;
      }
      return false;
    case price_row::kMinimum:
      if (N > P || N * F > kPriceLimit) {
        t.minimum.clear();
        return true;
      }
      return false;
    default:
      return false;
  }
}

PriceDisplay priceDisplay(PriceTexts& t, double conversion, int currentRow) {
  const double F = conversion;
  if (currentRow != price_row::kPrice) t.price = priceText(roundUpFive(num(t.price)));
  if (currentRow != price_row::kMinimum) t.minimum = priceText(roundUpFive(num(t.minimum)));
  // Compared after rounding, so the displayed minimum cannot exceed the price.
  if (num(t.minimum) > num(t.price)) t.minimum = t.price;

  const double C = num(t.cost);
  const double M = num(t.markup);
  const double G = num(t.margin);
  const double P = num(t.price);
  const double N = num(t.minimum);
  double inMarkup = 0;
  double inMargin = 0;
  if (C != 0 && P != 0) {
    // Recalculated from the rounded price, so IN can differ from the stored markup: cost 10,
    // conversion 3 and markup 0 give price 3.33334 and an IN markup of 0.0002, shown as 0.01.
    inMarkup = P * F * 100 / C - 100;
    inMargin = inMarkup + 100 == 0 ? 0 : inMarkup * 100 / (inMarkup + 100);
  }

  auto in = [&](double v, int row, const std::string& text) {
    return shown(v, currentRow == row, text, kPriceInWidth, "#####.##", kInRoundUp);
  };
  auto out = [&](double v, int row, const std::string& text) {
    return shown(v, currentRow == row, text, kPriceOutWidth, "#####.#####", kOutRoundUp);
  };
  PriceDisplay d;
  // Only the cost is typed in the IN column; rows 20-23 in the OUT column.
  constexpr int kShownOnly = -1;  // never typed in this column
  d.in = {in(C, price_row::kCost, t.cost), in(inMarkup, kShownOnly, {}),
          in(inMargin, kShownOnly, {}), in(P * F, kShownOnly, {}), in(N * F, kShownOnly, {})};
  d.out = {out(C / F, kShownOnly, {}), out(M, price_row::kMarkup, t.markup),
           out(G, price_row::kMargin, t.margin), out(P, price_row::kPrice, t.price),
           out(N, price_row::kMinimum, t.minimum)};
  return d;
}

std::string marginFromMarkup(const std::string& markup) {
  const double M = num(markup);
  if (M + 100 == 0) return "0";
  return priceText(M / (M + 100) * 100);
}

}  // namespace korvu
