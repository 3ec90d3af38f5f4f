/*
 * Runs the shared account number prompt with this menu's layout and passes on only the number, or
 * nothing when the prompt gave no account.
 */
#include "account-lists/consignor_number_entry.h"

#include "account-lists/number_prompt.h"

namespace korvu {

namespace {

constexpr NumberPromptLayout kPrompt{23, 27, "Enter Consignor No.   ", 48, 26, 50};

}  // namespace

std::optional<long> consignorNumberEntry(Frame& frame, long consignorCount,
                                         const std::function<int()>& nextKey) {
  NumberPrompt prompt(frame, kPrompt, nextKey);
  const std::optional<NumberPrompt::Account> a = prompt.account(consignorCount);
  if (!a) return std::nullopt;
  return a->number;
}

}  // namespace korvu
