// Typing into the fields of the item form, and the editing keys.
#include "frame/text_functions.h"
#include "inventory/item_form.h"

namespace korvu {

namespace {

constexpr const char* kConflictText = "SYS111:Conflict of choices";
constexpr int kConflictTone = 82;

bool isDigit(int k) {
  return k >= '0' && k <= '9';
}
bool isSmallLetter(int k) {
  return k >= 'a' && k <= 'z';
}
bool isCapital(int k) {
  return k >= 'A' && k <= 'Z';
}
// Letters lose 32, so 'a' (97) becomes 'A' (65); other codes pass through unchanged.
char capital(int k) {
  return static_cast<char>(isSmallLetter(k) ? k - 32 : k);
}
// The range test comes before the cast, because a code above 255 could otherwise narrow to a
// listed character: 305 would turn into 49, '1'.
bool oneOf(int k, std::string_view set) {
  return k >= 0 && k < 256 && set.find(static_cast<char>(k)) != std::string_view::npos;
}

}  // namespace

// The typing rules of each field: which characters it takes and which
// message refuses the others.
void ItemForm::typeChar(int k) {
  const auto f = currentField();
  if (!f) {
    message(3);
    return;
  }
  using item_form::Entry;
  const bool vendorItem = state_.supplier == SupplierKind::Vendor;
  char ch = static_cast<char>(k);
  switch (f->entry) {
    case Entry::ItemNumber:
    case Entry::StockKey:
      // 33 is the first code above the space, so this refuses blanks as well as control codes.
      if (k < 33) {
        message(3);
        return;
      }
      ch = capital(k);
      break;
    case Entry::Class:
      if (!isDigit(k) && !isCapital(k) && !isSmallLetter(k)) {
        message(3);
        return;
      }
      ch = capital(k);
      break;
    case Entry::Text:
    case Entry::CrossReference:
    case Entry::Unit:
    case Entry::SupplierLine:
      break;
    case Entry::Conversion:
      if (!isDigit(k)) {
        message(4);
        return;
      }
      break;
    case Entry::MinMax:
    case Entry::Cost:
    case Entry::OutAmount:
      if (!isDigit(k) && k != '.') {
        message(4);
        return;
      }
      break;
    case Entry::Quantity:
      // A "/" is no part of a number: "1/2" would read as 12.
      if (!isDigit(k) && !oneOf(k, "-.")) {
        message(4);
        return;
      }
      break;
    case Entry::Supplier:
      // The hook does its own checking and writing, so neither typeInto nor the price
      // recomputation below runs for this field.
      hooks_.supplier.type(*this, k);
      return;
    case Entry::Agreement:
      if (vendorItem) {
        showLine(kConflictText, kConflictTone);
        return;
      }
      if (!oneOf(k, "123")) {
        message(5);
        return;
      }
      // The digit goes straight to its single column, without typeInto, and the cursor moves on to
      // the percentage. Agreement 1 gets a "0" there first.
      put(17, 24, std::string(1, ch));
      if (ch == '1') put(17, 33, "0");
      moveTo(17, 32, 33);
      return;
    case Entry::Percentage:
      if (vendorItem) {
        showLine(kConflictText, kConflictTone);
        return;
      }
      if (!isDigit(k)) {
        message(4);
        return;
      }
      break;
    case Entry::CommissionCode:
      if (!oneOf(k, "012")) {
        message(5);
        return;
      }
      break;
    case Entry::TaxCode:
      if (!oneOf(k, "01234567")) {
        message(5);
        return;
      }
      break;
  }
  // Recomputing waits until the character is on the screen, because the form's values are read
  // back from its columns.
  if (!typeInto(*f, ch)) return;
  if (f->entry == Entry::Conversion || f->entry == Entry::Cost || f->entry == Entry::OutAmount) {
    recomputePrices();
  }
}

// Places `ch` at the cursor; false (message 2) past the field's last
// column.
bool ItemForm::typeInto(const item_form::Field& f, char ch) {
  // Typing in the last column leaves the cursor one past it, which is how a full field is
  // recognised. The cost field ends at 31, so its eighth character moves the cursor to 32 and a
  // ninth is refused.
  if (state_.col > f.last) {
    message(2);
    return false;
  }
  placeChar(f, ch);
  return true;
}

// Expects a cursor no further right than the last column, which typeInto has checked. Blanking
// comes before the insert shift, so typing at the first column of a field with a blankTo starts it
// afresh even in insert mode.
void ItemForm::placeChar(const item_form::Field& f, char ch) {
  const int row = state_.row;
  // A reference, so the increment at the end moves the form's own cursor.
  int& col = state_.col;
  // blankTo may lie beyond the last typing column: the item number is typed in 24 to 37 but clears
  // 24 to 48, 25 columns.
  if (col == f.first && f.blankTo != 0) {
    put(row, f.first, std::string(static_cast<std::size_t>(f.blankTo - f.first + 1), ' '));
  }
  // With the cursor at 25 in a field ending at 28, columns 25 to 27 are copied to 26 to 28 and the
  // old character at 28 is lost. At the last column there is nothing to move.
  if (frame_.insflag && col < f.last) {
    // Insert: the rest of the field moves one place right, the last
    // character falls off.
    const std::string rest = screen().span(row, col, f.last - 1);
    put(row, col + 1, rest);
  }
  put(row, col, std::string(1, ch));
  ++col;
}

void ItemForm::onBackspace(int) {
  const auto f = currentField();
  if (f && f->entry == item_form::Entry::Agreement) {
    // The agreement and its percentage go together.
    put(17, 24, std::string(10, ' '));
    // The ten blanks from column 24 run over the slash at column 32, so it is drawn again.
    putLabel(17, item_form::kSlashCol, "/");
    state_.col = 24;
  } else if (!f || state_.col <= f->first) {
    message(1);
  } else {
    // Stepping back before blanking also works from one past the last column. Characters further
    // right stay where they are; only onDelete closes the gap.
    --state_.col;
    put(state_.row, state_.col, " ");
  }
  recomputePrices();
}

void ItemForm::onDelete(int) {
  const auto f = currentField();
  if (f && state_.col <= f->last) {
    const std::string rest = screen().span(state_.row, state_.col + 1, f->last);
    // The added blank fills the last column, which the shift to the left has vacated.
    put(state_.row, state_.col, rest + " ");
  }
  recomputePrices();
}

void ItemForm::onCtrlEnd(int) {
  const auto f = currentField();
  if (f && state_.col <= f->last) {
    // Clears only up to the last typing column, not to blankTo, and leaves the cursor in place.
    put(state_.row, state_.col,
        std::string(static_cast<std::size_t>(f->last - state_.col + 1), ' '));
  }
  recomputePrices();
}

void ItemForm::onLeft(int) {
  const auto f = currentField();
  if (!f || state_.col <= f->first) {
    message(1);
  } else {
    --state_.col;
  }
  recomputePrices();
}

void ItemForm::onRight(int) {
  const auto f = currentField();
  // Stops on the last column, whereas typing can carry the cursor one past it.
  if (!f || state_.col >= f->last) {
    message(2);
  } else {
    ++state_.col;
  }
  recomputePrices();
}

// Changes nothing on the form; placeChar looks at frame_.insflag for each character it places.
void ItemForm::onIns(int) {}

}  // namespace korvu
