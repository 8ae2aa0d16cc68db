#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/interruption.h"
#include "platform/lookpath.h"
#include "platform/process.h"
#include "platform/process_status.h"
#include "platform/system_error-posix.h"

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

// A child's end other than status 0, as kExitStatus.
Status EndStatus(int status) {
  if (WIFEXITED(status)) return ExitStatusFailure(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const char* name = strsignal(WTERMSIG(status));
    return Status::Failure(ErrorKind::kExitStatus,
                           std::string("signal: ") + (name != nullptr ? name : std::to_string(WTERMSIG(status))));
  }
  return Status::Failure(ErrorKind::kExitStatus, "wait status " + std::to_string(status));
}

// Reaps the child, with the peak resident size its life reached.
int Reap(pid_t pid, rusage* usage) {
  int status = 0;
  while (wait4(pid, &status, 0, usage) < 0 && errno == EINTR) {
  }
  return status;
}

// Whether the memory bound is what ended a failed run. Linux does not say:
// an allocation beyond RLIMIT_AS merely fails (mmap and brk give ENOMEM,
// a stack that cannot grow gives SIGSEGV), and what the child does then is
// its own matter. What is left afterwards is the run's peak resident size,
// and the rule is: the run failed and that peak reached at least half the
// bound.
//
// It catches a child whose memory grows by many allocations until one is
// refused: the pages it touched on the way count, and what the bound leaves
// unresident (the program's code and libraries, thread stacks, malloc's
// reserved arenas) is well under half of any bound worth setting. It misses
// a child refused one large request, which never got a page; ImageMagick's
// and rsvg-convert's refusals are of that kind, and they end with an error
// of their own (what was measured: bench/README.md, "Where the bounds come
// from"). A run that fails for another reason after using half the bound is
// taken for one the bound ended: with a bound far above any sane job, rare.
bool MemoryBoundEnded(int status, const rusage& usage, uint64_t memory_limit) {
  if (memory_limit == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return false;
  const uint64_t peak_resident = static_cast<uint64_t>(usage.ru_maxrss) * 1024;  // ru_maxrss is in KiB
  return peak_resident >= memory_limit / 2;
}

// What the child does between fork() and exec, all prepared beforehand: it
// runs only async-signal-safe calls, since the fork copied just the calling
// thread of a process whose other threads may hold locks (malloc's too).
struct ChildSetup {
  const char* path;
  char** argv;
  char** envp;
  int output = -1;  // write end for standard output, or -1: the null device
  int error = -1;   // write end for standard error, or -1: as standard output
  int report = -1;  // close-on-exec pipe that carries errno back when exec fails
  bool limit_memory = false;
  rlimit memory = {};
  pid_t parent = 0;
  sigset_t parent_mask;  // the forking thread's signal mask, restored before exec
};

// Moves `fd` to at least 3, so that putting the standard streams in place
// cannot overwrite it; -1 stays -1.
int AboveStandardStreams(int fd) {
  if (fd < 0 || fd > 2) return fd;
  return fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

// Makes `fd` the child's descriptor `target`, open across exec (a
// descriptor that is there already only loses its close-on-exec flag).
bool PutAt(int fd, int target) {
  if (fd == target) return fcntl(fd, F_SETFD, 0) == 0;
  return dup2(fd, target) == target;
}

[[noreturn]] void ReportAndExit(int report, int error) {
  while (write(report, &error, sizeof error) < 0 && errno == EINTR) {
  }
  _exit(127);
}

[[noreturn]] void RunChild(ChildSetup setup) {
  // The interruption handlers are this process's: the child's signals go
  // back to their defaults, SIGPIPE (which the console program ignores)
  // included. They are blocked until just before exec.
  struct sigaction default_action = {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal_number, &default_action, nullptr);
  const int report = AboveStandardStreams(setup.report);
  const int output = AboveStandardStreams(setup.output);
  const int error = AboveStandardStreams(setup.error);
  if (report < 0) _exit(127);
  if ((setup.output >= 0 && output < 0) || (setup.error >= 0 && error < 0)) ReportAndExit(report, errno);
  // A process group of its own, so that a time bound or an interruption
  // ends whatever it starts.
  setpgid(0, 0);
#if defined(__linux__)
  // Ended when the thread that forked it ends, however this process ends,
  // SIGKILL included: RunProcess waits for the child on that thread. A
  // parent gone before this call sends nothing; getppid() then names
  // another process, and the child gives up.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != setup.parent) _exit(127);
#endif
  if (setup.limit_memory && setrlimit(RLIMIT_AS, &setup.memory) != 0) ReportAndExit(report, errno);
  const int null_input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null_input < 0 || !PutAt(null_input, STDIN_FILENO)) ReportAndExit(report, errno);
  if (output >= 0) {
    if (!PutAt(output, STDOUT_FILENO) || !PutAt(error >= 0 ? error : output, STDERR_FILENO)) {
      ReportAndExit(report, errno);
    }
  } else {
    const int null_output = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_output < 0 || !PutAt(null_output, STDOUT_FILENO) || !PutAt(null_output, STDERR_FILENO)) {
      ReportAndExit(report, errno);
    }
  }
  sigprocmask(SIG_SETMASK, &setup.parent_mask, nullptr);
  execve(setup.path, setup.argv, setup.envp);
  ReportAndExit(report, errno);
}

