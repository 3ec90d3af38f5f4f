/*
 * Creates, reads and removes whole files through the system calls passed in, and turns a failing
 * errno into a RunError that names the path. Writing goes in a fixed order: the bytes, fsync of
 * the file, close, then fsync of its folder. A failure at any of these steps removes the new file
 * before the error goes on to the caller.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/run_error.h"

namespace korvu {

namespace {

// fsync on the folder holding `path`, so that a file just made is found
// there after a power failure.
void syncFolder(const std::filesystem::path& path, SysCalls& sys) {
  std::filesystem::path folder = path.parent_path();
  // A bare file name such as "A.TMP" has an empty parent path and lies in the current folder.
  if (folder.empty()) folder = ".";
  const int fd = sys.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) throwSysError(errno, SysOp::Open, folder.string());
  int rc;
  while ((rc = sys.fsync(fd)) != 0 && errno == EINTR) {
  }
  // Saved before close, which may change errno.
  const int e = errno;
  sys.close(fd);
  // Some file systems cannot sync a folder; the file itself is on the disk.
  if (rc != 0 && e != EINVAL) throwSysError(e, SysOp::Write, folder.string());
}

void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path,
              SysCalls& sys) {
  std::size_t done = 0;
  // pwrite may take fewer bytes than asked. If 4096 of 10000 are taken, the next turn writes the
  // other 5904 at offset 4096.
  while (done < bytes.size()) {
    const long n =
        sys.pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<std::int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throwSysError(errno, SysOp::Write, path.string());
    }
    // Without this, a write that takes nothing would repeat for ever.
    if (n == 0) throwSysError(ENOSPC, SysOp::Write, path.string());
    done += static_cast<std::size_t>(n);
  }
  while (sys.fsync(fd) != 0) {
    if (errno == EINTR) continue;
    throwSysError(errno, SysOp::Write, path.string());
  }
}

}  // namespace

void writeDurableFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      SysCalls& sys) {
  // O_EXCL makes an existing file fail here, before the try block, so the cleanup below never
  // deletes a file that this call did not create.
  const int fd = sys.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throwSysError(errno, SysOp::Open, path.string());
  // Keeps the handler from closing the descriptor twice; its number may already belong to another
  // file.
  bool open = true;
  try {
    writeAll(fd, bytes, path, sys);
    open = false;  // closed even when close fails
    if (sys.close(fd) != 0 && errno != EINTR) throwSysError(errno, SysOp::Close, path.string());
    syncFolder(path, sys);
  } catch (const RunError&) {
    if (open) sys.close(fd);
    sys.unlink(path.c_str());
    throw;
  }
}

std::optional<Bytes> readWholeBytes(const std::filesystem::path& path, SysCalls& sys) {
  const int fd = sys.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throwSysError(errno, SysOp::Open, path.string());
  }
  Bytes out;
  try {
    std::uint8_t buf[8192];
    for (;;) {
      // The bytes gathered so far are also the next offset, so a short read simply continues where
      // it stopped.
      const long n = sys.pread(fd, buf, sizeof buf, static_cast<std::int64_t>(out.size()));
      if (n < 0) {
        if (errno == EINTR) continue;
        throwSysError(errno, SysOp::Read, path.string());
      }
      if (n == 0) break;
      out.insert(out.end(), buf, buf + n);
    }
  } catch (const RunError&) {
    sys.close(fd);
    throw;
  }
  sys.close(fd);
  return out;
}

void deleteFile(const std::filesystem::path& path, SysCalls& sys) {
  if (sys.unlink(path.c_str()) != 0 && errno != ENOENT) {
    throwSysError(errno, SysOp::Remove, path.string());
  }
}

}  // namespace korvu
