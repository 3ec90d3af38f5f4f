// Leaving a field of the item form forward (Tab, Down) and backward
// (Shift-Tab, Up): each field's defaults on the way out, the rows that an
// item's kind skips, and the wrap from row 23 to row 6.
#include <algorithm>

#include "frame/text_functions.h"
#include "inventory/item_form.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

// rewriteQuantity holds a quantity within this limit on either side of zero, so a typed 250000
// becomes 99999.9999 and -250000 becomes -99999.9999.
constexpr double kQuantityLimit = 99999.9999;

// A value as five digits with leading zeros ("00012", "002.5").
std::string fiveDigits(double v) {
  // The five zeros in front guarantee at least five characters, so the substr below can't start
  // before the text. Only the last five are kept: 12 gives "0000012" and then "00012", while
  // 123456 would lose its first digit and give "23456".
  const std::string digits = "00000" + FNLTRIM(basic::strDouble(v));
  return digits.substr(digits.size() - 5);
}

}  // namespace

void ItemForm::onForward(int) {
  forward();
}
void ItemForm::onBackward(int) {
  backward();
}

void ItemForm::onEnter(int) {
  // The supplier panel, whose fields start at column 52, has its own Enter. It is tested first
  // because the rules for row 5 and the save below belong to the item's fields.
  if (state_.fieldStart == 52) {
    hooks_.supplier.enter(*this);
    return;
  }
  if (onSelectionRow() && !state_.keyPart) {
    message(3);
    return;
  }
  // A refused key has already been blanked and reported by keyPartExit, so nothing is saved. An
  // accepted one is in state_.key before the save hook runs.
  if (state_.keyPart && !keyPartExit()) return;
  hooks_.save(*this);
}

// A field that holds any text is left alone. The value is fitted to the field's width, so "0"
// written to columns 33 to 34 becomes "0 ".
void ItemForm::writeBlankDefault(int row, int first, int last, std::string_view value) {
  if (FNLTRIM(screen().span(row, first, last)).empty()) {
    put(row, first, fitField(value, static_cast<std::size_t>(last - first + 1)));
  }
}

// A unique item's units, conversion and minimum and maximum quantities
// always hold their defaults.
void ItemForm::uniqueDefaults() {
  // These writes don't look at what is there, unlike writeBlankDefault, because the cursor jumps
  // over rows 13 and 14 for a unique item and no field exit would fill them.
  put(13, 24, "EA");
  put(13, 27, "EA");
  put(13, 30, "00001");
  put(14, 24, "00000");
  put(14, 30, "00000");
}

// Reads the five columns as a number and writes them back padded, so "012" becomes "00012" and a
// blank field "00000".
void ItemForm::rewriteFiveDigits(int row, int first) {
  put(row, first, fiveDigits(basic::val(screen().span(row, first, first + 4))));
}

void ItemForm::rewriteQuantity() {
  const double q = basic::val(FNSCRNUM(screen(), 15, 24, 36));
  showQuantity(std::clamp(q, -kQuantityLimit, kQuantityLimit));
}

// Leaving a price row: the values gathered, the cursor on its new field,
// and the prices drawn with that field's text as typed.
void ItemForm::leavePricesTo(int row, int fieldStart) {
  gatherPrices();
  moveTo(row, fieldStart, fieldStart + 1);
  // The cost on row 19 starts at column 23 and the prices below it at column 32. Any other target,
  // such as row 18 or row 6, is not a price field, so no row is kept as typed.
  const bool priceField = (row == 19 && fieldStart == 23) || (row > 19 && fieldStart == 32);
  redrawPrices(priceField ? row : price_row::kNone);
}

