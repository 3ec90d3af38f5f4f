/*
 * Runs runItemDelete under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "item-delete/item_delete.h"

int main() {
  return korvu::programMain(korvu::runItemDelete);
}
