// Run-time errors as the programs' error trap knows them.
//
// Every platform call that fails throws RunError carrying one of the
// run-time error numbers below. errno values and device conditions are
// turned into them in one table (runErrorFromErrno); nothing else in the
// suite looks at errno.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvu {

namespace rterr {
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kFieldOverflow = 50;
inline constexpr int kInternalError = 51;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kDeviceIo = 57;
inline constexpr int kFileExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;  // a record held by another station
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMedia = 72;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace rterr

// What the failing call was doing; some errno values mean different things
// for different calls (EAGAIN on a lock is a held record, elsewhere not).
enum class SysOp { Open, Read, Write, Seek, Lock, Close, Remove, Stat, Exec, Device };

class RunError : public std::runtime_error {
 public:
  RunError(int code, std::string detail);
  int code() const { return code_; }
  // For a system error the errno table has no row for (error 57): the
  // call, the path and the system's error text, so the trap can log what
  // nobody foresaw. Empty for every other error.
  const std::string& unforeseen() const { return unforeseen_; }
  void setUnforeseen(std::string text) { unforeseen_ = std::move(text); }

 private:
  int code_;
  std::string unforeseen_;
};

// Appends `line` to the file KORVU_TRACE names, when it is set; best
// effort (a trace that cannot be written is skipped). For errors that are
// not system errors but whose details the trap's screen does not show.
void traceRunError(std::string_view line);

// The one errno -> run-time error table.
int runErrorFromErrno(int errnum, SysOp op);

// Throws the RunError for errno `errnum` of call `op` on `path`; the detail
// text names the call, the path, errno's text and the source line. ENOENT
// on a path whose folder is missing is error 76 rather than 53. When
// KORVU_TRACE names a file, the detail line is also appended to it.
[[noreturn]] void throwSysError(int errnum, SysOp op, std::string_view path,
                                int line = __builtin_LINE(), const char* file = __builtin_FILE());

}  // namespace korvu
