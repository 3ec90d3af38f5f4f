// Item labels printed from the label template "KORVUBAR.DTA"
// (label_template.h fills its lines).
//
// BARPRINT puts out one label, the whole template once: device lines
// select the printer, pause lines wait, "<SHELL>" lines run the barcode
// program, every other line is printed through the device the last device
// line selected. Errors of the devices and of the template file do not
// stop the label: each is kept with ERRKEEP and the next line goes on, as
// the label run is meant to (a printer that is not ready loses a label,
// never the form). The first problem of a label is handed back as a
// message-line text, which the label run shows when it ends.
//
// Names from the template are checked before use: the device must be a
// printer of the device table ("LPT1:" to "LPT4:") or a plain file name
// inside the data directory, and the program of a "<SHELL>" line must be
// named by the template's own text. A "<SHELL>" line's program runs with an
// argument vector (never a shell), its output appended to "ERROR.BAR" in the
// data directory, and is stopped at a time limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "inventory/label_template.h"

namespace korvu {

class Frame;

inline constexpr const char* kLabelProgramLog = "ERROR.BAR";
// How long a "<SHELL>" line's program may run before it is stopped.
inline constexpr std::chrono::seconds kLabelProgramLimit{30};

// The last run-time error of a label run (ERRKEEP's record).
class ErrorKeep {
 public:
  void record(int code) { code_ = code; }
  int last() const { return code_; }

 private:
  int code_ = 0;
};

// ERRKEEP(code): code -1 returns the last recorded error code in `code`;
// any other value records it.
void ERRKEEP(ErrorKeep& keep, std::int16_t& code);

struct LabelOutcome {
  int lastError = 0;    // the last run-time error recorded (0: none)
  std::string problem;  // the first problem, as a message-line text; empty: none
};

// One label from the template. No template, or an empty one (which is
// removed), prints nothing.
LabelOutcome BARPRINT(Frame& frame, const LabelData& data);

// Shows a label run's problem on the message line, if it had one.
void showLabelProblem(Frame& frame, const LabelOutcome& outcome);

// The item form's label run (Alt-B): warns "Missing Key, Description,
// Price, or Quantity." when one of them is missing and goes on; then one
// label for each whole unit of `quantity`, showing "SYSXXX:Printing #" and
// the label's number on the message line; Esc pressed during a label makes
// it the last. Afterwards the message line is cleared and the run's first
// problem shown there.
LabelOutcome printItemLabels(Frame& frame, const LabelData& data, double quantity);

}  // namespace korvu
