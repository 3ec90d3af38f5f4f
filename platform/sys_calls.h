// The system calls the file code makes, behind one interface, so that a
// test can make the Nth call fail (ENOSPC on a pwrite, EIO on a pread, a
// short transfer, EINTR) and check what reaches the file and the caller.
//
// Instrumented: the data-file code (RecordFile, FileClaim) and the rollback
// journal take a SysCalls& and make these calls through it. The real
// implementation keeps no state.
//
// The types are the plain C++ ones the system's own are on Linux (ssize_t
// is long, off_t a 64-bit integer, mode_t unsigned), so that code outside
// the platform can name and override these calls without the system's
// headers; the structures are only declared here.
#pragma once

#include <cstddef>
#include <cstdint>

struct flock;
struct stat;

namespace korvu {

class SysCalls {
 public:
  virtual ~SysCalls() = default;
  virtual int open(const char* path, int flags, unsigned mode);
  virtual long pread(int fd, void* buf, std::size_t count, std::int64_t offset);
  virtual long pwrite(int fd, const void* buf, std::size_t count, std::int64_t offset);
  // fcntl(fd, F_OFD_SETLK, lock)
  virtual int setLock(int fd, struct flock* lock);
  virtual int fstat(int fd, struct stat* st);
  virtual int stat(const char* path, struct stat* st);
  virtual int fsync(int fd);
  virtual int ftruncate(int fd, std::int64_t length);
  virtual int unlink(const char* path);
  virtual int close(int fd);
};

// The calls of the running system.
SysCalls& realSysCalls();

}  // namespace korvu
