/*
 * Runs runCustomerEditor under programMain and returns its result as exit status.
 */
#include "customers/customer_editor.h"
#include "frame/program.h"

int main() {
  return korvu::programMain(korvu::runCustomerEditor);
}
