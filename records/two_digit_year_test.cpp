/*
 * Tries fullYear on both sides of its turn at 80 (79 gives 2079, 80 gives 1980) and outside its
 * range, where 1995 and -1 come back unchanged.
 */
#include "records/two_digit_year.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(TwoDigitYear, EightyToNinetyNineAreTheNineteenHundreds) {
  struct Case {
    int yy, year;
  };
  for (const Case c : {Case{0, 2000}, Case{1, 2001}, Case{79, 2079}, Case{80, 1980}, Case{95, 1995},
                       Case{99, 1999}, Case{1995, 1995}, Case{-1, -1}}) {
    EXPECT_EQ(fullYear(c.yy), c.year) << c.yy;
  }
}

}  // namespace
}  // namespace korvu
