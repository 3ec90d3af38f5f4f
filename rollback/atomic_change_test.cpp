#include "rollback/atomic_change.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/run_error.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::Call;
using testing::FaultSysCalls;
using testing::Killed;

Bytes filled(std::size_t n, char c) {
  return Bytes(n, static_cast<std::uint8_t>(c));
}

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void setText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Two files: A of five 16-byte records "a1...", B of three 8-byte records.
// The change rewrites A3 (twice), B1 and B2 and appends A6 and A7.
class AtomicChangeTest : public ::testing::Test {
 protected:
  AtomicChangeTest() {
    RecordFile a(pathA(), 16);
    for (long n = 1; n <= 5; ++n) a.write(n, filled(16, static_cast<char>('0' + n)));
    RecordFile b(pathB(), 8);
    for (long n = 1; n <= 3; ++n) b.write(n, filled(8, static_cast<char>('a' + n)));
    beforeA = fileText(pathA());
    beforeB = fileText(pathB());
  }

  std::filesystem::path pathA() const { return dir / "FILEA.DTA"; }
  std::filesystem::path pathB() const { return dir / "FILEB.DTA"; }
  std::filesystem::path journal() const { return dir / "FILEA.JNL"; }

  void change(AtomicChange& c, RecordFile& a, RecordFile& b) {
    c.write(a, 3, filled(16, 'x'));
    c.write(b, 1, filled(8, 'y'));
    c.write(a, 6, filled(16, 'z'));
    c.write(a, 7, filled(10, 'w'));  // padded with NUL
    c.write(a, 3, filled(16, 'X'));  // the second write of A3 wins, in A3's place
    c.write(b, 2, filled(8, 'v'));
  }

  // Runs the change through `sys`; true when it committed.
  bool commitThrough(SysCalls& sys) {
    RecordFile a(pathA(), 16, OpenMode::Random, sys);
    RecordFile b(pathB(), 8, OpenMode::Random, sys);
    AtomicChange c(journal(), sys);
    change(c, a, b);
    c.commit();
    return true;
  }

  Recovery recover() {
    RecordFile a(pathA(), 16);
    RecordFile b(pathB(), 8);
    RecordFile* files[] = {&a, &b};
    return rollBack(journal(), files);
  }

  bool untouched() const { return fileText(pathA()) == beforeA && fileText(pathB()) == beforeB; }
  bool changed() const {
    RecordFile a(pathA(), 16);
    RecordFile b(pathB(), 8);
    Bytes w = filled(10, 'w');
    w.resize(16, 0);
    return a.count() == 7 && a.read(3) == filled(16, 'X') && a.read(6) == filled(16, 'z') &&
           a.read(7) == w && a.read(5) == filled(16, '5') && b.read(1) == filled(8, 'y') &&
           b.read(2) == filled(8, 'v') && b.read(3) == filled(8, 'd');
  }

  testing::TempDir dir;
  std::string beforeA, beforeB;
};

TEST_F(AtomicChangeTest, ReadsSeeTheChangesOwnWritesUntilItCommits) {
  RecordFile a(pathA(), 16);
  RecordFile b(pathB(), 8);
  AtomicChange c(journal());
  change(c, a, b);
  EXPECT_EQ(c.read(a, 3), filled(16, 'X'));
  EXPECT_EQ(c.read(a, 2), filled(16, '2'));
  EXPECT_EQ(c.read(a, 8), Bytes(16, 0));
  EXPECT_EQ(c.count(a), 7);
  EXPECT_EQ(c.count(b), 3);
  EXPECT_EQ(a.read(3), filled(16, '3'));  // nothing reached the file
  EXPECT_EQ(testing::errorOf([&] { c.write(b, 1, filled(9, 'q')); }), rterr::kFieldOverflow);
  EXPECT_EQ(testing::errorOf([&] { c.write(b, 0, filled(8, 'q')); }), rterr::kBadRecordNumber);
  c.commit();
  EXPECT_TRUE(c.empty());
  EXPECT_FALSE(std::filesystem::exists(journal()));
  EXPECT_TRUE(changed());
  EXPECT_EQ(recover(), Recovery::NoJournal);
  EXPECT_TRUE(changed());
}

