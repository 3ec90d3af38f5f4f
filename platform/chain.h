// Passing control to another program by name.
//
// The program context travels as a byte block in an inherited anonymous
// memory file (memfd) whose descriptor number is in KORVU_CONTEXT_FD; no
// block means a plain start. The next program is the executable of that
// name in the suite's program directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys_calls.h"

namespace korvu {

class Display;

class Chainer {
 public:
  virtual ~Chainer() = default;
  // Starts `program` with `context` (nothing: a plain start). The exec
  // chainer does not return unless the start failed (RunError); a test
  // chainer records the request and returns.
  virtual void start(const std::string& program,
                     const std::optional<std::vector<std::uint8_t>>& context) = 0;
  // True when `program` can be started here.
  virtual bool installed(const std::string& program) const = 0;
};

class ExecChainer : public Chainer {
 public:
  // The context block is written through `sys`.
  ExecChainer(std::filesystem::path programDir, Display& display, SysCalls& sys = realSysCalls())
      : dir_(std::move(programDir)), display_(display), sys_(sys) {}
  void start(const std::string& program,
             const std::optional<std::vector<std::uint8_t>>& context) override;
  bool installed(const std::string& program) const override;

 private:
  std::filesystem::path dir_;
  Display& display_;
  SysCalls& sys_;
};

// The context block handed to this process, once; later calls give
// nothing. The descriptor is closed and the variable cleared.
std::optional<std::vector<std::uint8_t>> takeHandedContext();

// Where the suite's executables are: KORVU_BIN_DIR, else the folder of the
// running executable.
std::filesystem::path programDirectory();

// True for a name the suite may start: 1 to 8 upper-case letters and digits.
bool isProgramName(std::string_view name);

}  // namespace korvu
