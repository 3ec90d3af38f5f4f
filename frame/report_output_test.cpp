/*
 * Tests how OUTDEV is reduced to an accepted device and how OPENOUT claims, opens and refuses
 * spool files. The plain functions are checked by value; the OpenOut tests run a whole frame on a
 * directory of their own and compare OUTDEV, the message line and the bytes on disk. One test
 * replaces the system calls to force a race between opening a file and locking it.
 */
#include "frame/report_output.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "frame/message_file.h"

namespace korvu {
namespace {

TEST(ReportOutput, OnlyTheAcceptedDevicesCount) {
  struct Case {
    const char* outdev;
    const char* counts;
  };
  // The refused values sit just outside the rules: digit 0, a leading zero, four digits, printer
  // 5, a missing colon, a letter for the number.
  const Case cases[] = {
      {"LPT1:", "LPT1:"},
      {"lpt3:", "LPT3:"},
      {"LPT4:", "LPT4:"},
      {"SCRN:", "SCRN:"},
      {"SPOOL", "SPOOL"},
      {"SPOOL12.SPL", "SPOOL12.SPL"},
      {"spool7.spl", "SPOOL7.SPL"},
      {"SPOOL999.SPL", "SPOOL999.SPL"},
      {"SPOOL0.SPL", "LPT1:"},
      {"SPOOL01.SPL", "LPT1:"},
      {"SPOOL1000.SPL", "LPT1:"},
      {"LPT5:", "LPT1:"},
      {"LPT2", "LPT1:"},
      {"", "LPT1:"},
      {"/etc/passwd", "LPT1:"},
      {"C:\\REPORT.TXT", "LPT1:"},
      {"SPOOLX.SPL", "LPT1:"},
  };
  for (const Case& c : cases) EXPECT_EQ(acceptedOutdev(c.outdev), c.counts) << c.outdev;
}

TEST(ReportOutput, OutputShownNamesTheSpoolNotTheLastSpoolFile) {
  EXPECT_EQ(outputShown("SPOOL12.SPL"), "SPOOL");
  EXPECT_EQ(outputShown("SPOOL"), "SPOOL");
  EXPECT_EQ(outputShown("scrn:"), "SCRN:");
  EXPECT_EQ(outputShown("LPT2:"), "LPT2:");
  // This begins with "SPOOL" but is no spool file name, so it must be reduced to LPT1: before the
  // prefix is tested.
  EXPECT_EQ(outputShown("SPOOLX.SPL"), "LPT1:");
}

TEST(ReportOutput, RuleCharsFollowThePrinterDigit) {
  EXPECT_EQ(RULECHARS(1), "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xCD");
  // Only digit 0 is special; the other digits share one set of characters.
  EXPECT_EQ(RULECHARS(3), RULECHARS(1));
  EXPECT_EQ(RULECHARS(0), std::string(8, ' '));
}

class OpenOut : public ::testing::Test {
 protected:
  // The path where OPENOUT puts file n, as both build the name with spoolFileName.
  std::filesystem::path spool(int n) { return run.dir / spoolFileName(n); }
  testing::FrameRun run;
};

TEST_F(OpenOut, SpoolClaimSequence) {
  run.context.outdev = "SPOOL";
  ReportOutput first;
  ASSERT_TRUE(OPENOUT(*run.frame, 1, first));
  EXPECT_EQ(run.context.outdev, "SPOOL1.SPL");
  EXPECT_EQ(first.rulechars, RULECHARS(1));

  // While the first report is open and still empty, a second report (on
  // this station or another) passes over its file.
  run.context.outdev = "SPOOL";
  ReportOutput second;
  // SPOOL1.SPL still has length 0 here, so only the first report's claim keeps it from being
  // picked again.
  ASSERT_TRUE(OPENOUT(*run.frame, 1, second));
  EXPECT_EQ(run.context.outdev, "SPOOL2.SPL");

  first.channel.out().printLine("FIRST REPORT");
  first.channel.close();
  second.channel.out().printLine("SECOND REPORT");
  second.channel.close();
  EXPECT_EQ(testing::fileBytes(spool(1)), "FIRST REPORT\r\n");
  EXPECT_EQ(testing::fileBytes(spool(2)), "SECOND REPORT\r\n");

  // Both hold reports now: the next one goes to the third file, even when
  // OUTDEV still names a spool file.
  ReportOutput third;
  // OUTDEV is still "SPOOL2.SPL" from the second report: the prefix alone starts a new search from
  // number 1, which passes two files with data.
  ASSERT_TRUE(OPENOUT(*run.frame, 0, third));
  EXPECT_EQ(run.context.outdev, "SPOOL3.SPL");
  EXPECT_EQ(third.rulechars, std::string(8, ' '));
  third.channel.close();
}

TEST_F(OpenOut, FileClaimedElsewhereIsPassedOver) {
  // The claim lasts as long as this variable, to the end of the test. The file is created empty,
  // so its length would not keep OPENOUT away.
  auto elsewhere = FileClaim::tryClaim(spool(1), FileClaim::IfMissing::Create);
  ASSERT_EQ(elsewhere.status, ClaimStatus::Claimed);
  run.context.outdev = "SPOOL";
  ReportOutput out;
  ASSERT_TRUE(OPENOUT(*run.frame, 1, out));
  EXPECT_EQ(run.context.outdev, "SPOOL2.SPL");
}

TEST_F(OpenOut, AnEmptyLeftoverFileIsTakenAgain) {
  // Length 0 and no claim on it is what counts as free; that the file already exists does not
  // matter.
  testing::writeBytes(spool(1), "");
  run.context.outdev = "SPOOL";
  ReportOutput out;
  ASSERT_TRUE(OPENOUT(*run.frame, 1, out));
  EXPECT_EQ(run.context.outdev, "SPOOL1.SPL");
}

TEST_F(OpenOut, AllSpoolFilesFullRefusesAndOverwritesNothing) {
  // Each file gets its own text, so that an overwritten one would show up in the comparison below.
  for (int n = 1; n <= kSpoolFiles; ++n)
    testing::writeBytes(spool(n), "R" + std::to_string(n) + "\r\n");
  run.context.outdev = "SPOOL";
  ReportOutput out;
  EXPECT_FALSE(OPENOUT(*run.frame, 1, out));
  EXPECT_FALSE(out.channel.isOpen());
  // OUTDEV is given a file name only after a claim succeeds, so a refusal leaves "SPOOL" and a
  // later call searches again.
  EXPECT_EQ(run.context.outdev, "SPOOL");
  // The message line starts in column 2, which is index 1 of the row, and its text field is 50
  // characters wide.
  EXPECT_EQ(run.row(25).substr(1, 50), fitField(kSpoolFullText, 50));
  for (int n : {1, 500, 999})
    EXPECT_EQ(testing::fileBytes(spool(n)), "R" + std::to_string(n) + "\r\n");
  // The search must stop at kSpoolFiles and not create one file more.
  EXPECT_FALSE(std::filesystem::exists(spool(1000)));
}

TEST_F(OpenOut, LockRecordIsReleasedAfterTheClaim) {
  run.context.outdev = "SPOOL";
  ReportOutput out;
  ASSERT_TRUE(OPENOUT(*run.frame, 1, out));
  // A second handle on the message file stands for another station. It could not lock the record
  // if OPENOUT still held it, though the spool claim in `out` is still alive.
  RecordFile other(run.dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  EXPECT_NO_THROW(other.lock(mesrec::kUpdateLock));
}

// Another station's printer panel deletes the empty SPOOL1.SPL after
// OPENOUT opened it and before it locked it (forced inside the lock call;
// in one case a third station makes the name again at once). OPENOUT claims
// the file the name leads to after the race, and the report is written
// through the claim: no other claim can take the file while it is written.
class SpoolDeletedBeforeTheLock : public SysCalls {
 public:
  SpoolDeletedBeforeTheLock(std::filesystem::path spool, bool remake)
      : spool_(std::move(spool)), remake_(remake) {}
  int open(const char* path, int flags, unsigned mode) override {
    const int fd = SysCalls::open(path, flags, mode);
    // Remembers the descriptor, since setLock is given no path to tell the spool file from the
    // message file.
    if (std::filesystem::path(path) == spool_) spoolFd_ = fd;
    return fd;
  }
  int setLock(int fd, struct flock* lock) override {
    if (fd == spoolFd_ && !raced_) {
      // Set before the file is touched, so the race happens once and a repeated attempt meets a
      // quiet directory.
      raced_ = true;
      // Removing the name leaves the open descriptor valid: the lock below can succeed on a file
      // that no name leads to any more.
      std::filesystem::remove(spool_);
      if (remake_) testing::writeBytes(spool_, "");
    }
    return SysCalls::setLock(fd, lock);
  }
  long write(int fd, const void* buf, std::size_t count) override {
    ++writes;
    return SysCalls::write(fd, buf, count);
  }
  bool raced() const { return raced_; }
  int writes = 0;

 private:
  std::filesystem::path spool_;
  bool remake_;
  int spoolFd_ = -1;
  bool raced_ = false;
};

TEST_F(OpenOut, SpoolFileDeletedBetweenOpenAndLockIsWrittenThroughTheClaim) {
  for (bool remake : {false, true}) {
    SCOPED_TRACE(remake ? "name made again" : "name left deleted");
    // The second turn would otherwise start from the report written by the first; the file has to
    // be empty to be picked.
    std::filesystem::remove(spool(1));
    testing::writeBytes(spool(1), "");
    SpoolDeletedBeforeTheLock sys(spool(1), remake);
    Platform platform{run.tp.keys,    run.tp.clock,  run.tp.sound,   run.tp.display,
                      run.tp.chainer, DeviceTable{}, run.dir.path(), sys};
    // A copy, so that the OUTDEV set here does not reach the fixture's own context.
    Context context = run.context;
    context.outdev = "SPOOL";
    Frame frame(platform, context, programTraits(38));
    ReportOutput out;
    ASSERT_TRUE(OPENOUT(frame, 1, out));
    EXPECT_TRUE(sys.raced());
    EXPECT_EQ(context.outdev, "SPOOL1.SPL");
    // A printer panel finds the file held: it can neither print nor delete it.
    EXPECT_EQ(FileClaim::tryClaim(spool(1), FileClaim::IfMissing::Fail).status,
              ClaimStatus::HeldElsewhere);
    out.channel.out().printLine("REPORT LINE");
    // The write went through the replaced system calls, and the next check reads the line before
    // the channel has closed.
    EXPECT_GT(sys.writes, 0);
    EXPECT_EQ(testing::fileBytes(spool(1)), "REPORT LINE\r\n");
    out.channel.close();
  }
}

TEST_F(OpenOut, PrinterAndUnacceptedDevice) {
  run.context.outdev = "C:\\REPORT.TXT";
  ReportOutput out;
  ASSERT_TRUE(OPENOUT(*run.frame, 1, out));
  EXPECT_EQ(run.context.outdev, "LPT1:");
  out.channel.out().printLine("ON PAPER");
  out.channel.close();
  EXPECT_EQ(testing::printerOutput(run.dir.path(), 1), "ON PAPER\r\n");
  // The refused value must not have been used as a file name either.
  EXPECT_FALSE(std::filesystem::exists(run.dir / "C:\\REPORT.TXT"));
}

TEST_F(OpenOut, ScreenDevice) {
  run.context.outdev = "SCRN:";
  ReportOutput out;
  ASSERT_TRUE(OPENOUT(*run.frame, 1, out));
  // The device prints at the cursor, so this places the line in row 5.
  run.screen().locate(5, 1);
  out.channel.out().printLine("ON SCREEN");
  EXPECT_EQ(run.row(5).substr(0, 9), "ON SCREEN");
}

TEST(ReportChannel, ClosedChannelIsBadFileNumber) {
  ReportChannel ch;
  try {
    ch.out();
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kBadFileNumber);
  }
  // Closing a channel that was never opened does nothing, which lets OPENOUT close without asking
  // first.
  EXPECT_NO_THROW(ch.close());
}

}  // namespace
}  // namespace korvu
