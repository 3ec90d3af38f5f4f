#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/run_error.h"

namespace korvu {

namespace {

constexpr int kDosEndOfFile = 0x1A;

const char* fopenMode(TextMode mode) {
  // "e": close-on-exec, so no started program inherits the file.
  switch (mode) {
    case TextMode::Input:
      return "rbe";
    case TextMode::Output:
      return "wbe";
    case TextMode::Append:
      return "abe";
  }
  return "rbe";
}

}  // namespace

TextFile::TextFile(const std::filesystem::path& path, TextMode mode) : path_(path), mode_(mode) {
  std::FILE* f = std::fopen(path.c_str(), fopenMode(mode));
  if (!f) throwSysError(errno, SysOp::Open, path.string());
  struct stat st {};
  if (::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    throwSysError(EISDIR, SysOp::Open, path.string());
  }
  f_ = f;
}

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
  std::FILE* f = f_;
  f_ = nullptr;
  // fclose writes what is buffered: a full disk shows here.
  if (std::fclose(f) != 0) throwSysError(errno, SysOp::Close, path_.string());
}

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

std::int64_t fileLength(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    throwSysError(errno, SysOp::Stat, path.string());
  }
  return S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : -1;
}

bool removeFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  throwSysError(errno, SysOp::Remove, path.string());
}

}  // namespace korvu
