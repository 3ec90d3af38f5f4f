/*
 * Lets one billing run at a time proceed on a network by locking a record of the message file.
 * take() retries until it has the lock, release() gives it back, and the destructor unlocks if
 * release() was not reached. `held_` records that take() was called and `locked_` that the record
 * is locked; off a network only the first is set.
 */
#include "billing/run_lock.h"

#include <string>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

namespace korvu {

namespace {

constexpr int kLockRecord = 100;
constexpr int kNoticeRow = 8;
constexpr int kNoticeCol = 55;
constexpr int kLockHeld = 70;
constexpr int kRetryMs = 250;

}  // namespace

RunLock::~RunLock() {
  if (!locked_) return;
  // An exception leaving a destructor would end the program.
  try {
    RecordFile& m = frame_.messages();
    if (m.isOpen()) m.unlock(kLockRecord);
  } catch (...) {
    // Closing the message file releases the lock in any case.
  }
}

void RunLock::take(bool show) {
  held_ = true;
  if (!frame_.network() || locked_) return;
  RecordFile& messages = frame_.messages();
  bool waited = false;
  for (;;) {
    try {
      messages.lock(kLockRecord);
      break;
    } catch (const RunError& e) {
      // Only a lock held elsewhere is waited for; other errors are rethrown inside guard, and the
      // lock is tried again if that returns.
      if (e.code() != kLockHeld) {
        frame_.guard([&] { throw e; });
        continue;
      }
      // Shown once, however many tries follow.
      if (!waited) showMessageText(frame_, kRunLockWaitText);
      waited = true;
      frame_.platform.clock.sleepMs(kRetryMs);
    }
  }
  locked_ = true;
  Screen& s = frame_.platform.screen;
  if (waited) {
    s.color(15, 0);
    s.printAt(25, 2, std::string(59, ' '));
  }
  if (show) {
    s.color(31, 0);
    s.printAt(kNoticeRow, kNoticeCol, kNetworkLockedText);
  }
}

void RunLock::release() {
  if (held_ && locked_) {
    RecordFile& messages = frame_.messages();
    frame_.guard([&] { messages.unlock(kLockRecord); });
    Screen& s = frame_.platform.screen;
    s.color(7, 0);
    s.printAt(kNoticeRow, kNoticeCol, std::string(20, ' '));
  }
  locked_ = false;
  held_ = false;
}

}  // namespace korvu
