/*
 * Runs runEditInventory under programMain and returns its result as exit status.
 */
#include "frame/program.h"
#include "inventory/edit_inventory.h"

int main() {
  return korvu::programMain(korvu::runEditInventory);
}
