// DESKCALC: the pop-up adding-machine calculator, with its paper tape on
// the right and its key help panel on the left.
//
// The calculator works in double precision and keeps one pending operator
// like a desk calculator: each operator applies the pending one to the
// accumulator and the entry, and becomes the pending one itself. The
// display is the edit buffer: a digit shifts the number field one column
// left and enters on the right, and an operator with no entry typed takes
// the number shown.
//
// Its state (accumulator, memory, mask, tape, panels) lasts for the whole
// run of the program, so each call finds the calculator as the last one
// left it; only C resets anything. An entry above fifteen nines or an
// accumulator beyond 10^15 is the error state, shown in the display, until
// the next C. Division by zero gives 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvu {

class DeskSession;

// The flag file: when it is empty or absent, Num Lock is on while the
// calculator is open (and the empty file is removed).
inline constexpr const char* kNumLockFile = "KORVUNUM.DTA";

namespace calc {
inline constexpr char kDivide = '\xF6';
inline constexpr int kTapeLines = 22;
inline constexpr std::size_t kTapeWidth = 20;
inline constexpr std::size_t kFieldWidth = 18;
inline constexpr const char* kWholeMask = "##################";
inline constexpr const char* kDecimalMask = "###############.##";
// Flags of the tape and the help panel.
inline constexpr int kNeverShown = 0;
inline constexpr int kShown = 1;
inline constexpr int kHidden = -1;
}  // namespace calc

struct CalcState {
  double accumulator = 0;
  char pending = '\0';  // + - x divide = C, a blank, or '\0' (never set)
  std::string entryText;
  double entryValue = 0;
  double memoryValue = 0;
  std::string memoryText;
  std::string mask;  // empty until the first call
  bool decimals = false;
  int tapeFlag = calc::kNeverShown;
  int helpFlag = calc::kNeverShown;
  std::array<std::string, calc::kTapeLines> tape{};  // tape[0] is line 1
  bool newNumber = false;
  bool error = false;
  char lastDigit = '\0';
  // What the tape and the help panel cover, saved each time they are shown.
  std::vector<std::uint16_t> underTape;
  std::vector<std::uint16_t> underHelp;
};

// Runs the calculator until Esc or F6.
void DESKCALC(DeskSession& session, CalcState& state);

// The number shown after an operation: through the two-decimal mask, or
// rounded to six decimals as STR$ shows it, right-aligned in 18 columns.
std::string calcResultText(double accumulator, bool decimals);

}  // namespace korvu
