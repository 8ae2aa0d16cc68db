#include <windows.h>

#include <atomic>
#include <thread>
#include <utility>

#include "platform/cmdline_windows.h"
#include "platform/lookpath.h"
#include "platform/process.h"
#include "platform/system_error-win32.h"
#include "platform/utf16-win32.h"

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

std::string ShowCharacter(char c) {
  switch (c) {
    case '\n': return "LF";
    case '\r': return "CR";
    case '\0': return "NUL";
    default: return std::string(1, c);
  }
}

// Settles what to start: the file LookPath() names, a bare name searched and
// a path completed by the Windows rules. A batch file runs through cmd.exe,
// with its arguments escaped so that cmd.exe runs and expands nothing in them.
bool PrepareLaunch(const std::string& program, const std::vector<std::string>& args, Launch* launch,
                   std::string* err, bool* not_found) {
  const std::optional<std::string> found = LookPath(program);
  if (!found) {
    if (HoldsPathSyntaxWindows(program)) {
      *err = "fork/exec " + program + ": " + SystemErrorText(ERROR_FILE_NOT_FOUND);
    } else {
      *not_found = true;
      *err = "exec: \"" + program + "\": executable file not found in %PATH%";
    }
    return false;
  }
  launch->path = *found;
  if (!IsBatchFileWindows(launch->path)) {
    launch->application = FullPath(Widen(launch->path));
    launch->command_line = Widen(CommandLineWindows(launch->path, args));
    return true;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    if (const std::optional<char> c = BatchUnsafeCharacter(args[i])) {
      *err = "a(z) \"" + launch->path + "\" parancsfájl nem indítható: a(z) " + std::to_string(i + 1) +
             ". argumentuma olyan karaktert tartalmaz, amelyet a parancsértelmező nem tud átadni (" +
             ShowCharacter(*c) + ")";
      return false;
    }
  }
  const std::string cmd = SystemCmdPath();
  launch->application = Widen(cmd);
  launch->command_line =
      Widen(BatchCommandLineWindows(cmd, win32::Narrow(FullPath(Widen(launch->path))), args));
  return true;
}

// The child's standard handles: input from NUL; output and error into one
// pipe whose read end stays with us (or into two, when error is kept apart),
// or both into NUL.
struct ChildStdio {
  Handle input;
  Handle output;
  Handle error;  // none when error shares `output`
  Handle read_output;
  Handle read_error;

  HANDLE error_handle() const { return error.valid() ? error.get() : output.get(); }
};

HANDLE OpenNul(DWORD access) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
}

