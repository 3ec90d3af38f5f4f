// The rules of naming an account in the chart of accounts editor: which
// accounts keep their fixed names, the checking accounts' prefix, and when
// a name typed asks to unassign the account.
#pragma once

#include <string>
#include <string_view>

namespace korvu::chart {

// The system control accounts whose names cannot be edited: 1000, 1200,
// 1400-1430, 2100-2130, 2500-2560, 3000, 3990-4050, 5000-5050, 6000-6030,
// 6100, 6200-6220 and 7960-8010.
bool isProtectedAccount(long account);

// A checking account's name is "CHECKING / " and the nine characters typed
// after it.
inline constexpr std::string_view kCheckingPrefix = "CHECKING / ";

// The 20 characters typed ask to unassign the account: the first is a
// blank or "*" (a name so beginning is not assigned, so it must pass the
// same balance check); for a checking account, nothing typed after the
// prefix.
bool asksToUnassign(std::string_view typed, bool checking);

// The 20 characters typed as they are stored (already upper-cased on the
// screen); an unassigned account is stored as "*** NOT ASSIGNED ***".
std::string storedName(std::string_view typed, bool checking);

}  // namespace korvu::chart
