// Signing the operator on from the Linux login.
#pragma once

#include <optional>
#include <string>

#include "frame/context.h"
#include "platform/platform.h"
#include "suite/operators.h"

namespace korvu {

struct SignOnResult {
  std::optional<Operator> op;
  std::string refusal;  // why not, for the message line
};

// Looks the running login up in the installation's operator file.
SignOnResult identifyOperator(const Platform& p);

// Puts the operator into the context.
void applyOperator(Context& c, const Operator& op);

// A fresh context as the start module fills it for a new chain.
Context freshContext(const Operator& op, bool monochrome);

}  // namespace korvu
