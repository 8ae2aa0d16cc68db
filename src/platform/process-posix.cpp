#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/child_groups.h"
#include "platform/lookpath.h"
#include "platform/process.h"

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

void ClosePipe(int fds[2]) {
  for (int i = 0; i < 2; ++i) {
    if (fds[i] >= 0) close(fds[i]);
    fds[i] = -1;
  }
}

// Tells the reading loop, through a pipe it polls, that the child has ended.
// The child is not reaped here, so neither its number nor its process group
// can be taken by another process until RunProcess reaps it.
class EndWatcher {
 public:
  EndWatcher() = default;
  ~EndWatcher() {
    if (thread_.joinable()) thread_.join();
    ClosePipe(fds_);
  }
  EndWatcher(const EndWatcher&) = delete;
  EndWatcher& operator=(const EndWatcher&) = delete;

  // Made before the child starts, so that a failure starts nothing.
  bool Open() { return pipe2(fds_, O_CLOEXEC) == 0; }

  void Watch(pid_t pid) {
    thread_ = std::thread([this, pid] {
      siginfo_t info;
      while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
      }
      const char byte = 0;
      while (write(fds_[1], &byte, 1) < 0 && errno == EINTR) {
      }
    });
  }

  int fd() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
  std::thread thread_;
};

constexpr Clock::time_point kNoDeadline = Clock::time_point::max();

// Milliseconds from now until `deadline` for poll(), at least 0; -1 for none.
int PollTimeout(Clock::time_point deadline) {
  if (deadline == kNoDeadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, 1 << 30));
}

// Reads the output pipes until they close and the child has ended, and at
// most kOutputReadAfterEnd after its end; returns whether the time bound
// ended the child. The child leads its own process group, and the whole
// group, grandchildren included, is ended when the bound passes and once the
// reading is over. Every wait is a blocking poll().
bool ReadUntilEnd(pid_t pid, int end_fd, std::vector<std::pair<int, std::string*>> pipes,
                  std::chrono::milliseconds timeout) {
  Clock::time_point deadline = timeout.count() > 0 ? Clock::now() + timeout : kNoDeadline;
  bool ended = false;
  bool fired = false;
  char buffer[16384];
  while (!ended || !pipes.empty()) {
    std::vector<pollfd> fds;
    for (const auto& pipe : pipes) fds.push_back({pipe.first, POLLIN, 0});
    if (!ended) fds.push_back({end_fd, POLLIN, 0});
    const int ready = poll(fds.data(), fds.size(), PollTimeout(deadline));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;  // cannot wait any further: the group is ended below
    }
    if (ready == 0) {
      if (ended) break;  // the reading after the end is over
      kill(-pid, SIGKILL);
      fired = true;  // the bound: the child ends now, its pipes soon after
      deadline = kNoDeadline;
      continue;
    }
    if (!ended && fds.back().revents != 0) {
      ended = true;
      deadline = Clock::now() + kOutputReadAfterEnd;
    }
    for (size_t i = pipes.size(); i > 0; --i) {
      if (fds[i - 1].revents == 0) continue;
      const ssize_t n = read(pipes[i - 1].first, buffer, sizeof buffer);
      if (n > 0) {
        pipes[i - 1].second->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        pipes.erase(pipes.begin() + static_cast<std::ptrdiff_t>(i - 1));
      }
    }
  }
  // Whatever the child left behind in its group ends with the run.
  kill(-pid, SIGKILL);
  return fired;
}

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const char* name = strsignal(WTERMSIG(status));
    return std::string("signal: ") + (name != nullptr ? name : std::to_string(WTERMSIG(status)));
  }
  return "wait status " + std::to_string(status);
}

int Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The child leads a process group of its own, so that a time bound can end
// whatever it starts; and SIGPIPE, which the console program ignores, is
// back to its default in the child.
struct SpawnAttributes {
  SpawnAttributes() {
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  posix_spawnattr_t attr;
};

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  ProcessResult result;
  const std::optional<std::string> resolved = LookPath(program);
  if (!resolved) {
    result.program_not_found = true;
    result.error_text = "exec: \"" + program + "\": executable file not found in $PATH";
    return result;
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const bool separate = options.capture_output && options.separate_error_output;
  int out_pipe[2] = {-1, -1};
  int err_pipe[2] = {-1, -1};
  EndWatcher end_watcher;
  if ((options.capture_output && pipe2(out_pipe, O_CLOEXEC) != 0) || (separate && pipe2(err_pipe, O_CLOEXEC) != 0) ||
      !end_watcher.Open()) {
    result.error_text = std::string("pipe: ") + std::strerror(errno);
    ClosePipe(out_pipe);
    ClosePipe(err_pipe);
    return result;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (options.capture_output) {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, separate ? err_pipe[1] : out_pipe[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }

  const SpawnAttributes attributes;
  pid_t pid = 0;
  std::vector<std::string> environment;
  std::vector<char*> envp;
  if (!options.environment_defaults.empty()) {
    std::vector<std::string> current;
    for (char** entry = environ; *entry != nullptr; ++entry) current.emplace_back(*entry);
    environment = WithEnvironmentDefaults(current, options.environment_defaults, /*ignore_case=*/false);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
  }
  const int spawn_error = posix_spawn(&pid, resolved->c_str(), &actions, &attributes.attr, argv.data(),
                                      envp.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (out_pipe[1] >= 0) close(out_pipe[1]);
  if (err_pipe[1] >= 0) close(err_pipe[1]);
  out_pipe[1] = err_pipe[1] = -1;
  if (spawn_error != 0) {
    ClosePipe(out_pipe);
    ClosePipe(err_pipe);
    result.error_text = "fork/exec " + *resolved + ": " + std::strerror(spawn_error);
    return result;
  }
  result.started = true;
  RememberChildGroup(pid);

  end_watcher.Watch(pid);
  std::vector<std::pair<int, std::string*>> pipes;
  if (options.capture_output) pipes.push_back({out_pipe[0], &result.output});
  if (separate) pipes.push_back({err_pipe[0], &result.error_output});
  const bool timed_out = ReadUntilEnd(pid, end_watcher.fd(), pipes, options.timeout);
  ClosePipe(out_pipe);
  ClosePipe(err_pipe);
  // Forgotten while still unreaped, so that its id cannot have gone to
  // another process meanwhile.
  ForgetChildGroup(pid);
  const int status = Reap(pid);

  if (timed_out) {
    result.timed_out = true;
    result.error_text = options.timeout_text;
    return result;
  }
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) result.error_text = StatusText(status);
  return result;
}

}  // namespace platform
