#include <errno.h>
#include <fcntl.h>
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

void ReadAll(int fd, std::string* output) {
  char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      output->append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return;
    }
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
    result.error_text = "a(z) \"" + program + "\" program nem található a keresési útvonalon";
    return result;
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  int pipe_fds[2] = {-1, -1};
  if (options.capture_output && pipe2(pipe_fds, O_CLOEXEC) != 0) {
    result.error_text = std::string("pipe: ") + std::strerror(errno);
    return result;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (options.capture_output) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }

  pid_t pid = 0;
  const int spawn_error = posix_spawn(&pid, resolved->c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (options.capture_output) close(pipe_fds[1]);
  if (spawn_error != 0) {
    if (options.capture_output) close(pipe_fds[0]);
    result.error_text = "fork/exec " + *resolved + ": " + std::strerror(spawn_error);
    return result;
  }
  result.started = true;

  Watchdog watchdog(pid, options.timeout);
  if (options.capture_output) {
    ReadAll(pipe_fds[0], &result.output);
    close(pipe_fds[0]);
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
