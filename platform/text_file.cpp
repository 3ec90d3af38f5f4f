/*
 * Reads and writes DOS-style text through a stdio stream whose descriptor calls go to a SysCalls
 * object. The TextFile constructor opens the descriptor, wraps it in a Channel and hands that to
 * fopencookie; from then on stdio calls channelRead, channelWrite and channelClose, and the last
 * of these frees the Channel. The free functions at the end take paths and use the system calls
 * directly, outside SysCalls and the stream.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/run_error.h"

namespace korvu {

namespace {

constexpr int kDosEndOfFile = 0x1A;

// Close-on-exec, so no started program inherits the file.
int openFlags(TextMode mode) {
  switch (mode) {
    case TextMode::Input:
      return O_RDONLY | O_CLOEXEC;
    case TextMode::Output:
      return O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    case TextMode::Append:
      return O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
  }
  return O_RDONLY | O_CLOEXEC;
}

// The stdio stream's own descriptor calls, through SysCalls: stdio keeps
// the buffering and the line handling, the calls stay swappable. With
// O_APPEND every write lands at the end whatever the offset says.
struct Channel {
  SysCalls* sys;
  int fd;
  // Kept here because pread and pwrite do not move the descriptor's own position.
  std::int64_t offset;
};

ssize_t channelRead(void* cookie, char* buf, std::size_t size) {
  auto* c = static_cast<Channel*>(cookie);
  for (;;) {
    const long n = c->sys->pread(c->fd, buf, size, c->offset);
    if (n < 0 && errno == EINTR) continue;
    if (n > 0) c->offset += n;
    return n;
  }
}

// All or nothing: stdio counts a short write as a failed one; errno tells.
ssize_t channelWrite(void* cookie, const char* buf, std::size_t size) {
  auto* c = static_cast<Channel*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    const long n = c->sys->pwrite(c->fd, buf + done, size - done, c->offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so one is supplied for the caller to report; looping on
      // it instead might never end.
      if (n == 0) errno = ENOSPC;
      return 0;
    }
    done += static_cast<std::size_t>(n);
    c->offset += n;
  }
  return static_cast<ssize_t>(done);
}

// Runs once per Channel: from fclose, or from the constructor when no stream could be made.
int channelClose(void* cookie) {
  auto* c = static_cast<Channel*>(cookie);
  const int rc = c->sys->close(c->fd);
  delete c;
  return rc;
}

}  // namespace

TextFile::TextFile(const std::filesystem::path& path, TextMode mode, SysCalls& sys)
    : path_(path), mode_(mode) {
  int fd;
  do {
    fd = sys.open(path.c_str(), openFlags(mode), 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throwSysError(errno, SysOp::Open, path.string());
  struct stat st {};
  // A directory can be opened for reading, so it has to be turned away here. The destructor does
  // not run when the constructor throws, so the descriptor is closed by hand.
  if (sys.fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    sys.close(fd);
    throwSysError(EISDIR, SysOp::Open, path.string());
  }
  auto* channel = new Channel{&sys, fd, 0};
  // Append also uses "wb": this mode only sets the stream's direction, as truncating or appending
  // was settled by openFlags.
  std::FILE* f =
      fopencookie(channel, mode == TextMode::Input ? "rb" : "wb",
                  cookie_io_functions_t{channelRead, channelWrite, nullptr, channelClose});
  if (!f) {
    const int e = errno;
    channelClose(channel);
    throwSysError(e, SysOp::Open, path.string());
  }
  f_ = f;
}

// The result of fclose is dropped here, so a caller that must know whether the last buffered bytes
// were written calls close() first.
TextFile::~TextFile() {
  if (f_) std::fclose(f_);
}

TextFile::TextFile(TextFile&& other) noexcept
    : path_(std::move(other.path_)), f_(other.f_), mode_(other.mode_) {
  other.f_ = nullptr;
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    if (f_) std::fclose(f_);
    path_ = std::move(other.path_);
    f_ = other.f_;
    mode_ = other.mode_;
    other.f_ = nullptr;
  }
  return *this;
}

// Takes LF or CR LF as the line end and drops only the one CR before it. "A\r\n\nB" gives "A", "",
// "B" and then nullopt, so an empty line stays distinct from the end.
std::optional<std::string> TextFile::readLine() {
  if (!f_) throw RunError(rterr::kBadFileNumber, "file not open: " + path_.string());
  if (mode_ != TextMode::Input) {
    throw RunError(rterr::kBadFileMode, "file not open for input: " + path_.string());
  }
  std::string line;
  bool any = false;
  for (;;) {
    const int c = std::getc(f_);
    if (c == EOF) {
      if (std::ferror(f_)) throwSysError(errno, SysOp::Read, path_.string());
      break;
    }
    if (c == kDosEndOfFile) {
      // Left in place, so every later read sees the end as well.
      std::ungetc(c, f_);
      break;
    }
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line.push_back(static_cast<char>(c));
  }
  if (!any) return std::nullopt;
  // The last line of a file without a line end (or cut before its LF).
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Peeks one byte and puts it back, so the next readLine() still gets it.
bool TextFile::atEnd() {
  if (!f_ || mode_ != TextMode::Input) return true;
  const int c = std::getc(f_);
  if (c == EOF) {
    if (std::ferror(f_)) throwSysError(errno, SysOp::Read, path_.string());
    return true;
  }
  std::ungetc(c, f_);
  return c == kDosEndOfFile;
}

void TextFile::write(std::string_view bytes) {
  if (!f_) throw RunError(rterr::kBadFileNumber, "file not open: " + path_.string());
  if (mode_ == TextMode::Input) {
    throw RunError(rterr::kBadFileMode, "file open for input: " + path_.string());
  }
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) {
    throwSysError(errno ? errno : EIO, SysOp::Write, path_.string());
  }
}

void TextFile::writeLine(std::string_view text) {
  write(text);
  write("\r\n");
}

void TextFile::flush() {
  if (f_ && std::fflush(f_) != 0) throwSysError(errno, SysOp::Write, path_.string());
}

void TextFile::close() {
  if (!f_) return;
  // f_ is cleared before fclose because the stream is gone even when fclose fails; otherwise the
  // destructor would close it a second time after the throw.
  std::FILE* f = f_;
  f_ = nullptr;
  // fclose writes what is buffered: a full disk shows here.
  if (std::fclose(f) != 0) throwSysError(errno, SysOp::Close, path_.string());
}

// Returns the raw bytes, with CRs and 0x1A kept. A missing file gives nullopt, an empty one an
// empty string.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throwSysError(errno, SysOp::Open, path.string());
  }
  std::string out;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, since close may change errno.
      const int e = errno;
      ::close(fd);
      throwSysError(e, SysOp::Read, path.string());
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

// -1 means missing or not a regular file; 0 is a real, empty file.
std::int64_t fileLength(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    throwSysError(errno, SysOp::Stat, path.string());
  }
  return S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : -1;
}

// False means there was nothing to remove; other failures throw.
bool removeFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  throwSysError(errno, SysOp::Remove, path.string());
}

}  // namespace korvu
