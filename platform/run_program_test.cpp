/*
 * Starts real programs from the PATH through runOutsideProgram and checks three things: how the
 * run ended, its status, and what the log file holds afterwards. Each table row gets a temporary
 * folder of its own, which is both the work directory and the place of the log, so anything a
 * program creates can be looked for there.
 */
#include "platform/run_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/run_error.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using namespace std::chrono_literals;
using End = OutsideRun::End;

// A file that cannot be opened reads as empty text, so a missing log shows up as a failed
// comparison.
std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RunCase {
  const char* what;
  std::vector<std::string> argv;
  std::chrono::milliseconds limit;
  End end;
  // Read according to `end`: the exit status for Exited, the errno for NotStarted, 0 for TimedOut.
  int status;
  std::string outputHas;  // a part of what the log holds afterwards
};

TEST(RunOutsideProgram, EndsAndOutputAsTheProgramHadThem) {
  const RunCase cases[] = {
      {"each argument arrives whole, metacharacters and all",
       {"printf", "[%s]", "a b; touch X $(touch Y) `touch Z` | cat > W"},
       5s,
       End::Exited,
       0,
       "[a b; touch X $(touch Y) `touch Z` | cat > W]"},
      {"an empty argument stays an argument",
       {"printf", "[%s][%s]", "", "b"},
       5s,
       End::Exited,
       0,
       "[][b]"},
      {"standard error goes to the log too",
       {"ls", "no-such-file-here"},
       5s,
       End::Exited,
       2,
       "no-such-file-here"},
      {"the exit status is reported", {"false"}, 5s, End::Exited, 1, ""},
      {"a missing program is not started",
       {"no-such-program-korvu"},
       5s,
       End::NotStarted,
       ENOENT,
       "no-such-program-korvu: cannot be started"},
      {"a program past its limit is stopped",
       {"sleep", "30"},
       100ms,
       End::TimedOut,
       0,
       "sleep: stopped at its time limit of 100 ms"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    const OutsideRun r = runOutsideProgram(c.argv, dir / "ERROR.BAR", c.limit, dir.path());
    EXPECT_EQ(r.end, c.end);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(fileText(dir / "ERROR.BAR").find(c.outputHas), std::string::npos)
        << fileText(dir / "ERROR.BAR");
    // These are the files the first row's argument would create if a shell read it: touch X,
    // $(touch Y), `touch Z` and > W.
    for (const char* made : {"X", "Y", "Z", "W"}) EXPECT_FALSE(std::filesystem::exists(dir / made));
  }
}

TEST(RunOutsideProgram, RunsInTheWorkDirectoryAndAppends) {
  testing::TempDir dir;
  const auto log = dir / "ERROR.BAR";
  ASSERT_EQ(runOutsideProgram({"touch", "MADE"}, log, 5s, dir.path()).end, End::Exited);
  EXPECT_TRUE(std::filesystem::exists(dir / "MADE"));
  // The argument holds a backslash and an n; printf itself turns them into the line end that the
  // log is compared with.
  runOutsideProgram({"printf", "one\\n"}, log, 5s, dir.path());
  runOutsideProgram({"printf", "two\\n"}, log, 5s, dir.path());
  EXPECT_EQ(fileText(log), "one\ntwo\n");
}

TEST(RunOutsideProgram, RefusesNoProgramAndAnUnwritableLog) {
  testing::TempDir dir;
  EXPECT_THROW(runOutsideProgram({}, dir / "ERROR.BAR", 1s), RunError);
  try {
    // Opening the log fails with ENOENT in a missing folder, which becomes error 76 before any
    // program is started.
    runOutsideProgram({"true"}, dir / "missing" / "ERROR.BAR", 1s);
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kPathNotFound);
  }
}

}  // namespace
}  // namespace korvu
