/*
 * Answers whether a valid program name is a regular file in dir_; lookup errors count as no.
 */
#include <filesystem>

#include "platform/chain.h"

namespace korvu {

bool ExecChainer::installed(const std::string& program) const {
  std::error_code ec;
  return isProgramName(program) && std::filesystem::is_regular_file(dir_ / program, ec);
}

}  // namespace korvu
