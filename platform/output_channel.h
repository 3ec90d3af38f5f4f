// BASIC output channels: PRINT # to a file, a printer or the screen with
// the run-time's column, line width, TAB, SPC and print zones, so reports
// lay out the same on every destination.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class Screen;
class FileClaim;

class OutputChannel {
 public:
  virtual ~OutputChannel() = default;

  // PRINT #n, text; (no line end). When the text would pass the width and
  // the column is not 1, a new line starts first; text longer than a line
  // is broken at the width.
  void print(std::string_view text);
  // PRINT #n, text (with CR LF).
  void printLine(std::string_view text = {});
  // CR LF alone.
  void newLine();
  // TAB(n): to column n, on a new line when the column is already past n.
  // n below 1 is 1; n past a limited width counts modulo the width.
  void tab(int column);
  // SPC(n): n blanks (modulo a limited width).
  void spc(int count);
  // The comma separator: to the next 14-column print zone; when that zone
  // would not fit whole within a limited width, to a new line.
  void zone();
  // Raw bytes, no column bookkeeping beyond CR/LF/FF, which put the column
  // back to 1 (form feeds, printer escapes).
  void raw(std::string_view bytes);

  // WIDTH #n, w (255 = no limit). Files start at 255, printers and the
  // screen at 80.
  void setWidth(int width) { width_ = width; }
  int width() const { return width_; }
  // POS: the 1-based column of the next character.
  int column() const { return column_; }

  virtual void flush() {}
  // Closes the channel; errors of the device (a printer program that
  // failed) are thrown here as RunError.
  virtual void close() {}

 protected:
  explicit OutputChannel(int width) : width_(width) {}
  virtual void emit(std::string_view bytes) = 0;

 private:
  void emitTracked(std::string_view bytes);
  bool limited() const { return width_ > 0 && width_ < 255; }
  int width_;
  int column_ = 1;
};

// Where "LPT1:" to "LPT4:" go: from KORVU_LPT1 .. KORVU_LPT4. A value that
// starts with "|" is a program and its arguments (split on blanks, run
// without a shell, output on its standard input); any other value is a file
// path, appended to. Unset: the file LPTn.PRN in the data directory.
struct PrinterSetting {
  enum class Kind { File, Program };
  Kind kind = Kind::File;
  std::string path;               // Kind::File; empty: LPTn.PRN in the data directory
  std::vector<std::string> argv;  // Kind::Program
};

class DeviceTable {
 public:
  // From the environment.
  static DeviceTable fromEnvironment();
  void set(int lpt, PrinterSetting setting) { lpt_.at(lpt - 1) = std::move(setting); }
  const PrinterSetting& lpt(int n) const { return lpt_.at(n - 1); }

 private:
  std::array<PrinterSetting, 4> lpt_{};
};

enum class OutputMode { Output, Append };

// OPEN name FOR OUTPUT/APPEND: "LPT1:".."LPT4:" through the device table
// (a printer always appends), "SCRN:" onto `screen` as a teletype, anything
// else a file in the data directory `dir` (default: the current directory)
// through dataPath(). Unavailable devices throw RunError 68, a printer
// program that cannot be started too; a name that is not a plain data name
// (a path leaving the directory, another device "COM1:") throws 64.
std::unique_ptr<OutputChannel> openOutput(std::string_view name, const DeviceTable& devices,
                                          Screen* screen, OutputMode mode = OutputMode::Output,
                                          const std::filesystem::path& dir = {});

// OPEN FOR OUTPUT of a claimed file (a spool file): the file is emptied
// and written through the claim's own open file, so what is written always
// lands in the file the claim holds.
std::unique_ptr<OutputChannel> openClaimedFile(const FileClaim& claim);

// "LPT1:" .. "LPT4:" (case-insensitive, colon optional) -> 1..4.
std::optional<int> printerNumber(std::string_view name);

}  // namespace korvu
