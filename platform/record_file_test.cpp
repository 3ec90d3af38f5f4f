#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/new_file.h"
#include "platform/run_error.h"
#include "platform/sys_calls.h"
#include "platform/text_file.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

std::string text(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

using testing::errorOf;

class RecordFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  std::filesystem::path file = dir / "KORVUMES.DTA";
};

TEST_F(RecordFileTest, RoundTripPastEndAndHoles) {
  RecordFile f(file, 8);
  EXPECT_EQ(f.count(), 0);
  EXPECT_EQ(text(f.read(1)), std::string(8, '\0'));
  f.write(1, std::string_view("ABCDEFGH"));
  f.write(3, std::string_view("XY"));
  EXPECT_EQ(f.count(), 3);
  EXPECT_EQ(f.size(), 24);
  EXPECT_EQ(text(f.read(1)), "ABCDEFGH");
  EXPECT_EQ(text(f.read(2)), std::string(8, '\0'));
  EXPECT_EQ(text(f.read(3)), std::string("XY") + std::string(6, '\0'));
  EXPECT_EQ(text(f.read(99)), std::string(8, '\0'));
  EXPECT_EQ(f.count(), 3) << "reading past the end must not extend the file";
  f.close();
  RecordFile again(file, 8, OpenMode::Existing);
  EXPECT_EQ(text(again.read(1)), "ABCDEFGH");
}

TEST_F(RecordFileTest, PartialLastRecordIsNotCountedButReadable) {
  ASSERT_TRUE(writeNewFile(file, std::string(16, 'A') + "BCDEFGHIJ"));
  RecordFile f(file, 8);
  EXPECT_EQ(f.count(), 3);  // 25 bytes: three whole records and one byte
  EXPECT_EQ(text(f.read(4)), std::string("J") + std::string(7, '\0'));
  f.write(4, std::string_view("KLMNOPQR"));
  EXPECT_EQ(f.count(), 4);
  EXPECT_EQ(f.size(), 32);
}

TEST_F(RecordFileTest, BadRecordNumbersAndModes) {
  RecordFile f(file, 8);
  EXPECT_EQ(errorOf([&] { f.read(0); }), rterr::kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { f.write(-1, std::string_view("A")); }), rterr::kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { f.lock(0); }), rterr::kBadRecordNumber);
  EXPECT_EQ(errorOf([&] { f.write(1, std::string_view("123456789")); }), rterr::kFieldOverflow);
  EXPECT_EQ(f.size(), 0) << "a refused write writes nothing";
  f.write(1, std::string_view("12345678"));
  RecordFile ro(file, 8, OpenMode::ReadOnly);
  EXPECT_EQ(text(ro.read(1)), "12345678");
  EXPECT_EQ(errorOf([&] { ro.write(1, std::string_view("X")); }), rterr::kBadFileMode);
  ro.lock(1);  // a read lock: still keeps a writer's lock out
  EXPECT_EQ(errorOf([&] { f.lock(1); }), rterr::kPermissionDenied);
  f.close();
  EXPECT_EQ(errorOf([&] { f.read(1); }), rterr::kBadFileNumber);
}

TEST_F(RecordFileTest, OpenErrors) {
  std::filesystem::create_directory(dir / "FOLDER");
  const struct {
    std::filesystem::path path;
    OpenMode mode;
    int code;
  } cases[] = {
      {dir / "NOSUCH" / "X.DTA", OpenMode::Random, rterr::kPathNotFound},
      {dir / "NOSUCH" / "X.DTA", OpenMode::Existing, rterr::kPathNotFound},
      {dir / "MISSING.DTA", OpenMode::Existing, rterr::kFileNotFound},
      {dir / "MISSING.DTA", OpenMode::ReadOnly, rterr::kFileNotFound},
      {dir / "FOLDER", OpenMode::Random, rterr::kPathFileAccess},
      {dir / "FOLDER", OpenMode::ReadOnly, rterr::kPathFileAccess},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf([&] { RecordFile f(c.path, 8, c.mode); }), c.code) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "MISSING.DTA"));
}

TEST_F(RecordFileTest, ReadOnlyFileOpenedForWriting) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  { RecordFile f(file, 8); }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(errorOf([&] { RecordFile f(file, 8); }), rterr::kPathFileAccess);
  EXPECT_EQ(errorOf([&] { RecordFile f(file, 8, OpenMode::ReadOnly); }), 0);
}

/********************************** Locks ************************************/

