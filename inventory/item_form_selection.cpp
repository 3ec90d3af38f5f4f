// Row 5 of the item form: the look-up of the typed entry, loading the item
// into the form, and the checks on the stock key it is given.

#include "frame/text_functions.h"
#include "inventory/item_form.h"
#include "inventory/item_selection.h"
#include "platform/basic_numbers.h"
#include "records/stock_key.h"

namespace korvu {

namespace {

const std::string kBlankKey(kStockKeyLength, ' ');

std::string numberText(double v) {
  return FNLTRIM(basic::strSingle(static_cast<float>(v)));
}

std::string fiveDigitNumber(double v) {
  const std::string digits = "00000" + FNLTRIM(basic::strDouble(v));
  return digits.substr(digits.size() - 5);
}

}  // namespace

// A refused entry: blanked (24 columns), no item, the cursor back at its
// start.
void ItemForm::clearEntry() {
  put(5, 24, std::string(24, ' '));
  state_.perpetual = false;
  state_.selectedItem = 0;
  moveTo(5, 23, 24);
}

void ItemForm::selectItem() {
  bool lookedUp = false;
  if (state_.col != 24) {
    const std::string entry = screen().span(5, 24, 37);
    if (isZeroItemEntry(entry)) {
      textMessage("Item 0 is not allowed.");
      clearEntry();
      return;
    }
    if (isReservedItemEntry(entry)) {
      textMessage("Item 99999 is reserved by the system.");
      clearEntry();
      return;
    }
    if (!FNLTRIM(entry).empty()) {
      put(5, 24, kBlankKey);
      std::optional<FoundItem> found;
      frame_.guard([&] { found = lookUpItem(*index_, *keyFile_, entry); });
      if (!found) {
        if (isZeroItemNumber(entry)) {
          // "000000" is item 0 as much as "0" is.
          message(16);
          clearEntry();
          return;
        }
        message(19);
        state_.col = 24;
        return;
      }
      lookedUp = true;
      state_.key = found->key == defaultStockKey(found->item) ? kBlankKey : found->key;
      put(5, 24, numberText(static_cast<double>(found->item)));
    }
  }

  // The item number now on the screen.
  const std::string numberField = screen().span(5, 24, 28);
  if (FNLTRIM(numberField).empty()) {
    textMessage("Item 0 is not allowed.");
    clearEntry();
    return;
  }
  const double n = basic::val(numberField);
  if (n < 1 || n != basic::intFloor(n)) {
    message(16);
    clearEntry();
    return;
  }
  const long item = static_cast<long>(n);
  if (item > kMaxItemNumber) {
    // Also when a stock key leads there and the item file is that long.
    textMessage("Item 99999 is reserved by the system.");
    clearEntry();
    return;
  }
  if (item > itemCount()) {
    textMessage("Item Not Listed");
    clearEntry();
    return;
  }
  if (!lookedUp) {
    // The number already on row 5 (after Next, say) brings its own key, as
    // a look-up would: a key left blank here is saved as the default key.
    std::string stored;
    frame_.guard([&] { stored = storedStockKey(*keyFile_, item); });
    state_.key = FNLTRIM(stored).empty() || stored == defaultStockKey(item) ? kBlankKey : stored;
  }
  putLabel(5, item_form::kKeyLabelCol, item_form::kKeyLabel);
  put(5, 34, fitField(state_.key, kStockKeyLength));
  state_.perpetual = item <= perpetualLimit();
  loadItem(item);
  moveTo(5, 33, 34);
}

// The key checks when the stock-key part is left: a reserved key or one
// that another item has is refused, and the item's own default key counts
// as no key.
bool ItemForm::keyPartExit() {
  const std::string key = screen().span(5, 34, 47);
  auto refuse = [&](std::string_view text) {
    textMessage(text);
    put(5, 34, kBlankKey);
    state_.col = 34;
    return false;
  };
  if (isReservedStockKey(key)) return refuse("Keys 00001 thru 99999 are reserved by the system.");
  const long item = static_cast<long>(itemNumberShown());
  if (!FNLTRIM(key).empty()) {
    bool found = false;
    long owner = 0;
    frame_.guard([&] {
      index_->SKXSEEK(key);
      found = index_->found();
      owner = index_->item();
    });
    if (found && owner != item) return refuse("Duplicate Stock Keys Not Allowed");
  }
  state_.key = key == defaultStockKey(item) ? kBlankKey : key;
  return true;
}

void ItemForm::loadItem(long n) {
  frame_.guard([&] { state_.record = INVREC::decode(inventory_->read(n)); });
  state_.selectedItem = n;
  if (!state_.record.inUse()) {
    // A new item: an empty form.
    blankForm(20);
    state_.loadedItem = 0;
    state_.loadedOnHand = 0;
    return;
  }
  showRecord();
  state_.loadedItem = n;
  state_.loadedOnHand = state_.record.onHand;
}

void ItemForm::showRecord() {
  INVREC& r = state_.record;
  if (FNLTRIM(r.unitIn).empty()) r.unitIn = "EA";
  if (FNLTRIM(r.unitOut).empty()) r.unitOut = "EA  ";
  put(5, 24, fiveDigitNumber(itemNumberShown()));
  showClass(FNUCASE(r.classNumber));
  put(7, 24, fitField(r.description, 30));
  put(8, 24, fitField(r.detail1, 30));
  put(9, 24, fitField(r.detail2, 30));
  const std::string cross = FNUCASE(r.crossReference);
  put(10, 24, FNLTRIM(cross).empty() ? std::string("00000000") : fitField(cross, 8));
  put(11, 24, fitField(FNLTRIM(r.location), 30));
  put(12, 24, fitField(FNUCASE(r.acquiredUnder), 10));
  put(13, 24, fitField(FNUCASE(r.unitIn), 2));
  put(13, 27, fitField(FNUCASE(r.unitOut.substr(0, 2)), 2));
  put(13, 30, fiveDigitNumber(r.conversionFactor()));
  put(14, 24, fiveDigitNumber(r.minimumQuantity));
  put(14, 30, fiveDigitNumber(r.maximumQuantity));
  showQuantity(r.onHand);

  // The supplier and its panel.
  const bool consignor = r.supplierType == "2";
  const long supplierNumber = basic::recordNumberOf(basic::val(r.supplierNumber));
  state_.supplier = consignor ? SupplierKind::Consignor : SupplierKind::Vendor;
  (consignor ? state_.consignorNumber : state_.vendorNumber) = supplierNumber;
  hooks_.supplier.show(*this);
  put(16, 24, fitField(r.supplierNumber.substr(0, 4), 4));
  put(17, 24, fitField(r.agreement, 1));
  put(17, 33, fitField(r.consignPercent, 2));
  put(18, 24, fitField(FNLTRIM(r.commissionCode), 1));
  put(18, 33, fitField(numberText(basic::val(r.taxCode)), 1));

  // The prices as stored; the margin is derived from the mark-up.
  state_.prices.cost = FNLTRIM(r.unitCost);
  state_.prices.markup = FNLTRIM(r.markup);
  state_.prices.price = FNLTRIM(r.regularPrice);
  state_.prices.minimum = FNLTRIM(r.minimumPrice);
  state_.prices.margin = marginFromMarkup(state_.prices.markup);
  state_.conversion = r.conversionFactor();
  redrawPrices(price_row::kNone);

  if (supplierNumber == 0) {
    r.supplierNumber = "1";
    (consignor ? state_.consignorNumber : state_.vendorNumber) = 1;
    hooks_.supplier.show(*this);
  }
}

}  // namespace korvu
