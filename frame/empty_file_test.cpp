/*
 * Tries removeIfEmpty on real files in a fresh data directory. In the lock cases a second
 * RecordFile on the message file plays another station, and everything runs in one thread: the
 * refused lock calls the handler, which does the other station's work, unlocks and asks for a
 * retry. Without that unlock the retry would be refused again.
 */
#include "frame/empty_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/frame.h"
#include "frame/frame_fixture_test.h"
#include "frame/message_file.h"
#include "platform/record_file.h"

namespace korvu::testing {
namespace {

constexpr const char* kHistory = "KORVUIPH.DTA";

TEST(RemoveIfEmpty, OnlyAnEmptyFileGoes) {
  struct Case {
    const char* name;
    bool exists;
    std::size_t bytes;
    bool removed;
  };
  const Case cases[] = {
      {"empty", true, 0, true},
      {"one record", true, 40, false},
      {"a partial record", true, 3, false},
      {"missing", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameRun run;
    const auto path = run.dir.path() / kHistory;
    std::filesystem::remove(path);  // the fresh data directory has an empty one
    // The stream creates the file even when the string is empty, which gives the zero-length case.
    if (c.exists) std::ofstream(path, std::ios::binary) << std::string(c.bytes, 'x');
    EXPECT_EQ(removeIfEmpty(*run.frame, path), c.removed);
    // Also makes sure that the call does not create a missing file.
    EXPECT_EQ(std::filesystem::exists(path), c.exists && !c.removed);
  }
}

// Another station holds lock 100 while it creates the file and writes its
// first record: the file is not touched until the lock is free, and then
// it holds the record and stays.
TEST(RemoveIfEmpty, WaitsForLock100AndKeepsWhatWasWrittenMeanwhile) {
  FrameRun run;
  const auto path = run.dir.path() / kHistory;
  RecordFile(path, 40).close();  // the report's opening created it empty
  RecordFile other(run.dir.path() / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  other.lock(mesrec::kUpdateLock);
  int waits = 0;
  ScopedHandler station(*run.frame, [&](const RunError& e) {
    // Only the refused lock is handled here; other errors go on to the trap, so they are not
    // mistaken for a wait.
    if (e.code() != rterr::kPermissionDenied) return Resume::Trap;
    ++waits;
    EXPECT_TRUE(std::filesystem::exists(path)) << "removed while another station held lock 100";
    // Written before the unlock, so the record is in place when the retry succeeds and the length
    // is taken: 40, not 0.
    RecordFile(path, 40).write(1, std::string(40, 'e'));
    other.unlock(mesrec::kUpdateLock);
    return Resume::Retry;
  });
  EXPECT_FALSE(removeIfEmpty(*run.frame, path));
  // One refusal and one successful retry; a count of 0 would mean the lock was never contested.
  EXPECT_EQ(waits, 1);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 40u);
}

TEST(RemoveIfEmpty, AnEmptyFileGoesOnceTheLockIsFree) {
  FrameRun run;
  const auto path = run.dir.path() / kHistory;
  RecordFile(path, 40).close();
  RecordFile other(run.dir.path() / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  other.lock(mesrec::kUpdateLock);
  ScopedHandler station(*run.frame, [&](const RunError& e) {
    if (e.code() != rterr::kPermissionDenied) return Resume::Trap;
    // The file is still there at the refusal, so the removal can only follow the unlock below.
    EXPECT_TRUE(std::filesystem::exists(path));
    other.unlock(mesrec::kUpdateLock);
    return Resume::Retry;
  });
  // Nothing was written during the wait, so the length is still 0 after the retry and the file
  // goes.
  EXPECT_TRUE(removeIfEmpty(*run.frame, path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace korvu::testing
