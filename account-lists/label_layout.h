// The label layout of the customer labels, chosen by the operator before
// the selection runs.
#pragma once

#include "account-lists/customer_listings.h"

namespace korvu {

class Frame;

// Shows the layout designer and sets `layout` on acceptance; false when the
// operator left it with Esc.
bool chooseLabelLayout(Frame& frame, LabelLayout& layout);

}  // namespace korvu
