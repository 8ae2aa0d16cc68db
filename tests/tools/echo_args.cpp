// A small Windows child for the process tests. The first argument chooses
// what it does:
//   args A B ...   writes each further argument as "<byte length>:<UTF-8>\n"
//   exit N         ends with exit status N
//   interleave     writes to standard output and error by turns, unbuffered
//   stdin          reads standard input to its end and writes "<bytes read>"
//   startup        writes "<STARTF_USESHOWWINDOW set 0/1> <wShowWindow>"
//   handle H       writes "open" when H (decimal) is a handle of this process,
//                  else "closed"
//   cwd            writes its working folder
//   flood N        writes N "e" to standard error, then N "o" to standard output
//   hang           writes "started\n", then never ends
//   note-and-hang F  writes its process id into the file F, then never ends
//   die-mid-run N F  starts N copies of itself in note-and-hang mode side by
//                  side (RunProcess with an image step's time bound, each on
//                  a thread of its own, files F0, F1, ...), and once every
//                  copy has noted itself ends with status 7 without waiting
//                  for them: what a window closed mid-conversion does
//   linger P       starts a copy of itself in hold mode that shares its
//                  standard output, hands process P (by id) a handle to that
//                  copy, writes the handle's value and "\n", and ends with
//                  status 3 while the copy still holds the output open
//   hold           writes nothing for 60 s, then "late\n", and ends
//   spawn-note F   starts a copy of itself in note-and-hang mode with the
//                  file F-grandchild, notes its own process id in F-child,
//                  and never ends
//   ignore-ctrl-c-note-and-hang F
//                  ignores Ctrl-C, then does what note-and-hang does
//   ctrl-c-self F  takes a console of its own, installs the interruption
//                  handlers, runs a copy of itself in
//                  ignore-ctrl-c-note-and-hang mode with the file F, and
//                  once the copy has noted itself sends the console Ctrl-C;
//                  then writes "seen <Interruption> interrupted <0/1>
//                  timed_out <0/1> error <error text>\n" for the copy's run,
//                  and "after started <0/1> interrupted <0/1>\n" for a run
//                  tried after it, and ends as the program's main() does
//   job-limits     writes "<limit flags, hex> <process memory limit>" of
//                  its job, or "none" when it is in no job
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/interruption.h"
#include "platform/process.h"

