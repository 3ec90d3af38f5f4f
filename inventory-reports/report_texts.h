// Small texts the inventory reports print in several places.
#pragma once

#include <string>
#include <string_view>

namespace korvu {

// The last 5 digits of 100000 + n ("00012" for 12).
std::string lastFive(long n);
// The date text mm-dd-yyyy as mm/dd/yy.
std::string shortSlashDate(std::string_view dateText);

}  // namespace korvu