TEST_F(RecordFileTest, RecordHeldByAnotherChannelFailsAtOnce) {
  RecordFile a(file, 50);
  RecordFile b(file, 50);
  a.lock(2);
  EXPECT_TRUE(a.holds(2));
  EXPECT_EQ(errorOf([&] { b.lock(2); }), rterr::kPermissionDenied);
  EXPECT_FALSE(b.holds(2));
  EXPECT_EQ(errorOf([&] { b.lock(1); }), 0) << "neighbouring records are free";
  EXPECT_EQ(errorOf([&] { b.lock(3); }), 0);
  a.unlock(2);
  EXPECT_EQ(errorOf([&] { b.lock(2); }), 0);
}

TEST_F(RecordFileTest, LocksCountUpPerChannel) {
  RecordFile a(file, 50);
  RecordFile b(file, 50);
  a.lock(100);
  a.lock(100);
  a.unlock(100);
  EXPECT_TRUE(a.holds(100));
  EXPECT_EQ(errorOf([&] { b.lock(100); }), rterr::kPermissionDenied);
  a.unlock(100);
  EXPECT_FALSE(a.holds(100));
  EXPECT_EQ(errorOf([&] { b.lock(100); }), 0);
  a.unlock(100);  // not held by a: nothing happens
  a.unlock(7);
  EXPECT_EQ(errorOf([&] { a.lock(100); }), rterr::kPermissionDenied) << "b's lock stays";
}

TEST_F(RecordFileTest, ClosingAnotherDescriptorKeepsLocksClosingOwnReleases) {
  RecordFile a(file, 50);
  RecordFile b(file, 50);
  a.lock(1);
  { RecordFile other(file, 50); }  // opened and closed elsewhere in the program
  EXPECT_EQ(errorOf([&] { b.lock(1); }), rterr::kPermissionDenied);
  a.close();
  EXPECT_EQ(errorOf([&] { b.lock(1); }), 0);
}

TEST_F(RecordFileTest, MovedFileKeepsItsLocks) {
  RecordFile a(file, 50);
  RecordFile b(file, 50);
  a.lock(5);
  RecordFile moved(std::move(a));
  EXPECT_TRUE(moved.holds(5));
  EXPECT_EQ(errorOf([&] { b.lock(5); }), rterr::kPermissionDenied);
  moved = RecordFile(dir / "OTHER.DTA", 50);
  EXPECT_EQ(errorOf([&] { b.lock(5); }), 0);
}

TEST_F(RecordFileTest, RecordLockGuard) {
  RecordFile a(file, 50);
  RecordFile b(file, 50);
  {
    RecordLock held(a, 4);
    EXPECT_EQ(errorOf([&] { b.lock(4); }), rterr::kPermissionDenied);
    RecordLock off(a, 6, false);  // no network: no lock
    EXPECT_EQ(errorOf([&] { b.lock(6); }), 0);
  }
  EXPECT_EQ(errorOf([&] { b.lock(4); }), 0);
  b.unlock(4);
  RecordLock early(a, 4);
  early.release();
  EXPECT_EQ(errorOf([&] { b.lock(4); }), 0);
  EXPECT_EQ(errorOf([&] { RecordLock busy(a, 4); }), rterr::kPermissionDenied);
}

// A release the system refuses leaves the record held, by the channel's
// count too: the next release tries again and frees it.
TEST_F(RecordFileTest, AFailedReleaseKeepsTheRecordHeldUntilItIsTriedAgain) {
  testing::FaultSysCalls calls;
  RecordFile a(file, 50, OpenMode::Random, calls);
  RecordFile b(file, 50);
  a.lock(100);
  calls.failAt(1, EIO, {testing::Call::Lock});
  EXPECT_EQ(errorOf([&] { a.unlock(100); }), rterr::kDeviceIo);
  EXPECT_TRUE(a.holds(100));
  EXPECT_EQ(errorOf([&] { b.lock(100); }), rterr::kPermissionDenied);
  a.unlock(100);
  EXPECT_FALSE(a.holds(100));
  EXPECT_EQ(errorOf([&] { b.lock(100); }), 0);
}

// Another station is another process: its lock fails with 70 while we hold
// the record, and succeeds on a retry once we let go.
TEST_F(RecordFileTest, AnotherProcessWaitsForTheRecord) {
  RecordFile a(file, 50);
  a.lock(3);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit status: 0 lock taken after the retry, 1 the first try did not
    // fail with 70, 2 no success within the bound, 3 another error.
    ::close(ready[0]);
    try {
      RecordFile b(file, 50);
      if (errorOf([&] { b.lock(3); }) != rterr::kPermissionDenied) ::_exit(1);
      const char c = 'x';
      if (::write(ready[1], &c, 1) != 1) ::_exit(3);
      for (int attempt = 0; attempt < 1000; ++attempt) {
        const int e = errorOf([&] { b.lock(3); });
        if (e == 0) ::_exit(0);
        if (e != rterr::kPermissionDenied) ::_exit(3);
        ::usleep(10 * 1000);
      }
      ::_exit(2);
    } catch (...) {
      ::_exit(3);
    }
  }
  ::close(ready[1]);
  char c = 0;
  const ssize_t got = ::read(ready[0], &c, 1);  // the child's first try failed
  ::close(ready[0]);
  a.unlock(3);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(got, 1);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

