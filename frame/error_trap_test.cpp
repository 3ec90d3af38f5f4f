#include "frame/error_trap.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "frame/message_texts.h"
#include "platform/keys.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;

// The key comes a moment after the trap starts waiting, so the wait runs
// the clock hook (which the tests use to see the screen) first.
void pressAfterPause(testing::TestPlatform& t, int k) {
  t.keys.pause(0.1).key(k);
}

struct TrapFixture : ::testing::Test {
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path()};
  Context context = contextFrom(2);  // the program runs at depth 3
  int program = 46;
  // The screen the first time the trap waited for a key.
  std::vector<std::string> screenWhileWaiting;
  int idleCalls = 0;

  RunOutcome run(const std::function<void(Frame&)>& body) {
    return runInProcess(tp.platform, context, [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(program), [&](Frame& f) {
        f.idle = [&] {
          if (idleCalls++ == 0) screenWhileWaiting = tp.rows();
        };
        body(f);
      });
    });
  }

  // Row r as it was while the trap waited ("" when it never waited).
  std::string shown(int r) const {
    return screenWhileWaiting.empty() ? std::string() : screenWhileWaiting[r - 1];
  }

  std::string log() const { return testing::fileBytes(dir / kErrorLogName); }
};

// A statement that fails once with `code`, then succeeds.
struct FailsOnce {
  int code;
  int attempts = 0;
  void operator()() {
    if (attempts++ == 0) throw RunError(code, "test");
  }
};

enum class Outcome { Retried, WentBack, Ended };

struct TrapCase {
  int code;
  bool network;
  int key;    // the key pressed while the trap waits (0: none expected)
  int msgno;  // the message shown (0: none)
  Outcome outcome;
};

TEST_F(TrapFixture, ErrorMapRetriesGoesBackOrEnds) {
  const TrapCase cases[] = {
      {24, false, key::kEsc, 33, Outcome::WentBack},
      {25, false, key::kEsc, 33, Outcome::WentBack},
      {24, false, 'x', 33, Outcome::Retried},
      {27, false, key::kEsc, 36, Outcome::Retried},
      {27, false, key::kEnter, 36, Outcome::Retried},
      {70, false, 'x', 38, Outcome::Retried},
      {70, true, 0, 0, Outcome::Retried},
      {71, false, key::kEsc, 34, Outcome::Retried},
      {57, false, 'x', 30, Outcome::Ended},
      {72, false, 'x', 30, Outcome::Ended},
      {61, false, 'x', 31, Outcome::Ended},
      {68, false, 'x', 32, Outcome::Ended},
      {67, false, 'x', 37, Outcome::Ended},
      {75, false, 'x', 37, Outcome::Ended},
      {76, false, key::kEsc, 37, Outcome::Ended},
  };
  for (const TrapCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "error " << c.code << " network " << c.network);
    testing::DataDir fresh;
    testing::TestPlatform t{fresh.path()};
    Context ctx = contextFrom(2);
    ctx.netflag = c.network ? 1 : 0;
    if (c.key) pressAfterPause(t, c.key);
    std::string shown;
    FailsOnce statement{c.code};
    bool completed = false;
    const RunOutcome out = runInProcess(t.platform, ctx, [&](Platform& p, Context& cx) {
      runProgram(p, cx, programTraits(46), [&](Frame& f) {
        f.idle = [&] {
          if (shown.empty()) shown = t.row(25);
        };
        f.guard(std::ref(statement));
        completed = true;
      });
    });
    EXPECT_FALSE(out.inputEnded) << "the trap waited for a key the case has not";
    if (c.msgno) {
      EXPECT_EQ(shown.substr(1, 50), fitField(messageText(c.msgno), 50));
    } else {
      EXPECT_TRUE(shown.empty());
    }
    const std::string record96 = testing::messageRecord(fresh.path(), mesrec::kLastError);
    switch (c.outcome) {
      case Outcome::Retried:
        EXPECT_TRUE(completed);
        EXPECT_EQ(statement.attempts, 2);
        EXPECT_FALSE(out.passed);
        // The message is blanked again before the retry.
        EXPECT_EQ(t.row(25).substr(0, 50), std::string(50, ' '));
        EXPECT_EQ(record96, std::string(50, ' '));
        break;
      case Outcome::WentBack:
        EXPECT_FALSE(completed);
        ASSERT_TRUE(out.passed);
        EXPECT_EQ(out.passed->program, testing::stackName(2));
        EXPECT_EQ(out.context.depth(), 1);
        break;
      case Outcome::Ended:
        EXPECT_FALSE(completed);
        EXPECT_TRUE(out.ended);
        EXPECT_FALSE(out.passed);
        EXPECT_EQ(statement.attempts, 1);
        EXPECT_EQ(record96, lastErrorRecord("01-15-1991", "14:03:00", "01", "KORVU046", c.code));
        EXPECT_EQ(t.row(25), std::string(80, ' '));  // cleared at the end
        EXPECT_FALSE(std::filesystem::exists(fresh / kErrorLogName));
        EXPECT_EQ(out.exitCode, 1) << "scripts must see that the trap ended the program";
        break;
    }
  }
}

