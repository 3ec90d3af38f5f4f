/*
 * Connects the item form's supplier callbacks to a SupplierPanel. The four callbacks set here
 * share one PanelLink through a shared pointer, so the panel and its link live as long as a copy
 * of any callback does. Showing and scanning exchange only the supplier variables, while typing
 * and Enter also pass the cursor in and apply the PanelStep that comes back.
 */
#include "inventory/supplier_hooks.h"

#include <memory>
#include <optional>

#include "inventory/item_form.h"
#include "inventory/supplier_panel.h"

namespace korvu {

namespace {

SupplierPanel::Kind panelKind(SupplierKind k) {
  switch (k) {
    case SupplierKind::Vendor:
      return SupplierPanel::Kind::Vendor;
    case SupplierKind::Consignor:
      return SupplierPanel::Kind::Consignor;
    case SupplierKind::None:
      break;
  }
  return SupplierPanel::Kind::None;
}

SupplierKind formKind(SupplierPanel::Kind k) {
  switch (k) {
    case SupplierPanel::Kind::Vendor:
      return SupplierKind::Vendor;
    case SupplierPanel::Kind::Consignor:
      return SupplierKind::Consignor;
    case SupplierPanel::Kind::None:
      break;
  }
  return SupplierKind::None;
}

// The panel of one form, and the form's variables handed to it and back.
class PanelLink {
 public:
  SupplierPanel& take(ItemForm& f) {
    // A different form needs a new panel, because the panel keeps references to the frame and
    // files it was built with.
    if (form_ != &f || !panel_) {
      panel_.emplace(f.frame(), f.vendorFile(), f.consignorFile());
      form_ = &f;
    }
    const ItemFormState& s = f.state();
    panel_->setSelection(
        {panelKind(s.supplier), s.vendorNumber, s.consignorNumber, s.newSupplierEntry});
    return *panel_;
  }

  // Needs a preceding take(), which makes sure that there is a panel to read from.
  void giveBack(ItemForm& f) {
    const SupplierPanel::Selection sel = panel_->selection();
    ItemFormState& s = f.state();
    s.supplier = formKind(sel.kind);
    s.vendorNumber = sel.vendor;
    s.consignorNumber = sel.consignor;
    s.newSupplierEntry = sel.entering;
  }

  // The cursor where the panel left it; the pointer moves only when the
  // field changes.
  void follow(ItemForm& f, const PanelStep& step) {
    // The variables go back first, so that the form already holds the new supplier when it moves
    // or picks a help topic.
    giveBack(f);
    ItemFormState& s = f.state();
    const FormCursor& c = step.cursor;
    if (c.row == s.row && c.fieldStart == s.fieldStart) {
      s.col = c.col;
    } else {
      f.moveTo(c.row, c.fieldStart, c.col);
    }
    // Asked after the move, so the topic is chosen with the cursor in its new place.
    if (step.sideHelp) f.showSideHelp(f.sideHelpTopic());
  }

 private:
  ItemForm* form_ = nullptr;
  std::optional<SupplierPanel> panel_;
};

FormCursor cursorOf(const ItemFormState& s) {
  return FormCursor{s.row, s.col, s.fieldStart};
}

}  // namespace

SupplierHooks supplierPanelHooks() {
  auto link = std::make_shared<PanelLink>();
  SupplierHooks h;
  h.show = [link](ItemForm& f) {
    SupplierPanel& panel = link->take(f);
    const ItemFormState& s = f.state();
    // With no supplier kind this picks the vendor number, which does no harm: select() ignores the
    // number then.
    const long number = s.supplier == SupplierKind::Consignor ? s.consignorNumber : s.vendorNumber;
    panel.select(panelKind(s.supplier), number);
    // Showing may have brought the number into the file's range, so the form must take it back.
    link->giveBack(f);
  };
  h.type = [link](ItemForm& f, int key) {
    const PanelStep step = link->take(f).typeOnRow16(key, cursorOf(f.state()));
    link->follow(f, step);
  };
  h.scan = [link](ItemForm& f, int key) {
    link->take(f).scan(key);
    link->giveBack(f);
  };
  h.enter = [link](ItemForm& f) {
    const PanelStep step = link->take(f).enter(cursorOf(f.state()));
    link->follow(f, step);
  };
  return h;
}

}  // namespace korvu
