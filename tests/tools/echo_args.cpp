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
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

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
  if (mode == "note-and-hang" && argc > 2) {
    const HANDLE file = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::string pid = std::to_string(GetCurrentProcessId());
    DWORD written = 0;
    WriteFile(file, pid.data(), static_cast<DWORD>(pid.size()), &written, nullptr);
    CloseHandle(file);
    Sleep(INFINITE);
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
        options.timeout_text = "time bound";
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
