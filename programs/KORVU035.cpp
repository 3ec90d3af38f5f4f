/*
 * Runs runCommissionReports under programMain and returns its result as exit status.
 */
#include "commission/commission_reports.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runCommissionReports);
}
