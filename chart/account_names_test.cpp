/*
 * Checks the naming rules against tables: account numbers at and around the protected ranges, and
 * typed names with the decision and stored text each must give.
 */
#include "chart/account_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu::chart {
namespace {

TEST(AccountNames, ProtectedAccounts) {
  // Both ends of every protected range, so a bound that excludes its own end fails.
  const std::vector<long> locked = {1000, 1200, 1400, 1430, 2100, 2130, 2500, 2560, 3000, 3990,
                                    4050, 5000, 5050, 6000, 6030, 6100, 6200, 6220, 7960, 8010};
  // Mostly neighbours ten away from a range, such as 3980 and 4060 around 3990-4050.
  const std::vector<long> open = {1010, 1100, 1190, 1440, 2000, 2140, 2570, 3010, 3980,
                                  4060, 5060, 6040, 6110, 6230, 7950, 8020, 8990};
  for (long a : locked) EXPECT_TRUE(isProtectedAccount(a)) << a;
  for (long a : open) EXPECT_FALSE(isProtectedAccount(a)) << a;
}

TEST(AccountNames, WhatAsksToUnassign) {
  struct Case {
    std::string typed;
    bool checking;
    bool unassigns;
    std::string stored;
  };
  // Each typed text fills all 20 characters. A star unassigns at the start of a plain name but is
  // kept as part of the name after the checking prefix.
  const std::vector<Case> cases = {
      {"PETTY CASH          ", false, false, "PETTY CASH          "},
      {"                    ", false, true, "*** NOT ASSIGNED ***"},
      {" PETTY CASH         ", false, true, "*** NOT ASSIGNED ***"},
      {"*OLD ACCOUNT        ", false, true, "*** NOT ASSIGNED ***"},
      {"CHECKING /          ", true, true, "*** NOT ASSIGNED ***"},
      {"CHECKING / PAYROLL  ", true, false, "CHECKING / PAYROLL  "},
      {"CHECKING / *OLD     ", true, false, "CHECKING / *OLD     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(asksToUnassign(c.typed, c.checking), c.unassigns);
    EXPECT_EQ(storedName(c.typed, c.checking), c.stored);
  }
}

}  // namespace
}  // namespace korvu::chart
