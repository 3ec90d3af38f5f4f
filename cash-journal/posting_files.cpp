#include "cash-journal/posting_files.h"

namespace korvu {

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

}  // namespace

PostingStopped::PostingStopped(const RunError& cause, std::vector<std::string> notWritten)
    : RunError(cause.code(), std::string(cause.what()) + "; not written: " + joined(notWritten)),
      notWritten_(std::move(notWritten)) {}

}  // namespace korvu
