// RecordFile: fixed-length records over pread/pwrite, a read-ahead window
// for sequential scans, and record locks.
//
// Divisions of this file:
//   1. Opening and closing
//   2. Reading, with the read-ahead window
//   3. Writing
//   4. Record locks
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/run_error.h"
#include "platform/sync_point.h"
#include "platform/sys_calls.h"

namespace korvu {

namespace {

// The read-ahead window: this many bytes, in whole records (at least one).
constexpr std::size_t kReadAheadBytes = 64 * 1024;
// Records read one after another before the window starts: an index walk
// may read two neighbours by chance, a scan reads on and on.
constexpr long kScanRun = 4;

}  // namespace

/*************************** 1. Opening and closing ***************************/

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength, OpenMode mode)
    : RecordFile(path, recordLength, mode, realSysCalls()) {}

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength, OpenMode mode,
                       SysCalls& sys)
    : path_(path), sys_(&sys), recordLength_(recordLength), readOnly_(mode == OpenMode::ReadOnly) {
  if (recordLength == 0) throw std::invalid_argument("record length 0 for " + path.string());
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Random:
      flags |= O_RDWR | O_CREAT;
      break;
    case OpenMode::Existing:
      flags |= O_RDWR;
      break;
    case OpenMode::ReadOnly:
      flags |= O_RDONLY;
      break;
  }
  int fd;
  do {
    // 0666: the umask decides, as for every other file the user makes.
    fd = sys_->open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throwSysError(errno, SysOp::Open, path.string());
  struct stat st {};
  if (sys_->fstat(fd, &st) != 0) {
    const int e = errno;
    sys_->close(fd);
    throwSysError(e, SysOp::Stat, path.string());
  }
  if (!S_ISREG(st.st_mode)) {
    // A directory (opened read-only, which the system allows) or a device.
    sys_->close(fd);
    throwSysError(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, SysOp::Open, path.string());
  }
  fd_ = fd;
}

RecordFile::~RecordFile() {
  try {
    close();
  } catch (const RunError&) {
    // Nothing to report to from a destructor; the descriptor is closed.
  }
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      sys_(other.sys_),
      recordLength_(other.recordLength_),
      fd_(other.fd_),
      readOnly_(other.readOnly_),
      lockCounts_(std::move(other.lockCounts_)),
      buffer_(std::move(other.buffer_)),
      bufferSize_(other.bufferSize_),
      aheadHeld_(other.aheadHeld_),
      aheadStart_(other.aheadStart_),
      aheadGeneration_(other.aheadGeneration_),
      lastRead_(other.lastRead_),
      inOrder_(other.inOrder_) {
  other.bufferSize_ = 0;
  other.fd_ = -1;
  other.lockCounts_.clear();
  other.dropReadAhead();
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    try {
      close();
    } catch (const RunError&) {
    }
    path_ = std::move(other.path_);
    sys_ = other.sys_;
    recordLength_ = other.recordLength_;
    fd_ = other.fd_;
    readOnly_ = other.readOnly_;
    lockCounts_ = std::move(other.lockCounts_);
    buffer_ = std::move(other.buffer_);
    bufferSize_ = other.bufferSize_;
    aheadHeld_ = other.aheadHeld_;
    aheadStart_ = other.aheadStart_;
    aheadGeneration_ = other.aheadGeneration_;
    lastRead_ = other.lastRead_;
    inOrder_ = other.inOrder_;
    other.bufferSize_ = 0;
    other.fd_ = -1;
    other.lockCounts_.clear();
    other.dropReadAhead();
  }
  return *this;
}

void RecordFile::close() {
  if (fd_ < 0) return;
  // Closing the only descriptor of our open file description releases its
  // locks; the descriptors are close-on-exec, so no started program shares it.
  lockCounts_.clear();
  dropReadAhead();
  const int fd = fd_;
  fd_ = -1;
  // Never retried: after EINTR the descriptor is closed already.
  if (sys_->close(fd) != 0 && errno != EINTR) throwSysError(errno, SysOp::Close, path_.string());
}

void RecordFile::checkOpen() const {
  if (fd_ < 0) throw RunError(rterr::kBadFileNumber, "file not open: " + path_.string());
}

std::int64_t RecordFile::offsetOf(long n) const {
  const auto len = static_cast<std::int64_t>(recordLength_);
  if (n < 1 || n > std::numeric_limits<std::int64_t>::max() / len) {
    throw RunError(rterr::kBadRecordNumber,
                   "bad record number " + std::to_string(n) + " in " + path_.string());
  }
  return (n - 1) * len;
}

std::int64_t RecordFile::size() const {
  checkOpen();
  struct stat st {};
  if (sys_->fstat(fd_, &st) != 0) throwSysError(errno, SysOp::Stat, path_.string());
  return st.st_size;
}

