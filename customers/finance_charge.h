// FINCHRG: a customer's finance-charge flag and parameters, kept in
// "KORVUCFC.DTA" at the account number, with the defaults for new accounts
// in record 1 of "KORVUFCD.DTA"; and the " Finance Charge Parameters" box
// (PARMBOX) in which the operator edits an account's rate, minimum charge
// and grace period.
//
// An account beyond the end of "KORVUCFC.DTA" gets every missing record up
// to it from the defaults first (under lock 100). The charges themselves
// are computed by programs outside the customer editor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace korvu {

class Frame;

struct FinanceParams {
  float rate = 0;          // annual percentage rate, 0 to 100
  float minimum = 0;       // minimum charge
  std::int16_t grace = 0;  // grace period, days
  bool operator==(const FinanceParams&) const = default;
};

// Mode 2: the flag of a new account, 'D' when the defaults say new accounts
// use them, else 'N'. Creates the defaults file when it holds no record.
char financeDefaultFlag(Frame& frame);
// The defaults' parameters (what a new account starts with).
FinanceParams financeDefaultParams(Frame& frame);
// Mode 3: the account's flag.
char financeFlag(Frame& frame, long account);
// The account's parameters.
FinanceParams financeParams(Frame& frame, long account);
// Mode 1: stores the flag, and the parameters when given.
void storeFinance(Frame& frame, long account, char flag,
                  const std::optional<FinanceParams>& params = std::nullopt);

// PARMBOX: the single-line box 34 columns wide at top, left: line 1, a
// separator, lines 2 to 7, a separator, lines 8 and 9 (13 rows), each
// line its first 32 characters; black on white for colour 7. Unless quiet,
// a tone of 500 Hz.
void PARMBOX(Frame& frame, int colour, int top, int left, const std::array<std::string, 9>& lines,
             bool quiet);

// Mode 0's box on rows 8 to 20, columns 24 to 57: the edited values on
// Enter, nothing on Esc. The screen under the box is put back.
std::optional<FinanceParams> financeParamsBox(Frame& frame, const FinanceParams& current);

}  // namespace korvu
