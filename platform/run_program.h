// Running an outside program (a label template's barcode program) and
// waiting for it, never through a shell.
//
// The program gets an argument vector: every argument reaches it whole,
// exactly as given, so no blank, quote, semicolon or "$(...)" in a value
// means anything to anyone but the program itself. Its standard input is
// /dev/null; its standard output and error are appended to one file (the
// full-screen display must not be written over). It runs in its own
// process group with a time limit; at the limit the whole group is killed.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

struct OutsideRun {
  enum class End {
    Exited,      // ended by itself; `status` is its exit status
    Signalled,   // ended by a signal; `status` is the signal number
    TimedOut,    // still running at the limit, so it was killed
    NotStarted,  // could not be started; `status` is the errno
  };
  End end = End::NotStarted;
  int status = 0;
};

// Runs argv[0] (looked up on PATH when it holds no "/") with `argv`, in
// `workDir` (empty: the current directory), output appended to
// `outputFile`. A program that cannot be started, and one stopped at the
// limit, get a line saying so appended to `outputFile`. Throws RunError when
// `outputFile` cannot be opened, or argv is empty.
OutsideRun runOutsideProgram(const std::vector<std::string>& argv,
                             const std::filesystem::path& outputFile,
                             std::chrono::milliseconds limit,
                             const std::filesystem::path& workDir = {});

// A setting that names a program and its arguments ("lp -d front"), split
// on blanks and tabs into an argument vector; never given to a shell.
std::vector<std::string> commandWords(std::string_view setting);

}  // namespace korvu