long RecordFile::count() const {
  return static_cast<long>(size() / static_cast<std::int64_t>(recordLength_));
}

/******************** 2. Reading, with the read-ahead window ******************/
//
// A scan reads records 1, 2, 3, ... one GET at a time. Once kScanRun
// records have been read one after another, one pread fills a window of
// about 64 KiB and the following records of the run come from it; until
// then, and for every read out of order (an index walk, a look-up), a read
// fetches its one record and nothing more. The window never outlives a call
// boundary where another station's writes must be seen: it is dropped on
// every write, lock and unlock through this object and on any read out of
// order, so a program that locks before it reads always reads the file.
// Records past what the window holds (the end of the file at the time it
// was filled) are read from the file again. A lock or unlock on ANY file of
// the process (lock 100 is on the message file) also ends every window: see
// sync_point.h.
//
// The buffer behind the window is allocated once and never cleared: pread
// fills what is used, and only the part of a record past the end of the
// file is made NUL bytes.

void RecordFile::dropReadAhead() const {
  aheadHeld_ = 0;
  aheadStart_ = -1;
  lastRead_ = -2;
  inOrder_ = 0;
}

std::uint8_t* RecordFile::buffer(std::size_t size) const {
  if (bufferSize_ < size) {
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    bufferSize_ = size;
  }
  return buffer_.get();
}

std::size_t RecordFile::readAt(std::uint8_t* buf, std::size_t count, std::int64_t offset) const {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = sys_->pread(fd_, buf + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throwSysError(errno, SysOp::Read, path_.string());
    }
    if (n == 0) break;  // the end of the file
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::size_t RecordFile::fetch(long n, const std::uint8_t*& bytes, std::uint8_t* into) const {
  checkOpen();
  const std::int64_t offset = offsetOf(n);
  if (n != lastRead_ + 1) dropReadAhead();
  const bool inWindow = aheadStart_ >= 0 && aheadGeneration_ == syncGeneration() &&
                        offset >= aheadStart_ &&
                        offset + static_cast<std::int64_t>(recordLength_) <=
                            aheadStart_ + static_cast<std::int64_t>(aheadHeld_);
  if (!inWindow && inOrder_ + 1 < kScanRun) {
    // Not (yet) a scan: this record alone.
    const long run = inOrder_;
    dropReadAhead();
    std::uint8_t* to = into != nullptr ? into : buffer(recordLength_);
    const std::size_t got = readAt(to, recordLength_, offset);
    bytes = to;
    lastRead_ = n;
    inOrder_ = run + 1;
    return got;
  }
  if (!inWindow) {
    const std::size_t records = std::max<std::size_t>(1, kReadAheadBytes / recordLength_);
    const std::size_t want = records * recordLength_;
    const long run = inOrder_;
    dropReadAhead();
    const std::size_t got = readAt(buffer(want), want, offset);  // a failure leaves no window
    aheadHeld_ = got;
    aheadStart_ = offset;
    aheadGeneration_ = syncGeneration();
    inOrder_ = run;
  }
  const auto from = static_cast<std::size_t>(offset - aheadStart_);
  bytes = buffer_.get() + from;
  lastRead_ = n;
  ++inOrder_;
  return std::min(recordLength_, aheadHeld_ - from);
}

Bytes RecordFile::read(long n) const {
  const std::uint8_t* bytes = nullptr;
  const std::size_t got = fetch(n, bytes, nullptr);
  Bytes out(bytes, bytes + got);
  out.resize(recordLength_, 0);  // past the end: NUL bytes
  return out;
}

void RecordFile::read(long n, std::span<std::uint8_t> into) const {
  if (into.size() != recordLength_) {
    throw std::invalid_argument("a buffer of " + std::to_string(into.size()) +
                                " bytes for a record of " + std::to_string(recordLength_));
  }
  const std::uint8_t* bytes = nullptr;
  const std::size_t got = fetch(n, bytes, into.data());
  if (bytes != into.data()) std::copy_n(bytes, got, into.begin());
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), 0);
}

std::span<const std::uint8_t> RecordFile::view(long n) const {
  const std::uint8_t* bytes = nullptr;
  const std::size_t got = fetch(n, bytes, nullptr);
  return {bytes, got};
}

/********************************* 3. Writing *********************************/

