// The security file "KORVUSEC.DTA" (SECREC) and what it decides: whether
// the operator may start a program from a menu, and whether the report
// menus' 30-second idle exit is armed.
//
//   RECORD   SIZE  CONTENT
//   p        2     lowest operator level allowed to start program p, digits
//   95       2     the level below which the idle exit is armed
//
// A record counts by its numeric value: no digits, a record past the end
// or no file at all all count as level 0. No program here writes the file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace korvu {

struct Context;
class Frame;
class Platform;

inline constexpr const char* kSecurityFileName = "KORVUSEC.DTA";
inline constexpr std::size_t kSecurityRecordLength = 2;
inline constexpr long kIdleExitLevelRecord = 95;
inline constexpr int kLevelTooLowMessage = 50;
inline constexpr double kIdleExitSeconds = 30;

// SECREC: security record `record` as its numeric value (read under the
// trap).
double SECREC(Frame& frame, long record);
// The same read without a frame (the start module); errors other than a
// missing file are thrown as RunError.
double securityLevel(const Platform& platform, long record);
// True when OPERLEVEL's numeric value is not below `level`.
bool levelAllows(const Context& context, double level);

// Starts suite program p (0 to 99) from a menu, one level deeper. Returns
// only when refused: the operator's level is below record p (message 50)
// or the stack is full.
void startProgram(Frame& frame, int p);

// The idle exit of a report menu: armed when OPERLEVEL is below record 95.
class IdleExit {
 public:
  explicit IdleExit(Frame& frame);
  bool armed() const { return armed_; }
  // Waits for a key at the menu while `idle` runs (default: the frame's
  // clock hook). When armed, 30 seconds without a key go back to the
  // caller; each call starts the 30 seconds afresh.
  int menuKey(const std::function<void()>& idle = {});

 private:
  Frame& frame_;
  bool armed_ = false;
};

}  // namespace korvu
