/*
 * Checks the traits lookup at both ends, 30 to 48 found and 29 and 49 refused, and the two-digit
 * program names.
 */
#include "frame/program_traits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvu {
namespace {

TEST(ProgramTraits, EveryProgramOfTheSuiteHasItsTraitsUnderItsName) {
  for (int p = 30; p <= 48; ++p) {
    EXPECT_EQ(programTraits(p).number, p);
    EXPECT_EQ(programTraits(p).name, programName(p));
  }
  EXPECT_THROW(programTraits(29), std::out_of_range);
  EXPECT_THROW(programTraits(49), std::out_of_range);
  EXPECT_EQ(programName(46), "KORVU046");
  // "0" before "5" gives "05", already two characters.
  EXPECT_EQ(programName(5), "KORVU005");
  EXPECT_EQ(programName(0), "KORVU000");
}

}  // namespace
}  // namespace korvu
