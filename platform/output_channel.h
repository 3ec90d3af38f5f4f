// BASIC output channels: PRINT # to a file, a printer or the screen with
// the run-time's column, line width, TAB, SPC and print zones, so reports
// lay out the same on every destination.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class Screen;

class OutputChannel {
 public:
  virtual ~OutputChannel() = default;

  // PRINT #n, text; (no line end). Past the width a new line starts first.
  void print(std::string_view text);
  // PRINT #n, text (with CR LF).
  void printLine(std::string_view text = {});
  // CR LF alone.
  void newLine();
  // TAB(n): to column n, on a new line when the column is already past n.
  void tab(int column);
  // SPC(n)
  void spc(int count);
  // The comma separator: to the next 14-column print zone.
  void zone();
  // Raw bytes, no column bookkeeping beyond CR/LF/FF (form feeds, escapes).
  void raw(std::string_view bytes);

  // WIDTH #n, w (255 = no limit).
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
  std::string path;               // Kind::File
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

// OPEN name FOR OUTPUT/APPEND: "LPT1:".."LPT4:" through the device table,
// "SCRN:" onto `screen` as a teletype, anything else a file in the data
// directory. Unavailable devices throw RunError 68.
std::unique_ptr<OutputChannel> openOutput(std::string_view name, const DeviceTable& devices,
                                          Screen* screen, OutputMode mode = OutputMode::Output);

// "LPT1:" .. "LPT4:" (case-insensitive, colon optional) -> 1..4.
std::optional<int> printerNumber(std::string_view name);

}  // namespace korvu
