// The item form's pop-up windows: what each key hands its window from the
// form, and what the form takes back afterwards. The form has made its own
// refusals before a hook runs (item_form_hooks.h).
//
// The matrix, the purchase history window and the blueprint mark write the
// item record themselves, each on a fresh read and only in its own fields
// (on hand and the matrix pointer, the history pointer, the blueprint
// flag). The form's copy of the record takes the same values, so the save,
// which lays the form's fields over a fresh read, keeps them.
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "inventory/add_history.h"
#include "inventory/barcode_labels.h"
#include "inventory/blueprint_tables.h"
#include "inventory/costs_box.h"
#include "inventory/history_list.h"
#include "inventory/history_window.h"
#include "inventory/item_form.h"
#include "inventory/item_form_wiring.h"
#include "inventory/location_quantities.h"
#include "inventory/matrix_grid.h"
#include "inventory/scale_reader.h"
#include "inventory/whole_screen_save.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr int kAskTone = 2000;
constexpr int kRefuseTone = 82;
// INVREC offsets the windows' marks go to.
constexpr std::size_t kBlueprintFlagOffset = 120;
constexpr std::size_t kHistoryPointerOffset = 291;
constexpr std::int16_t kBlueprintMade = 2;

// ---------------------------------------------------------------------------
// The form's side

// F10, F3 and F9 act on the item whose record the form holds. Row 5 shows
// another entry when the operator typed there and left backward without
// selecting it: then the pointer goes back to row 5.
bool selectedItemShown(ItemForm& f, std::string_view refusal) {
  if (f.showsSelectedItem()) return true;
  f.textMessage(refusal);
  f.moveTo(item_form::kFirstRow, 23, 24);
  return false;
}

// A question on the message line: Y or y go on; N, n and Esc do not; any
// other key is refused with a tone.
bool confirmed(ItemForm& f, std::string_view question) {
  f.showLine(question, kAskTone);
  for (;;) {
    const int k = f.waitKey();
    if (k == 'Y' || k == 'y' || k == 'N' || k == 'n' || k == key::kEsc) {
      f.blankMessageArea();
      return k == 'Y' || k == 'y';
    }
    f.platform().sound.tone(kRefuseTone, 1);
  }
}

std::string costShown(ItemForm& f) {
  return FNSCRNUM(f.screen(), 19, 24, 31);
}

double quantityShown(ItemForm& f) {
  return basic::val(FNSCRNUM(f.screen(), 15, 24, 36));
}

std::string numberText(double v) {
  return FNLTRIM(basic::strDouble(v));
}

// What a label of the item shows, gathered from the form.
LabelData formLabelData(ItemForm& f) {
  f.gatherPrices();
  const Screen& s = f.screen();
  auto shown = [&](int row, int first, int last) {
    return FNRTRIM(FNLTRIM(s.span(row, first, last)));
  };
  LabelData d;
  d.description = shown(7, 24, 53);
  d.price = f.state().prices.price;
  d.stockKey = shown(5, 34, 53);
  d.fields = {shown(5, 24, 28), shown(8, 24, 53),  shown(9, 24, 53), shown(10, 24, 31),
              shown(6, 24, 26), shown(11, 24, 53), shown(13, 27, 28)};
  return d;
}

// ---------------------------------------------------------------------------
// The item record, read again for each change

Bytes readItem(ItemForm& f, long n) {
  Bytes b;
  f.frame().guard([&] { b = f.inventoryFile().read(n); });
  b.resize(INVREC::kLength, 0);
  return b;
}

void writeItem(ItemForm& f, long n, const Bytes& b) {
  f.frame().guard([&] { f.inventoryFile().write(n, b); });
}

// The matrix window's change of the quantity on hand, in the purchase
// history; the item's history pointer follows it.
void recordMatrixChange(ItemForm& f, long n, double change, const std::string& cost) {
  Frame& frame = f.frame();
  MessageLock lock(frame, mesrec::kUpdateLock);
  Bytes b = readItem(f, n);
  const INVREC fresh = INVREC::decode(b);
  const HistoryChange c{change, fresh.historyPointer,  fresh.supplierNumber,
                        cost,   static_cast<float>(n), f.config().costingMethod.value_or(0)};
  HistoryUpdate u;
  try {
    u = ADDHIST(frame, c);
  } catch (const HistoryDamaged& e) {
    lock.release();
    f.textMessage("Purchase history damaged at entry " +
                  numberText(static_cast<double>(e.entry())) + ".");
    return;
  }
  if (u.historyPointer != fresh.historyPointer) {
    field::putSingle(b, kHistoryPointerOffset, u.historyPointer);
    writeItem(f, n, b);
  }
  f.state().record.historyPointer = u.historyPointer;
}

// ---------------------------------------------------------------------------
// The windows

