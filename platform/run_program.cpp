#include "platform/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/run_error.h"

extern char** environ;

namespace korvu {

namespace {

// How often the wait looks whether the program has ended.
constexpr std::chrono::milliseconds kPollStep{10};

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

void note(int fd, const std::string& line) {
  const std::string text = line + "\r\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // best effort: the run's outcome is reported anyway
    done += static_cast<std::size_t>(n);
  }
}

// The spawn's file actions and attributes, released on every path.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// waitpid without EINTR; false when there is nothing left to wait for.
bool reap(pid_t pid, int* status, int options) {
  for (;;) {
    const pid_t r = ::waitpid(pid, status, options);
    if (r == pid) return true;
    if (r == 0) return false;
    if (errno == EINTR) continue;
    *status = 0;  // already collected elsewhere: count it as a plain end
    return true;
  }
}

}  // namespace

std::vector<std::string> commandWords(std::string_view setting) {
  std::vector<std::string> words;
  std::string word;
  for (char c : setting) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

OutsideRun runOutsideProgram(const std::vector<std::string>& argv,
                             const std::filesystem::path& outputFile,
                             std::chrono::milliseconds limit,
                             const std::filesystem::path& workDir) {
  if (argv.empty() || argv.front().empty()) {
    throw RunError(rterr::kBadFileName, "no program to run");
  }
  const Fd out(::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
  if (out.get() < 0) throwSysError(errno, SysOp::Open, outputFile.string());

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, out.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, out.get(), STDERR_FILENO);
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, workDir.c_str());
  // Its own process group, so that the limit stops whatever it started too;
  // the signals we ignore (SIGPIPE for printer programs) back at their
  // defaults, and nothing blocked.
  posix_spawnattr_setpgroup(&setup.attr, 0);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&setup.attr, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setflags(&setup.attr,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, args[0], &setup.actions, &setup.attr, args.data(), environ);
  if (rc != 0) {
    note(out.get(), argv.front() + ": cannot be started (" + std::strerror(rc) + ")");
    return {OutsideRun::End::NotStarted, rc};
  }

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool ended = reap(pid, &status, WNOHANG);
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollStep);
    ended = reap(pid, &status, WNOHANG);
  }
  if (!ended) {
    ::kill(-pid, SIGKILL);
    reap(pid, &status, 0);
    note(out.get(),
         argv.front() + ": stopped at its time limit of " + std::to_string(limit.count()) + " ms");
    return {OutsideRun::End::TimedOut, 0};
  }
  if (WIFSIGNALED(status)) return {OutsideRun::End::Signalled, WTERMSIG(status)};
  return {OutsideRun::End::Exited, WIFEXITED(status) ? WEXITSTATUS(status) : 0};
}

}  // namespace korvu