namespace {

std::string Narrow(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(static_cast<size_t>(length) - 1);
  return narrow;
}

void Write(DWORD which, const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(which), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void Out(const std::string& text) { Write(STD_OUTPUT_HANDLE, text); }

// Writes this process's id into `path`, whole or not at all: into a file of
// another name first, then renamed.
void NoteSelf(const std::wstring& path) {
  const std::wstring part = path + L".part";
  const HANDLE file =
      CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const std::string pid = std::to_string(GetCurrentProcessId());
  DWORD written = 0;
  WriteFile(file, pid.data(), static_cast<DWORD>(pid.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::wstring SelfPath() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return self;
}

// Ctrl-C to this process's own console, once a copy of itself that ignores
// it is running under the process layer; what the interruption did.
int CtrlCSelf(const std::wstring& note) {
  // A console of its own, for Ctrl-C to go to; the standard handles stay.
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  FreeConsole();
  if (!AllocConsole()) return 101;
  SetStdHandle(STD_OUTPUT_HANDLE, out);
  SetStdHandle(STD_ERROR_HANDLE, err);
  platform::EndChildrenOnInterruption();
  platform::ProcessResult copy;
  std::thread runner([&] {
    platform::ProcessOptions options;
    options.timeout = std::chrono::minutes(2);
    copy = platform::RunProcess(Narrow(SelfPath().c_str()), {"ignore-ctrl-c-note-and-hang", Narrow(note.c_str())},
                                options);
  });
  while (GetFileAttributesW(note.c_str()) == INVALID_FILE_ATTRIBUTES) Sleep(10);
  if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
    Out("no Ctrl-C: " + std::to_string(GetLastError()) + "\n");
    runner.join();
    return 102;
  }
  runner.join();
  Out("seen " + std::to_string(static_cast<int>(platform::InterruptionSeen())) + " interrupted " +
      std::to_string(copy.status.kind() == platform::ErrorKind::kInterrupted) + " timed_out " +
      std::to_string(copy.timed_out()) + " error " + copy.status.message() + "\n");
  const platform::ProcessResult after = platform::RunProcess(Narrow(SelfPath().c_str()), {"exit", "0"}, {});
  Out("after started " + std::to_string(after.started()) + " interrupted " +
      std::to_string(after.status.kind() == platform::ErrorKind::kInterrupted) + "\n");
  const int status = platform::FinishAfterInterruption(0);
  platform::InterruptionCleanupDone();
  return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::string mode = argc > 1 ? Narrow(argv[1]) : "";
  if (mode == "args") {
    for (int i = 2; i < argc; ++i) {
      const std::string arg = Narrow(argv[i]);
      Out(std::to_string(arg.size()) + ":" + arg + "\n");
    }
    return 0;
  }
  if (mode == "exit" && argc > 2) return _wtoi(argv[2]);
  if (mode == "interleave") {
    Out("out 1\n");
    Write(STD_ERROR_HANDLE, "err 1\n");
    Out("out 2\n");
    Write(STD_ERROR_HANDLE, "err 2\n");
    return 0;
  }
  if (mode == "stdin") {
    char buffer[4096];
    DWORD read = 0;
    size_t total = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) && read > 0) total += read;
    Out(std::to_string(total));
    return 0;
  }
  if (mode == "startup") {
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    Out(std::string((info.dwFlags & STARTF_USESHOWWINDOW) ? "1" : "0") + " " + std::to_string(info.wShowWindow));
    return 0;
  }
  if (mode == "handle" && argc > 2) {
    const HANDLE handle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(_wtoi64(argv[2])));
    DWORD flags = 0;
    Out(GetHandleInformation(handle, &flags) ? "open" : "closed");
    return 0;
  }
  if (mode == "cwd") {
    wchar_t folder[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    folder[length < MAX_PATH ? length : 0] = L'\0';
    Out(Narrow(folder));
    return 0;
  }
  if (mode == "flood" && argc > 2) {
    const size_t count = static_cast<size_t>(_wtoi(argv[2]));
    Write(STD_ERROR_HANDLE, std::string(count, 'e'));
    Out(std::string(count, 'o'));
    return 0;
  }
  if ((mode == "note-and-hang" || mode == "ignore-ctrl-c-note-and-hang") && argc > 2) {
    if (mode == "ignore-ctrl-c-note-and-hang") SetConsoleCtrlHandler(nullptr, TRUE);
    NoteSelf(argv[2]);
    Sleep(INFINITE);
    return 0;
  }
  if (mode == "spawn-note" && argc > 2) {
    const std::wstring self = SelfPath();
    std::wstring command_line = L"\"" + self + L"\" note-and-hang \"" + std::wstring(argv[2]) + L"-grandchild\"";
    STARTUPINFOW info{};
    info.cb = sizeof info;
    PROCESS_INFORMATION created{};
    if (!CreateProcessW(self.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &info,
                        &created)) {
      return 101;
    }
    NoteSelf(std::wstring(argv[2]) + L"-child");
    Sleep(INFINITE);
    return 0;
  }
  if (mode == "ctrl-c-self" && argc > 2) return CtrlCSelf(argv[2]);
  if (mode == "job-limits") {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    BOOL in_job = FALSE;
    IsProcessInJob(GetCurrentProcess(), nullptr, &in_job);
    if (!in_job ||
        !QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &limits, sizeof limits, nullptr)) {
      Out("none");
      return 0;
    }
    char flags[16];
    std::snprintf(flags, sizeof flags, "%lx", static_cast<unsigned long>(limits.BasicLimitInformation.LimitFlags));
    Out(std::string(flags) + " " + std::to_string(limits.ProcessMemoryLimit));
    return 0;
  }
  if (mode == "die-mid-run" && argc > 3) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const int count = _wtoi(argv[2]);
    for (int i = 0; i < count; ++i) {
      const std::string note = Narrow(argv[3]) + std::to_string(i);
      std::thread([program = Narrow(self), note] {
        platform::ProcessOptions options;
        options.timeout = std::chrono::minutes(10);
        platform::RunProcess(program, {"note-and-hang", note}, options);
      }).detach();
    }
    for (int noted = 0; noted < count;) {
      noted = 0;
      for (int i = 0; i < count; ++i) {
        const std::wstring note = std::wstring(argv[3]) + std::to_wstring(i);
        noted += GetFileAttributesW(note.c_str()) != INVALID_FILE_ATTRIBUTES;
      }
      if (noted < count) Sleep(20);
    }
    Sleep(100);  // the notes are written: let each copy's writer close its file
    ExitProcess(7);
  }
  if (mode == "linger" && argc > 2) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    SetHandleInformation(out, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOW info{};
    info.cb = sizeof info;
    info.dwFlags = STARTF_USESTDHANDLES;
    info.hStdOutput = out;
    info.hStdError = out;
    PROCESS_INFORMATION created{};
    std::wstring command_line = L"\"" + std::wstring(self) + L"\" hold";
    if (!CreateProcessW(self, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &info, &created)) {
      return 101;
    }
    CloseHandle(created.hThread);
    const HANDLE parent = OpenProcess(PROCESS_DUP_HANDLE, FALSE, static_cast<DWORD>(_wtoi64(argv[2])));
    HANDLE given = nullptr;
    if (parent == nullptr || !DuplicateHandle(GetCurrentProcess(), created.hProcess, parent, &given,
                                              SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 0)) {
      return 102;
    }
    Out(std::to_string(reinterpret_cast<uintptr_t>(given)) + "\n");
    return 3;
  }
  if (mode == "hold") {
    Sleep(60000);
    Out("late\n");
    return 0;
  }
  if (mode == "hang") {
    Out("started\n");
    Sleep(INFINITE);
    return 0;
  }
  Write(STD_ERROR_HANDLE, "echo_args: unknown mode\n");
  return 100;
}