TEST(LastErrorRecord, FieldsAreLeftAlignedAndBlankFilled) {
  EXPECT_EQ(lastErrorRecord("01-15-1991", "14:03:00", "01", "KORVU046", 53),
            fitField("01-15-199114:03:0001KORVU04653", 50));
  EXPECT_EQ(lastErrorRecord("01-15-1991", "14:03:00", "7", "XJ", 7),
            fitField("01-15-199114:03:007 XJ      7", 50));
}

TEST_F(TrapFixture, UnexpectedErrorShowsTheErrorLineLogsTheScreenAndEnds) {
  program = 40;
  pressAfterPause(tp, 'x');
  const RunOutcome out = run([&](Frame& f) {
    tp.platform.screen.locate(5, 3);
    tp.platform.screen.print("ITEM FORM");
    f.guard([] { throw RunError(rterr::kFileNotFound, "test"); });
    ADD_FAILURE() << "an unexpected error must end the program";
  });
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.exitCode, 1);
  const std::string line = "SYSM40:Safety Interrupt 23853-01 ON 01-15-91  14:03";
  EXPECT_EQ(shown(25).substr(0, 59), fitField(line, 59));
  EXPECT_EQ(testing::messageRecord(dir.path(), mesrec::kLastError),
            lastErrorRecord("01-15-1991", "14:03:00", "01", "KORVU040", 53));

  // 25 rows of 79 characters, each with CR LF; row 25 is the error line.
  const std::string logged = log();
  ASSERT_EQ(logged.size(), 25u * 81u);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(logged.substr(r * 81 + 79, 2), "\r\n") << r;
  EXPECT_EQ(logged.substr(4 * 81, 79), fitField("  ITEM FORM", 79));
  EXPECT_EQ(logged.substr(24 * 81, 79), fitField(line, 79));

  // A second error appends another 25 rows.
  pressAfterPause(tp, 'x');
  run([](Frame& f) { f.guard([] { throw RunError(99, "test"); }); });
  EXPECT_EQ(log().size(), 50u * 81u);
}

TEST(UnexpectedErrorLine, OutOfMemoryTailDependsOnTheTrapCopy) {
  struct Case {
    TrapOptions options;
    const char* line;
  };
  const Case cases[] = {
      {kMainTrap, "SYSM46:Safety Interrupt 2387- Out of Memory. "},
      {kSilentTrap, "SYSM46:Safety Interrupt 2387- Out of Memory. "},
      {kBoxTrap, "SYSM46:Safety Interrupt 2387- Out of Memory."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        unexpectedErrorLine("KORVU046", 7, "01", "01-15-1991", "14:03:00", c.options.outOfMemory),
        c.line);
  }
  EXPECT_EQ(unexpectedErrorLine("KORVU041", 5, "12", "12-31-2003", "23:59:59"),
            "SYSM41:Safety Interrupt 2385-12 ON 12-31-03  23:59");
}

