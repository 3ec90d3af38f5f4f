#include "platform/file_claim.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/run_error.h"

namespace korvu {

namespace {

// Tries of a path that keeps being deleted or replaced under the claim
// before it counts as another station's.
constexpr int kClaimTries = 100;

}  // namespace

FileClaim::Attempt FileClaim::tryClaim(const std::filesystem::path& path, IfMissing ifMissing,
                                       SysCalls& sys) {
  const int flags = O_RDWR | O_CLOEXEC | (ifMissing == IfMissing::Create ? O_CREAT : 0);
  for (int tries = 1;; ++tries) {
    const int fd = sys.open(path.c_str(), flags, 0666);
    if (fd < 0) {
      if (errno == ENOENT && ifMissing == IfMissing::Fail) return {ClaimStatus::Missing, {}};
      throwSysError(errno, SysOp::Open, path.string());
    }
    struct flock lk {};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    lk.l_start = 0;
    lk.l_len = 0;  // to the end, however far the file grows
    lk.l_pid = 0;  // OFD locks require 0 here
    if (sys.setLock(fd, &lk) != 0) {
      const int e = errno;
      sys.close(fd);
      if (e == EAGAIN || e == EACCES) return {ClaimStatus::HeldElsewhere, {}};
      throwSysError(e, SysOp::Lock, path.string());
    }
    // Is what we locked still the file the path names?
    struct stat locked {};
    struct stat named {};
    if (sys.fstat(fd, &locked) != 0) {
      const int e = errno;
      sys.close(fd);
      throwSysError(e, SysOp::Stat, path.string());
    }
    if (sys.stat(path.c_str(), &named) == 0) {
      if (named.st_dev == locked.st_dev && named.st_ino == locked.st_ino) {
        return {ClaimStatus::Claimed, FileClaim(path, fd, &sys)};
      }
    } else if (errno != ENOENT) {
      const int e = errno;
      sys.close(fd);
      throwSysError(e, SysOp::Stat, path.string());
    }
    // Deleted, or deleted and made again, since the open: start over.
    sys.close(fd);
    if (tries >= kClaimTries) return {ClaimStatus::HeldElsewhere, {}};
  }
}

FileClaim::~FileClaim() {
  release();
}

FileClaim::FileClaim(FileClaim&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), sys_(other.sys_) {
  other.fd_ = -1;
}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept {
  if (this != &other) {
    release();
    path_ = std::move(other.path_);
    fd_ = other.fd_;
    sys_ = other.sys_;
    other.fd_ = -1;
  }
  return *this;
}

std::int64_t FileClaim::size() const {
  if (fd_ < 0) return 0;
  struct stat st {};
  if (sys_->fstat(fd_, &st) != 0) throwSysError(errno, SysOp::Stat, path_.string());
  return static_cast<std::int64_t>(st.st_size);
}

int FileClaim::emptyForWriting() const {
  if (fd_ < 0) throw RunError(rterr::kBadFileNumber, "no claim on " + path_.string());
  if (::ftruncate(fd_, 0) != 0) throwSysError(errno, SysOp::Write, path_.string());
  if (::lseek(fd_, 0, SEEK_SET) < 0) throwSysError(errno, SysOp::Seek, path_.string());
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) throwSysError(errno, SysOp::Open, path_.string());
  return fd;
}

void FileClaim::removeAndRelease() {
  if (fd_ < 0) return;
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
    throwSysError(errno, SysOp::Remove, path_.string());
  }
  release();
}

void FileClaim::release() {
  if (fd_ < 0) return;
  // Closing the claim's own descriptor drops its lock.
  sys_->close(fd_);
  fd_ = -1;
}

}  // namespace korvu