/******************************* Read-ahead **********************************/

class CountingSysCalls : public SysCalls {
 public:
  ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) override {
    ++preads;
    return SysCalls::pread(fd, buf, count, offset);
  }
  int preads = 0;
};

std::string recordText(long n) {
  std::string s = "REC" + std::to_string(n);
  s.resize(100, '.');
  return s;
}

// Records 1..n read in order: from the fourth the scan reads a window.
void scanTo(const RecordFile& f, long n) {
  for (long r = 1; r <= n; ++r) f.read(r);
}

TEST_F(RecordFileTest, SequentialScanIsReadAhead) {
  {
    RecordFile w(file, 100);
    for (long n = 1; n <= 2000; ++n) w.write(n, recordText(n));
  }
  CountingSysCalls sys;
  RecordFile f(file, 100, OpenMode::Existing, sys);
  for (long n = 1; n <= f.count(); ++n) ASSERT_EQ(text(f.read(n)), recordText(n)) << n;
  // 200,000 bytes in windows of 655 records: a handful of reads, not 2000.
  EXPECT_LE(sys.preads, 10);
  EXPECT_EQ(text(f.read(2001)), std::string(100, '\0'));
  EXPECT_EQ(text(f.read(700)), recordText(700)) << "a jump reads the file";
}

// A view is the record where it lies, in the window or alone; past the end
// it is short (a partial last record) or empty.
TEST_F(RecordFileTest, ViewsServeScansAndLookupsAndEndShort) {
  {
    RecordFile w(file, 100);
    for (long n = 1; n <= 2000; ++n) w.write(n, recordText(n));
  }
  auto textOf = [](std::span<const std::uint8_t> b) { return std::string(b.begin(), b.end()); };
  CountingSysCalls sys;
  RecordFile f(file, 100, OpenMode::Existing, sys);
  for (long n = 1; n <= 2000; ++n) ASSERT_EQ(textOf(f.view(n)), recordText(n)) << n;
  EXPECT_LE(sys.preads, 10);
  EXPECT_EQ(f.view(2001).size(), 0u);
  EXPECT_EQ(textOf(f.view(700)), recordText(700));
  EXPECT_EQ(textOf(f.view(3)), recordText(3));
  EXPECT_EQ(errorOf([&] { f.view(0); }), rterr::kBadRecordNumber);
  const std::filesystem::path cut = dir / "KORVUCUT.DTA";
  ASSERT_TRUE(writeNewFile(cut, std::string(16, 'A') + "BCDEFGHIJ"));
  RecordFile partial(cut, 8);
  EXPECT_EQ(textOf(partial.view(4)), "J");
}

// An index walk reads a record here and there, now and then two
// neighbours: each read fetches its record and no more.
TEST_F(RecordFileTest, ReadsOutOfAScanFetchOnlyTheirRecord) {
  class CountingBytes : public SysCalls {
   public:
    ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) override {
      bytes += count;
      return SysCalls::pread(fd, buf, count, offset);
    }
    std::size_t bytes = 0;
  };
  {
    RecordFile w(file, 100);
    for (long n = 1; n <= 2000; ++n) w.write(n, recordText(n));
  }
  CountingBytes sys;
  RecordFile f(file, 100, OpenMode::Existing, sys);
  for (long n : {1, 2, 3, 900, 901, 1, 2, 3, 40, 41, 42, 7}) {
    ASSERT_EQ(text(f.read(n)), recordText(n)) << n;
  }
  EXPECT_EQ(sys.bytes, 12u * 100);
  std::array<std::uint8_t, 100> into{};
  f.read(1999, into);
  EXPECT_EQ(std::string(into.begin(), into.end()), recordText(1999));
  into.fill('x');
  f.read(2001, into);
  EXPECT_EQ(std::string(into.begin(), into.end()), std::string(100, '\0'));
  EXPECT_EQ(sys.bytes, 14u * 100);
  EXPECT_EQ(errorOf([&] { f.read(0, into); }), rterr::kBadRecordNumber);
}

