// Changes of the name index cut short at every write: by a full disk, an
// I/O error, or the program killed there. Whoever opens the index next must
// find it as it was before the change or as the change makes it, byte for
// byte, and sound.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "name-index/account_index.h"
#include "name-index/name_index_test_support.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "platform/sys_calls.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::checkIndexFile;
using testing::fileBytes;

testing::NoFlush noFlush;

enum class Cut { DiskFull, IoError, Killed };

// Makes the Nth write, flush, cut or removal fail (or ends the process
// there, as a kill would: nothing after it runs).
class CutAt : public testing::NoFlush {
 public:
  CutAt(long n, Cut cut) : n_(n), cut_(cut) {}
  long pwrite(int fd, const void* buf, std::size_t count, std::int64_t offset) override {
    if (fires()) return -1;
    return SysCalls::pwrite(fd, buf, count, offset);
  }
  int fsync(int fd) override {
    if (fires()) return -1;
    return NoFlush::fsync(fd);
  }
  int ftruncate(int fd, std::int64_t length) override {
    if (fires()) return -1;
    return SysCalls::ftruncate(fd, length);
  }
  int unlink(const char* path) override {
    if (fires()) return -1;
    return SysCalls::unlink(path);
  }
  bool fired() const { return fired_; }

 private:
  bool fires() {
    if (++calls_ != n_) return false;
    fired_ = true;
    if (cut_ == Cut::Killed) ::_exit(0);
    errno = cut_ == Cut::DiskFull ? ENOSPC : EIO;
    return true;
  }
  long n_;
  Cut cut_;
  long calls_ = 0;
  bool fired_ = false;
};

using Change = std::function<void(AccountIndex&)>;

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string vendorKey(long n) {
  return std::string(90, 'V') + std::to_string(1000 + n);
}

struct Scenario {
  std::string name;
  std::string before;
  std::string after;
  Change change;
};

// The index's bytes after `change` on a copy of `before`, with no fault.
std::string bytesAfter(const std::string& before, const Change& change) {
  testing::TempDir dir;
  writeFile(dir / "KORVUMAC.DTA", before);
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  AccountIndex index(dir.path(), messages, true, noFlush);
  index.open();
  change(index);
  index.close();
  return fileBytes(dir / "KORVUMAC.DTA");
}

