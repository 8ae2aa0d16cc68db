#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <utility>

#include "platform/interruption-win32.h"
#include "platform/interruption.h"
#include "platform/lookpath.h"
#include "platform/process.h"
#include "platform/process_status.h"
#include "platform/system_error-win32.h"
#include "platform/utf16-win32.h"
#include "platform/windows_cmdline.h"

namespace platform {
namespace {

using win32::SystemErrorText;
using win32::Widen;

// Owns a kernel handle; both null and INVALID_HANDLE_VALUE mean none.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }

  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  HANDLE* out() {
    reset();
    return &handle_;
  }
  void reset(HANDLE handle = nullptr) {
    if (valid()) CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_ = nullptr;
};

// What CreateProcessW gets: the program's path and the whole command line.
struct Launch {
  std::string path;
  std::wstring application;
  std::wstring command_line;
};

std::string SystemCmdPath() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "C:\\Windows\\System32\\cmd.exe";
  return win32::Narrow(std::wstring(folder, length)) + "\\cmd.exe";
}

// A relative program path means this process's folder.
std::wstring FullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

// A run that did not start, or could not be waited for: kIoError whatever
// the code says, so that kNotFound stays the search's answer alone.
// "<what>: <text of code>".
Status RunFailure(const std::string& what, DWORD code) {
  return Status::Failure(ErrorKind::kIoError, what + ": " + SystemErrorText(code))
      .WithSystemError(static_cast<int>(code));
}

// Settles what to start: the file LookPath() names, a bare name searched and
// a path completed by the Windows rules. A batch file runs through cmd.exe,
// with its arguments escaped so that cmd.exe runs and expands nothing in them.
Status PrepareLaunch(const std::string& program, const std::vector<std::string>& args, Launch* launch) {
  const std::optional<std::string> found = LookPath(program);
  if (!found) {
    if (HoldsPathSyntaxWindows(program)) {
      return RunFailure("fork/exec " + program, ERROR_FILE_NOT_FOUND).WithPath(program);
    }
    return ProgramNotFound(program, "%PATH%");
  }
  launch->path = *found;
  if (!IsBatchFileWindows(launch->path)) {
    launch->application = FullPath(Widen(launch->path));
    launch->command_line = Widen(CommandLineWindows(launch->path, args));
    return Status::Success();
  }
  for (size_t i = 0; i < args.size(); ++i) {
    if (const std::optional<char> c = BatchUnsafeCharacter(args[i])) {
      const std::string number = std::to_string(i + 1);
      return Status::Failure(ErrorKind::kInvalidArgument, "batch file " + launch->path + ": argument " + number +
                                                              " holds a character cmd.exe cannot pass on")
          .WithPath(launch->path)
          .WithArgument(static_cast<int>(i + 1), std::string(1, *c));
    }
  }
  const std::string cmd = SystemCmdPath();
  launch->application = Widen(cmd);
  launch->command_line = Widen(BatchCommandLineWindows(cmd, win32::Narrow(FullPath(Widen(launch->path))), args));
  return Status::Success();
}

// The child's standard handles: input from NUL; output and error into one
// pipe whose read end stays with us (or into two, when error is kept apart),
// or both into NUL. Our read ends are opened for overlapped reading, so that
// reading can stop while a writer still holds a pipe.
struct ChildStdio {
  Handle input;
  Handle output;
  Handle error;  // none when error shares `output`
  Handle read_output;
  Handle read_error;
  // Signalled whenever a read from read_output or read_error has finished.
  Handle output_event;
  Handle error_event;

  HANDLE error_handle() const { return error.valid() ? error.get() : output.get(); }
};

HANDLE OpenNul(DWORD access) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
}

