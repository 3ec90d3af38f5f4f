#include "records/append.h"

#include <exception>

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

AppendsTogether::AppendsTogether(std::initializer_list<RecordFile*> files) {
  for (RecordFile* f : files) start_.emplace_back(f, f->count());
}

void AppendsTogether::keep(RecordFile& file, long n) {
  if (n > file.count()) return;
  kept_.push_back({&file, n, file.read(n)});
}

AppendsTogether::~AppendsTogether() {
  if (done_) return;
  // Put back in the reverse order, so that a record kept twice gets its
  // first bytes.
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    try {
      it->file->write(it->record, it->bytes);
    } catch (const std::exception&) {
      // Best effort, as the cut below.
    }
  }
  for (const auto& [file, count] : start_) {
    try {
      if (file->count() != count ||
          file->size() != count * static_cast<std::int64_t>(file->recordLength())) {
        file->truncate(count);
      }
    } catch (const std::exception&) {
      // Best effort: the error that stopped the update is the one reported.
    }
  }
}

}  // namespace korvu
