#include "records/append.h"

#include "platform/record_file.h"

namespace korvu {

namespace {

// The message file's record for updates of shared data.
constexpr long kUpdateLock = 100;

}  // namespace

long appendRecord(RecordFile& file, RecordFile& messages, bool network,
                  std::span<const std::uint8_t> record) {
  RecordLock lock(messages, kUpdateLock, network);
  const long n = file.count() + 1;
  file.write(n, record);
  return n;
}

}  // namespace korvu
