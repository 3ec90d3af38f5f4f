/*
 * Creates files and directories, passing failures to throwSysError. A new file is opened
 * exclusively, given its exact mode when only its owner may write, then filled and closed. A
 * failed mode change or write removes it again.
 */
#include "platform/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/run_error.h"

namespace korvu {

bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, NewFileAccess access) {
  const bool ownerOnly = access == NewFileAccess::OwnerWrites;
  // O_EXCL tests and creates in one step; the umask cuts the mode, so 0644 under 077 starts as
  // 0600.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0644 : 0666);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    throwSysError(errno, SysOp::Open, path.string());
  }
  // Exactly rw-r--r--: readable by every station, changed by its owner.
  if (ownerOnly && ::fchmod(fd, 0644) != 0) {
    // Kept first, since close and unlink may change errno.
    const int e = errno;
    ::close(fd);
    ::unlink(path.c_str());
    throwSysError(e, SysOp::Write, path.string());
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      ::unlink(path.c_str());
      throwSysError(e, SysOp::Write, path.string());
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throwSysError(errno, SysOp::Close, path.string());
  return true;
}

void makeDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  // A directory that exists already sets no error, so ec alone tells failure.
  std::filesystem::create_directories(path, ec);
  if (ec) throwSysError(ec.value(), SysOp::Open, path.string());
}

}  // namespace korvu
