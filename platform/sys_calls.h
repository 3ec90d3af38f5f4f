// The system calls the file code makes, behind one interface, so that a
// test can make the Nth call fail (ENOSPC on a pwrite, EIO on a pread, a
// short transfer, EINTR) and check what reaches the file and the caller.
//
// Instrumented: the data-file code (RecordFile, FileClaim) takes a SysCalls&
// and makes these calls through it. The real implementation keeps no state.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace korvu {

class SysCalls {
 public:
  virtual ~SysCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t pread(int fd, void* buf, std::size_t count, off_t offset);
  virtual ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset);
  // fcntl(fd, F_OFD_SETLK, lock)
  virtual int setLock(int fd, struct flock* lock);
  virtual int fstat(int fd, struct stat* st);
  virtual int stat(const char* path, struct stat* st);
  virtual int close(int fd);
};

// The calls of the running system.
SysCalls& realSysCalls();

}  // namespace korvu