TEST_F(TrapFixture, BoxCopyWritesItsOwnOutOfMemoryLine) {
  pressAfterPause(tp, 'x');
  run([&](Frame& f) {
    TrapVariant box(f, kBoxTrap);
    f.guard([] { throw RunError(rterr::kOutOfMemory, "test"); });
  });
  EXPECT_EQ(shown(25).substr(0, 59), fitField("SYSM46:Safety Interrupt 2387- Out of Memory.", 59));
}

TEST_F(TrapFixture, SilentCopyShowsNoMessageAndRunsNoClockButStillRetries) {
  pressAfterPause(tp, 'x');
  FailsOnce statement{rterr::kOutOfPaper};
  run([&](Frame& f) {
    {
      TrapVariant silent(f, kSilentTrap);
      f.guard(std::ref(statement));
    }
    EXPECT_EQ(f.trapOptions().showMessage, true);  // restored after the module
  });
  EXPECT_EQ(statement.attempts, 2);
  EXPECT_EQ(idleCalls, 0);
  EXPECT_EQ(tp.row(25), std::string(80, ' '));
}

TEST_F(TrapFixture, RetryPutsBackCursorAndColour) {
  pressAfterPause(tp, 'x');
  FailsOnce statement{rterr::kDiskNotReady};
  run([&](Frame& f) {
    Screen& s = tp.platform.screen;
    s.locate(7, 9);
    s.color(14, 1);
    f.guard(std::ref(statement));
    EXPECT_EQ(s.row(), 7);
    EXPECT_EQ(s.col(), 9);
    EXPECT_EQ(s.foreground(), 14);
    EXPECT_EQ(s.background(), 1);
  });
  EXPECT_EQ(statement.attempts, 2);
}

TEST_F(TrapFixture, LockHeldElsewhereOnANetworkIsRetriedWithPausesAndNoMessage) {
  context.netflag = 1;
  int attempts = 0;
  const DateTime before = tp.clock.now();
  run([&](Frame& f) {
    f.guard([&] {
      if (++attempts < 3) throw RunError(rterr::kPermissionDenied, "held");
    });
  });
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(tp.row(25), std::string(80, ' '));
  EXPECT_TRUE(tp.sound.tones.empty());
  // Two pauses on the (fake) clock: the loop sleeps, it does not spin.
  EXPECT_NE(tp.clock.now(), before);
}

TEST_F(TrapFixture, ScopedHandlersAnswerFirstAndAreRemovedWithTheirScope) {
  pressAfterPause(tp, 'x');
  pressAfterPause(tp, 'x');
  std::vector<int> seen;
  run([&](Frame& f) {
    {
      ScopedHandler missingIsFine(f, [&](const RunError& e) {
        seen.push_back(e.code());
        return e.code() == rterr::kFileNotFound ? Resume::Next : Resume::Trap;
      });
      EXPECT_FALSE(f.guard([] { throw RunError(rterr::kFileNotFound, "expected"); }));
      // Not its error: it passes it on to the trap, which retries after a key.
      FailsOnce paper{rterr::kOutOfPaper};
      EXPECT_TRUE(f.guard(std::ref(paper)));
      EXPECT_EQ(paper.attempts, 2);
      int tries = 0;
      ScopedHandler retryOnce(f, [&](const RunError&) { return Resume::Retry; });
      EXPECT_TRUE(f.guard([&] {
        if (tries++ == 0) throw RunError(rterr::kFileNotFound, "again");
      }));
    }
    // Outside the scope the trap handles error 53 itself: the program ends.
    f.guard([] { throw RunError(rterr::kFileNotFound, "unexpected now"); });
    ADD_FAILURE() << "not reached";
  });
  EXPECT_EQ(seen, (std::vector<int>{53, 27}));
  EXPECT_EQ(log().size(), 25u * 81u);
}

