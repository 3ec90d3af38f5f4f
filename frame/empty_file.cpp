/*
 * Measures the file while the lock object lives and removes it only at length zero; without a
 * network it goes on even if the lock is not held.
 */
#include "frame/empty_file.h"

#include <system_error>

#include "frame/frame.h"
#include "frame/message_file.h"

namespace korvu {

bool removeIfEmpty(Frame& frame, const std::filesystem::path& path) {
  MessageLock lock(frame, mesrec::kUpdateLock);
  if (frame.network() && !lock.held()) return false;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size != 0) return false;
  return std::filesystem::remove(path, ec) && !ec;
}

}  // namespace korvu
