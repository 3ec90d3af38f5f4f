/*
 * Looks up the effective user's login in the password database.
 */
#include "platform/identity.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace korvu {

std::string currentLogin() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0) size = 16384;
  std::vector<char> buf(static_cast<std::size_t>(size));
  passwd pw{};
  passwd* result = nullptr;
  // A user without an entry gives 0 with a null result, hence both tests.
  if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &result) != 0 || result == nullptr) {
    return {};
  }
  return result->pw_name ? result->pw_name : "";
}

}  // namespace korvu
