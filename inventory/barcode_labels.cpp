/*
 * Prints item labels by playing a text template: lines are read one at a time, filled from the
 * item's data and carried out as a device choice, a print line, a wait or a program run. A
 * LabelRun object holds the state of one label: the open channel, the selected device, the latest
 * error code and the first problem text. Statements that can fail go through attempt(), whose
 * handler records the code and lets the label go on. printItemLabels repeats BARPRINT for the
 * quantity, looks for Esc after a label and shows the first problem once the run is over.
 */
#include "inventory/barcode_labels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/data_path.h"
#include "platform/keys.h"
#include "platform/output_channel.h"
#include "platform/run_program.h"
#include "platform/text_file.h"

namespace korvu {

void ERRKEEP(ErrorKeep& keep, std::int16_t& code) {
  if (code == -1) {
    code = static_cast<std::int16_t>(keep.last());
  } else {
    // Zero is recorded like any other code, which is how a device line clears the record.
    keep.record(code);
  }
}

namespace {

constexpr int kPauseStepMs = 100;
constexpr long kMostLabels = 99999;  // the quantity field's limit
constexpr int kClearedCols = 59;
constexpr std::size_t kFormTextWidth = 52;

std::string digits(int n) {
  return FNLTRIM(basic::strSingle(static_cast<float>(n)));
}

// A device a template may name: a printer of the device table, or a plain
// file in the data directory.
bool allowedDevice(std::string_view name) {
  return printerNumber(name).has_value() || isPlainDataName(name);
}

// One label: the template read line by line, its results sent on.
class LabelRun {
 public:
  LabelRun(Frame& frame, const LabelData& data) : frame_(frame), data_(data) {}

  LabelOutcome run() {
    // Every run-time error of the label is kept and the run goes on with
    // the next statement.
    ScopedHandler handler(frame_, [this](const RunError& e) {
      std::int16_t code = static_cast<std::int16_t>(e.code());
      ERRKEEP(keep_, code);
      return Resume::Next;
    });
    printTemplate();
    // Closing comes while the handler is still in place and before the record is read, so an error
    // on close still counts as the label's last error.
    closeChannel();
    std::int16_t last = -1;
    ERRKEEP(keep_, last);
    return {last, problem_};
  }

 private:
  // False means the statement raised an error. The handler has recorded its code by then, so
  // lastCode() called straight afterwards gives that error's number.
  bool attempt(const std::function<void()>& statement) { return frame_.guard(statement); }

  int lastCode() {
    std::int16_t code = -1;
    ERRKEEP(keep_, code);
    return code;
  }

  // Keeps the first text while keep_ holds the latest code, so a label's problem and its lastError
  // can come from different errors.
  void noteProblem(std::string text) {
    if (problem_.empty()) problem_ = std::move(text);
  }

  // A failure to measure, open or read the template ends the label here, whereas a failing device
  // or print line is noted further down and the loop reads on.
  void printTemplate() {
    const std::filesystem::path path = frame_.platform.data(kLabelTemplateFile);
    std::int64_t length = -1;
    if (!attempt([&] { length = fileLength(path); })) {
      noteProblem("SYSXXX:Label template cannot be read (error " + digits(lastCode()) + ").");
      return;
    }
    if (length < 0) return;  // no template: nothing to print
    if (length == 0) {
      attempt([&] { removeFile(path); });
      return;
    }
    std::optional<TextFile> file;
    if (!attempt([&] { file.emplace(path, TextMode::Input, frame_.platform.sys); })) {
      noteProblem("SYSXXX:Label template cannot be read (error " + digits(lastCode()) + ").");
      return;
    }
    for (;;) {
      std::optional<std::string> line;
      if (!attempt([&] { line = file->readLine(); })) {
        noteProblem("SYSXXX:Label template cannot be read (error " + digits(lastCode()) + ").");
        return;
      }
      if (!line) return;
      carryOut(fillLabelLine(*line, data_));
    }
  }

