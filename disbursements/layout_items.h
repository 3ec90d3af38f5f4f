// The print items of the check layout as the designer shows them: the
// letter, the line of the field selection menu and the sample drawn on
// the form and printed on the test page. Item n stands in layout record n
// (items 15 to 18 are the stub options and have no sample; records 20 and
// 21 have no item).
#pragma once

#include <array>
#include <string>

#include "disbursements/check_layout.h"

namespace korvu {

inline constexpr int kLayoutItems = 19;  // A to S

struct LayoutItem {
  char letter;
  std::string menuText;  // "  A. Check Number (#######)   "
  std::string sample;    // empty for the stub options
};

// Index n - 1 holds item n.
const std::array<LayoutItem, kLayoutItems>& layoutItems();

// The 20 texts printed for the layout records 1 to 20 by the test page:
// the samples, empty where an item has none.
std::array<std::string, 20> sampleTexts();

// Whether record n is one of the stub options (15 to 18).
constexpr bool isStubOption(int record) {
  return record >= kStubOnTop && record <= kLaserStubs;
}

}  // namespace korvu
