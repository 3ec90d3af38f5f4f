/*
 * Reads and writes flags that are stored as files, where content means set and a missing file
 * means not set.
 */
#include "disbursements/flag_file.h"

#include <string_view>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "platform/record_file.h"

namespace korvu {

bool flagFileSet(Frame& frame, const std::filesystem::path& path) {
  bool set = false;
  frame.guard([&] {
    std::error_code ec;
    // Cleared here too, so a repeated run of the block starts afresh.
    set = false;
    if (!std::filesystem::exists(path, ec)) return;
    // On failure file_size() returns the largest value, which is above 0, so ec must be checked as
    // well.
    if (std::filesystem::file_size(path, ec) > 0 && !ec) {
      set = true;
      return;
    }
    RecordLock lock(frame.messages(), mesrec::kUpdateLock, frame.network());
    std::filesystem::remove(path, ec);
  });
  return set;
}

void saveStubFlag(Frame& frame, const std::filesystem::path& path, StubChoice choice) {
  frame.guard([&] {
    if (choice == StubChoice::Top) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
      return;
    }
    constexpr std::string_view kText = "TOP STUB";
    RecordFile file(path, kText.size());
    file.write(1, Bytes(kText.begin(), kText.end()));
  });
}

}  // namespace korvu