// A field is known by its row and the column just before its text: start 23 means text from column
// 24, hence the pairs 23, 24 passed to moveTo. The start also tells apart fields that share a row,
// such as 23, 26 and 29 on row 13.
void ItemForm::forward() {
  const int row = state_.row;
  const int start = state_.fieldStart;
  if (start == 52) {
    // The new-supplier panel: its four lines wrap.
    moveTo(row == 20 ? 17 : row + 1, 52, 53);
    return;
  }
  switch (row) {
    case 5:
      // selectItem moves to the key part itself when the item is accepted and stays on the number
      // when it is refused, so no move is made here.
      if (!state_.keyPart) {
        selectItem();
      } else if (keyPartExit()) {
        moveTo(6, 23, 24);
      }
      return;
    case 6:
      classExit();
      moveTo(7, 23, 24);
      return;
    case 7:
    case 8:
    case 9:
      moveTo(row + 1, 23, 24);
      return;
    case 10:
      writeBlankDefault(10, 24, 31, "00000000");
      moveTo(11, 23, 24);
      return;
    case 11:
      writeBlankDefault(11, 24, 53, config_.companyName);
      moveTo(12, 23, 24);
      return;
    case 12:
      writeBlankDefault(12, 24, 33, "0000000000");
      // A unique item goes straight from row 12 to row 15. backward makes the same jump from row
      // 15.
      if (!state_.perpetual) {
        uniqueDefaults();
        moveTo(15, 23, 24);
      } else {
        moveTo(13, 23, 24);
      }
      return;
    case 13:
      if (start == 23) {
        writeBlankDefault(13, 24, 25, "EA");
        moveTo(13, 26, 27);
      } else if (start == 26) {
        writeBlankDefault(13, 27, 28, "EA");
        moveTo(13, 29, 30);
      } else {
        // A conversion of zero or blank becomes 1 before the padding, which would otherwise leave
        // "00000".
        if (basic::val(screen().span(13, 30, 34)) == 0) put(13, 30, "00001");
        rewriteFiveDigits(13, 30);
        moveTo(14, 23, 24);
      }
      return;
    case 14:
      if (start == 23) {
        rewriteFiveDigits(14, 24);
        moveTo(14, 29, 30);
      } else {
        rewriteFiveDigits(14, 30);
        // A matrix item's quantity comes from its matrix.
        moveTo(state_.record.isMatrix() ? 16 : 15, 23, 24);
      }
      return;
    case 15:
      rewriteQuantity();
      moveTo(16, 23, 24);
      return;
    case 16: {
      // Only the first column is tested, as the number is written from column 24. A blanked field
      // gets back the number last held for the current kind of supplier, and the panel is redrawn
      // to match.
      if (screen().charAt(16, 24) == ' ' && state_.supplier != SupplierKind::None) {
        const long n =
            state_.supplier == SupplierKind::Vendor ? state_.vendorNumber : state_.consignorNumber;
        put(16, 24, FNLTRIM(basic::strSingle(static_cast<float>(n))));
        hooks_.supplier.show(*this);
      }
      if (state_.supplier == SupplierKind::Vendor) {
        // A vendor item has no consignment agreement.
        put(17, 24, "0");
        put(17, 33, "0 ");
        putLabel(17, item_form::kSlashCol, "/");
        moveTo(18, 23, 24);
      } else {
        moveTo(17, 23, 24);
      }
      return;
    }
    case 17:
    case 18:
      if (start == 23) {
        writeBlankDefault(row, 24, 24, "0");
        moveTo(row, 32, 33);
      } else {
        // The percentage on row 17 is two columns wide, the tax code on row 18 only one.
        writeBlankDefault(row, 33, row == 17 ? 34 : 33, "0");
        moveTo(row + 1, 23, 24);
      }
      return;
    case 19:
      leavePricesTo(20, 32);
      return;
    case 20:
    case 21:
    case 22:
      leavePricesTo(row + 1, 32);
      return;
    case 23:
      // The wrap passes over row 5, so going round the form doesn't look the item up again.
      leavePricesTo(6, 23);
      return;
    default:
      return;
  }
}

// Applies the same defaults as forward, but the path isn't an exact mirror: row 17 is visited even
// for a vendor item.
void ItemForm::backward() {
  const int row = state_.row;
  const int start = state_.fieldStart;
  if (start == 52) {
    moveTo(row == 17 ? 20 : row - 1, 52, 53);
    return;
  }
  switch (row) {
    case 5:
      if (!state_.keyPart) {
        // Going back from the item number wraps to row 23 without a look-up; only forward calls
        // selectItem.
        moveTo(23, 32, 33);
      } else if (keyPartExit()) {
        moveTo(5, 23, 24);
      }
      return;
    case 6:
      classExit();
      moveTo(5, 33, 34);
      return;
    case 7:
    case 8:
    case 9:
      moveTo(row - 1, 23, 24);
      return;
    case 10:
      writeBlankDefault(10, 24, 31, "00000000");
      moveTo(9, 23, 24);
      return;
    case 11:
      writeBlankDefault(11, 24, 53, config_.companyName);
      moveTo(10, 23, 24);
      return;
    case 12:
      writeBlankDefault(12, 24, 33, "0000000000");
      moveTo(11, 23, 24);
      return;
    case 13:
      if (start == 23) {
        writeBlankDefault(13, 24, 25, "EA");
        moveTo(12, 23, 24);
      } else if (start == 26) {
        writeBlankDefault(13, 27, 28, "EA");
        moveTo(13, 23, 24);
      } else {
        if (basic::val(screen().span(13, 30, 34)) == 0) put(13, 30, "00001");
        rewriteFiveDigits(13, 30);
        moveTo(13, 26, 27);
      }
      return;
    case 14:
      if (start == 23) {
        rewriteFiveDigits(14, 24);
        moveTo(13, 29, 30);
      } else {
        rewriteFiveDigits(14, 30);
        moveTo(14, 23, 24);
      }
      return;
    case 15:
      rewriteQuantity();
      if (!state_.perpetual) {
        uniqueDefaults();
        moveTo(12, 23, 24);
      } else {
        moveTo(14, 29, 30);
      }
      return;
    case 16:
      // The quantity row is passed over in this direction too, so a matrix item goes from row 16
      // to the maximum quantity on row 14.
      if (state_.record.isMatrix()) {
        moveTo(14, 29, 30);
      } else {
        moveTo(15, 23, 24);
      }
      return;
    case 17:
      if (start == 23) {
        writeBlankDefault(17, 24, 24, "0");
        moveTo(16, 23, 24);
      } else {
        writeBlankDefault(17, 33, 34, "0");
        moveTo(17, 23, 24);
      }
      return;
    case 18:
      if (start == 23) {
        writeBlankDefault(18, 24, 24, "0");
        moveTo(17, 32, 33);
      } else {
        writeBlankDefault(18, 33, 33, "0");
        moveTo(18, 23, 24);
      }
      return;
    case 19:
      leavePricesTo(18, 32);
      return;
    case 20:
      // The cost field starts at column 23, unlike the prices on the rows below it, so this step
      // can't share the case that follows.
      leavePricesTo(19, 23);
      return;
    case 21:
    case 22:
    case 23:
      leavePricesTo(row - 1, 32);
      return;
    default:
      return;
  }
}

}  // namespace korvu
