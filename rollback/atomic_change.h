// One change of one or more record files that lands whole or not at all.
//
// Writes are held in memory until commit(); reads through the change see
// its own writes. commit():
//   (1) writes the journal file: for every record to be written, the file's
//       name, the record number, the bytes the record holds now (NUL past
//       the end) and the bytes it will hold, plus each file's record count
//       before the change, ending with a checksummed trailer; flushes it
//       (and its folder);
//   (2) writes the records in the order they were first written;
//   (3) flushes the files;
//   (4) removes the journal.
// A failure in (1) leaves the files untouched (a journal without its
// trailer counts as none, and the journal is removed where the system lets
// it); a failure in (2) to (4) leaves the journal for the next station.
//
// The change must be made, committed and rolled back under the one lock
// that guards the files (lock 102 for the stock-key index): the journal
// says what the files held under that lock.
//
// rollBack() is run by whoever takes that lock, before anything else. For
// every record of a complete journal:
//   - one that still holds what the change wrote (or a write of it cut
//     short: the new bytes up to some point, the old ones after) gets its
//     old bytes back;
//   - one that holds its old bytes is left;
//   - one that holds anything else makes the result Diverged: another
//     program changed the file after the interruption; the caller rebuilds
//     what it can from its own source and says so.
// Files the change appended to are cut back to their old count where
// everything past that count is what the change wrote. The files are
// flushed and the journal removed at the end. A failure part way leaves the
// journal; running rollBack again finishes the work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/record_file.h"
#include "platform/sys_calls.h"

namespace korvu {

class AtomicChange {
 public:
  explicit AtomicChange(std::filesystem::path journalPath, SysCalls& sys = realSysCalls());

  // This change's write of record n, or the file's record.
  Bytes read(const RecordFile& file, long n) const;
  // Holds the write of record n (n >= 1; padded with NUL bytes, error 50
  // when longer than a record) until commit().
  void write(RecordFile& file, long n, std::span<const std::uint8_t> bytes);
  // The file's count with this change's appends.
  long count(const RecordFile& file) const;
  // Nothing written since the last commit.
  bool empty() const { return writes_.empty(); }
  // Lands every write (see above); the change is empty afterwards, also
  // when commit() fails.
  void commit();
  // Forgets the writes not committed.
  void discard();

  const std::filesystem::path& journalPath() const { return journalPath_; }

 private:
  struct Write {
    RecordFile* file;
    long record;
    Bytes bytes;
  };

  std::filesystem::path journalPath_;
  SysCalls& sys_;
  std::vector<Write> writes_;  // in the order first written
  std::map<std::pair<const RecordFile*, long>, std::size_t> where_;
};

enum class Recovery { NoJournal, RolledBack, Diverged };

// See above. `files` are the files the journal may name, found by their
// file names.
Recovery rollBack(const std::filesystem::path& journalPath, std::span<RecordFile* const> files,
                  SysCalls& sys = realSysCalls());

}  // namespace korvu