// Starts the child: its pid, or -1 with errno's value in `*error` when it
// did not start (the fork failed, or the exec, whose errno comes back
// through the report pipe). The child leads its group, remembered for the
// interruption handlers, before the start is settled; when an interruption
// came meanwhile, the group is ended at once and `*interrupted` set.
pid_t StartChild(ChildSetup setup, int* error, bool* interrupted) {
  int report[2] = {-1, -1};
  if (pipe2(report, O_CLOEXEC) != 0) {
    *error = errno;
    return -1;
  }
  setup.report = report[1];
  setup.parent = getpid();
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &setup.parent_mask);
  const pid_t pid = fork();
  if (pid == 0) RunChild(setup);
  *error = errno;
  pthread_sigmask(SIG_SETMASK, &setup.parent_mask, nullptr);
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    return -1;
  }
  // As the child does itself: whichever comes first, the group exists
  // before anyone signals it. (Once the child has exec'd this fails, and
  // its own call had come first.)
  setpgid(pid, pid);
  if (!RememberChild(pid)) {
    kill(-pid, SIGKILL);
    *interrupted = true;
  }
  int exec_error = 0;
  ssize_t n = 0;
  while ((n = read(report[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n != static_cast<ssize_t>(sizeof exec_error)) return pid;  // the exec closed the pipe: the program runs
  ForgetChild(pid);
  rusage usage;
  Reap(pid, &usage);
  *error = exec_error;
  return -1;
}

// The address-space bound for the child: `limit`, or the lower hard limit
// this process already has, which an unprivileged child could not raise.
rlimit MemoryBound(uint64_t limit) {
  rlimit current = {};
  getrlimit(RLIMIT_AS, &current);
  rlim_t bound = static_cast<rlim_t>(limit);
  if (current.rlim_max != RLIM_INFINITY && current.rlim_max < bound) bound = current.rlim_max;
  return {bound, bound};
}

// A run that did not start: kIoError whatever errno says, so that
// kNotFound stays the search's answer alone.
Status RunFailure(const std::string& operation, const std::string& path, int error) {
  const Status status = posix::ErrnoError(operation, path, error);
  return Status::Failure(ErrorKind::kIoError, status.message()).WithPath(path).WithSystemError(error);
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  ProcessResult result;
  if (InterruptionSeen() != Interruption::kNone) {
    result.status = Interrupted();
    return result;
  }
  const std::optional<std::string> resolved = LookPath(program);
  if (!resolved) {
    result.status = ProgramNotFound(program, "$PATH");
    return result;
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  std::vector<std::string> environment;
  std::vector<char*> envp;
  if (!options.environment_defaults.empty()) {
    std::vector<std::string> current;
    for (char** entry = environ; *entry != nullptr; ++entry) current.emplace_back(*entry);
    environment = WithEnvironmentDefaults(current, options.environment_defaults, /*ignore_case=*/false);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
  }

  const bool separate = options.capture_output && options.separate_error_output;
  int out_pipe[2] = {-1, -1};
  int err_pipe[2] = {-1, -1};
  EndWatcher end_watcher;
  if ((options.capture_output && pipe2(out_pipe, O_CLOEXEC) != 0) || (separate && pipe2(err_pipe, O_CLOEXEC) != 0) ||
      !end_watcher.Open()) {
    result.status = RunFailure("pipe", "", errno);
    ClosePipe(out_pipe);
    ClosePipe(err_pipe);
    return result;
  }

  ChildSetup setup;
  setup.path = resolved->c_str();
  setup.argv = argv.data();
  setup.envp = envp.empty() ? environ : envp.data();
  setup.output = out_pipe[1];
  setup.error = err_pipe[1];
  if (options.memory_limit > 0) {
    setup.limit_memory = true;
    setup.memory = MemoryBound(options.memory_limit);
  }
  int start_error = 0;
  bool interrupted_at_start = false;
  const pid_t pid = StartChild(setup, &start_error, &interrupted_at_start);
  if (out_pipe[1] >= 0) close(out_pipe[1]);
  if (err_pipe[1] >= 0) close(err_pipe[1]);
  out_pipe[1] = err_pipe[1] = -1;
  if (pid < 0) {
    ClosePipe(out_pipe);
    ClosePipe(err_pipe);
    result.status = RunFailure("fork/exec", *resolved, start_error);
    return result;
  }
  result.end = child::EndUnknown{};  // started; how it ended is known once it has

  end_watcher.Watch(pid);
  std::vector<std::pair<int, std::string*>> pipes;
  if (options.capture_output) pipes.push_back({out_pipe[0], &result.output});
  if (separate) pipes.push_back({err_pipe[0], &result.error_output});
  const bool timed_out = ReadUntilEnd(pid, end_watcher.fd(), pipes, options.timeout);
  ClosePipe(out_pipe);
  ClosePipe(err_pipe);
  // Forgotten while still unreaped, so that its id cannot have gone to
  // another process meanwhile.
  ForgetChild(pid);
  rusage usage = {};
  const int status = Reap(pid, &usage);
  const bool exited_well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (timed_out) {
    result.end = child::TimedOut{};
  } else if (WIFEXITED(status)) {
    result.end = child::Exited{WEXITSTATUS(status)};
  } else {
    result.end = child::Signalled{WIFSIGNALED(status) ? WTERMSIG(status) : 0};
  }

  // Whatever failed while an interruption was being handled counts as ended
  // by it: the handler ends every child.
  if (!exited_well && (interrupted_at_start || InterruptionSeen() != Interruption::kNone)) {
    result.status = Interrupted();
    return result;
  }
  if (timed_out) {
    result.status = TimedOut(options.timeout);
    return result;
  }
  if (!exited_well) {
    result.status = EndStatus(status);
    if (MemoryBoundEnded(status, usage, options.memory_limit)) result.status = MemoryLimitReached(result.status);
  }
  return result;
}

}  // namespace platform
