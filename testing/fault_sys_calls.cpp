/*
 * Puts a planned failure or kill in front of the real system calls. Each override asks fails first
 * and goes on to the base class when the answer is false. Arming sets a target, and fails counts
 * calls of the chosen kinds up to it.
 */
#include "testing/fault_sys_calls.h"

#include <algorithm>
#include <cerrno>

namespace korvu::testing {

void FaultSysCalls::failAt(long n, int errnum, std::initializer_list<Call> kinds,
                           std::size_t tornBytes) {
  kinds_ = kinds;
  // Counting goes on across arms: with 7 counted and n = 3, call 10 fails.
  at_ = counted_ + n;
  errnum_ = errnum;
  kill_ = false;
  torn_ = tornBytes;
  fired_ = false;
}

void FaultSysCalls::killAt(long n, std::initializer_list<Call> kinds) {
  kinds_ = kinds;
  at_ = counted_ + n;
  kill_ = true;
  fired_ = false;
}

void FaultSysCalls::disarm() {
  // The count is at least 1 when compared, so target 0 matches nothing.
  at_ = 0;
  dead_ = false;
}

bool FaultSysCalls::fails(Call call) {
  // Tested before the kinds, so after a kill every call fails.
  if (dead_) {
    errno = EIO;
    return true;
  }
  if (!kinds_.contains(call)) return false;
  if (++counted_ != at_) return false;
  fired_ = true;
  if (kill_) {
    dead_ = true;
    throw Killed{};
  }
  errno = errnum_;
  return true;
}

int FaultSysCalls::open(const char* path, int flags, unsigned mode) {
  return fails(Call::Open) ? -1 : SysCalls::open(path, flags, mode);
}

long FaultSysCalls::pread(int fd, void* buf, std::size_t count, std::int64_t offset) {
  return fails(Call::Read) ? -1 : SysCalls::pread(fd, buf, count, offset);
}

long FaultSysCalls::pwrite(int fd, const void* buf, std::size_t count, std::int64_t offset) {
  if (!fails(Call::Write)) return SysCalls::pwrite(fd, buf, count, offset);
  if (!dead_ && torn_ > 0) {
    // The partial write may change errno, so the planned value is put back.
    const int e = errno;
    SysCalls::pwrite(fd, buf, std::min(count, torn_), offset);
    errno = e;
  }
  return -1;
}

int FaultSysCalls::setLock(int fd, struct flock* lock) {
  return fails(Call::Lock) ? -1 : SysCalls::setLock(fd, lock);
}

int FaultSysCalls::fstat(int fd, struct stat* st) {
  return fails(Call::Stat) ? -1 : SysCalls::fstat(fd, st);
}

int FaultSysCalls::fsync(int fd) {
  return fails(Call::Sync) ? -1 : SysCalls::fsync(fd);
}

int FaultSysCalls::ftruncate(int fd, std::int64_t length) {
  return fails(Call::Truncate) ? -1 : SysCalls::ftruncate(fd, length);
}

int FaultSysCalls::unlink(const char* path) {
  return fails(Call::Unlink) ? -1 : SysCalls::unlink(path);
}

}  // namespace korvu::testing
