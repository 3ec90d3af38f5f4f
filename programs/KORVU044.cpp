/*
 * Runs runConsignorEditor under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "suppliers/payee_editor.h"

int main() {
  return korvu::programMain(korvu::runConsignorEditor);
}
