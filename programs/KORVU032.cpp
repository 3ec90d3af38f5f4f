/*
 * Runs runAccountBalances under programMain and returns its result as exit status.
 */
#include "balances/account_balances.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runAccountBalances);
}