TEST_F(RecordFileTest, ReadAheadSeesOtherWritesAfterLockUnlockAndOwnWrite) {
  RecordFile w(file, 100);
  for (long n = 1; n <= 50; ++n) w.write(n, recordText(n));
  RecordFile scan(file, 100);
  RecordFile other(file, 100);
  scanTo(scan, 4);  // the window holds 4..50 now
  other.write(8, std::string_view("CHANGED"));
  other.write(60, std::string_view("APPENDED"));
  scan.lock(3);
  for (long n = 5; n <= 7; ++n) EXPECT_EQ(text(scan.read(n)), recordText(n));
  EXPECT_EQ(text(scan.read(8)).substr(0, 7), "CHANGED");  // a window of 8..60
  other.write(12, std::string_view("AGAIN"));
  scan.unlock(3);
  for (long n = 9; n <= 11; ++n) EXPECT_EQ(text(scan.read(n)), recordText(n));
  EXPECT_EQ(text(scan.read(12)).substr(0, 5), "AGAIN");  // a window of 12..60
  scan.write(16, std::string_view("MINE"));
  for (long n = 13; n <= 15; ++n) EXPECT_EQ(text(scan.read(n)), recordText(n));
  EXPECT_EQ(text(scan.read(16)).substr(0, 4), "MINE");  // a window of 16..60
  // Past what the window held at the end of the file, the file is read again.
  other.write(61, std::string_view("LATE"));
  for (long n = 17; n <= 59; ++n) scan.read(n);
  EXPECT_EQ(text(scan.read(60)).substr(0, 8), "APPENDED");
  EXPECT_EQ(text(scan.read(61)).substr(0, 4), "LATE");
}

// The update lock is taken on the message file, not on the data file that
// is then read again: a lock on any file still ends the data file's window.
TEST_F(RecordFileTest, LockOnAnotherFileEndsTheWindow) {
  RecordFile w(file, 100);
  for (long n = 1; n <= 50; ++n) w.write(n, recordText(n));
  RecordFile messages(dir.path() / "MESSAGES.DTA", 50);
  RecordFile scan(file, 100);
  scanTo(scan, 4);  // the window holds 4..50 now
  w.write(5, std::string_view("SOLD"));
  {
    RecordLock update(messages, 100);
    EXPECT_EQ(text(scan.read(5)).substr(0, 4), "SOLD");
  }
  w.write(6, std::string_view("AFTER"));
  EXPECT_EQ(text(scan.read(6)).substr(0, 5), "AFTER") << "the unlock is a sync point too";
}

// A window moved into a file that had one of its own keeps the age of the
// window moved in: one filled before a lock is not served after it.
TEST_F(RecordFileTest, MovedWindowKeepsItsAge) {
  RecordFile w(file, 100);
  for (long n = 1; n <= 50; ++n) w.write(n, recordText(n));
  RecordFile messages(dir.path() / "MESSAGES.DTA", 50);
  RecordFile older(file, 100);
  scanTo(older, 4);  // a window of 4..50, filled before the lock
  w.write(5, std::string_view("SOLD"));
  { RecordLock update(messages, 100); }
  RecordFile scan(file, 100);
  scanTo(scan, 4);  // a window of its own, filled after the lock
  scan = std::move(older);
  EXPECT_EQ(text(scan.read(5)).substr(0, 4), "SOLD");
}

// A read that fails while filling the window leaves no window behind: the
// trap's retry reads the record from the file.
TEST_F(RecordFileTest, FailedWindowFillIsNotServedOnRetry) {
  class FailOnce : public SysCalls {
   public:
    ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) override {
      if (failNext) {
        failNext = false;
        errno = EIO;
        return -1;
      }
      return SysCalls::pread(fd, buf, count, offset);
    }
    bool failNext = false;
  };
  RecordFile w(file, 100);
  for (long n = 1; n <= 5; ++n) w.write(n, recordText(n));
  FailOnce sys;
  RecordFile scan(file, 100, OpenMode::Existing, sys);
  scanTo(scan, 4);
  EXPECT_EQ(text(scan.read(5)), recordText(5));  // the window held 4..5
  w.write(6, recordText(6));
  sys.failNext = true;
  EXPECT_EQ(errorOf([&] { scan.read(6); }), rterr::kDeviceIo);
  EXPECT_EQ(text(scan.read(6)), recordText(6));
}

/***************************** Fault injection *******************************/
//
// One scenario of calls, run with the Nth system call failing for N = 1, 2,
// ... until no fault fires. Hard errors must reach the caller as the right
// run-time error and leave the other records intact; interrupted and short
// transfers must not be seen at all.

