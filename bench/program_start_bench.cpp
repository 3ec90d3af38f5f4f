// Starting a program against starting /bin/true, each with an argument
// vector and no terminal (a program then ends at once, at its terminal
// check: what is timed is the start itself: loading, linking and the
// run-time's set-up). Takes the program directory (build/bin); timed
// alternately, medians of the runs, the ratio against /bin/true of the same
// run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 301;

// Microseconds from spawn to exit of `program`, its three standard
// descriptors on /dev/null; negative when it could not be started.
double timeStart(const std::string& program) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  std::string arg0 = program;
  std::array<char*, 2> argv{arg0.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (rc != 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: program_start_bench BIN_DIR\n");
    return 2;
  }
  const std::string program = (std::filesystem::path(argv[1]) / "KORVU046").string();
  std::vector<double> ours, reference;
  for (int i = 0; i < kRuns; ++i) {
    ours.push_back(timeStart(program));
    reference.push_back(timeStart("/bin/true"));
  }
  if (*std::min_element(ours.begin(), ours.end()) < 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return 1;
  }
  const double o = median(ours), r = median(reference);
  std::printf("start of KORVU046 %.0f us, /bin/true %.0f us: %.2fx (goal under 2x)\n", o, r, o / r);
  return 0;
}
