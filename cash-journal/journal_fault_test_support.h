// A cash journal's fault runs: the program on a copy of a data directory
// laid out once (on a network), with keys that can run actions; a posting
// made with the Nth call failing, checked for what every such run must
// show; the same posting made again on the files it left.
//
// The key script ends with the posting's last answer and an Esc after it
// (which answers the trap or leaves the program): the fault is armed as
// that last answer is awaited, and the run is looked at as the Esc is.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cash-journal/journal_screen.h"
#include "cash-journal/money_files_test_support.h"
#include "frame/context.h"
#include "frame/fault_run_test_support.h"
#include "frame/program.h"
#include "testing/keys_with_actions.h"
#include "testing/test_platform.h"

namespace korvu::testing {

inline constexpr const char* kTransactionComplete = "SYS142:Transaction complete.";

struct JournalCopyRun {
  // `width` characters of row 25 from column 2 make the message.
  JournalCopyRun(const std::filesystem::path& from, DateTime clock, ProgramFn program,
                 std::size_t width)
      : tp{dir.path(), clock}, program_(std::move(program)), width_(width) {
    std::filesystem::copy(from, dir.path(), std::filesystem::copy_options::recursive);
    context.netflag = 1;
    context.stattext = "READY";
  }
  TempDir dir;
  TestPlatform tp;
  KeysWithActions keys{tp.keys};
  Platform platform{keys,       tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path(), tp.sys};
  Context context = contextFrom(1);

  RunOutcome post() { return runInProcess(platform, context, program_); }
  std::string shown(int r) const { return screenRow(platform.screen, r); }
  std::string message() const { return shown(25).substr(1, width_); }
  // Lays the files as they were read into this run's directory.
  void put(const MoneyFiles& files) {
    for (const auto& [name, bytes] : files.bytes) writeBytes(dir / name, bytes);
  }
  // Posts on the files as they were read; what row `landedRow` showed
  // after the last answer.
  std::string postOn(const MoneyFiles& files) {
    put(files);
    std::string shownThen;
    keys.at(1, [&] { shownThen = landedShown(); });
    post();
    return shownThen;
  }
  // The text a posting that landed shows as the Esc is awaited, on row
  // `landedRow` from column 2.
  std::string landed = kTransactionComplete;
  int landedRow = 25;
  std::string landedShown() const { return shown(landedRow).substr(1, width_); }

 private:
  ProgramFn program_;
  std::size_t width_;
};

// What a posting with call `n` failing showed and left.
struct FaultedPosting {
  std::string message;
  std::string stopped;          // rows 22 to 24: a stopped posting's text and the files it names
  bool firedInPosting = false;  // the fault fired before the Esc was awaited
  bool fired = false;           // by the end of the run
  bool posted = false;          // the run's landed message shown
  bool trapped = false;         // the trap's message for the error shown
  MoneyFiles after;
};

// Runs the posting with call `n` failing with `f`, and checks what every
// run must show: no descriptor left open, lock 100 free as the Esc is
// awaited, every money file whole, never a part of a transaction (an
// error never leaves one; a hard kill can, as README says); a fault that
// fired in the posting shows the trap's message with its error log, or,
// for a lock call another station seemed to hold (waited for), the
// posting whole; a fault past it leaves the posting whole.
inline FaultedPosting postWithFault(JournalCopyRun& run, const FaultRow& f, long n,
                                    const MoneyFiles& clean,
                                    const std::vector<MoneyFile>& own = {}) {
  FaultedPosting r;
  bool lockFree = false;
  const std::size_t descriptors = openDescriptors();
  run.keys.at(2, [&] { run.tp.sys.failAt(n, f.errnum, kEveryCall); });
  run.keys.at(1, [&] {
    r.message = run.message();
    r.posted = run.landedShown().starts_with(run.landed);
    for (int row = 22; row <= journal_screen::kStoppedRow; ++row) r.stopped += run.shown(row);
    lockFree = otherStationCanLock(run.dir.path());
    r.firedInPosting = run.tp.sys.fired();
  });
  run.post();
  r.fired = run.tp.sys.fired();
  run.tp.sys.disarm();
  EXPECT_EQ(openDescriptors(), descriptors);
  EXPECT_TRUE(lockFree);
  r.after = readMoneyFiles(run.dir.path(), own);
  expectWholeRecords(r.after);
  EXPECT_EQ(figureOf(r.after, "journal: transactions cut short"), 0);
  r.trapped = showsTrapFor(f.errnum, r.message.substr(0, 50));
  if (!r.firedInPosting || !r.trapped) {
    if (r.firedInPosting) {
      EXPECT_EQ(f.errnum, EACCES) << r.message;
    }
    EXPECT_TRUE(r.posted) << r.message;
    EXPECT_EQ(r.after.bytes, clean.bytes);
  }
  if (r.firedInPosting) {
    expectErrorLogFor(f.errnum, r.trapped, errorLogOf(run.dir.path()));
  }
  return r;
}

}  // namespace korvu::testing
