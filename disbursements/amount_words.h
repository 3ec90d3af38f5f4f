// The amount of a check in words, as printed on the check's words line.
//
// The words are built from the total as the check screen shows it
// ("$###,###.##", eleven characters): its digits by place, a blank read
// as 0, the cents as the two figures after the point ("AND 07/100").
// Amounts of 1,000,000.00 or more have no words (the screen refuses them).
#pragma once

#include <string>
#include <string_view>

namespace korvu {

// The words of the amount shown as `shownTotal` (the "$###,###.##" text).
std::string amountInWords(std::string_view shownTotal);

// The same for an amount: formats it with "$###,###.##" first.
std::string amountInWords(double amount);

}  // namespace korvu
