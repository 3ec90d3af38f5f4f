// The price arithmetic of the item form: cost, mark-up, margin, regular
// and minimum price, each shown per IN unit (bought) and per OUT unit
// (sold), linked by the conversion factor F (OUT units per IN unit).
//
// The working values are number texts, as the form holds them: what the
// screen showed, or a result written back with up to 16 significant
// digits. An empty text is a value cleared after a limit was passed.
//
//   C  cost per IN unit        row 19, IN column (columns 24-31)
//   M  mark-up percent         row 20, OUT column (columns 33-43)
//   G  margin percent          row 21, OUT column
//   P  regular price per OUT   row 22, OUT column
//   N  minimum price per OUT   row 23, OUT column
//
// One step after a keystroke, in phases:
//   1. gathering rule: C or P of 0 makes M and G "0";
//   2. the computation of the row the cursor is on (computePrices), which
//      may clear values that pass a limit (message 5);
//   3. the redraw (priceDisplay): P and N rounded up to five decimals
//      unless their own row is being typed, N kept at or below P, and the
//      ten values laid out for the screen.
//
// Limits: C, M, P x F and N x F at most 99999; G at most 99.99 in single
// precision (99.98999786376953), so a typed 99.99 is above it; N at most P.
#pragma once

#include <array>
#include <string>

namespace korvu {

namespace price_row {
inline constexpr int kConversion = 13;
inline constexpr int kCost = 19;
inline constexpr int kMarkup = 20;
inline constexpr int kMargin = 21;
inline constexpr int kPrice = 22;
inline constexpr int kMinimum = 23;
// No price field is current (after loading, before a save).
inline constexpr int kNone = 0;
}  // namespace price_row

inline constexpr double kPriceLimit = 99999;
inline constexpr double kMarginLimit = static_cast<double>(99.99f);

// IN column: columns 24-31; OUT column: columns 33-43.
inline constexpr int kPriceInFirstCol = 24;
inline constexpr int kPriceInWidth = 8;
inline constexpr int kPriceOutFirstCol = 33;
inline constexpr int kPriceOutWidth = 11;

struct PriceTexts {
  std::string cost;     // C
  std::string markup;   // M
  std::string margin;   // G
  std::string price;    // P
  std::string minimum;  // N
  bool operator==(const PriceTexts&) const = default;
};

// A value as a working text: STR$ of a double without its leading blank.
std::string priceText(double value);

// Phase 1: when C or P is 0, M and G become "0".
void applyGatheringRule(PriceTexts& t);

// Phase 2 for the row the cursor is on (13 only for the conversion
// factor): true when values were cleared, so message 5 is due and the
// cursor goes back to the field's first column. `percent` is the
// configuration's minimum-price percentage q.
bool computePrices(PriceTexts& t, int row, double conversion, double percent);

// The ten shown texts: rows 19 to 23 in the IN column (C, IN mark-up, IN
// margin, P x F, N x F) and in the OUT column (C / F, M, G, P, N).
struct PriceDisplay {
  std::array<std::string, 5> in;   // 8 characters each
  std::array<std::string, 5> out;  // 11 characters each
  bool operator==(const PriceDisplay&) const = default;
};

// Phase 3, with `currentRow` the price row the cursor is in (its field
// shows its text as typed) or price_row::kNone. Rounds P and N in `t`.
PriceDisplay priceDisplay(PriceTexts& t, double conversion, int currentRow);

// The margin the form derives from a stored mark-up: M / (M + 100) x 100.
std::string marginFromMarkup(const std::string& markup);

}  // namespace korvu
