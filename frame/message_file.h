// The message file "KORVUMES.DTA" (MESREC): 50-byte records, opened shared
// on channel 7 by every program.
//
//   RECORDS         CONTENT                                   WRITTEN BY
//   1 - 91          message texts, 50 characters each         installation
//   96              last-error record                         the error trap
//   100             lock: updates of shared data, appends     never written
//   102             lock: every index operation               never written
//   108             lock: reading the shared scale            never written
//   200 + n         lock: station slot n, held for the run    never written
//   300 + p         help-notes index of program p             help-notes box
//   391 + 10 s ...  help-notes block of slot value s (s >= 1) help-notes box
//
// The lock records are never read: stations order their updates by
// locking them (only when NETFLAG is non-zero).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/record_file.h"

namespace korvu {

class Platform;

namespace mesrec {
inline constexpr const char* kFileName = "KORVUMES.DTA";
inline constexpr std::size_t kRecordLength = 50;
inline constexpr long kLastError = 96;
inline constexpr long kUpdateLock = 100;
inline constexpr long kIndexLock = 102;
inline constexpr long kScaleLock = 108;
inline constexpr long kStationBase = 200;
inline constexpr long kHelpIndexBase = 300;
}  // namespace mesrec

// Opens the message file of the data directory; RunError 53 when it is
// missing (it is installed with the suite, never created here).
RecordFile openMessageFile(const Platform& platform);

// Record n as its 50 characters, NUL bytes read as blanks (an unwritten
// record, or one past the end, is 50 blanks).
std::string messageRecordText(const RecordFile& messages, long n);

}  // namespace korvu
