// Money rounding: THE rounding of amounts to cents for the whole suite.
// Every amount that is shown, printed, posted or stored as cents goes
// through roundCents(), directly or through FNROUND / FNROUNDN; nothing
// else rounds money.
//
// The rule, in 8-byte reals: w = v * 100 + 0.2 * sign(v), cut toward zero
// to a whole number, divided by 100. An amount therefore goes away from
// zero to the next cent only from eight tenths of a cent on, and the
// binary error of a product such as 20 * 4.35 (86.999...) cannot lose a
// cent:
//
//   1.238 -> 1.24     1.237 -> 1.23     -1.006 -> -1     20 * 4.35 -> 87
#pragma once

namespace korvu {

double roundCents(double amount);

}  // namespace korvu
