// "Enter Consignor No." on row 23 of the Consignor Reports menu screen:
// the prompt at column 27, the pointer at column 48, five digits typed at
// columns 49-53. Enter takes the number when it is a consignor (1 to the
// count); a number below 1 is message 16, above the count message 15, and
// the field starts again. Esc puts the row back and gives nothing. The
// account number prompt (number_prompt.h) with this layout.
#pragma once

#include <functional>
#include <optional>

namespace korvu {

class Frame;

std::optional<long> consignorNumberEntry(Frame& frame, long consignorCount,
                                         const std::function<int()>& nextKey);

}  // namespace korvu
