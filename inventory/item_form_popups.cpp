// The keys of the item form that open boxes: help and the class menu, the
// location memory, and the pop-up options with the refusals the form
// makes before it hands over to them (item_form_hooks.h).
#include "frame/help_notes.h"
#include "frame/text_functions.h"
#include "inventory/class_menu.h"
#include "inventory/item_form.h"
#include "inventory/whole_screen_save.h"
#include "platform/basic_numbers.h"
#include "records/item_class_file.h"

namespace korvu {

namespace {

// The topic that helpTopic gives for the class field, where F1 opens the menu instead of a note.
constexpr int kClassMenuTopic = 3;
constexpr int kSetTone = 2000;
// BIOS keyboard flags: right and left Shift held.
constexpr std::uint8_t kShiftBits = 0x03;

}  // namespace

void ItemForm::onEsc(int) {
  leave();
}

void ItemForm::onCtrlHome(int) {
  securityProgram();
}

void ItemForm::onSupplierScan(int k) {
  hooks_.supplier.scan(*this, k);
}

// F1: the help notes of the current field; on the class field the class
// menu instead.
void ItemForm::onHelp(int) {
  const int topic = helpTopic();
  if (topic == kClassMenuTopic) {
    openClassMenu();
    return;
  }
  HelpCall call;
  call.topic = topic;
  FKEYNOTES(frame_, HelpBox::Older, call);
}

void ItemForm::onFunctionKeys(int) {
  HelpCall call;
  call.topic = kFunctionKeyTopic;
  FKEYNOTES(frame_, HelpBox::Older, call);
}

// The menu is opened with the number in the class field; a class with letters first, such as
// "AB1", reads as 0. Row 6 changes only when a class within 1 to kClassCount was picked.
void ItemForm::openClassMenu() {
  ClassMenuCall call;
  call.first = static_cast<int>(basic::val(screen().span(6, 24, 26)));
  call.mode = 2;
  {
    // The block ends before showClass runs, so the saved screen is put back first. Restored later,
    // it would wipe out the class just written to row 6.
    WholeScreenSave saved(screen(), frame_.context);
    CLASSMENU(frame_, *classes_, watch_, state_.keyboardState, call);
  }
  if (call.chosen && call.classNumber >= 1 && call.classNumber <= kClassCount) {
    showClass(classNumberText(call.classNumber));
  }
}

// Home pastes the remembered location into row 11; Shift+Home remembers
// row 11's text.
void ItemForm::onHome(int) {
  if (shiftHeld()) {
    rememberLocation();
  } else {
    pasteLocation();
  }
}

bool ItemForm::shiftHeld() const {
  // Either Shift key will do, since one set bit makes the result nonzero.
  return (frame_.platform.keyboard.flags() & kShiftBits) != 0;
}

void ItemForm::rememberLocation() {
  state_.rememberedLocation = FNLTRIM(screen().span(11, 24, 53));
  // The memory has already been replaced at this point, so Shift+Home on a blank row 11 also
  // forgets an earlier location, and a later Home does nothing.
  if (state_.rememberedLocation.empty()) {
    showLine("SYSXXX:No Information Listed.  Home Key Not Set.", kSetTone);
  } else {
    showLine("SYSXXX:Home Key Set-" + state_.rememberedLocation, kSetTone);
  }
}

void ItemForm::pasteLocation() {
  if (state_.rememberedLocation.empty()) return;
  Screen& s = screen();
  s.color(15, 0);
  s.locate(11, 24);
  s.print(std::string(30, ' '));
  s.locate(11, 24);
  // The text is cut or padded to the 30 columns of the field, 24 to 53, so a short location leaves
  // no tail of a longer one.
  s.print(fitField(state_.rememberedLocation, 30));
}

void ItemForm::onPurchaseHistory(int) {
  // This test must come first: clearEntry leaves state_.perpetual false, and with no item chosen
  // the next test would speak of a unique item.
  if (onSelectionRow()) {
    textMessage("Please Select Item Before Editing Purchase History. ");
  } else if (!state_.perpetual) {
    textMessage("Purchase History Is Not Applicable To Unique Items. ");
  } else if (state_.supplier == SupplierKind::Consignor) {
    textMessage("Purchase History Is Not Applicable To Consignments.  ");
  } else {
    hooks_.purchaseHistory(*this);
  }
}

void ItemForm::onCostsBox(int) {
  // The row alone isn't enough, as the supplier panel's line on the same row has its own start
  // column, 52.
  if (state_.row != price_row::kCost || state_.fieldStart != 23) {
    textMessage("Cursor must be in the cost field for this option.");
  } else {
    hooks_.costsBox(*this);
  }
}

void ItemForm::onBlueprint(int) {
  if (onSelectionRow()) {
    // Matrix items need their own test, because one can also be perpetual and would pass the test
    // for unique items.
    textMessage("Please Select Item Before Using Blueprint Option.");
  } else if (state_.record.isMatrix()) {
    textMessage("Blueprint Option Is Not Available For Matrix Items.");
  } else if (!state_.perpetual) {
    textMessage("Blueprint Option Is Not Permitted For Unique Items.");
  } else {
    hooks_.blueprint(*this);
  }
}

void ItemForm::onMatrix(int) {
  const double n = itemNumberShown();
  if (onSelectionRow()) {
    // The range test uses the number shown on row 5 rather than state_.perpetual: from above 0 up
    // to perpetualLimit the hook runs, and beyond that the item counts as unique.
    textMessage("Please Select Item Before Using Matrix Option.");
  } else if (!(n > 0) || n > static_cast<double>(perpetualLimit())) {
    textMessage("Matrix Option Is Not Permitted For Unique Items.");
  } else {
    hooks_.matrix(*this);
  }
}

void ItemForm::onLabels(int) {
  // No refusal is made here, so the hook can be called while row 5 still has no item.
  hooks_.labels(*this);
}

void ItemForm::onLocations(int) {
  if (onSelectionRow()) {
    message(3);
  } else {
    hooks_.locations(*this);
  }
}

void ItemForm::onScale(int) {
  hooks_.scale(*this);
}

}  // namespace korvu