TEST_F(TrapFixture, ErrorOutsideAnyGuardShowsItsMessageAndEnds) {
  pressAfterPause(tp, 'x');
  const RunOutcome out = run([](Frame&) { throw RunError(rterr::kOutOfPaper, "unguarded"); });
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(shown(25).substr(1, 50), fitField(messageText(36), 50));
  EXPECT_EQ(testing::messageRecord(dir.path(), mesrec::kLastError),
            lastErrorRecord("01-15-1991", "14:03:00", "01", "KORVU046", 27));
}

TEST_F(TrapFixture, ProgramThatCannotBeStartedIsAnUnexpectedError) {
  tp.chainer.missing.insert("KORVU025");
  pressAfterPause(tp, 'x');
  const RunOutcome out = run([](Frame& f) { f.ctrlHome(); });
  EXPECT_TRUE(out.ended);
  EXPECT_FALSE(out.passed);
  EXPECT_EQ(shown(25).substr(0, 32), "SYSM46:Safety Interrupt 23853-01");
}

// Writing record 96 or the error log is best effort: with the message
// file on a full disk (/dev/full takes no writes and reads as NUL bytes)
// the trap still shows the message (the installed text, as the file's
// record reads blank) and ends in order.
TEST_F(TrapFixture, FullDiskUnderTheMessageFileStillShowsAndEnds) {
  pressAfterPause(tp, 'x');
  const RunOutcome out = run([&](Frame& f) {
    std::filesystem::remove(dir / mesrec::kFileName);
    std::filesystem::create_symlink("/dev/full", dir / mesrec::kFileName);
    f.guard([] { throw RunError(rterr::kDiskFull, "test"); });
  });
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(shown(25).substr(1, 50), fitField(messageText(31), 50));
}

TEST_F(TrapFixture, UnwritableErrorLogStillShowsTheLineAndEnds) {
  std::filesystem::create_symlink("/dev/full", dir / kErrorLogName);
  pressAfterPause(tp, 'x');
  const RunOutcome out = run([&](Frame& f) {
    // The message file cannot be opened again for record 96.
    std::filesystem::remove(dir / mesrec::kFileName);
    std::filesystem::create_directory(dir / mesrec::kFileName);
    f.guard([] { throw RunError(99, "test"); });
  });
  EXPECT_TRUE(out.ended);
  EXPECT_FALSE(out.inputEnded);
  EXPECT_EQ(shown(25).substr(0, 30), "SYSM46:Safety Interrupt 23899-");
}

