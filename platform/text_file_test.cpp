/*
 * Checks the text file class and the whole-file helpers against real files in a temporary folder.
 * Writing is checked through readWholeFile, which shows the exact bytes, and reading starts from
 * bytes put down by writeNewFile, so a mistake in one direction cannot hide the same mistake in
 * the other. Failures are compared as run-time error codes taken by errorOf. The last test passes
 * in its own system calls, which fail on demand, to reach errors that a healthy disk does not
 * give.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <vector>

#include "platform/new_file.h"
#include "platform/run_error.h"
#include "testing/fault_sys_calls.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::errorOf;

// GoogleTest builds a new fixture for each test, so `file` does not exist until the test itself
// creates it.
class TextFileTest : public ::testing::Test {
 protected:
  // Must stay above `file`, whose initializer uses it: members are initialized in the order they
  // are declared.
  testing::TempDir dir;
  std::filesystem::path file = dir / "SPOOL1.SPL";
};

TEST_F(TextFileTest, WritesCrLfAndAppends) {
  {
    TextFile f(file, TextMode::Output);
    f.writeLine("FIRST");
    // No line end is added here; the empty writeLine after it supplies the CR LF, so the two calls
    // make one line.
    f.write("SECOND;");
    f.writeLine("");
    f.close();
  }
  {
    TextFile f(file, TextMode::Append);
    // There is no close() here: the check below also proves that the destructor writes out what is
    // still buffered.
    f.writeLine("THIRD");
  }
  EXPECT_EQ(readWholeFile(file), "FIRST\r\nSECOND;\r\nTHIRD\r\n");
  { TextFile f(file, TextMode::Output); }
  EXPECT_EQ(fileLength(file), 0) << "output starts the file empty";
}

TEST_F(TextFileTest, ReadsLineEnds) {
  // The end mark row is split into two literals because a hex escape takes every hex digit that
  // follows, and "B" is one. The row with a NUL gives its length, since a plain literal would stop
  // at the NUL.
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\nB\n", {"A", "B"}},
      {"A\r\nB", {"A", "B"}},  // no end on the last line
      {"A\rB\r\n", {"A\rB"}},  // a lone CR is text
      {"A\r", {"A"}},          // cut before the LF
      {"\r\n\r\n", {"", ""}},  // empty lines
      {"A\r\n\x1a"
       "B\r\n",
       {"A"}},  // the DOS end mark ends the file
      {"A\x1a", {"A"}},
      {"\x1a", {}},
      {std::string("A\0B\n", 4), {std::string("A\0B", 3)}},
  };
  for (const auto& c : cases) {
    // The rows share one path, so the file of the row before must go first. On the first row there
    // is none, and the false result is ignored.
    removeFile(file);
    ASSERT_TRUE(writeNewFile(file, c.bytes));
    TextFile f(file, TextMode::Input);
    std::vector<std::string> got;
    while (auto line = f.readLine()) got.push_back(*line);
    EXPECT_EQ(got, c.lines) << ::testing::PrintToString(c.bytes);
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.readLine(), std::nullopt) << "the end stays the end";
  }
}

// atEnd() must look ahead without using anything up: "A" is still read whole after it. After "B"
// one byte is left, but it is the end mark, so the file counts as ended.
TEST_F(TextFileTest, AtEndBeforeEachLine) {
  ASSERT_TRUE(writeNewFile(file, "A\r\nB\r\n\x1a"));
  TextFile f(file, TextMode::Input);
  EXPECT_FALSE(f.atEnd());
  EXPECT_EQ(f.readLine(), "A");
  EXPECT_FALSE(f.atEnd());
  EXPECT_EQ(f.readLine(), "B");
  EXPECT_TRUE(f.atEnd());
}

TEST_F(TextFileTest, Errors) {
  std::filesystem::create_directory(dir / "FOLDER");
  EXPECT_EQ(errorOf([&] { TextFile f(dir / "MISSING.TXT", TextMode::Input); }),
            rterr::kFileNotFound);
  EXPECT_EQ(errorOf([&] { TextFile f(dir / "NOSUCH" / "A.TXT", TextMode::Input); }),
            rterr::kPathNotFound);
  EXPECT_EQ(errorOf([&] { TextFile f(dir / "NOSUCH" / "A.TXT", TextMode::Output); }),
            rterr::kPathNotFound);
  EXPECT_EQ(errorOf([&] { TextFile f(dir / "FOLDER", TextMode::Input); }), rterr::kPathFileAccess);
  EXPECT_EQ(errorOf([&] { TextFile f(dir / "FOLDER", TextMode::Append); }), rterr::kPathFileAccess);
  // Output mode also creates the file that `in` opens below.
  TextFile out(file, TextMode::Output);
  EXPECT_EQ(errorOf([&] { out.readLine(); }), rterr::kBadFileMode);
  TextFile in(file, TextMode::Input);
  EXPECT_EQ(errorOf([&] { in.writeLine("X"); }), rterr::kBadFileMode);
  in.close();
  // `in` was opened for input, so the mode is right and only the closed state can cause this
  // error.
  EXPECT_EQ(errorOf([&] { in.readLine(); }), rterr::kBadFileNumber);
}

TEST_F(TextFileTest, FullDiskShowsAtClose) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TextFile f("/dev/full", TextMode::Append);
  // The short line only reaches the stdio buffer, so nothing fails until close() writes it out to
  // the full device.
  f.writeLine("REPORT LINE");
  EXPECT_EQ(errorOf([&] { f.close(); }), rterr::kDiskFull);
  EXPECT_FALSE(f.isOpen());
}

TEST_F(TextFileTest, WholeFileHelpers) {
  EXPECT_EQ(readWholeFile(file), std::nullopt);
  EXPECT_EQ(readWholeFile(dir / "NOSUCH" / "X"), std::nullopt);
  EXPECT_EQ(fileLength(file), -1);
  EXPECT_FALSE(removeFile(file));
  ASSERT_TRUE(writeNewFile(file, std::string("AB\0\x1a"
                                             "C",
                                             5)));
  EXPECT_EQ(readWholeFile(file), std::string("AB\0\x1a"
                                             "C",
                                             5))
      << "bytes as they are";
  EXPECT_EQ(fileLength(file), 5);
  EXPECT_EQ(fileLength(dir.path()), -1) << "a folder is no file";
  EXPECT_TRUE(removeFile(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  std::filesystem::create_directory(dir / "FOLDER");
  // A folder gives -1 from fileLength but an error here.
  EXPECT_EQ(errorOf([&] { readWholeFile(dir / "FOLDER"); }), rterr::kPathFileAccess);
}

TEST_F(TextFileTest, MovedFileStaysOpen) {
  TextFile a(file, TextMode::Output);
  TextFile b(std::move(a));
  EXPECT_FALSE(a.isOpen());
  b.writeLine("X");
  b.close();
  EXPECT_EQ(readWholeFile(file), "X\r\n");
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

// Reads and writes go through the system calls given: the Nth of them
// failing reaches the caller as its run-time error, and what was written
// before stays whole.
TEST_F(TextFileTest, TheNthReadOrWriteFailingIsReported) {
  testing::FaultSysCalls sys;
  {
    TextFile out(file, TextMode::Output, sys);
    out.writeLine("FIRST");
    // Sends FIRST out before the fault is armed, so that the first write to fail is the one
    // carrying SECOND.
    out.flush();
    sys.failAt(1, ENOSPC, {testing::Call::Write});
    out.writeLine("SECOND");
    EXPECT_EQ(testing::errorOf([&] { out.flush(); }), rterr::kDiskFull);
    EXPECT_TRUE(sys.fired());
  }
  {
    TextFile in(file, TextMode::Input, sys);
    sys.failAt(1, EIO, {testing::Call::Read});
    EXPECT_EQ(testing::errorOf([&] { in.readLine(); }), rterr::kDeviceIo);
  }
  sys.disarm();
  TextFile in(file, TextMode::Input, sys);
  EXPECT_EQ(in.readLine(), "FIRST");
  sys.failAt(1, EACCES, {testing::Call::Open});
  EXPECT_EQ(testing::errorOf([&] { TextFile(file, TextMode::Append, sys); }),
            rterr::kPathFileAccess);
}

}  // namespace
}  // namespace korvu
