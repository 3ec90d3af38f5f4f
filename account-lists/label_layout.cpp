/*
 * Accepts the default label layout at once, without asking the operator.
 */
#include "account-lists/label_layout.h"

namespace korvu {

bool chooseLabelLayout(Frame&, LabelLayout& layout) {
  layout = kDefaultLabelLayout;
  return true;
}

}  // namespace korvu
