// Who runs the program: the Linux login of the process's user.
#pragma once

#include <string>

namespace korvu {

// The login name of the effective user; empty when the system has none.
std::string currentLogin();

}  // namespace korvu
