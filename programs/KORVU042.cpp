/*
 * Runs runVendorReports under programMain and returns its result as exit status.
 */
#include "account-lists/vendor_reports.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runVendorReports);
}
