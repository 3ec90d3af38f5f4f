// The check printing's flag files: "KORVUCH2.DTA" (checks go to the second
// printer) and the stub flag file "KORVUCHK.DTA" (the stub is printed after
// the check, or not at all). A flag is set when its file holds something.
#pragma once

#include <filesystem>

#include "disbursements/check_layout.h"

namespace korvu {

class Frame;

inline constexpr const char* kSecondPrinterFlag = "KORVUCH2.DTA";
inline constexpr const char* kStubFlag = "KORVUCHK.DTA";

// True when the file holds something; an empty one is deleted (under lock
// 100 of the message file on a network). Runs under the trap.
bool flagFileSet(Frame& frame, const std::filesystem::path& path);

// The designer's save of the stub choice: Top deletes the stub flag file,
// any other choice writes "TOP STUB" into its first 8-byte record.
void saveStubFlag(Frame& frame, const std::filesystem::path& path, StubChoice choice);

}  // namespace korvu
