// The programs of the wider suite that the nineteen programs start by name
// but that are not part of them: the least a store needs to use the rest.
#pragma once

#include <string>

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

// XJ: signs the operator on from the Linux login (on a plain start), fills
// the program context and offers the programs by number.
void runStartModule(Platform& p, Context& c);
// KORVU025: signs the operator on again, then back to the start module.
void runSignOn(Platform& p, Context& c);
// XJDESK: the desk-top; any key goes back.
void runDeskTop(Platform& p, Context& c);
// KORVU056: the set-up menu; starts the account editors one level above
// itself, which puts them in set-up mode.
void runSetupMenu(Platform& p, Context& c);
// Any suite program not installed here: says so; any key goes back.
void runNotInstalled(Platform& p, Context& c, const std::string& name);

}  // namespace korvu
