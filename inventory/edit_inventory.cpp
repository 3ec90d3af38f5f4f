/*
 * Runs the item form under the frame's program wrapper; the plain entry point forwards to the
 * other with the standard hooks.
 */
#include "inventory/edit_inventory.h"

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/program_traits.h"
#include "inventory/item_form.h"
#include "inventory/item_form_wiring.h"

namespace korvu {

namespace {
constexpr int kProgramNumber = 46;
}  // namespace

void runEditInventory(Platform& platform, Context& context) {
  runEditInventoryWith(platform, context, editInventoryHooks());
}

void runEditInventoryWith(Platform& platform, Context& context, ItemFormHooks hooks) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    // The form is built from the watch, so the watch comes first and outlives it.
    DayWatch watch(platform.clock.now());
    ItemForm form(frame, watch, std::move(hooks));
    form.run();
  });
}

}  // namespace korvu
