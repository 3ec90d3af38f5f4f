// System calls that fail on purpose: the Nth call of the chosen kinds fails
// with an errno (a write can take some of its bytes first, as a disk that
// fills mid-record does), or the program "dies" there: the call throws
// Killed and every later call reaches nothing, as after a kill -9 (only
// closing still closes, as the system closes a dead program's files).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>

#include "platform/sys_calls.h"

namespace korvu::testing {

enum class Call { Open, Read, Write, Lock, Stat, Sync, Truncate, Unlink };

// Thrown at the call a simulated kill happens at.
struct Killed {};

class FaultSysCalls : public SysCalls {
 public:
  // Counted from now: call number n (from 1) among the calls of `kinds` fails with `errnum`;
  // a failing write first writes `tornBytes` of its data.
  void failAt(long n, int errnum, std::initializer_list<Call> kinds, std::size_t tornBytes = 0);
  // The program dies at call number n among the calls of `kinds`.
  void killAt(long n, std::initializer_list<Call> kinds);
  // Every call goes through again (the counts go on).
  void disarm();

  // The fault armed last has fired.
  bool fired() const { return fired_; }
  bool dead() const { return dead_; }
  // Calls of the counted kinds so far.
  long counted() const { return counted_; }

  int open(const char* path, int flags, unsigned mode) override;
  long pread(int fd, void* buf, std::size_t count, std::int64_t offset) override;
  long pwrite(int fd, const void* buf, std::size_t count, std::int64_t offset) override;
  int setLock(int fd, struct flock* lock) override;
  int fstat(int fd, struct stat* st) override;
  int fsync(int fd) override;
  int ftruncate(int fd, std::int64_t length) override;
  int unlink(const char* path) override;

 private:
  // True when this call is to fail (errno set); throws Killed at a kill.
  bool fails(Call call);

  std::set<Call> kinds_;
  long at_ = 0;
  int errnum_ = 0;
  bool kill_ = false;
  std::size_t torn_ = 0;
  long counted_ = 0;
  bool fired_ = false;
  bool dead_ = false;
};

}  // namespace korvu::testing
