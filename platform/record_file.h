// Files of fixed-length records opened shared for random access (BASIC's
// OPEN ... FOR RANDOM ... SHARED), with record locks.
//
// Records count from 1. Reading past the end gives a record of NUL bytes,
// never an error; writing past the end extends the file. Reads and writes
// are pread/pwrite; sequential scans (several records read in order) are
// served from a small read-ahead, random reads fetch just their record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class SysCalls;

using Bytes = std::vector<std::uint8_t>;

enum class OpenMode {
  Random,    // create the file when it is missing (BASIC's random mode)
  Existing,  // error 53 when it is missing
  ReadOnly,  // existing file, never written
};

class RecordFile {
 public:
  // Opens `path` as it is given (callers resolve data names through
  // dataPath()). Throws RunError.
  RecordFile(const std::filesystem::path& path, std::size_t recordLength,
             OpenMode mode = OpenMode::Random);
  // The same through `sys` (tests inject faults there).
  RecordFile(const std::filesystem::path& path, std::size_t recordLength, OpenMode mode,
             SysCalls& sys);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  std::size_t recordLength() const { return recordLength_; }
  const std::filesystem::path& path() const { return path_; }

  // GET: record n (n >= 1, else error 63); NUL bytes past the end, and
  // after the bytes of a partial last record.
  Bytes read(long n) const;
  // The same into `into` (recordLength() bytes), for scans that decode
  // every record and keep no copy.
  void read(long n, std::span<std::uint8_t> into) const;
  // The same where the bytes lie (the read-ahead window or the file's own
  // buffer), no copy: valid until the next call on this file. Past the end
  // of the file fewer than recordLength() bytes (read the rest as NULs).
  std::span<const std::uint8_t> view(long n) const;
  // PUT: record n (n >= 1); shorter data is padded with NUL bytes, longer
  // data is error 50 (field overflow), a read-only file error 54.
  void write(long n, std::span<const std::uint8_t> data);
  void write(long n, std::string_view data);
  // LOF \ record length: whole records in the file. A partial last record
  // (a file cut short) is not counted; writing record count() + 1 makes it
  // whole again.
  long count() const;
  // Size in bytes (LOF).
  std::int64_t size() const;
  // Waits until what was written has reached the disk (fsync).
  void flush();
  // Cuts the file back to its first `records` records (a rollback of
  // appended records).
  void truncate(long records);

  // LOCK #f, r TO r and UNLOCK: an open-file-description lock on record r's
  // byte range. A record held through another open description (another
  // station, or another channel of this process) fails at once with error
  // 70. Taking a record this channel holds only counts up; it is released
  // when the count returns to zero. Closing the file releases all.
  void lock(long r);
  void unlock(long r);
  bool holds(long r) const;

  void close();
  bool isOpen() const { return fd_ >= 0; }

 private:
  void dropReadAhead() const;
  void checkOpen() const;
  std::int64_t offsetOf(long n) const;
  std::size_t readAt(std::uint8_t* buf, std::size_t count, std::int64_t offset) const;
  // Record n's bytes (recordLength_ of them, fewer past the end): in the
  // window, or after a read of the record alone in `into` (when given) or
  // the buffer. Returns how many there are.
  std::size_t fetch(long n, const std::uint8_t*& bytes, std::uint8_t* into) const;
  std::uint8_t* buffer(std::size_t size) const;
  void setLock(long r, short type);

  std::filesystem::path path_;
  SysCalls* sys_ = nullptr;
  std::size_t recordLength_ = 0;
  int fd_ = -1;
  bool readOnly_ = false;
  std::map<long, int> lockCounts_;
  // Read-ahead window for sequential scans: aheadHeld_ bytes of the file
  // from offset aheadStart_ (-1: none) in buffer_, filled once a run of
  // records read in order is long enough and used only while the reads
  // stay in order. Out of a scan buffer_ takes single records; it is never
  // cleared before a read fills it.
  mutable std::unique_ptr<std::uint8_t[]> buffer_;
  mutable std::size_t bufferSize_ = 0;
  mutable std::size_t aheadHeld_ = 0;
  mutable std::int64_t aheadStart_ = -1;
  mutable std::uint64_t aheadGeneration_ = 0;  // syncGeneration() when filled
  mutable long lastRead_ = -2;                 // the record read last (-2: none since a boundary)
  mutable long inOrder_ = 0;                   // records read in order up to lastRead_
};

// Holds record r of `file` locked for its lifetime, when `enabled` (the
// context's network flag); does nothing otherwise.
class RecordLock {
 public:
  RecordLock(RecordFile& file, long r, bool enabled = true);
  ~RecordLock();
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;
  void release();

 private:
  RecordFile* file_;
  long r_;
};

}  // namespace korvu
