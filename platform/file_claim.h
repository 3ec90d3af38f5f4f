// An advisory claim on a whole file, held by one station at a time.
//
// Spool files carry no mark of their own that they are being written: a
// report is written into an empty file, and an empty file counts as free.
// A claim closes that gap. It is an open-file-description (OFD) write lock
// on the whole file, from byte 0 to any length it grows to, taken with
// F_OFD_SETLK so that it fails at once instead of waiting. OFD locks belong
// to the descriptor the claim opened, not to the process: closing some
// other descriptor of the same file (the channel the report is written
// through, for instance) never drops the claim, and two claims in one
// process exclude each other just as two stations do.
//
// The lock is advisory: it stops only those who ask for a claim first.
// Every reader, writer and deleter of spool files does.
//
// The open and the lock are two steps: a file can be deleted (and its name
// made again) by its claimant between them, leaving a lock on a file no
// name leads to. So after the lock the claim compares the device and inode
// of what it locked with what the path names now, and starts again when
// they differ. A claim that holds therefore holds the file its path names,
// and the report is written through the claim's own descriptor
// (openClaimedFile), never by opening the name again.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/sys_calls.h"

namespace korvu {

enum class ClaimStatus {
  Claimed,        // the claim is held
  HeldElsewhere,  // another claim holds the file
  Missing,        // the file does not exist (and was not to be created)
};

class FileClaim {
 public:
  enum class IfMissing { Create, Fail };

  struct Attempt;

  // Tries to claim `path`. A missing file is created empty with
  // IfMissing::Create, else reported as Missing. Other failures throw
  // RunError.
  static Attempt tryClaim(const std::filesystem::path& path, IfMissing ifMissing,
                          SysCalls& sys = realSysCalls());

  // A claim that holds nothing.
  FileClaim() = default;
  ~FileClaim();
  FileClaim(FileClaim&& other) noexcept;
  FileClaim& operator=(FileClaim&& other) noexcept;
  FileClaim(const FileClaim&) = delete;
  FileClaim& operator=(const FileClaim&) = delete;

  bool held() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  // The file's length now, in bytes.
  std::int64_t size() const;
  // Empties the file and gives a descriptor of the claim's open file
  // (its own to close; the claim stays with the claim's descriptor).
  int emptyForWriting() const;
  // Deletes the file, then lets the claim go: nobody can claim the old file
  // between the two steps.
  void removeAndRelease();
  void release();

 private:
  FileClaim(std::filesystem::path path, int fd, SysCalls* sys)
      : path_(std::move(path)), fd_(fd), sys_(sys) {}

  std::filesystem::path path_;
  int fd_ = -1;
  SysCalls* sys_ = nullptr;
};

struct FileClaim::Attempt {
  ClaimStatus status;
  FileClaim claim;  // held when status is Claimed
};

}  // namespace korvu
