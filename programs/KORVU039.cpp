/*
 * Runs runInvoiceReports under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "invoice-reports/invoice_reports.h"

int main() {
  return korvu::programMain(korvu::runInvoiceReports);
}