  void carryOut(const LabelLine& line) {
    switch (line.kind) {
      case LabelLine::Kind::Nothing:
        return;
      case LabelLine::Kind::Device:
        selectDevice(line.text);
        return;
      case LabelLine::Kind::Print:
        print(line.text);
        return;
      case LabelLine::Kind::Pause:
        pause(line.seconds);
        return;
      case LabelLine::Kind::Run:
        runProgram(line);
        return;
    }
  }

  // A device line starts with a clean error record, so the code of an earlier device is forgotten
  // although its problem text stays. The old channel is closed before device_ changes because a
  // close error is reported under the old name.
  void selectDevice(const std::string& name) {
    std::int16_t none = 0;
    ERRKEEP(keep_, none);
    closeChannel();
    // Set even for a refused name, so print() then drops the following lines quietly instead of
    // reporting that no printer was named.
    deviceNamed_ = true;
    device_.clear();
    if (!allowedDevice(name)) {
      std::int16_t code = rterr::kBadFileName;
      ERRKEEP(keep_, code);
      noteProblem("SYSXXX:Label printer not allowed: " + name);
      return;
    }
    device_ = name;
    openDevice();
  }

  // Opens the selected device for appending, or for output when that fails.
  void openDevice() {
    if (device_.empty()) return;
    auto open = [&](OutputMode mode) {
      return attempt([&] {
        channel_ =
            openOutput(device_, frame_.platform.devices, nullptr, mode, frame_.platform.dataDir);
      });
    };
    // When appending fails but output works, the label prints and no problem is noted, yet the
    // code of the failed append stays in the record.
    if (!open(OutputMode::Append) && !open(OutputMode::Output)) {
      channel_.reset();
      noteProblem("SYSXXX:Label printer " + device_ + " error " + digits(lastCode()) + ".");
    }
  }

  void closeChannel() {
    if (!channel_) return;
    if (!attempt([&] { channel_->close(); })) {
      noteProblem("SYSXXX:Label printer " + device_ + " error " + digits(lastCode()) + ".");
    }
    // The channel is given up even when closing it failed, so a later device line or program run
    // does not close it a second time.
    channel_.reset();
  }

  void print(const std::string& text) {
    if (!channel_) {
      if (!deviceNamed_) {
        std::int16_t code = rterr::kBadFileNumber;
        ERRKEEP(keep_, code);
        noteProblem("SYSXXX:Label template names no printer.");
      }
      return;  // a device that failed to open was reported when it did
    }
    if (!attempt([&] { channel_->printLine(text); })) {
      noteProblem("SYSXXX:Label printer " + device_ + " error " + digits(lastCode()) + ".");
    }
  }

  // Waits by the clock; the wait ends early when the date changes.
  void pause(double seconds) {
    Clock& clock = frame_.platform.clock;
    const DateTime start = clock.now();
    const double from = clock.secondsSinceMidnight();
    for (;;) {
      const DateTime now = clock.now();
      if (now.day != start.day || now.month != start.month || now.year != start.year) return;
      // Midnight sets the seconds back to 0, which would make the elapsed time negative and the
      // wait a day longer; the date test above returns first.
      const double left = seconds - (clock.secondsSinceMidnight() - from);
      if (left <= 0) return;
      if (frame_.idle) frame_.idle();
      // Sleeps at most 100 ms at a time so that the idle work keeps running. The rest is rounded
      // up, so 0.25 s left gives 100, 100 and 50 ms, and a fraction of a millisecond still sleeps
      // 1 ms.
      clock.sleepMs(static_cast<int>(std::min<double>(kPauseStepMs, std::ceil(left * 1000))));
    }
  }

