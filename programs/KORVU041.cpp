/*
 * Runs runSystemReports under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "system-reports/system_reports.h"

int main() {
  return korvu::programMain(korvu::runSystemReports);
}
