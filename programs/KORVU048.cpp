/*
 * Runs runCashDisbursements under programMain and returns its result as exit status.
 */
#include "disbursements/cash_disbursements.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runCashDisbursements);
}
