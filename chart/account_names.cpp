/*
 * Decides which accounts may be renamed and what a typed name is stored as. storedName asks
 * asksToUnassign itself, so a caller's balance check and the stored text follow the same rule.
 */
#include "chart/account_names.h"

#include "platform/fixed_text.h"
#include "records/chart.h"

namespace korvu::chart {

namespace {

struct Span {
  long first;
  long last;
};
constexpr Span kProtected[] = {
    {1000, 1000}, {1200, 1200}, {1400, 1430}, {2100, 2130}, {2500, 2560}, {3000, 3000},
    {3990, 4050}, {5000, 5050}, {6000, 6030}, {6100, 6100}, {6200, 6220}, {7960, 8010},
};

}  // namespace

bool isProtectedAccount(long account) {
  for (const Span& s : kProtected) {
    if (account >= s.first && account <= s.last) return true;
  }
  return false;
}

bool asksToUnassign(std::string_view typed, bool checking) {
  if (checking) {
    // The prefix takes 11 characters, so index 11 is the first one typed; the size test comes
    // first to keep that index inside the text.
    return typed.size() <= kCheckingPrefix.size() || typed[kCheckingPrefix.size()] == ' ';
  }
  return typed.empty() || typed.front() == ' ' || typed.front() == '*';
}

std::string storedName(std::string_view typed, bool checking) {
  if (asksToUnassign(typed, checking)) return kNotAssigned;
  return fitField(typed, 20);
}

}  // namespace korvu::chart