enum class Fault { Error, Interrupt, Short };

class FaultySysCalls : public SysCalls {
 public:
  FaultySysCalls(int failAt, Fault fault) : failAt_(failAt), fault_(fault) {}
  bool fired() const { return fired_; }
  int expectedCode() const { return expected_; }

  int open(const char* path, int flags, mode_t mode) override {
    if (hit(EMFILE, rterr::kTooManyFiles, {Fault::Error, Fault::Interrupt})) return -1;
    return SysCalls::open(path, flags, mode);
  }
  ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) override {
    if (hit(EIO, rterr::kDeviceIo, {Fault::Error, Fault::Interrupt, Fault::Short})) {
      if (fault_ != Fault::Short) return -1;
      return SysCalls::pread(fd, buf, std::min<std::size_t>(count, 3), offset);
    }
    return SysCalls::pread(fd, buf, count, offset);
  }
  ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset) override {
    if (hit(ENOSPC, rterr::kDiskFull, {Fault::Error, Fault::Interrupt, Fault::Short})) {
      if (fault_ == Fault::Interrupt) return -1;
      // A full disk may take part of the record first.
      const ssize_t part = SysCalls::pwrite(fd, buf, std::min<std::size_t>(count, 3), offset);
      if (fault_ == Fault::Short) return part;
      errno = ENOSPC;
      return -1;
    }
    return SysCalls::pwrite(fd, buf, count, offset);
  }
  int setLock(int fd, struct flock* lock) override {
    if (hit(ENOLCK, rterr::kTooManyFiles, {Fault::Error, Fault::Interrupt})) return -1;
    return SysCalls::setLock(fd, lock);
  }
  int fstat(int fd, struct stat* st) override {
    if (hit(EIO, rterr::kDeviceIo, {Fault::Error})) return -1;
    return SysCalls::fstat(fd, st);
  }
  int close(int fd) override {
    if (hit(EIO, rterr::kDeviceIo, {Fault::Error, Fault::Interrupt})) {
      SysCalls::close(fd);  // Linux closes the descriptor even when close fails
      errno = fault_ == Fault::Interrupt ? EINTR : EIO;
      return -1;
    }
    return SysCalls::close(fd);
  }

 private:
  // True when this call is the one to fail; sets errno for it.
  bool hit(int err, int code, std::initializer_list<Fault> applies) {
    if (std::find(applies.begin(), applies.end(), fault_) == applies.end()) return false;
    if (++calls_ != failAt_) return false;
    fired_ = true;
    if (fault_ == Fault::Interrupt) {
      errno = EINTR;
    } else {
      errno = err;
      expected_ = code;
    }
    return true;
  }
  int failAt_;
  Fault fault_;
  int calls_ = 0;
  bool fired_ = false;
  int expected_ = 0;
};

TEST_F(RecordFileTest, FaultInjectionLoop) {
  const std::string old1(8, '1'), old2(8, '2'), old3(8, '3'), new2 = "NEWREC-2";
  for (Fault fault : {Fault::Error, Fault::Interrupt, Fault::Short}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at call " +
                   std::to_string(n));
      removeFile(file);
      {
        RecordFile setup(file, 8);
        setup.write(1, old1);
        setup.write(2, old2);
        setup.write(3, old3);
      }
      FaultySysCalls sys(n, fault);
      int code = 0;
      std::string read1, read3;
      try {
        RecordFile f(file, 8, OpenMode::Existing, sys);
        f.lock(2);
        f.write(2, new2);
        f.unlock(2);
        read1 = text(f.read(1));
        read3 = text(f.read(3));
        EXPECT_EQ(f.count(), 3);
        f.close();
      } catch (const RunError& e) {
        code = e.code();
      }
      const std::string after = readWholeFile(file).value_or("");
      ASSERT_EQ(after.size(), 24u);
      EXPECT_EQ(after.substr(0, 8), old1);
      EXPECT_EQ(after.substr(16, 8), old3);
      if (fault == Fault::Error && sys.fired() && sys.expectedCode() != 0) {
        EXPECT_EQ(code, sys.expectedCode());
        // The trap's retry writes the record whole.
        RecordFile retry(file, 8, OpenMode::Existing);
        retry.write(2, new2);
        EXPECT_EQ(text(retry.read(2)), new2);
      } else {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(after.substr(8, 8), new2);
        EXPECT_EQ(read1, old1);
        EXPECT_EQ(read3, old3);
      }
      if (!sys.fired()) break;
      ASSERT_LT(n, 100);
    }
  }
}

}  // namespace
}  // namespace korvu
