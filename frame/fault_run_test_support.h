// What the whole-program fault runs share: the errors they fail the Nth
// system call with, the trap's message each must show, and the checks that
// a run left no descriptor open and no lock held.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "frame/error_trap.h"
#include "frame/frame_test_support.h"
#include "frame/message_texts.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "testing/fault_sys_calls.h"

namespace korvu::testing {

struct FaultRow {
  const char* name;
  int errnum;
};

// EACCES on a lock call means another station holds the record (error 70,
// waited for on a network); on any other call, no access (error 75).
// EUCLEAN has no row of its own: error 57, and the trap logs the screen.
inline constexpr FaultRow kFaultRows[] = {
    {"disk full", ENOSPC},
    {"I/O error", EIO},
    {"no access", EACCES},
    {"unforeseen error", EUCLEAN},
};

inline constexpr std::initializer_list<Call> kEveryCall = {Call::Open,     Call::Read,  Call::Write,
                                                           Call::Lock,     Call::Stat,  Call::Sync,
                                                           Call::Truncate, Call::Unlink};

// The trap's message for `errnum` failing a call of kind `op`, as row 25
// shows it from column 2, `width` characters.
inline std::string trapMessageFor(int errnum, std::size_t width, SysOp op = SysOp::Write) {
  std::string text(messageText(errorClass(runErrorFromErrno(errnum, op)).msgno));
  text.resize(width, ' ');
  return text;
}

// Whether `shown` is the trap's message for `errnum` failing some call (a
// file's, a lock's or a printer's).
inline bool showsTrapFor(int errnum, const std::string& shown) {
  for (const SysOp op : {SysOp::Write, SysOp::Lock, SysOp::Device}) {
    if (shown == trapMessageFor(errnum, shown.size(), op)) return true;
  }
  return false;
}

inline std::size_t openDescriptors() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// Whether another station could take record `record` of the message file
// of `dir` now.
inline bool otherStationCanLock(const std::filesystem::path& dir, long record = 100) {
  RecordFile other(dir / "KORVUMES.DTA", 50);
  try {
    other.lock(record);
  } catch (const RunError&) {
    return false;
  }
  other.unlock(record);
  return true;
}

// Removes the item and stock-key files korvu-init lays out (large) from a
// data directory whose copies a fault run makes, for programs that never
// open them.
inline void removeItemFiles(const std::filesystem::path& dir) {
  for (const char* name : {"KORVUINV.DTA", "KORVUIDX.DTA", "KORVUIDK.DTA"}) {
    std::filesystem::remove(dir / name);
  }
}

// The error log of `dir` (empty when none was written).
inline std::string errorLogOf(const std::filesystem::path& dir) {
  return std::filesystem::exists(dir / kErrorLogName) ? fileBytes(dir / kErrorLogName) : "";
}

// The log a run failing with `errnum` leaves: empty for an error with a
// row of its own; one whole screen (25 lines of 79 columns and CR LF)
// ending in the system's text for an unforeseen one (the line is cut at
// column 79, so only the text's start is sure to be there).
inline void expectErrorLogFor(int errnum, bool trapped, const std::string& log) {
  if (errnum == EUCLEAN && trapped) {
    ASSERT_EQ(log.size(), 25u * 81u);
    EXPECT_NE(log.find("Structure needs", 24 * 81), std::string::npos) << log;
  } else {
    EXPECT_EQ(log, "");
  }
}

}  // namespace korvu::testing
