/*
 * Checks how errno values become run-time error numbers and what a thrown error carries. The table
 * test asks runErrorFromErrno directly; the other tests go through throwSysError, which adds the
 * check for a missing folder, the detail text and the trace file. Two tests set KORVU_TRACE in the
 * environment of the whole process and unset it after the throwing call, so that later tests run
 * without a trace.
 */
#include "platform/run_error.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/text_file.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

struct ErrnoCase {
  int errnum;
  SysOp op;
  int code;
};

TEST(RunErrorTable, MapsErrnoOfEachCall) {
  // The expected codes are bare numbers, not rterr constants, so a changed constant fails here
  // too.
  const ErrnoCase cases[] = {
      // Only a lock held elsewhere is 70.
      {EAGAIN, SysOp::Lock, 70},
      {EACCES, SysOp::Lock, 70},
      {EAGAIN, SysOp::Read, 57},
      {EACCES, SysOp::Open, 75},
      {EACCES, SysOp::Write, 75},
      {EPERM, SysOp::Open, 75},
      {EROFS, SysOp::Write, 75},
      {EISDIR, SysOp::Open, 75},
      {ENOENT, SysOp::Open, 53},
      {ENOENT, SysOp::Exec, 53},
      {ENOTDIR, SysOp::Open, 76},
      {ENOSPC, SysOp::Write, 61},
      {EDQUOT, SysOp::Write, 61},
      {EMFILE, SysOp::Open, 67},
      {ENFILE, SysOp::Open, 67},
      {EIO, SysOp::Read, 57},
      {ENOMEM, SysOp::Open, 7},
      {ENAMETOOLONG, SysOp::Open, 64},
      {EINVAL, SysOp::Open, 64},
      {EINVAL, SysOp::Read, 57},
      // Devices: what keeps one from opening makes it unavailable.
      {ENXIO, SysOp::Device, 68},
      {ENODEV, SysOp::Device, 68},
      {EBUSY, SysOp::Device, 68},
      {ENOENT, SysOp::Device, 68},
      {EACCES, SysOp::Device, 68},
      {EBUSY, SysOp::Open, 75},
      {EPIPE, SysOp::Write, 25},
      {EMFILE, SysOp::Device, 67},
      // No row: device I/O error.
      {ESPIPE, SysOp::Seek, 57},
      {EXDEV, SysOp::Remove, 57},
  };
  for (const ErrnoCase& c : cases) {
    EXPECT_EQ(runErrorFromErrno(c.errnum, c.op), c.code)
        << "errno " << c.errnum << " op " << static_cast<int>(c.op);
  }
}

TEST(ThrowSysError, MissingFolderIsPathNotFound) {
  testing::TempDir dir;
  // Neither file is created and no system call is made for them: throwSysError is handed ENOENT,
  // and only the presence of the folder decides between 53 and 76.
  const auto inDir = (dir / "KORVUINV.DTA").string();
  const auto inMissing = (dir / "NOSUCH" / "KORVUINV.DTA").string();
  const struct {
    std::string path;
    SysOp op;
    int code;
  } cases[] = {
      {inDir, SysOp::Open, 53},
      {"KORVUINV.DTA", SysOp::Open, 53},  // the current directory is there
      {inMissing, SysOp::Open, 76},
      {inMissing, SysOp::Remove, 76},
      {inMissing, SysOp::Exec, 53},  // a program that is not there
  };
  for (const auto& c : cases) {
    // No expected code is -1, so a stale value cannot pass for a match.
    int got = -1;
    try {
      throwSysError(ENOENT, c.op, c.path);
    } catch (const RunError& e) {
      got = e.code();
    }
    EXPECT_EQ(got, c.code) << c.path << " op " << static_cast<int>(c.op);
  }
}

TEST(ThrowSysError, DetailNamesCallPathAndLineAndGoesToTrace) {
  testing::TempDir dir;
  const auto trace = dir / "trace.txt";
  ::setenv("KORVU_TRACE", trace.c_str(), 1);
  std::string what;
  int line = 0;
  try {
    // The default argument of throwSysError takes the line of the call, so the call has to stay
    // directly below this assignment.
    line = __LINE__ + 1;
    throwSysError(ENOSPC, SysOp::Write, "KORVUINV.DTA");
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), 61);
    what = e.what();
  }
  ::unsetenv("KORVU_TRACE");
  EXPECT_NE(what.find("write KORVUINV.DTA"), std::string::npos) << what;
  EXPECT_NE(what.find(std::strerror(ENOSPC)), std::string::npos) << what;
  EXPECT_NE(what.find("run_error_test.cpp:" + std::to_string(line)), std::string::npos) << what;
  // The temporary folder is new, so the trace must hold this one detail line and nothing else.
  EXPECT_EQ(readWholeFile(trace), what + "\n");
}

TEST(ThrowSysError, UnwritableTraceIsIgnored) {
  ::setenv("KORVU_TRACE", "/nonexistent-folder/trace.txt", 1);
  // The folder is missing, so the append fails, yet the caller must still get the RunError.
  EXPECT_THROW(throwSysError(EIO, SysOp::Read, "X"), RunError);
  ::unsetenv("KORVU_TRACE");
}

}  // namespace
}  // namespace korvu
