// Starting a program as a child process: an argument vector and no shell, the
// child's standard input from the null device, its standard output and error
// captured together through one pipe (or discarded), then a blocking wait.
//
// The same on every platform: each child runs in a job of its own (Windows)
// or leads a process group of its own (POSIX), which whatever it starts
// joins. Once the child itself has ended, its output is read until the pipes
// close, but for at most kOutputReadAfterEnd more: a process it left behind
// that still holds a pipe keeps no one waiting. Then the job or group is
// ended, so nothing the child started outlives its run.
//
// Nor does the child outlive this process, however it ends. Windows: the
// job ends with this process's handle to it. Linux: the child gets SIGKILL
// once the thread that started it ends (the thread waits in RunProcess for
// as long as the child lives), even when this process is killed outright;
// what the child itself started is its own matter then. Other POSIX
// systems: the child outlives a process killed with SIGKILL.
//
// After an interruption (platform/interruption.h) no child starts, and a
// child running when it comes is ended.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/child_environment.h"
#include "platform/status.h"

namespace platform {

// How long output is still read after the child itself has ended.
inline constexpr std::chrono::seconds kOutputReadAfterEnd{2};

struct ProcessOptions {
  // Start the child with its window hidden (Windows: STARTF_USESHOWWINDOW
  // with SW_HIDE). Meaningless on POSIX.
  bool hidden_window = false;
  // Capture standard output and error into ProcessResult::output, in the
  // order produced; otherwise both go to the null device.
  bool capture_output = true;
  // When non-zero, a child still running after this long is ended and the
  // run fails with kTimedOut. Enforced by blocking waits, never by polling
  // with sleeps. What the child started goes with it (POSIX: its process
  // group; Windows: its job).
  std::chrono::milliseconds timeout{0};
  // With capture_output: keep standard error apart, in
  // ProcessResult::error_output, instead of mixing it into `output`. The
  // image steps never ask for it (a second pipe exists only when asked
  // for); the end-to-end tests do, to check what a program writes to each
  // stream.
  bool separate_error_output = false;
  // Variables the child gets besides this process's environment, each only
  // where this process has no value of its own for it.
  std::vector<EnvironmentDefault> environment_defaults;
  // When non-zero, the most memory the child may take, in bytes. POSIX: its
  // address space (RLIMIT_AS, soft and hard; a lower hard limit this process
  // has already stays), which what it starts inherits. Windows: the memory
  // each process of its job may commit (JOB_OBJECT_LIMIT_PROCESS_MEMORY).
  // An allocation beyond it fails in the child; what the child does then is
  // its own matter.
  uint64_t memory_limit = 0;
};

// How a child's run ended, one of these.
namespace child {
struct NotStarted {};  // not found, not created, or an interruption came first
struct TimedOut {};    // ended by us after ProcessOptions::timeout
struct Exited {        // ended by itself, or by its job's end, with this status
  int status = 0;
};
struct Signalled {  // POSIX: ended by this signal
  int signal = 0;
};
struct EndUnknown {};  // started, and how it ended could not be learnt (Windows: no exit code)
}  // namespace child
using ChildEnd = std::variant<child::NotStarted, child::TimedOut, child::Exited, child::Signalled, child::EndUnknown>;

struct ProcessResult {
  ChildEnd end;              // how the child ended; NotStarted until it starts
  std::string output;        // captured standard output (and error, unless kept apart)
  std::string error_output;  // standard error when kept apart
  // Ok when the child ended with status 0; else why the run failed:
  // - kNotFound: a bare name the search along PATH did not find (`exec:
  //   "magick": executable file not found in $PATH`; path() the name);
  // - kInvalidArgument (Windows): a batch file given an argument that
  //   cmd.exe cannot pass on (path() the file; argument(), value());
  // - kIoError: the program did not start, or could not be waited for
  //   ("fork/exec PATH: <system text>"; system_error());
  // - kInterrupted ("interrupted"): not started because an interruption had
  //   come, or failed while one was being handled (its handler ends every
  //   child), also when the time bound passed as well;
  // - kTimedOut: ended at ProcessOptions::timeout;
  // - kMemoryLimit: the run failed, and by the platform's measure the memory
  //   bound is what ended it. Windows: the job reported the limit reached,
  //   or the peak of memory the child committed came to at least half the
  //   bound. Linux: its peak resident size came to at least half the bound;
  //   a child refused one large request goes unnoticed (process-posix.cpp
  //   tells what was measured). The message and exit_status() as for
  //   kExitStatus;
  // - kExitStatus: "exit status N" (exit_status() N), or for a child ended
  //   by a signal (POSIX) "signal: <name>".
  Status status;

  bool succeeded() const { return status.ok(); }
  // Whether the program was found and its process created.
  bool started() const { return !std::holds_alternative<child::NotStarted>(end); }
  bool timed_out() const { return std::holds_alternative<child::TimedOut>(end); }
  // The status it exited with; none when it did not exit by itself.
  std::optional<int> exit_status() const {
    if (const auto* exited = std::get_if<child::Exited>(&end)) return exited->status;
    return std::nullopt;
  }
};

// Runs `program` with `args` (argv[1..], each one item) and waits for it,
// its job or group and its output as described at the top. The child starts
// in this process's working folder.
// `program` is a path or a bare name; a bare name is searched along PATH
// (and, on Windows, with the extensions of PATHEXT).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options);

}  // namespace platform