TEST_F(AtomicChangeTest, ADiscardedOrEmptyChangeWritesNothing) {
  {
    RecordFile a(pathA(), 16);
    RecordFile b(pathB(), 8);
    AtomicChange c(journal());
    c.commit();
    change(c, a, b);
    c.discard();
    c.commit();
  }
  EXPECT_TRUE(untouched());
  EXPECT_FALSE(std::filesystem::exists(journal()));
}

// Whichever write or flush fails (a torn write, a full disk, an I/O error),
// the error reaches the caller, and once the next station has rolled back,
// the files hold exactly what they held before; the change then lands.
TEST_F(AtomicChangeTest, EveryFailingWriteOrFlushIsRolledBackWhole) {
  struct Fault {
    const char* name;
    int errnum;
    std::size_t torn;
    int code;
  };
  const Fault faults[] = {{"torn write, disk full", ENOSPC, 5, rterr::kDiskFull},
                          {"I/O error", EIO, 0, rterr::kDeviceIo}};
  for (const Fault& f : faults) {
    bool firedOnce = false;
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      setText(pathA(), beforeA);
      setText(pathB(), beforeB);
      FaultSysCalls sys;
      sys.failAt(n, f.errnum, {Call::Write, Call::Sync, Call::Unlink}, f.torn);
      const int code = testing::errorOf([&] { commitThrough(sys); });
      if (!sys.fired()) {
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(changed());
        EXPECT_GT(n, 6);  // the journal, six records, the flushes
        break;
      }
      firedOnce = true;
      EXPECT_EQ(code, f.code);
      const Recovery r = recover();
      EXPECT_NE(r, Recovery::Diverged);
      EXPECT_TRUE(untouched());
      EXPECT_FALSE(std::filesystem::exists(journal()));
      EXPECT_TRUE(commitThrough(realSysCalls()));
      EXPECT_TRUE(changed());
    }
    EXPECT_TRUE(firedOnce);
  }
}

// A station killed at any call of the change: the next station rolls it
// back to the files as they were.
TEST_F(AtomicChangeTest, AStationKilledAtAnyCallIsRolledBack) {
  for (long n = 1;; ++n) {
    SCOPED_TRACE("killed at call " + std::to_string(n));
    setText(pathA(), beforeA);
    setText(pathB(), beforeB);
    FaultSysCalls sys;
    sys.killAt(n, {Call::Open, Call::Read, Call::Write, Call::Stat, Call::Sync, Call::Unlink});
    bool killed = false;
    try {
      commitThrough(sys);
    } catch (const Killed&) {
      killed = true;
    }
    if (!killed) {
      EXPECT_TRUE(changed());
      break;
    }
    recover();
    EXPECT_TRUE(untouched());
    EXPECT_FALSE(std::filesystem::exists(journal()));
  }
}

// Kills the change at its first record write, so the journal is complete
// and nothing else has happened.
class InterruptedChangeTest : public AtomicChangeTest {
 protected:
  void interruptAtRecordWrite(long k) {
    FaultSysCalls sys;
    sys.killAt(1 + k, {Call::Write});  // the journal is write 1
    EXPECT_THROW(commitThrough(sys), Killed);
    ASSERT_TRUE(std::filesystem::exists(journal()));
  }
};