// Runs `change` on `before` with the Nth write cut; false when the change
// made fewer than N writes (it then completed).
bool runCut(const Scenario& s, long n, Cut cut, std::string& result) {
  testing::TempDir dir;
  writeFile(dir / "KORVUMAC.DTA", s.before);
  bool completed = false;
  if (cut == Cut::Killed) {
    const pid_t child = ::fork();
    if (child == 0) {
      RecordFile messages(dir / "KORVUMES.DTA", 50);
      CutAt calls(n, cut);
      AccountIndex index(dir.path(), messages, true, calls);
      index.open();
      try {
        s.change(index);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "a write failed in the killed run";
    completed = WEXITSTATUS(status) == 3;
  } else {
    RecordFile messages(dir / "KORVUMES.DTA", 50);
    CutAt calls(n, cut);
    AccountIndex index(dir.path(), messages, true, calls);
    index.open();
    try {
      s.change(index);
    } catch (const RunError&) {
      // Reported to the trap; the change is rolled back by the next station.
    }
    completed = !calls.fired();
  }
  // The next station: opening rolls an interrupted change back.
  {
    RecordFile messages(dir / "KORVUMES.DTA", 50);
    AccountIndex index(dir.path(), messages, true, noFlush);
    index.open();
    index.first(keytype::kVendor);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "KORVUMAC.RBK"));
  EXPECT_EQ(checkIndexFile(dir / "KORVUMAC.DTA").problem, "");
  result = fileBytes(dir / "KORVUMAC.DTA");
  return !completed;
}

// An index grown by ascending vendor keys until the next insert splits a
// leaf, the node above it and the root.
Scenario rootSplit() {
  testing::TempDir dir;
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  AccountIndex index(dir.path(), messages, false, noFlush);
  index.open();
  for (long n = 1;; ++n) {
    const std::string before = fileBytes(dir / "KORVUMAC.DTA");
    index.insert(keytype::kVendor, vendorKey(n), n);
    const std::string now = fileBytes(dir / "KORVUMAC.DTA");
    if (now[2] == 3 && before[2] == 2) {
      return {"an insert that splits up to the root", before, now,
              [n](AccountIndex& i) { i.insert(keytype::kVendor, vendorKey(n), n); }};
    }
  }
}

// A delete that empties a leaf onto the free chain.
Scenario freeingDelete() {
  testing::TempDir dir;
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  AccountIndex index(dir.path(), messages, false, noFlush);
  index.open();
  for (long n = 1; n <= 300; ++n) index.insert(keytype::kVendor, vendorKey(n), n);
  for (long n = 300;; --n) {
    const std::string before = fileBytes(dir / "KORVUMAC.DTA");
    index.remove(keytype::kVendor, vendorKey(n), n);
    const std::string now = fileBytes(dir / "KORVUMAC.DTA");
    if (now.substr(10, 4) != before.substr(10, 4)) {
      return {"a delete that frees a node", before, now,
              [n](AccountIndex& i) { i.remove(keytype::kVendor, vendorKey(n), n); }};
    }
  }
}

// The delete of the last account: the index goes back to its two nodes.
Scenario lastDelete() {
  testing::TempDir dir;
  RecordFile messages(dir / "KORVUMES.DTA", 50);
  AccountIndex index(dir.path(), messages, false, noFlush);
  index.open();
  for (long n = 1; n <= 40; ++n) index.insert(keytype::kVendor, vendorKey(n), n);
  for (long n = 2; n <= 40; ++n) index.remove(keytype::kVendor, vendorKey(n), n);
  return {
      "the delete of the last account", fileBytes(dir / "KORVUMAC.DTA"), {}, [](AccountIndex& i) {
        i.remove(keytype::kVendor, vendorKey(1), 1);
      }};
}

TEST(AccountIndexFaults, EveryWriteOfAChangeCutShortLeavesBeforeOrAfter) {
  for (Scenario s : {rootSplit(), freeingDelete(), lastDelete()}) {
    SCOPED_TRACE(s.name);
    s.after = bytesAfter(s.before, s.change);
    ASSERT_NE(s.after, s.before);
    for (const Cut cut : {Cut::DiskFull, Cut::IoError, Cut::Killed}) {
      long n = 1;
      for (std::string result; runCut(s, n, cut, result); ++n) {
        SCOPED_TRACE("cut " + std::to_string(static_cast<int>(cut)) + " at write " +
                     std::to_string(n));
        EXPECT_TRUE(result == s.before || result == s.after);
        if (HasFailure()) return;
      }
      EXPECT_GT(n, 3);  // the journal, the nodes and the flushes were all cut
    }
  }
}

// Two stations inserting at once, each retrying when the other holds the
// lock: nothing is lost.
TEST(AccountIndexStations, TwoProcessesInsertingAtOnceLoseNothing) {
  testing::TempDir dir;
  {
    RecordFile messages(dir / "KORVUMES.DTA", 50);
    AccountIndex index(dir.path(), messages, true, noFlush);
    index.open();
  }
  constexpr long kEach = 250;
  pid_t children[2];
  for (int station = 0; station < 2; ++station) {
    children[station] = ::fork();
    if (children[station] == 0) {
      // As the error trap does: a lock the other station holds is tried
      // again until it is free.
      auto untilFree = [](const std::function<void()>& operation) {
        for (;;) {
          try {
            operation();
            return;
          } catch (const RunError& e) {
            if (e.code() != 70) ::_exit(2);
            ::usleep(100);
          }
        }
      };
      try {
        RecordFile messages(dir / "KORVUMES.DTA", 50);
        AccountIndex index(dir.path(), messages, true, noFlush);
        untilFree([&] { index.open(); });
        for (long n = 1; n <= kEach; ++n) {
          const long record = station * kEach + n;
          untilFree([&] {
            index.insert(keytype::kCustomer, "STATION " + std::to_string(record % 37), record);
          });
        }
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
  const auto check = checkIndexFile(dir / "KORVUMAC.DTA");
  ASSERT_EQ(check.problem, "");
  EXPECT_EQ(check.entries.size(), static_cast<std::size_t>(2 * kEach + 2));
}

}  // namespace
}  // namespace korvu
