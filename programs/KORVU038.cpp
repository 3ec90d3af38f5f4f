/*
 * Runs runInventoryReports under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "inventory-reports/inventory_reports.h"

int main() {
  return korvu::programMain(korvu::runInventoryReports);
}