// A pipe as CreatePipe() makes one (anonymous pipes are named pipes with a
// name nobody uses), but with a read end for overlapped reads, which
// CreatePipe() cannot give, and the event those reads signal. The name holds
// this thread's id and a counter reading, so that a run on another thread,
// or an earlier run's pipe still held by a process left behind, is not taken
// for ours: FILE_FLAG_FIRST_PIPE_INSTANCE refuses a name in use, and another
// reading is tried.
Status OpenPipe(Handle* read_end, Handle* write_end, Handle* read_event) {
  constexpr DWORD kPipeBuffer = 4096;
  read_event->reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  DWORD error = read_event->valid() ? ERROR_ACCESS_DENIED : GetLastError();
  for (int attempt = 0; attempt < 8 && error == ERROR_ACCESS_DENIED; ++attempt) {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const std::wstring name = L"\\\\.\\pipe\\orvik-output-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetCurrentThreadId()) + L"-" + std::to_wstring(now.QuadPart);
    constexpr DWORD kOpenMode = PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE;
    constexpr DWORD kPipeMode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
    read_end->reset(CreateNamedPipeW(name.c_str(), kOpenMode, kPipeMode, 1, kPipeBuffer, kPipeBuffer, 0, nullptr));
    if (!read_end->valid()) {
      error = GetLastError();
      continue;
    }
    write_end->reset(CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (write_end->valid() && SetHandleInformation(write_end->get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
      return Status::Success();
    }
    error = GetLastError();
    break;
  }
  read_end->reset();
  write_end->reset();
  return RunFailure("pipe", error);
}

Status OpenStdio(bool capture, bool separate, ChildStdio* stdio) {
  stdio->input.reset(OpenNul(GENERIC_READ));
  if (!stdio->input.valid()) return RunFailure("NUL", GetLastError());
  if (!capture) {
    stdio->output.reset(OpenNul(GENERIC_WRITE));
    if (!stdio->output.valid()) return RunFailure("NUL", GetLastError());
    return Status::Success();
  }
  Status status = OpenPipe(&stdio->read_output, &stdio->output, &stdio->output_event);
  if (status.ok() && separate) status = OpenPipe(&stdio->read_error, &stdio->error, &stdio->error_event);
  return status;
}

// A process attribute list naming the only handles the child inherits, so
// that a child started meanwhile by another thread cannot hold our pipe open.
class InheritOnly {
 public:
  explicit InheritOnly(std::vector<HANDLE> handles) : handles_(std::move(handles)) {}
  InheritOnly(const InheritOnly&) = delete;
  InheritOnly& operator=(const InheritOnly&) = delete;
  ~InheritOnly() {
    if (initialised_) DeleteProcThreadAttributeList(list());
  }

  Status Init() {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    buffer_.resize(size);
    if (!InitializeProcThreadAttributeList(list(), 1, 0, &size)) return Fail();
    initialised_ = true;
    if (!UpdateProcThreadAttribute(list(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                   handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
      return Fail();
    }
    return Status::Success();
  }

  LPPROC_THREAD_ATTRIBUTE_LIST list() { return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data()); }

 private:
  static Status Fail() { return RunFailure("process attributes", GetLastError()); }

  std::vector<HANDLE> handles_;  // read by CreateProcessW: must outlive the list
  std::vector<unsigned char> buffer_;
  bool initialised_ = false;
};

// A job whose processes end when its last handle closes: ours is the only
// one (not inheritable), so a child still running when this process ends,
// however it ends, goes with it. With a memory bound, each of its processes
// may commit at most that much, and the job tells `port` when one is
// refused more.
HANDLE CreateKillOnCloseJob(uint64_t memory_limit, HANDLE port) {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (memory_limit > 0) {
    limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limits.ProcessMemoryLimit = static_cast<SIZE_T>(std::min<uint64_t>(memory_limit, SIZE_MAX));
    if (port != nullptr) {
      JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
      association.CompletionKey = job;
      association.CompletionPort = port;
      SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association, sizeof association);
    }
  }
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

// Whether the memory bound is what ended a failed run: the job said that a
// process of it was refused memory beyond the bound, or the most memory
// one committed came to at least half the bound (as the POSIX side judges
// by the peak resident size). Every message of the job is queued on `port`
// by the time the child has ended.
bool MemoryBoundReached(HANDLE job, HANDLE port, uint64_t memory_limit) {
  if (memory_limit == 0 || job == nullptr) return false;
  bool reported = false;
  DWORD message = 0;
  ULONG_PTR key = 0;
  LPOVERLAPPED detail = nullptr;
  while (port != nullptr && GetQueuedCompletionStatus(port, &message, &key, &detail, 0)) {
    if (message == JOB_OBJECT_MSG_PROCESS_MEMORY_LIMIT || message == JOB_OBJECT_MSG_JOB_MEMORY_LIMIT) reported = true;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION used{};
  const bool measured =
      QueryInformationJobObject(job, JobObjectExtendedLimitInformation, &used, sizeof used, nullptr) != 0;
  return reported || (measured && used.PeakProcessMemoryUsed >= memory_limit / 2);
}

// Ends the child and, through its job, whatever it started.
void EndChildAndJob(HANDLE process, HANDLE job) {
  if (job == nullptr || !TerminateJobObject(job, 1)) TerminateProcess(process, 1);
}

// A pipe's read end, the event its reads signal, and where what it brings goes.
struct OutputPipe {
  HANDLE pipe;
  HANDLE read_event;
  std::string* sink;
};

// Reads one pipe into a string by overlapped reads, one at a time.
class PipeReader {
 public:
  explicit PipeReader(const OutputPipe& pipe) : pipe_(pipe.pipe), sink_(pipe.sink) {
    overlapped_.hEvent = pipe.read_event;
  }
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;
  ~PipeReader() { Stop(); }

  bool open() const { return pending_; }
  HANDLE event() const { return overlapped_.hEvent; }

  // Starts the next read; the pipe counts as closed when none can start
  // (ERROR_BROKEN_PIPE: every writer has closed its end).
  void Start() {
    pending_ = ReadFile(pipe_, buffer_, sizeof buffer_, nullptr, &overlapped_) || GetLastError() == ERROR_IO_PENDING;
  }

  // Takes what a finished read brought and starts the next one.
  void TakeFinished() {
    if (!pending_) return;
    DWORD read = 0;
    if (GetOverlappedResult(pipe_, &overlapped_, &read, FALSE)) {
      sink_->append(buffer_, read);
      Start();
    } else if (GetLastError() != ERROR_IO_INCOMPLETE) {
      pending_ = false;
    }
  }

  // Gives up the read under way, keeping what it brought before it stopped.
  void Stop() {
    if (!pending_) return;
    CancelIoEx(pipe_, &overlapped_);
    DWORD read = 0;
    if (GetOverlappedResult(pipe_, &overlapped_, &read, TRUE)) sink_->append(buffer_, read);
    pending_ = false;
  }

 private:
  HANDLE pipe_;
  std::string* sink_;
  OVERLAPPED overlapped_{};
  char buffer_[16384];
  bool pending_ = false;
};

using Clock = std::chrono::steady_clock;
constexpr Clock::time_point kNoDeadline = Clock::time_point::max();

// Milliseconds from now until `deadline` for a wait, at least 0; INFINITE for none.
DWORD WaitMilliseconds(Clock::time_point deadline) {
  if (deadline == kNoDeadline) return INFINITE;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<DWORD>(std::clamp<int64_t>(left.count(), 0, INFINITE - 1));
}

// Reads the pipes until they close and the child has ended, and at most
// kOutputReadAfterEnd after its end; then ends the job, and with it whatever
// the child left behind. Returns whether the time bound ended the child.
// Every wait is one blocking wait on the process and the readers' events.
bool ReadUntilEnd(HANDLE process, HANDLE job, const std::vector<OutputPipe>& pipes, std::chrono::milliseconds timeout) {
  Clock::time_point deadline = timeout.count() > 0 ? Clock::now() + timeout : kNoDeadline;
  bool ended = false;
  bool fired = false;
  std::deque<PipeReader> readers;
  for (const OutputPipe& pipe : pipes) readers.emplace_back(pipe).Start();
  const auto any_open = [&] { return std::any_of(readers.begin(), readers.end(), [](auto& r) { return r.open(); }); };
  while (!ended || any_open()) {
    std::vector<HANDLE> waits;
    if (!ended) waits.push_back(process);
    for (const PipeReader& reader : readers) {
      if (reader.open()) waits.push_back(reader.event());
    }
    const DWORD woken =
        WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, WaitMilliseconds(deadline));
    if (woken == WAIT_FAILED) {
      EndChildAndJob(process, job);  // cannot wait any further: leave nothing running
      break;
    }
    if (woken == WAIT_TIMEOUT) {
      if (ended) break;  // the reading after the end is over
      EndChildAndJob(process, job);
      fired = true;  // the bound: the child ends now, its pipes soon after
      deadline = kNoDeadline;
      continue;
    }
    if (!ended && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
      ended = true;
      deadline = Clock::now() + kOutputReadAfterEnd;
    }
    for (PipeReader& reader : readers) reader.TakeFinished();
  }
  for (PipeReader& reader : readers) reader.Stop();
  if (job != nullptr) TerminateJobObject(job, 1);
  return fired;
}

// The environment block for CreateProcessW with the given defaults added:
// "NAME=value" entries, each ended by a NUL, and one more NUL. Empty when
// there is nothing to add: the child then inherits this process's block.
std::wstring EnvironmentBlock(const std::vector<EnvironmentDefault>& defaults) {
  if (defaults.empty()) return {};
  std::vector<std::string> current;
  if (wchar_t* strings = GetEnvironmentStringsW()) {
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
      current.push_back(win32::Narrow(entry));
    }
    FreeEnvironmentStringsW(strings);
  }
  std::wstring block;
  for (const std::string& entry : WithEnvironmentDefaults(current, defaults, /*ignore_case=*/true)) {
    block += Widen(entry);
    block += L'\0';
  }
  block += L'\0';
  return block;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  ProcessResult result;
  if (InterruptionSeen() != Interruption::kNone) {
    result.status = Interrupted();
    return result;
  }
  Launch launch;
  result.status = PrepareLaunch(program, args, &launch);
  if (!result.status.ok()) return result;

  ChildStdio stdio;
  result.status = OpenStdio(options.capture_output, options.separate_error_output, &stdio);
  if (!result.status.ok()) return result;
  std::vector<HANDLE> inherited = {stdio.input.get(), stdio.output.get()};
  if (stdio.error.valid()) inherited.push_back(stdio.error.get());
  InheritOnly inherit(std::move(inherited));
  result.status = inherit.Init();
  if (!result.status.ok()) return result;

  STARTUPINFOEXW info{};
  info.StartupInfo.cb = sizeof info;
  info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  info.StartupInfo.hStdInput = stdio.input.get();
  info.StartupInfo.hStdOutput = stdio.output.get();
  info.StartupInfo.hStdError = stdio.error_handle();
  if (options.hidden_window) {
    info.StartupInfo.dwFlags |= STARTF_USESHOWWINDOW;
    info.StartupInfo.wShowWindow = SW_HIDE;
  }
  info.lpAttributeList = inherit.list();

  // The child starts suspended and joins its job first, so that whatever it
  // starts (cmd.exe's children, say) is in the job too.
  Handle port(options.memory_limit > 0 ? CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1) : nullptr);
  Handle job(CreateKillOnCloseJob(options.memory_limit, port.get()));
  std::wstring environment = EnvironmentBlock(options.environment_defaults);
  const DWORD flags = EXTENDED_STARTUPINFO_PRESENT | (job.valid() ? CREATE_SUSPENDED : 0) |
                      (environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT);

  PROCESS_INFORMATION created{};
  if (!CreateProcessW(launch.application.c_str(), launch.command_line.data(), nullptr, nullptr, TRUE, flags,
                      environment.empty() ? nullptr : environment.data(), nullptr, &info.StartupInfo, &created)) {
    result.status = RunFailure("fork/exec " + launch.path, GetLastError()).WithPath(launch.path);
    return result;
  }
  const Handle process(created.hProcess);
  const Handle thread(created.hThread);
  // The child has its own copies; ours would keep the pipes from ending.
  stdio.input.reset();
  stdio.output.reset();
  stdio.error.reset();
  if (job.valid() && !AssignProcessToJobObject(job.get(), process.get())) job.reset();
  // Remembered before it runs: an interruption from now on ends its job;
  // one that came before, and missed it, ends it here. (A child without a
  // job, which only a failure of the job calls leaves, is out of the
  // handler's reach.)
  bool interrupted_at_start = false;
  if (job.valid() && !RememberChild(reinterpret_cast<intptr_t>(job.get()))) {
    TerminateJobObject(job.get(), kInterruptedChildExitCode);
    interrupted_at_start = true;
  } else if (flags & CREATE_SUSPENDED) {
    ResumeThread(thread.get());
  }
  result.end = child::EndUnknown{};  // started; how it ended is known once it has

  // Both pipes are read at once, or a child filling one would block.
  std::vector<OutputPipe> pipes;
  if (stdio.read_output.valid()) pipes.push_back({stdio.read_output.get(), stdio.output_event.get(), &result.output});
  if (stdio.read_error.valid()) {
    pipes.push_back({stdio.read_error.get(), stdio.error_event.get(), &result.error_output});
  }
  const bool timed_out = ReadUntilEnd(process.get(), job.get(), pipes, options.timeout);
  WaitForSingleObject(process.get(), INFINITE);
  if (job.valid()) ForgetChild(reinterpret_cast<intptr_t>(job.get()));

  DWORD code = 0;
  const bool have_code = GetExitCodeProcess(process.get(), &code) != 0;
  if (timed_out) {
    result.end = child::TimedOut{};
  } else if (have_code) {
    result.end = child::Exited{static_cast<int>(code)};
  }
  // Whatever failed while an interruption was being handled counts as ended
  // by it: the handler ends every child.
  if ((!have_code || code != 0) && (interrupted_at_start || InterruptionSeen() != Interruption::kNone)) {
    result.status = Interrupted();
    return result;
  }
  if (timed_out) {
    result.status = TimedOut(options.timeout);
    return result;
  }
  if (!have_code) {
    result.status = RunFailure("wait", GetLastError());
    return result;
  }
  if (code != 0) {
    result.status = ExitStatusFailure(code);
    if (MemoryBoundReached(job.get(), port.get(), options.memory_limit)) {
      result.status = MemoryLimitReached(result.status);
    }
  }
  return result;
}

}  // namespace platform
