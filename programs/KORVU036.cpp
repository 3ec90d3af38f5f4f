/*
 * Runs runConsignorReports under programMain and returns its result as exit status.
 */
#include "account-lists/consignor_reports.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runConsignorReports);
}
