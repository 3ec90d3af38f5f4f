/*
 * Runs runBilling under programMain and returns its result as exit status.
 */
#include "billing/billing.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runBilling);
}
