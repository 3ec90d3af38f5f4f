// The program context: the block of values handed from program to program
// with control.
//
// Fourteen fields in a fixed order and of fixed types, so that every
// program of the suite reads the block back by position:
//
//   #  field      type                 meaning
//   1  STATTEXT   text                 status text shown after "SYSXXX:" at start
//   2  SCRCOLOR   MBF single           screen colour 1-7, 9-15
//   3  OPERNAME   text                 signed-on operator's name
//   4  OPERLEVEL  text                 operator's security level, digits
//   5  PRGSTACK   12 texts (0..11)     program name at each depth
//   6  CFGSTR     text                 13-25 custom title, 26 "Y" box chars print
//   7  MONOFLAG   MBF single           non-zero on a monochrome display
//   8  PRGNO      MBF single           depth of the program stack
//   9  CTXSPARE1  4 bytes              kept as it came
//  10  LOCKTEXT   17 texts (0..16)     key-state texts for the 16 lock states
//  11  NETFLAG    MBF single           non-zero: take record locks
//  12  OUTDEV     text                 report output device
//  13  CTXSPARE2  4 bytes              kept as it came
//  14  OPERNUM    text                 two-character operator number
//
// The byte block: "KVCX", a version byte (1), then the fields in order; a
// text is a 16-bit little-endian length and its CP437 bytes, a single its
// four MBF bytes. A block that does not decode exactly is no context.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvu {

struct Context {
  static constexpr int kStackSize = 12;
  static constexpr int kLockTexts = 17;

  std::string stattext;
  float scrcolor = 7;
  std::string opername;
  std::string operlevel;
  std::array<std::string, kStackSize> prgstack{};
  std::string cfgstr;
  float monoflag = 0;
  float prgno = 0;
  std::array<std::uint8_t, 4> ctxspare1{};
  std::array<std::string, kLockTexts> locktext{};
  float netflag = 0;
  std::string outdev;
  std::array<std::uint8_t, 4> ctxspare2{};
  std::string opernum;

  // PRGNO as a whole number (the run-time rounds it where it indexes).
  int depth() const;
  void setDepth(int d) { prgno = static_cast<float>(d); }
  bool network() const { return netflag != 0; }
  bool monochrome() const { return monoflag != 0; }
  int screenColor() const;

  std::vector<std::uint8_t> encode() const;
  // Nothing when the block is damaged, or its depth or a stack name is out
  // of range (treated as no context).
  static std::optional<Context> decode(const std::vector<std::uint8_t>& block);

  bool operator==(const Context&) const = default;
};

// The key-state texts the start module puts into a fresh context: one per
// state of the Insert, Caps, Num and Scroll flags (index (flags >> 4) + 1).
std::array<std::string, Context::kLockTexts> defaultLockTexts();

}  // namespace korvu
