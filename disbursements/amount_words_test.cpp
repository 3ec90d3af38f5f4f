/*
 * Checks amountInWords from both sides, with numbers that it formats itself and texts as the
 * screen shows them, including the wordings for nothing and for amounts too large.
 */
#include "disbursements/amount_words.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(AmountInWords, TableOfAmounts) {
  struct Case {
    double amount;
    const char* words;
  };
  const Case cases[] = {
      {0.75, "NO DOLLARS AND 75/100"},
      {1.50, "ONE DOLLAR AND 50/100"},
      {10.00, "TEN DOLLARS AND 00/100"},
      {19.05, "NINETEEN DOLLARS AND 05/100"},
      {500, "FIVE HUNDRED DOLLARS AND 00/100"},
      {1215.07, "ONE THOUSAND TWO HUNDRED FIFTEEN DOLLARS AND 07/100"},
      {20000, "TWENTY THOUSAND DOLLARS AND 00/100"},
      {21000, "TWENTY ONE THOUSAND DOLLARS AND 00/100"},
      {100500, "ONE HUNDRED THOUSAND FIVE HUNDRED DOLLARS AND 00/100"},
      {115000, "ONE HUNDRED FIFTEEN THOUSAND DOLLARS AND 00/100"},
      {999999.99, "NINE HUNDRED NINETY NINE THOUSAND NINE HUNDRED NINETY NINE DOLLARS AND 99/100"},
      {42.10, "FORTY TWO DOLLARS AND 10/100"},
  };
  for (const Case& c : cases) EXPECT_EQ(amountInWords(c.amount), c.words) << c.amount;
}

TEST(AmountInWords, NothingAndTooMuch) {
  // The answer for zero or less ends in a blank, unlike the other wordings.
  EXPECT_EQ(amountInWords(0.0), "NO DOLLARS AND 00/100 ");
  EXPECT_EQ(amountInWords(-5.0), "NO DOLLARS AND 00/100 ");
  // Blanks leave no figures, so the value is 0.
  EXPECT_EQ(amountInWords(std::string_view("       ")), "NO DOLLARS AND 00/100 ");
  // At 1,000,000 the text outgrows its columns, so the answer is an empty string before a digit is
  // read by place.
  EXPECT_EQ(amountInWords(std::string_view("$1000000.00")), "");
}

TEST(AmountInWords, ReadsTheShownText) {
  EXPECT_EQ(amountInWords(std::string_view("$  1,215.07")),
            "ONE THOUSAND TWO HUNDRED FIFTEEN DOLLARS AND 07/100");
  EXPECT_EQ(amountInWords(std::string_view("$     13.00")), "THIRTEEN DOLLARS AND 00/100");
}

}  // namespace
}  // namespace korvu
