/*
 * Runs runCashReceipts under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "receipts/cash_receipts.h"

int main() {
  return korvu::programMain(korvu::runCashReceipts);
}
