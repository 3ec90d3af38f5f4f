/*
 * Runs runAccountingReports under programMain and returns its result as exit status.
 */
#include "accounting-reports/accounting_reports.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runAccountingReports);
}
