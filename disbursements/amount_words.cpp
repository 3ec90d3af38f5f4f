/*
 * Spells a check amount from its text on the screen, place by place, so the words match the
 * figures shown. valueOf first reads the whole text to pick the case: nothing, under two dollars,
 * too large or the general one. The general case then takes the digits by column through digitAt
 * and adds the cents. The overload for a double formats the amount first and takes the same path.
 */
#include "disbursements/amount_words.h"

#include <array>

#include "platform/basic_numbers.h"

namespace korvu {
namespace {

constexpr std::array<const char*, 10> kUnits = {"",      "ONE ", "TWO ",   "THREE ", "FOUR ",
                                                "FIVE ", "SIX ", "SEVEN ", "EIGHT ", "NINE "};
constexpr std::array<const char*, 10> kTeens = {"TEN ",      "ELEVEN ",  "TWELVE ",  "THIRTEEN ",
                                                "FOURTEEN ", "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ",
                                                "EIGHTEEN ", "NINETEEN "};
// Entries 0 and 1 are empty: a ten of 1 is spelled from kTeens instead.
constexpr std::array<const char*, 10> kTens = {
    "", "", "TWENTY ", "THIRTY ", "FORTY ", "FIFTY ", "SIXTY ", "SEVENTY ", "EIGHTY ", "NINETY "};

// The digit shown at screen column `column` (the text starts at 66); a
// blank or anything else that is no digit reads as 0.
int digitAt(std::string_view shown, int column) {
  const std::size_t index = static_cast<std::size_t>(column - 66);
  // A column left of 66 would wrap to a huge index and read as 0 too.
  if (index >= shown.size()) return 0;
  const char c = shown[index];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string centsOf(std::string_view shown) {
  std::string cents;
  for (int column : {75, 76}) {
    const std::size_t index = static_cast<std::size_t>(column - 66);
    cents += index < shown.size() ? shown[index] : '0';
  }
  for (char& c : cents)
    if (c == ' ') c = '0';
  return "AND " + cents + "/100";
}

// The dollar sign and commas are dropped because val would stop at them: 1,215.07 would read as 1.
double valueOf(std::string_view shown) {
  std::string figures;
  for (char c : shown)
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') figures += c;
  return basic::val(figures);
}

}  // namespace

std::string amountInWords(std::string_view shown) {
  const double value = valueOf(shown);
  if (value <= 0) return "NO DOLLARS AND 00/100 ";
  if (value < 1) return "NO DOLLARS " + centsOf(shown);
  if (value < 2) return "ONE DOLLAR " + centsOf(shown);
  if (value >= 1000000) return "";

  std::string words;
  if (digitAt(shown, 67) > 0) words += std::string(kUnits[digitAt(shown, 67)]) + "HUNDRED ";
  // 115,000 has 1 and 5 in columns 68 and 69, and FIFTEEN uses up both digits.
  if (digitAt(shown, 68) == 1) {
    words += std::string(kTeens[digitAt(shown, 69)]) + "THOUSAND ";
  } else {
    words += kTens[digitAt(shown, 68)];
    // A thousands digit shown as "0" (20,000 or 100,500) still names
    // the thousands; a blank one (below 1,000) does not.
    if (shown.size() > 3 && shown[3] == '0') words += "THOUSAND ";
    if (digitAt(shown, 69) > 0) words += std::string(kUnits[digitAt(shown, 69)]) + "THOUSAND ";
  }
  if (digitAt(shown, 71) > 0) words += std::string(kUnits[digitAt(shown, 71)]) + "HUNDRED ";
  if (digitAt(shown, 72) == 1) {
    words += std::string(kTeens[digitAt(shown, 73)]) + "DOLLARS ";
  } else {
    words += std::string(kTens[digitAt(shown, 72)]) + kUnits[digitAt(shown, 73)] + "DOLLARS ";
  }
  return words + centsOf(shown);
}

std::string amountInWords(double amount) {
  return amountInWords(basic::printUsing("$###,###.##", amount));
}

}  // namespace korvu