// F10: the item's matrix; a new one only for an item without quantities,
// when the operator confirms.
void openMatrix(ItemForm& f) {
  if (!selectedItemShown(f, "Please Select Item Before Using Matrix Option.")) return;
  ItemFormState& s = f.state();
  const long n = s.selectedItem;
  const INVREC fresh = INVREC::decode(readItem(f, n));
  if (fresh.matrixPointer == 0) {
    if (fresh.onHand != 0 || fresh.sold != 0 || fresh.committed != 0 || fresh.onOrder != 0) {
      f.textMessage("Matrix Option Is Not Permitted For This Item.");
      return;
    }
    if (!confirmed(f, "SYSXXX:Create A New Matrix ?  [ Y / N ]")) return;
  }

  const LabelData label = formLabelData(f);
  const std::string cost = costShown(f);
  GridEditItem item;
  item.itemNumber = n;
  item.description = FNSCRSTR(f.screen(), 7, 24, 53);
  item.onHand = fresh.onHand;
  item.sold = fresh.sold;
  item.committed = fresh.committed;
  item.onOrder = fresh.onOrder;
  item.matrixPointer = fresh.matrixPointer;
  item.regularPrice = label.price;
  item.stockKey = label.stockKey;
  item.labelData = label.fields;

  GridEditResult r;
  {
    WholeScreenSave keep(f.screen(), f.frame().context);
    r = GRIDEDIT(f.frame(), f.inventoryFile(), item, [&f](const MatrixLabel& l) {
      showLabelProblem(f.frame(), BARPRINT(f.frame(), LabelData{l.description, l.price, l.stockKey,
                                                                l.labelData}));
    });
  }
  // The window has written the record: the pointer, and on hand changed by
  // the net change of its cells.
  s.record.matrixPointer = r.matrixPointer;
  if (!r.refused) {
    s.record.onHand = r.onHand;
    s.loadedOnHand = r.onHand;
    if (r.netChange != 0) recordMatrixChange(f, n, r.netChange, cost);
  }
  f.showQuantity(s.record.onHand);
}

// F3 and Alt-H: the purchase history window.
void openPurchaseHistory(ItemForm& f) {
  if (!selectedItemShown(f, "Please Select Item Before Editing Purchase History. ")) return;
  ItemFormState& s = f.state();
  const HistoryWindowArgs args{s.selectedItem, static_cast<float>(basic::val(costShown(f))),
                               static_cast<float>(s.vendorNumber), s.record.description};
  HistoryWindowResult r;
  {
    WholeScreenSave keep(f.screen(), f.frame().context);
    r = EDITHIST(f.frame(), f.inventoryFile(), f.dayWatch(), args);
  }
  // The window has written the pointer to the item record.
  s.record.historyPointer = r.historyPointer;
  s.keyboardState = r.keyFlags;
}

// The blueprint flag of item n, set when the operator asks for a new
// table; false when the item has none and is to get none.
bool blueprintMarked(ItemForm& f, long n) {
  if (field::int16(readItem(f, n), kBlueprintFlagOffset) == 0) {
    if (!confirmed(f, "SYSXXX:Create A New Blueprint Table ?  [ Y / N ]")) return false;
    MessageLock lock(f.frame(), mesrec::kUpdateLock);
    Bytes b = readItem(f, n);
    field::putInt16(b, kBlueprintFlagOffset, kBlueprintMade);
    writeItem(f, n, b);
  }
  f.state().record.blueprintFlag = kBlueprintMade;
  return true;
}

// F9: the blueprint price table.
void openBlueprint(ItemForm& f) {
  if (!selectedItemShown(f, "Please Select Item Before Using Blueprint Option.")) return;
  const long n = f.state().selectedItem;
  if (!blueprintMarked(f, n)) return;
  BlueprintResult r;
  {
    WholeScreenSave keep(f.screen(), f.frame().context);
    r = BLUEPRNT(f.frame(), f.dayWatch(), n, FNSCRSTR(f.screen(), 7, 24, 53));
  }
  if (!r.problem.empty()) showMessageText(f.frame(), r.problem);
}

// F5 and Alt-F: the item and freight costs box, from the cost field. It
// starts from the item record's cost less the freight per unit.
void openCostsBox(ItemForm& f) {
  ItemFormState& s = f.state();
  const double freight = s.freightChanged ? s.freightPerUnit : s.record.freight;
  CostBoxValues v;
  v[5] = FNSCRNUM(f.screen(), 15, 24, 36);
  v[7] = numberText(basic::val(s.record.unitCost) - freight);
  v[8] = numberText(freight);
  CostBoxResult r;
  {
    WholeScreenSave keep(f.screen(), f.frame().context);
    r = COSTBOX(f.frame(), v, s.perpetual && s.record.isMatrix());
  }
  if (r.accepted) f.applyCostsBox(basic::val(r.values[10]), basic::val(r.values[1]));
}

// Alt-L: the item's quantities by location (the box keeps the screen).
void openLocations(ItemForm& f) {
  LOCQTY(f.frame(), LocationQuantitiesCall{false, static_cast<long>(f.itemNumberShown()),
                                           f.state().record.onHand});
}

// Alt-B: a label for each unit of the quantity shown.
void printLabels(ItemForm& f) {
  printItemLabels(f.frame(), formLabelData(f), quantityShown(f));
}

// Alt-S: the scale's weight into the quantity field.
void readScale(ItemForm& f) {
  readScaleIntoForm(f.frame(), f.state().row);
}

}  // namespace

void wireWindows(ItemFormHooks& hooks) {
  hooks.purchaseHistory = openPurchaseHistory;
  hooks.costsBox = openCostsBox;
  hooks.blueprint = openBlueprint;
  hooks.matrix = openMatrix;
  hooks.labels = printLabels;
  hooks.locations = openLocations;
  hooks.scale = readScale;
}

}  // namespace korvu
