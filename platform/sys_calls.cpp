#include "platform/sys_calls.h"

#include <unistd.h>

namespace korvu {

int SysCalls::open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

ssize_t SysCalls::pread(int fd, void* buf, std::size_t count, off_t offset) {
  return ::pread(fd, buf, count, offset);
}

ssize_t SysCalls::pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
  return ::pwrite(fd, buf, count, offset);
}

int SysCalls::setLock(int fd, struct flock* lock) {
  return ::fcntl(fd, F_OFD_SETLK, lock);
}

int SysCalls::fstat(int fd, struct stat* st) {
  return ::fstat(fd, st);
}

int SysCalls::stat(const char* path, struct stat* st) {
  return ::stat(path, st);
}

int SysCalls::close(int fd) {
  return ::close(fd);
}

SysCalls& realSysCalls() {
  static SysCalls real;
  return real;
}

}  // namespace korvu
