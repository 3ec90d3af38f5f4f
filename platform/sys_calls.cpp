/*
 * Forwards each virtual call unchanged to the system call of the same kind, leaving errno, short
 * transfers and EINTR to the caller.
 */
#include "platform/sys_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <type_traits>

namespace korvu {

// The overrides' signatures rely on these equalities, so a platform with other types stops at
// compile time.
static_assert(std::is_same_v<ssize_t, long>);
static_assert(std::is_same_v<off_t, std::int64_t>);
static_assert(std::is_same_v<mode_t, unsigned>);

int SysCalls::open(const char* path, int flags, unsigned mode) {
  return ::open(path, flags, mode);
}

long SysCalls::pread(int fd, void* buf, std::size_t count, std::int64_t offset) {
  return ::pread(fd, buf, count, offset);
}

long SysCalls::pwrite(int fd, const void* buf, std::size_t count, std::int64_t offset) {
  return ::pwrite(fd, buf, count, offset);
}

// The lock belongs to the open file description, not the process, and a conflict fails at once
// instead of waiting.
int SysCalls::setLock(int fd, struct flock* lock) {
  return ::fcntl(fd, F_OFD_SETLK, lock);
}

int SysCalls::fstat(int fd, struct stat* st) {
  return ::fstat(fd, st);
}

int SysCalls::stat(const char* path, struct stat* st) {
  return ::stat(path, st);
}

int SysCalls::fsync(int fd) {
  return ::fsync(fd);
}

int SysCalls::ftruncate(int fd, std::int64_t length) {
  return ::ftruncate(fd, length);
}

int SysCalls::unlink(const char* path) {
  return ::unlink(path);
}

int SysCalls::close(int fd) {
  return ::close(fd);
}

// Built on first use and shared by all callers.
SysCalls& realSysCalls() {
  static SysCalls real;
  return real;
}

}  // namespace korvu
