// A whole platform for tests: fixed clock, scripted keys, recorded tones,
// a null display, printers writing files in the data directory, and a
// chainer that records where control was passed.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "testing/fault_sys_calls.h"
#include "testing/scripted_keys.h"

namespace korvu::testing {

class RecordingChainer : public Chainer {
 public:
  void start(const std::string& program,
             const std::optional<std::vector<std::uint8_t>>& context) override {
    starts.push_back({program, context});
  }
  bool installed(const std::string& program) const override { return !missing.contains(program); }
  // Programs that count as not installed.
  std::set<std::string> missing;
  struct Start {
    std::string program;
    std::optional<std::vector<std::uint8_t>> context;
  };
  std::vector<Start> starts;
};

// A temporary directory removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct TestPlatform {
  // The clock stands at `start` (default 15 January 1991, 14:03:00).
  explicit TestPlatform(std::filesystem::path dataDir = {},
                        DateTime start = DateTime{1991, 1, 15, 14, 3, 0, 0});

  // Every file, lock and device call of the program goes through these:
  // they pass through until a test arms a fault.
  FaultSysCalls sys;
  FakeClock clock;
  ScriptedKeys keys{clock};
  RecordingSound sound;
  NullDisplay display;
  RecordingChainer chainer;
  Platform platform;
  std::unique_ptr<Screen> atEnd;  // the screen when the key script ran out

  // The visible page as 25 rows of 80 characters (CP437 bytes).
  std::vector<std::string> rows() const;
  // The screen as the program showed it when the key script ran out, before
  // unwinding took the program out of a panel that put back what it
  // covered; the screen itself while keys are left.
  Screen& shown();
  std::string shownRow(int r);
  std::string row(int r) const;
  // The screen as text, one row a line, trailing blanks cut (for failure
  // messages).
  std::string dump() const;
};

// Copies every page's cells and the active and visible page.
void copyScreen(const Screen& from, Screen& to);

// Row r of the visible page as 80 characters (CP437 bytes), and the whole
// visible page as text, one row a line, trailing blanks cut (for failure
// messages), of any screen (fixtures that build their own platform).
std::string screenRow(const Screen& screen, int r);
std::string screenDump(const Screen& screen);

// Printer n of the data directory ("LPTn.PRN"), as written so far.
std::string printerOutput(const std::filesystem::path& dataDir, int n);

}  // namespace korvu::testing