void RecordFile::write(long n, std::span<const std::uint8_t> data) {
  checkOpen();
  dropReadAhead();
  const std::int64_t offset = offsetOf(n);
  if (readOnly_) throw RunError(rterr::kBadFileMode, "file opened read-only: " + path_.string());
  if (data.size() > recordLength_) {
    throw RunError(rterr::kFieldOverflow, std::to_string(data.size()) + " bytes for a record of " +
                                              std::to_string(recordLength_) + " in " +
                                              path_.string());
  }
  Bytes record(recordLength_, 0);
  std::copy(data.begin(), data.end(), record.begin());
  std::size_t done = 0;
  while (done < record.size()) {
    const ssize_t w = sys_->pwrite(fd_, record.data() + done, record.size() - done,
                                   static_cast<off_t>(offset + done));
    if (w < 0) {
      if (errno == EINTR) continue;
      throwSysError(errno, SysOp::Write, path_.string());
    }
    if (w == 0) throwSysError(ENOSPC, SysOp::Write, path_.string());
    done += static_cast<std::size_t>(w);
  }
}

void RecordFile::write(long n, std::string_view data) {
  write(n, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()),
                                         data.size()));
}

void RecordFile::flush() {
  checkOpen();
  while (sys_->fsync(fd_) != 0) {
    if (errno == EINTR) continue;
    throwSysError(errno, SysOp::Write, path_.string());
  }
}

void RecordFile::truncate(long records) {
  checkOpen();
  dropReadAhead();
  if (readOnly_) throw RunError(rterr::kBadFileMode, "file opened read-only: " + path_.string());
  const std::int64_t length =
      records <= 0 ? 0 : offsetOf(records) + static_cast<std::int64_t>(recordLength_);
  while (sys_->ftruncate(fd_, length) != 0) {
    if (errno == EINTR) continue;
    throwSysError(errno, SysOp::Write, path_.string());
  }
}

/******************************* 4. Record locks ******************************/
//
// Why open-file-description locks. Classic POSIX record locks (F_SETLK)
// belong to the process: closing ANY descriptor of a file drops every lock
// the process holds on it, so opening and closing the message file for a
// moment in some module would silently release a lock another module is
// relying on. OFD locks (F_OFD_SETLK) belong to the open file description
// made by one open(): they go away only when that description is closed,
// and two descriptions conflict with each other even inside one process.
//
// Counted per channel. A RecordFile is one channel, so one description. A
// channel taking a record it holds already only counts up (the kernel would
// merge the ranges and the first unlock would free them); the record is
// released when the count returns to zero; a release the system refuses
// leaves it counted as held. Unlocking a record the channel does not hold
// does nothing, as UNLOCK of a free record does nothing.
//
// A held record fails at once. The lock is F_OFD_SETLK, never the waiting
// F_OFD_SETLKW: a record held through another description (another station,
// or another channel of this program) is error 70 straight away, and the
// error trap decides: with a network it retries (with short pauses), else
// it tells the operator. A blocking wait here could never be interrupted by
// a key and would hang a station behind a colleague's open form.
//
// Read-only channels take read locks (a write lock needs a descriptor open
// for writing); these still keep every writer's lock out.

void RecordFile::setLock(long r, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(offsetOf(r));
  fl.l_len = static_cast<off_t>(recordLength_);
  fl.l_pid = 0;  // required for OFD locks
  while (sys_->setLock(fd_, &fl) != 0) {
    if (errno == EINTR) continue;
    throwSysError(errno, SysOp::Lock, path_.string() + " record " + std::to_string(r));
  }
}

void RecordFile::lock(long r) {
  checkOpen();
  offsetOf(r);
  // A lock marks the point from which other stations' writes must be seen.
  markSyncPoint();
  dropReadAhead();
  if (auto it = lockCounts_.find(r); it != lockCounts_.end()) {
    ++it->second;
    return;
  }
  setLock(r, readOnly_ ? F_RDLCK : F_WRLCK);
  lockCounts_[r] = 1;
}

void RecordFile::unlock(long r) {
  markSyncPoint();
  dropReadAhead();
  auto it = lockCounts_.find(r);
  if (fd_ < 0 || it == lockCounts_.end()) return;
  if (it->second > 1) {
    --it->second;
    return;
  }
  lockCounts_.erase(it);
  try {
    setLock(r, F_UNLCK);
  } catch (const RunError&) {
    // The record is still held: trying the release again tries it again.
    lockCounts_[r] = 1;
    throw;
  }
}

bool RecordFile::holds(long r) const {
  return lockCounts_.contains(r);
}

RecordLock::RecordLock(RecordFile& file, long r, bool enabled) : file_(nullptr), r_(r) {
  if (!enabled) return;
  file.lock(r);
  file_ = &file;
}

RecordLock::~RecordLock() {
  try {
    release();
  } catch (const RunError&) {
    // The record is freed at the latest when the file closes.
  }
}

void RecordLock::release() {
  RecordFile* file = file_;
  file_ = nullptr;
  if (file) file->unlock(r_);
}

}  // namespace korvu