  void runProgram(const LabelLine& line) {
    if (line.programFromValue) {
      std::int16_t code = rterr::kBadFileName;
      ERRKEEP(keep_, code);
      noteProblem("SYSXXX:Label program must be named by the template.");
      return;
    }
    // The program runs with the device closed, so the lines printed so far have been handed over
    // first. openDevice() below selects the same device again however the program ended, and
    // appending keeps what is already in a file.
    closeChannel();
    OutsideRun result;
    const bool ran = attempt([&] {
      result = runOutsideProgram(line.argv, frame_.platform.data(kLabelProgramLog),
                                 kLabelProgramLimit, frame_.platform.dataDir);
    });
    if (!ran) {
      noteProblem("SYSXXX:Label program log error " + digits(lastCode()) + ".");
    } else if (result.end == OutsideRun::End::NotStarted) {
      noteProblem("SYSXXX:Label program cannot be started: " + line.argv.front());
    } else if (result.end == OutsideRun::End::TimedOut) {
      noteProblem("SYSXXX:Label program stopped at its time limit.");
    }
    openDevice();
  }

  Frame& frame_;
  const LabelData& data_;
  ErrorKeep keep_;
  std::unique_ptr<OutputChannel> channel_;
  std::string device_;  // the device selected last; empty when none or refused
  bool deviceNamed_ = false;
  std::string problem_;
};

bool escPending(Frame& frame) {
  bool esc = false;
  // Reads the keyboard until it is empty instead of stopping at Esc, so other keys pressed during
  // a label are dropped too.
  while (const auto k = frame.platform.keyboard.poll()) {
    if (*k == key::kEsc) esc = true;
  }
  return esc;
}

// The item form's own text-message form: "SYSXXX:" and the text
// blank-filled to 52 characters, after the message tone.
void showFormText(Frame& frame, std::string_view text) {
  Screen& s = frame.platform.screen;
  frame.platform.sound.tone(82, 1);
  s.color(15, 0);
  s.locate(frame.traits.messageRow, 2);
  // Cut or padded to exactly 52 characters: the 45-character quantity warning gets 7 blanks, which
  // wipe out the rest of a longer message.
  std::string t(text.substr(0, std::min<std::size_t>(text.size(), kFormTextWidth)));
  t.resize(kFormTextWidth, ' ');
  s.print("SYSXXX:" + t);
}

void printAt(Frame& frame, int row, int col, std::string_view text) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  s.locate(row, col);
  s.print(text.substr(0, static_cast<std::size_t>(Screen::kCols - col + 1)));
}

}  // namespace

// The run object is new for each label, so no device or error carries over and the template has to
// name its printer every time.
LabelOutcome BARPRINT(Frame& frame, const LabelData& data) {
  return LabelRun(frame, data).run();
}

void showLabelProblem(Frame& frame, const LabelOutcome& outcome) {
  if (!outcome.problem.empty()) showMessageText(frame, outcome.problem);
}

LabelOutcome printItemLabels(Frame& frame, const LabelData& data, double quantity) {
  // This is a warning and not a stop: with a blank price and a quantity of 3, three labels are
  // still printed.
  if (FNLTRIM(data.stockKey).empty() || FNLTRIM(data.description).empty() ||
      basic::val(data.price) == 0 || quantity < 1) {
    showFormText(frame, "Missing Key, Description, Price, or Quantity.");
  }
  // The cap is applied before the conversion to long, so a huge quantity becomes 99999 labels; 2.7
  // becomes 2, and anything below 1 becomes 0.
  const long count =
      quantity >= 1 ? static_cast<long>(std::floor(std::min<double>(quantity, kMostLabels))) : 0;
  const int row = frame.traits.messageRow;
  LabelOutcome run;
  for (long n = 1; n <= count; ++n) {
    printAt(frame, row, 2, "SYSXXX:Printing #" + basic::strSingle(static_cast<float>(n)) + " ");
    const LabelOutcome one = BARPRINT(frame, data);
    // A later label without an error leaves the code of an earlier one standing.
    if (one.lastError != 0) run.lastError = one.lastError;
    if (run.problem.empty()) run.problem = one.problem;
    if (escPending(frame)) break;
  }
  // With nothing printed the warning stays where the operator can read it.
  if (count >= 1) printAt(frame, row, 1, std::string(kClearedCols, ' '));
  showLabelProblem(frame, run);
  return run;
}

}  // namespace korvu