TEST_F(InterruptedChangeTest, AJournalCutShortOrDamagedCountsAsNone) {
  interruptAtRecordWrite(1);
  const std::string whole = fileText(journal());
  for (std::size_t length = 0; length < whole.size(); length += 7) {
    SCOPED_TRACE("journal cut to " + std::to_string(length) + " bytes");
    setText(journal(), whole.substr(0, length));
    EXPECT_EQ(recover(), Recovery::NoJournal);
    EXPECT_FALSE(std::filesystem::exists(journal()));
    EXPECT_TRUE(untouched());
  }
  for (std::size_t at : {std::size_t{3}, std::size_t{20}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE("byte " + std::to_string(at) + " changed");
    std::string bad = whole;
    bad[at] = static_cast<char>(bad[at] ^ 0x40);
    setText(journal(), bad);
    EXPECT_EQ(recover(), Recovery::NoJournal);
    EXPECT_TRUE(untouched());
  }
}

TEST_F(InterruptedChangeTest, RecordsWrittenAfterTheInterruptionByAnotherProgramDiverge) {
  interruptAtRecordWrite(3);  // A3 and B1 landed, A6 did not
  {
    RecordFile b(pathB(), 8);
    b.write(1, filled(8, 'P'));  // a peer rewrote B1
  }
  EXPECT_EQ(recover(), Recovery::Diverged);
  EXPECT_FALSE(std::filesystem::exists(journal()));
  RecordFile a(pathA(), 16);
  RecordFile b(pathB(), 8);
  EXPECT_EQ(a.read(3), filled(16, '3'));  // what could go back went back
  EXPECT_EQ(b.read(1), filled(8, 'P'));   // the peer's record is left
  EXPECT_EQ(a.count(), 5);
}

TEST_F(InterruptedChangeTest, AppendedRecordsAreCutBackUnlessAnotherProgramAppendedToo) {
  interruptAtRecordWrite(5);  // A3, B1, A6, A7 landed
  EXPECT_EQ(recover(), Recovery::RolledBack);
  EXPECT_TRUE(untouched());

  interruptAtRecordWrite(5);
  {
    RecordFile a(pathA(), 16);
    a.write(8, filled(16, 'P'));  // a peer appended after the change's records
  }
  EXPECT_EQ(recover(), Recovery::Diverged);
  RecordFile a(pathA(), 16);
  EXPECT_EQ(a.count(), 8);
  EXPECT_EQ(a.read(8), filled(16, 'P'));
  EXPECT_EQ(a.read(3), filled(16, '3'));
}

TEST_F(InterruptedChangeTest, ATornAppendIsCutBack) {
  FaultSysCalls sys;
  sys.failAt(4, ENOSPC, {Call::Write}, 5);  // A6 takes five bytes
  EXPECT_EQ(testing::errorOf([&] { commitThrough(sys); }), rterr::kDiskFull);
  EXPECT_EQ(std::filesystem::file_size(pathA()), 5 * 16 + 5);
  EXPECT_EQ(recover(), Recovery::RolledBack);
  EXPECT_TRUE(untouched());
}

TEST_F(InterruptedChangeTest, AJournalNamingAFileNotGivenDiverges) {
  interruptAtRecordWrite(3);
  RecordFile a(pathA(), 16);
  RecordFile* files[] = {&a};
  EXPECT_EQ(rollBack(journal(), files), Recovery::Diverged);
  EXPECT_EQ(a.read(3), filled(16, '3'));
  EXPECT_FALSE(std::filesystem::exists(journal()));
}

// A rollback that fails part way leaves the journal, and the next try
// finishes it.
TEST_F(InterruptedChangeTest, ARollbackThatFailsIsFinishedByTheNextTry) {
  for (long n = 1;; ++n) {
    SCOPED_TRACE("rollback failing at call " + std::to_string(n));
    setText(pathA(), beforeA);
    setText(pathB(), beforeB);
    std::filesystem::remove(journal());
    interruptAtRecordWrite(5);
    FaultSysCalls sys;
    sys.failAt(n, EIO, {Call::Read, Call::Write, Call::Truncate, Call::Sync, Call::Unlink});
    const int code = testing::errorOf([&] {
      RecordFile a(pathA(), 16, OpenMode::Random, sys);
      RecordFile b(pathB(), 8, OpenMode::Random, sys);
      RecordFile* files[] = {&a, &b};
      EXPECT_EQ(rollBack(journal(), files, sys), Recovery::RolledBack);
    });
    if (!sys.fired()) {
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(untouched());
      break;
    }
    EXPECT_EQ(code, rterr::kDeviceIo);
    EXPECT_TRUE(std::filesystem::exists(journal()));
    EXPECT_EQ(recover(), Recovery::RolledBack);
    EXPECT_TRUE(untouched());
  }
}

TEST_F(InterruptedChangeTest, NoChangeIsMadeOverAJournalNotYetRolledBack) {
  interruptAtRecordWrite(2);
  const std::string pending = fileText(journal());
  EXPECT_EQ(testing::errorOf([&] { commitThrough(realSysCalls()); }), rterr::kFileExists);
  EXPECT_EQ(fileText(journal()), pending);
  EXPECT_EQ(recover(), Recovery::RolledBack);
  EXPECT_TRUE(untouched());
}

}  // namespace
}  // namespace korvu
