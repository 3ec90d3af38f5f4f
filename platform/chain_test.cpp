/*
 * Tests the hand-over from both ends. The taking side runs in this process on descriptors the
 * tests put into KORVU_CONTEXT_FD. Starts that must fail run here too, as they come back as
 * exceptions, while a successful start replaces its process and so runs in a forked child. The
 * fixture restores the environment the tests share.
 */
#include "platform/chain.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/display.h"
#include "platform/new_file.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Block = std::vector<std::uint8_t>;

using testing::errorOf;

// F_GETFD only reads the descriptor's flags, so the check changes nothing and fails when the
// number is not open.
bool isOpenFd(int fd) {
  return ::fcntl(fd, F_GETFD) >= 0;
}

int memfdHolding(const Block& bytes) {
  const int fd = ::memfd_create("korvu-context", MFD_CLOEXEC);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  return fd;  // the offset stays at the end: the reader must read from 0
}

// The iterator's own descriptor is counted as well, so only the difference between two counts
// means anything.
std::size_t openFdCount() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// The two variables belong to the whole process, so their old values are saved before a test and
// put back after it. KORVU_CONTEXT_FD is also cleared, so that a test begins with no block on
// offer.
class ChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"KORVU_CONTEXT_FD", "KORVU_BIN_DIR"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    ::unsetenv("KORVU_CONTEXT_FD");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  testing::TempDir dir;
  NullDisplay display;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(IsProgramName, UpperCaseLettersAndDigitsUpToEight) {
  // KORVU046 has exactly the 8 characters allowed and KORVU0460 has one more. The names with a
  // slash matter because the name is joined to a directory: "../XJ" would lead out of it.
  const struct {
    const char* name;
    bool ok;
  } cases[] = {
      {"XJ", true},         {"KORVU046", true},  {"XJDESK", true},    {"", false},
      {"KORVU0460", false}, {"korvu046", false}, {"KORVU-46", false}, {"../XJ", false},
      {"XJ ", false},       {"X/J", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isProgramName(c.name), c.ok) << c.name;
}

TEST_F(ChainTest, ProgramDirectory) {
  ::setenv("KORVU_BIN_DIR", "/opt/korvu/bin", 1);
  EXPECT_EQ(programDirectory(), std::filesystem::path("/opt/korvu/bin"));
  ::unsetenv("KORVU_BIN_DIR");
  EXPECT_EQ(programDirectory(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(ChainTest, TakesTheHandedBlockOnce) {
  const Block block = {1, 2, 3, 0, 255, 'K'};
  const int fd = memfdHolding(block);
  ::setenv("KORVU_CONTEXT_FD", std::to_string(fd).c_str(), 1);
  EXPECT_EQ(takeHandedContext(), block);
  EXPECT_FALSE(isOpenFd(fd)) << "the descriptor is closed";
  EXPECT_EQ(std::getenv("KORVU_CONTEXT_FD"), nullptr);
  // The first call cleared the variable, so this one stops before it looks at any descriptor.
  EXPECT_EQ(takeHandedContext(), std::nullopt);
}

TEST_F(ChainTest, DamagedDescriptorNumbersGiveNothing) {
  EXPECT_EQ(takeHandedContext(), std::nullopt) << "no variable";

  const int closed = memfdHolding({1});
  ::close(closed);
  const int emptyMemfd = memfdHolding({});
  ASSERT_TRUE(writeNewFile(dir / "plain", "not a block"));
  const int plainFile = ::open((dir / "plain").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(plainFile, 0);

  // The texts fail while being parsed: a sign, a blank or a letter is not a digit, and the 11
  // digits of "99999999999" exceed the limit of 6, which keeps the conversion to int from
  // overflowing.
  const struct {
    std::string value;
    int fdLeftOpen;  // a descriptor that must survive (not ours), or -1
  } cases[] = {
      {"", -1},
      {"abc", -1},
      {"12x", -1},
      {"-3", -1},
      {" 5", -1},
      {"99999999999", -1},
      {"1", STDOUT_FILENO},  // never the standard streams
      {"0", STDIN_FILENO},
      {std::to_string(closed), -1},
      {std::to_string(plainFile), plainFile},  // open, but no memory file
      {std::to_string(emptyMemfd), -1},
  };
  for (const auto& c : cases) {
    ::setenv("KORVU_CONTEXT_FD", c.value.c_str(), 1);
    EXPECT_EQ(takeHandedContext(), std::nullopt) << "'" << c.value << "'";
    // The variable goes even when its number is refused, because it is cleared before the
    // descriptor is examined.
    EXPECT_EQ(std::getenv("KORVU_CONTEXT_FD"), nullptr) << c.value;
    if (c.fdLeftOpen >= 0) {
      EXPECT_TRUE(isOpenFd(c.fdLeftOpen)) << c.value;
    }
  }
  EXPECT_FALSE(isOpenFd(emptyMemfd)) << "an empty block of ours is closed";
  ::close(plainFile);
}

TEST_F(ChainTest, StartRefusesWhatCannotBeStarted) {
  ASSERT_TRUE(writeNewFile(dir / "NOTEXEC", "#!/bin/sh\n"));  // no execute permission
  std::filesystem::create_directory(dir / "FOLDER");
  ExecChainer chainer(dir.path(), display);
  const Block block = {9, 9};
  const std::size_t fdsBefore = openFdCount();
  // The cases stop at different stages. "../XJ" and "xj" fail the name check, KORVU099 is not
  // found, and FOLDER is not a regular file. NOTEXEC gets past all of these, so its block is
  // written and the variable set before the exec fails; it is the case that tests the clean-up
  // after execv.
  const struct {
    const char* program;
    int code;
  } cases[] = {
      {"../XJ", rterr::kFileNotFound},     {"xj", rterr::kFileNotFound},
      {"KORVU099", rterr::kFileNotFound},  {"FOLDER", rterr::kPathFileAccess},
      {"NOTEXEC", rterr::kPathFileAccess},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf([&] { chainer.start(c.program, block); }), c.code) << c.program;
    EXPECT_EQ(std::getenv("KORVU_CONTEXT_FD"), nullptr) << c.program;
  }
  EXPECT_EQ(openFdCount(), fdsBefore) << "a failed start leaves no memory file open";
  ExecChainer nowhere(dir / "NOSUCH", display);
  EXPECT_EQ(errorOf([&] { nowhere.start("XJ", std::nullopt); }), rterr::kFileNotFound);
}

// A context block that cannot be written whole (a full disk, or a write
// that stops part way) is reported, and its memory file is not left open.
TEST_F(ChainTest, AContextBlockThatCannotBeWrittenIsReported) {
  // PROBE is made executable so that the write is what fails. If the error were ignored, the exec
  // would succeed and replace the test process.
  ASSERT_TRUE(writeNewFile(dir / "PROBE", "#!/bin/sh\n"));
  std::filesystem::permissions(dir / "PROBE", std::filesystem::perms::owner_all);
  const Block block(300, 'x');
  for (const std::size_t torn : {std::size_t{0}, std::size_t{120}}) {
    testing::FaultSysCalls sys;
    sys.failAt(1, ENOSPC, {testing::Call::Write}, torn);
    ExecChainer chainer(dir.path(), display, sys);
    const std::size_t fdsBefore = openFdCount();
    EXPECT_EQ(errorOf([&] { chainer.start("PROBE", block); }), rterr::kDiskFull) << torn;
    // Shows that the injected fault was reached, so the error did not come from an earlier check.
    EXPECT_TRUE(sys.fired()) << torn;
    EXPECT_EQ(openFdCount(), fdsBefore) << torn;
    // The number is published only after the whole block is written, so a failed write leaves the
    // variable unset.
    EXPECT_EQ(std::getenv("KORVU_CONTEXT_FD"), nullptr) << torn;
  }
}

// The whole hand-over in a child process: exec a stand-in program that
// copies what it finds behind KORVU_CONTEXT_FD into a file beside it.
class ChainExecTest : public ChainTest {
 protected:
  void SetUp() override {
    // Must come first: it saves the environment and clears KORVU_CONTEXT_FD.
    ChainTest::SetUp();
    const auto probe = dir / "PROBE";
    // The system passes the script's path to sh, so "$0.out" lands beside PROBE although start
    // gives only the bare name as the first argument. cat reads from the descriptor's current
    // offset, so it depends on start rewinding the memory file after writing.
    ASSERT_TRUE(writeNewFile(probe,
                             "#!/bin/sh\n"
                             "if [ -n \"$KORVU_CONTEXT_FD\" ]; then cat <&\"$KORVU_CONTEXT_FD\";"
                             " else printf none; fi > \"$0.out\"\n"));
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
  }
  // The exit status of a child that starts PROBE.
  int startInChild(const std::optional<Block>& block) {
    // The child must never return into the test framework, or it would run the rest of the tests
    // and delete the shared directory. So exceptions are swallowed and _exit skips the
    // destructors; status 99 then means that the start failed.
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        ExecChainer(dir.path(), display).start("PROBE", block);
      } catch (...) {
      }
      ::_exit(99);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // -1 stands for a child that did not exit by itself, such as one killed by a signal, and
    // matches no exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(ChainExecTest, HandsTheBlockToTheNextProgram) {
  // The zero byte and 0xFF show that the block travels as raw bytes and is not cut off like a C
  // string.
  const Block block = {'C', 'T', 'X', 0, 1, 2, 0xFF};
  EXPECT_EQ(startInChild(block), 0);
  EXPECT_EQ(readWholeFile(dir / "PROBE.out"), std::string(block.begin(), block.end()));
}

TEST_F(ChainExecTest, PlainStartClearsAStaleNumber) {
  ::setenv("KORVU_CONTEXT_FD", "7", 1);
  // The child inherits the 7, and a start without a block has to unset it before the exec;
  // otherwise the script would try to read descriptor 7 instead of printing "none".
  EXPECT_EQ(startInChild(std::nullopt), 0);
  EXPECT_EQ(readWholeFile(dir / "PROBE.out"), "none");
}

}  // namespace
}  // namespace korvu
