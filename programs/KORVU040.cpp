/*
 * Runs runSalesReports under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "sales-reports/sales_reports.h"

int main() {
  return korvu::programMain(korvu::runSalesReports);
}
