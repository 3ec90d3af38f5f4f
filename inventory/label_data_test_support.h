// The item label data the label template and barcode label tests print.
#pragma once

#include "inventory/label_template.h"

namespace korvu::testing {

// Item "WIDGET" at 1234.5, stock key ABC123, with its field texts.
inline LabelData widgetLabel() {
  LabelData d;
  d.description = "WIDGET";
  d.price = "1234.5";
  d.stockKey = "ABC123";
  d.fields = {"00042", "BLUE", "LARGE", "X-99", "012", "AISLE 3", "EA", "", "", "", ""};
  return d;
}

}  // namespace korvu::testing
