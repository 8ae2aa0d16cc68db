#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/lookpath.h"
#include "platform/process.h"

extern char** environ;

namespace platform {
namespace {

// Ends the child when the time bound passes before Finish() is called. The
// wait is a blocking condition-variable wait, not a polling loop.
class Watchdog {
 public:
  Watchdog(pid_t pid, std::chrono::milliseconds timeout) : pid_(pid) {
    if (timeout.count() > 0) {
      thread_ = std::thread([this, timeout] { Run(timeout); });
    }
  }
  ~Watchdog() { Finish(); }

  // Called once the child has ended but before it is reaped, so the pid
  // cannot have been reused when the watchdog kills it.
  void Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  bool fired() const { return fired_; }

 private:
  void Run(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [this] { return finished_; })) {
      kill(pid_, SIGKILL);
      fired_ = true;
    }
  }

  pid_t pid_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool finished_ = false;
  bool fired_ = false;
  std::thread thread_;
};

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const char* name = strsignal(WTERMSIG(status));
    return std::string("signal: ") + (name != nullptr ? name : std::to_string(WTERMSIG(status)));
  }
  return "wait status " + std::to_string(status);
}

// Reads every pipe to its end, blocking in poll() until one has data.
void ReadAll(std::vector<std::pair<int, std::string*>> pipes) {
  char buffer[16384];
  while (!pipes.empty()) {
    std::vector<pollfd> fds;
    for (const auto& pipe : pipes) fds.push_back({pipe.first, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (size_t i = fds.size(); i > 0; --i) {
      if (fds[i - 1].revents == 0) continue;
      const ssize_t n = read(pipes[i - 1].first, buffer, sizeof buffer);
      if (n > 0) {
        pipes[i - 1].second->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        pipes.erase(pipes.begin() + static_cast<std::ptrdiff_t>(i - 1));
      }
    }
  }
}

void ClosePipe(int fds[2]) {
  for (int i = 0; i < 2; ++i) {
    if (fds[i] >= 0) close(fds[i]);
    fds[i] = -1;
  }
}

// Waits until the child has ended without reaping it.
void WaitForEnd(pid_t pid) {
  siginfo_t info;
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
}

int Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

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
  if ((options.capture_output && pipe2(out_pipe, O_CLOEXEC) != 0) || (separate && pipe2(err_pipe, O_CLOEXEC) != 0)) {
    result.error_text = std::string("pipe: ") + std::strerror(errno);
    ClosePipe(out_pipe);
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

  pid_t pid = 0;
  const int spawn_error = posix_spawn(&pid, resolved->c_str(), &actions, nullptr, argv.data(), environ);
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

  Watchdog watchdog(pid, options.timeout);
  if (options.capture_output) {
    std::vector<std::pair<int, std::string*>> pipes = {{out_pipe[0], &result.output}};
    if (separate) pipes.push_back({err_pipe[0], &result.error_output});
    ReadAll(pipes);
    ClosePipe(out_pipe);
    ClosePipe(err_pipe);
  }
  WaitForEnd(pid);
  watchdog.Finish();
  const int status = Reap(pid);

  if (watchdog.fired()) {
    result.timed_out = true;
    result.error_text = options.timeout_text;
    return result;
  }
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) result.error_text = StatusText(status);
  return result;
}

}  // namespace platform
