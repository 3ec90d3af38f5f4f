// Chaining: the context block handed over in an inherited memory file, and
// the exec of the next program.
//
// Life cycle of the block:
//   ExecChainer::start   memfd "korvu-context" made WITHOUT close-on-exec,
//                        the block written, KORVU_CONTEXT_FD set, exec
//   next program         takeHandedContext reads the block from offset 0,
//                        closes the descriptor and clears the variable
// A start without a block clears the variable, so a stale number never
// reaches the next program. A failed exec closes the memory file again.
#include "platform/chain.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/run_error.h"

namespace korvu {

namespace {

constexpr const char* kContextFdVariable = "KORVU_CONTEXT_FD";
// Far more than a context block; a larger memory file is not ours.
constexpr std::int64_t kMaxBlock = 64 * 1024;

std::optional<int> parseFd(std::string_view text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(std::string(text));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> takeHandedContext() {
  const char* value = std::getenv(kContextFdVariable);
  if (!value) return std::nullopt;
  const std::optional<int> fd = parseFd(value);
  ::unsetenv(kContextFdVariable);
  // Standard input, output and error are never the block.
  if (!fd || *fd <= STDERR_FILENO) return std::nullopt;
  if (::fcntl(*fd, F_GETFD) < 0) return std::nullopt;  // not open
  // Only a memory file answers F_GET_SEALS; any other descriptor the number
  // names is not ours to read or close.
  if (::fcntl(*fd, F_GET_SEALS) < 0) return std::nullopt;
  // Files of a memory file system answer it too: the name tells them apart.
  std::error_code ec;
  const std::string name =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(*fd), ec).string();
  if (!ec && name.rfind("/memfd:", 0) != 0) return std::nullopt;
  struct stat st {};
  std::optional<std::vector<std::uint8_t>> block;
  if (::fstat(*fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kMaxBlock) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n =
          ::pread(*fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done == bytes.size()) block = std::move(bytes);
  }
  ::close(*fd);
  return block;
}

std::filesystem::path programDirectory() {
  if (const char* dir = std::getenv("KORVU_BIN_DIR"); dir && *dir) return dir;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return ".";
  return exe.parent_path();
}

bool isProgramName(std::string_view name) {
  return !name.empty() && name.size() <= 8 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

void ExecChainer::start(const std::string& program,
                        const std::optional<std::vector<std::uint8_t>>& context) {
  if (!isProgramName(program)) {
    throw RunError(rterr::kFileNotFound, "cannot start \"" + program + "\": not a program name");
  }
  const std::filesystem::path path = dir_ / program;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throwSysError(errno, SysOp::Exec, path.string());
  if (!S_ISREG(st.st_mode)) throwSysError(EACCES, SysOp::Exec, path.string());

  int memfd = -1;
  if (context) {
    // No MFD_CLOEXEC: the descriptor must survive the exec.
    memfd = ::memfd_create("korvu-context", 0);
    if (memfd < 0) throwSysError(errno, SysOp::Open, "memfd korvu-context");
    if (memfd <= STDERR_FILENO) {
      // Standard streams were closed; keep the block off their numbers.
      const int moved = ::fcntl(memfd, F_DUPFD, STDERR_FILENO + 1);
      const int e = errno;
      ::close(memfd);
      if (moved < 0) throwSysError(e, SysOp::Open, "memfd korvu-context");
      memfd = moved;
    }
    std::size_t done = 0;
    while (done < context->size()) {
      const long n = sys_.write(memfd, context->data() + done, context->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int e = n < 0 ? errno : ENOSPC;
        sys_.close(memfd);
        throwSysError(e, SysOp::Write, "memfd korvu-context");
      }
      done += static_cast<std::size_t>(n);
    }
    ::lseek(memfd, 0, SEEK_SET);
    ::setenv(kContextFdVariable, std::to_string(memfd).c_str(), 1);
  } else {
    ::unsetenv(kContextFdVariable);
  }

  display_.suspendForExec();
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  ::execv(path.c_str(), argv);

  // Only reached when the exec failed.
  const int e = errno;
  if (memfd >= 0) ::close(memfd);
  ::unsetenv(kContextFdVariable);
  throwSysError(e, SysOp::Exec, path.string());
}

}  // namespace korvu
