// Shared by the frame's tests: contexts as a caller hands them over, and
// small readers of the data directory.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/context.h"
#include "frame/message_file.h"
#include "frame/program_traits.h"

namespace korvu::testing {

// The name the tests' stack holds at depth k: "XJ" at 0 and 1 (the start
// module), then KORVU032, KORVU033, ... so every level is distinct.
inline std::string stackName(int k) {
  return k <= 1 ? std::string("XJ") : programName(30 + k);
}

// The context a program receives when its caller runs at `callerDepth`:
// operator 01 at `level`, the stack filled up to the caller, the start
// module's key-state texts.
inline Context contextFrom(int callerDepth, const std::string& level = "99") {
  Context c;
  c.opernum = "01";
  c.opername = "TEST OPERATOR";
  c.operlevel = level;
  c.scrcolor = 3;
  c.locktext = defaultLockTexts();
  for (int k = 0; k <= callerDepth && k < Context::kStackSize; ++k) c.prgstack[k] = stackName(k);
  c.setDepth(callerDepth);
  return c;
}

inline std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Record n of the message file in `dir`, 50 characters.
inline std::string messageRecord(const std::filesystem::path& dir, long n) {
  RecordFile f(dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::ReadOnly);
  return messageRecordText(f, n);
}

}  // namespace korvu::testing