TEST_F(TrapFixture, MissingMessageFileAtStartIsAClearErrorThatEndsTheProgram) {
  std::filesystem::remove(dir / mesrec::kFileName);
  pressAfterPause(tp, 'x');
  bool ran = false;
  const RunOutcome out = run([&](Frame&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(log().size(), 25u * 81u);
  EXPECT_EQ(log().substr(24 * 81, 32), "SYSM46:Safety Interrupt 23853-01");
  EXPECT_FALSE(std::filesystem::exists(dir / mesrec::kFileName));  // not created
}

TEST_F(TrapFixture, ProgramThatEndsByItselfExitsWithZero) {
  const RunOutcome out =
      runInProcess(tp.platform, context, [](Platform&, Context&) { throw EndRun{}; });
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.exitCode, 0);
}

// Failures that are not run-time errors (a record number that does not fit
// its field, no memory left) reach the trap as run-time error numbers:
// the error line, the log and an end, inside a guard and outside one.
TEST_F(TrapFixture, OtherFailuresReachTheTrapAsRunTimeErrors) {
  struct Case {
    std::function<void()> fail;
    bool guarded;
    int code;
  };
  const Case cases[] = {
      {[] { throw std::out_of_range("record number does not fit"); }, true, 9},
      {[] { throw std::out_of_range("record number does not fit"); }, false, 9},
      {[] { throw std::bad_alloc(); }, true, 7},
      {[] { throw std::overflow_error("too big"); }, true, 6},
      {[] { throw std::logic_error("cannot happen"); }, false, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "error " << c.code << " guarded " << c.guarded);
    testing::DataDir fresh;
    testing::TestPlatform t{fresh.path()};
    pressAfterPause(t, 'x');
    const RunOutcome out = runInProcess(t.platform, contextFrom(2), [&](Platform& p, Context& cx) {
      runProgram(p, cx, programTraits(46), [&](Frame& f) {
        if (c.guarded) {
          f.guard(c.fail);
        } else {
          c.fail();
        }
      });
    });
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_EQ(testing::messageRecord(fresh.path(), mesrec::kLastError),
              lastErrorRecord("01-15-1991", "14:03:00", "01", "KORVU046", c.code));
    const std::string logged = testing::fileBytes(fresh / kErrorLogName);
    ASSERT_EQ(logged.size(), 25u * 81u);
    EXPECT_EQ(logged.substr(24 * 81, 27 + std::to_string(c.code).size()),
              "SYSM46:Safety Interrupt 238" + std::to_string(c.code));
  }
}

// A system error the errno table does not know keeps its number 57 (shown,
// then the end), and the error log tells which call on which file failed.
TEST_F(TrapFixture, UnforeseenSystemErrorIs57AndIsLogged) {
  pressAfterPause(tp, 'x');
  const RunOutcome out =
      run([](Frame& f) { f.guard([] { throwSysError(EUCLEAN, SysOp::Open, "KORVUINV.DTA"); }); });
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(shown(25).substr(1, 50), fitField(messageText(30), 50));
  EXPECT_EQ(testing::messageRecord(dir.path(), mesrec::kLastError),
            lastErrorRecord("01-15-1991", "14:03:00", "01", "KORVU046", 57));
  const std::string logged = log();
  ASSERT_EQ(logged.size(), 25u * 81u);
  EXPECT_EQ(logged.substr(24 * 81, 79),
            fitField(std::string("open KORVUINV.DTA: ") + std::strerror(EUCLEAN), 79));

  // A 57 the table maps (EIO) is foreseen: nothing more is logged.
  pressAfterPause(tp, 'x');
  run([](Frame& f) { f.guard([] { throwSysError(EIO, SysOp::Read, "KORVUINV.DTA"); }); });
  EXPECT_EQ(log().size(), 25u * 81u);
}

// A clock that stands a moment before midnight on every other reading and
// at midnight on the others: two readings always straddle the day.
class StraddlingClock : public Clock {
 public:
  DateTime now() const override {
    return reads_++ % 2 == 0 ? DateTime{1990, 12, 31, 23, 59, 59, 999}
                             : DateTime{1991, 1, 1, 0, 0, 0, 0};
  }
  void sleepMs(int) override {}

 private:
  mutable int reads_ = 0;
};

TEST_F(TrapFixture, TheTrapReadsTheClockOnceForTheRecordAndTheLine) {
  StraddlingClock clock;
  Platform platform(tp.keys, clock, tp.sound, tp.display, tp.chainer, {}, dir.path());
  tp.keys.key('x');  // at once: this clock does not run the script's pauses
  runInProcess(platform, context, [&](Platform& p, Context& c) {
    runProgram(p, c, programTraits(46),
               [&](Frame& f) { f.guard([] { throw RunError(rterr::kFileNotFound, "test"); }); });
  });
  const std::string record = testing::messageRecord(dir.path(), mesrec::kLastError);
  const std::string stamp = record.substr(0, 18);
  EXPECT_TRUE(stamp == "12-31-199023:59:59" || stamp == "01-01-199100:00:00") << stamp;
  // The error line carries the same reading: mm-dd-yy and hh:mm of it.
  const std::string line = log().substr(24 * 81, 79);
  const std::string expected = stamp.substr(0, 6) + stamp.substr(8, 2) + "  " + stamp.substr(10, 5);
  EXPECT_NE(line.find(expected), std::string::npos) << line;
}

}  // namespace
}  // namespace korvu
