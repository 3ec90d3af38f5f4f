#include "platform/run_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace korvu {

RunError::RunError(int code, std::string detail)
    : std::runtime_error(std::move(detail)), code_(code) {}

namespace {

struct ErrnoRow {
  int errnum;
  std::optional<SysOp> op;  // nothing: any call
  int code;
};

// errno -> run-time error. The first row that matches wins, so the rows for
// one kind of call come before the general rows of the same errno. An errno
// with no row is error 57 (device I/O error), the run-time's own answer to a
// disk or device failure it cannot name; the trap shows it and ends the
// program rather than retrying something it does not understand.
constexpr ErrnoRow kErrnoTable[] = {
    // errno        call             error
    // Record locks: only a lock held through another open file (another
    // station, or another channel of this process) is error 70.
    {EAGAIN, SysOp::Lock, rterr::kPermissionDenied},
    {EACCES, SysOp::Lock, rterr::kPermissionDenied},  // the same, as POSIX allows it
    {ENOLCK, SysOp::Lock, rterr::kTooManyFiles},      // the system's lock table is full

    // Opening or driving a device (a printer file or program): whatever
    // keeps it from opening means the device is not there.
    {ENOENT, SysOp::Device, rterr::kDeviceUnavailable},
    {ENOTDIR, SysOp::Device, rterr::kDeviceUnavailable},
    {ENXIO, SysOp::Device, rterr::kDeviceUnavailable},
    {ENODEV, SysOp::Device, rterr::kDeviceUnavailable},
    {EBUSY, SysOp::Device, rterr::kDeviceUnavailable},
    {EACCES, SysOp::Device, rterr::kDeviceUnavailable},
    {EPERM, SysOp::Device, rterr::kDeviceUnavailable},
    {EROFS, SysOp::Device, rterr::kDeviceUnavailable},
    {EISDIR, SysOp::Device, rterr::kDeviceUnavailable},
    {ETIMEDOUT, SysOp::Device, rterr::kDeviceTimeout},
    {EPIPE, std::nullopt, rterr::kDeviceFault},  // the printer program went away

    // Starting a program.
    {ENOENT, SysOp::Exec, rterr::kFileNotFound},
    {ENOEXEC, SysOp::Exec, rterr::kFileNotFound},  // there, but not a program

    // Names and paths. ENOENT is the file; throwSysError makes it 76 when
    // the folder the file should be in is missing.
    {ENOENT, std::nullopt, rterr::kFileNotFound},
    {ENOTDIR, std::nullopt, rterr::kPathNotFound},  // a part of the path is a file
    {ELOOP, std::nullopt, rterr::kPathNotFound},
    {ENAMETOOLONG, std::nullopt, rterr::kBadFileName},
    {EINVAL, SysOp::Open, rterr::kBadFileName},
    {EEXIST, std::nullopt, rterr::kFileExists},

    // Access: a read-only file or folder, no permission, a directory where
    // a file was expected, a program file being written.
    {EACCES, std::nullopt, rterr::kPathFileAccess},
    {EPERM, std::nullopt, rterr::kPathFileAccess},
    {EROFS, std::nullopt, rterr::kPathFileAccess},
    {EISDIR, std::nullopt, rterr::kPathFileAccess},
    {ETXTBSY, std::nullopt, rterr::kPathFileAccess},
    {EBUSY, std::nullopt, rterr::kPathFileAccess},

    // Space and resources.
    {ENOSPC, std::nullopt, rterr::kDiskFull},
    {EDQUOT, std::nullopt, rterr::kDiskFull},
    {EFBIG, std::nullopt, rterr::kDiskFull},  // past the largest file allowed
    {EMFILE, std::nullopt, rterr::kTooManyFiles},
    {ENFILE, std::nullopt, rterr::kTooManyFiles},
    {ENOMEM, std::nullopt, rterr::kOutOfMemory},

    // The hardware and our own descriptors.
    {EIO, std::nullopt, rterr::kDeviceIo},
    {EBADF, std::nullopt, rterr::kBadFileNumber},
};

const char* callName(SysOp op) {
  switch (op) {
    case SysOp::Open:
      return "open";
    case SysOp::Read:
      return "read";
    case SysOp::Write:
      return "write";
    case SysOp::Seek:
      return "seek";
    case SysOp::Lock:
      return "lock";
    case SysOp::Close:
      return "close";
    case SysOp::Remove:
      return "remove";
    case SysOp::Stat:
      return "stat";
    case SysOp::Exec:
      return "exec";
    case SysOp::Device:
      return "device";
  }
  return "call";
}

// ENOENT on a file whose folder is missing is "path not found".
bool folderMissing(std::string_view path) {
  if (path.empty()) return false;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return false;  // the current directory
  std::error_code ec;
  return !std::filesystem::is_directory(parent, ec);
}

// KORVU_TRACE names a file that collects every system error, one line each.
// Best effort: a trace that cannot be written is skipped.
void trace(const std::string& line) {
  const char* file = std::getenv("KORVU_TRACE");
  if (!file || !*file) return;
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
  ::close(fd);
}

// The table's answer; nothing when it has no row for the error.
std::optional<int> tableCode(int errnum, SysOp op) {
  for (const ErrnoRow& row : kErrnoTable) {
    if (row.errnum == errnum && (!row.op || *row.op == op)) return row.code;
  }
  return std::nullopt;
}

}  // namespace

void traceRunError(std::string_view line) {
  trace(std::string(line));
}

int runErrorFromErrno(int errnum, SysOp op) {
  return tableCode(errnum, op).value_or(rterr::kDeviceIo);
}

void throwSysError(int errnum, SysOp op, std::string_view path, int line, const char* file) {
  const std::optional<int> mapped = tableCode(errnum, op);
  int code = mapped.value_or(rterr::kDeviceIo);
  if (code == rterr::kFileNotFound && op != SysOp::Exec && folderMissing(path)) {
    code = rterr::kPathNotFound;
  }
  std::string detail =
      std::string(callName(op)) + " " + std::string(path) + ": " + std::strerror(errnum) +
      " (errno " + std::to_string(errnum) + ") -> error " + std::to_string(code) + " [" +
      std::filesystem::path(file).filename().string() + ":" + std::to_string(line) + "]";
  trace(detail);
  RunError error(code, std::move(detail));
  if (!mapped) {
    error.setUnforeseen(std::string(callName(op)) + " " + std::string(path) + ": " +
                        std::strerror(errnum));
  }
  throw error;
}

}  // namespace korvu
