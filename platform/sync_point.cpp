#include "platform/sync_point.h"

#include <atomic>

namespace korvu {

namespace {
// The process's one sync counter (only ever increased).
std::atomic<std::uint64_t>& generation() {
  static std::atomic<std::uint64_t> g{0};
  return g;
}
}  // namespace

std::uint64_t syncGeneration() { return generation().load(std::memory_order_acquire); }

void markSyncPoint() { generation().fetch_add(1, std::memory_order_acq_rel); }

}  // namespace korvu