bool OpenPipe(Handle* read_end, Handle* write_end, std::string* err) {
  if (!CreatePipe(read_end->out(), write_end->out(), nullptr, 0) ||
      !SetHandleInformation(write_end->get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
    *err = "pipe: " + SystemErrorText(GetLastError());
    return false;
  }
  return true;
}

bool OpenStdio(bool capture, bool separate, ChildStdio* stdio, std::string* err) {
  stdio->input.reset(OpenNul(GENERIC_READ));
  if (!stdio->input.valid()) {
    *err = "NUL: " + SystemErrorText(GetLastError());
    return false;
  }
  if (!capture) {
    stdio->output.reset(OpenNul(GENERIC_WRITE));
    if (!stdio->output.valid()) {
      *err = "NUL: " + SystemErrorText(GetLastError());
      return false;
    }
    return true;
  }
  return OpenPipe(&stdio->read_output, &stdio->output, err) &&
         (!separate || OpenPipe(&stdio->read_error, &stdio->error, err));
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

  bool Init(std::string* err) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    buffer_.resize(size);
    if (!InitializeProcThreadAttributeList(list(), 1, 0, &size)) return Fail(err);
    initialised_ = true;
    if (!UpdateProcThreadAttribute(list(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                   handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
      return Fail(err);
    }
    return true;
  }

  LPPROC_THREAD_ATTRIBUTE_LIST list() { return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data()); }

 private:
  static bool Fail(std::string* err) {
    *err = "process attributes: " + SystemErrorText(GetLastError());
    return false;
  }

  std::vector<HANDLE> handles_;  // read by CreateProcessW: must outlive the list
  std::vector<unsigned char> buffer_;
  bool initialised_ = false;
};

// Ends the child (and whatever it started, through its job) when the time
// bound passes first. A thread-pool wait on the process handle does the
// timing: no thread of ours sleeps or polls.
class TimeBound {
 public:
  TimeBound(HANDLE process, HANDLE job, std::chrono::milliseconds timeout) : process_(process), job_(job) {
    if (timeout.count() <= 0) return;
    if (!RegisterWaitForSingleObject(&wait_, process, &TimeBound::OnWait, this, static_cast<ULONG>(timeout.count()),
                                     WT_EXECUTEONLYONCE)) {
      wait_ = nullptr;
    }
  }
  TimeBound(const TimeBound&) = delete;
  TimeBound& operator=(const TimeBound&) = delete;
  ~TimeBound() { Finish(); }

  // Returns once a callback that may have started has finished.
  void Finish() {
    if (wait_ != nullptr) UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
    wait_ = nullptr;
  }

  bool fired() const { return fired_; }

 private:
  static void CALLBACK OnWait(void* context, BOOLEAN timed_out) {
    if (!timed_out) return;  // the child ended in time
    auto* self = static_cast<TimeBound*>(context);
    self->fired_ = true;
    if (self->job_ == nullptr || !TerminateJobObject(self->job_, 1)) TerminateProcess(self->process_, 1);
  }

  HANDLE process_;
  HANDLE job_;
  HANDLE wait_ = nullptr;
  std::atomic<bool> fired_{false};
};

// A job whose processes end when its last handle closes: ours is the only
// one (not inheritable), so a child still running when this process ends,
// however it ends, goes with it.
HANDLE CreateKillOnCloseJob() {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

void ReadAll(HANDLE pipe, std::string* output) {
  char buffer[16384];
  DWORD read = 0;
  // ERROR_BROKEN_PIPE ends it: every writer has closed its end.
  while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) output->append(buffer, read);
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  ProcessResult result;
  Launch launch;
  if (!PrepareLaunch(program, args, &launch, &result.error_text, &result.program_not_found)) return result;

  ChildStdio stdio;
  if (!OpenStdio(options.capture_output, options.separate_error_output, &stdio, &result.error_text)) return result;
  std::vector<HANDLE> inherited = {stdio.input.get(), stdio.output.get()};
  if (stdio.error.valid()) inherited.push_back(stdio.error.get());
  InheritOnly inherit(std::move(inherited));
  if (!inherit.Init(&result.error_text)) return result;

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

  // Under a time bound the child starts suspended and joins a job first, so
  // that ending it also ends what it started (cmd.exe's children, say).
  Handle job;
  if (options.timeout.count() > 0) job.reset(CreateKillOnCloseJob());
  const DWORD flags = EXTENDED_STARTUPINFO_PRESENT | (job.valid() ? CREATE_SUSPENDED : 0);

  PROCESS_INFORMATION created{};
  if (!CreateProcessW(launch.application.c_str(), launch.command_line.data(), nullptr, nullptr, TRUE, flags, nullptr,
                      nullptr, &info.StartupInfo, &created)) {
    result.error_text = "fork/exec " + launch.path + ": " + SystemErrorText(GetLastError());
    return result;
  }
  const Handle process(created.hProcess);
  const Handle thread(created.hThread);
  // The child has its own copies; ours would keep the pipes from ending.
  stdio.input.reset();
  stdio.output.reset();
  stdio.error.reset();
  if (job.valid() && !AssignProcessToJobObject(job.get(), process.get())) job.reset();
  if (flags & CREATE_SUSPENDED) ResumeThread(thread.get());
  result.started = true;

  TimeBound bound(process.get(), job.get(), options.timeout);
  if (stdio.read_error.valid()) {
    // Both pipes are drained at once, or a child filling one would block.
    std::thread error_reader([&] { ReadAll(stdio.read_error.get(), &result.error_output); });
    ReadAll(stdio.read_output.get(), &result.output);
    error_reader.join();
  } else if (stdio.read_output.valid()) {
    ReadAll(stdio.read_output.get(), &result.output);
  }
  WaitForSingleObject(process.get(), INFINITE);
  bound.Finish();

  if (bound.fired()) {
    result.timed_out = true;
    result.error_text = options.timeout_text;
    return result;
  }
  DWORD code = 0;
  if (!GetExitCodeProcess(process.get(), &code)) {
    result.error_text = "wait: " + SystemErrorText(GetLastError());
    return result;
  }
  result.exit_status = static_cast<int>(code);
  if (code != 0) result.error_text = "exit status " + std::to_string(code);
  return result;
}

}  // namespace platform
