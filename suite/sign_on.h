// Signing the operator on from the Linux login.
#pragma once

#include <optional>
#include <string>

#include "frame/context.h"
#include "frame/operators.h"
#include "platform/platform.h"

namespace korvu {

// A fresh context as the start module fills it for a new chain.
Context freshContext(const Operator& op, bool monochrome);

}  // namespace korvu
