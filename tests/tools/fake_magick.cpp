// A stand-in for ImageMagick's `magick` in tests that start a child process
// (the end-to-end suites, the converter's operations, the program search);
// built as rsvg-convert it stands in for that too. It answers by the rules it
// shares with its in-memory twin, tests/support/fake_image_tool.h, which the
// engine's and the Convert button's unit tests use:
// tests/support/fake_tool_rules.h. Its script comes from the environment:
//   FAKE_MAGICK_VERSION_STATUS      version_status (default 0)
//   FAKE_MAGICK_RESOURCE_LIST       resource_list (empty by default)
//   FAKE_MAGICK_SVG_CODER           svg_coder ("(RSVG 2.40.20)" by default, as
//                                   the Windows ImageMagick's; "(XML 2.9.14)"
//                                   is Debian's own renderer)
//   FAKE_MAGICK_FAIL_ON             fail_on; its runs end with an exit status
//   FAKE_MAGICK_FAIL_OUTPUT         fail_output (default "fake magick: failed\n")
//   FAKE_MAGICK_FAIL_STATUS         fail_status (default 1)
//   FAKE_MAGICK_PROBE_ANSWER, FAKE_MAGICK_DENSE_PROBE_ANSWER,
//   FAKE_MAGICK_SIZE_ANSWER         the probes' answers (empty by default)
//   FAKE_MAGICK_WRITTEN_SIZE        written_size ("WxH")
//   FAKE_MAGICK_BREAK_ON            break_on
//   FAKE_MAGICK_BREAK_AS            break_as: "cut" (default), "empty",
//                                   "missing", "text" or "cut-and-fail"
//   FAKE_MAGICK_SLOW_ON             slow_on, as "-96.png=300,-55.png=50"
//                                   (milliseconds)
// Every run appends its argument vector to the file named by FAKE_MAGICK_LOG
// (one run a line, arguments separated by tabs) before it waits or answers.
// FAKE_MAGICK_LIMITS_LOG names a file to which every run appends the
// ImageMagick resource limits of its environment and GLIBC_TUNABLES,
// "NAME=value" for each that is set, separated by tabs, one run a line.
// FAKE_MAGICK_TEMPORARY_LOG names a file to which every run appends the
// temporary folders its environment names: MAGICK_TEMPORARY_PATH, TMPDIR,
// TMP and TEMP, "NAME=value" for each (empty when unset), one run a line.
// FAKE_MAGICK_FOLDER_LOG names a file to which every run appends the folder
// it was started in and then its arguments, separated by tabs, one run a
// line.
// Runs started side by side record themselves whole: each appends its line
// with a single write to a file opened for appending only.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fake_tool_rules.h"

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::string Env(const char* name, const std::string& fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

#ifdef _WIN32
std::wstring Wide(const std::string& text) {
  std::wstring out(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()));
  out.pop_back();
  return out;
}
#endif

FILE* OpenUtf8(const std::string& path, const char* mode) {
#ifdef _WIN32
  return _wfopen(Wide(path).c_str(), Wide(mode).c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

// Appends `line` to the file at `path` in one write, at the file's end even
// when other processes append to it at the same time.
void AppendWhole(const std::string& path, const std::string& line) {
#ifdef _WIN32
  // Under Wine an append is a seek to the end and a write, which another
  // process can slip between: the fakes of one machine take turns.
  const HANDLE turn = CreateMutexW(nullptr, FALSE, L"Local\\OrvikFakeMagickAppend");
  if (turn != nullptr) WaitForSingleObject(turn, INFINITE);  // an abandoned turn is ours too
  const HANDLE file = CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
  }
  if (turn != nullptr) {
    ReleaseMutex(turn);
    CloseHandle(turn);
  }
#else
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return;
  if (write(file, line.data(), line.size()) < 0) {
    // Nothing to do: the test that reads the record sees the run missing.
  }
  close(file);
#endif
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  FILE* out = OpenUtf8(path, "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

// The folder this run was started in (UTF-8).
std::string WorkingFolder() {
#ifdef _WIN32
  wchar_t buffer[32768];
  const DWORD length = GetCurrentDirectoryW(32768, buffer);
  if (length == 0 || length >= 32768) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string folder(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), folder.data(), size, nullptr, nullptr);
  return folder;
#else
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
#endif
}

testing_support::FakeBreakAs BreakAs(const std::string& name) {
  using testing_support::FakeBreakAs;
  if (name == "empty") return FakeBreakAs::kEmpty;
  if (name == "missing") return FakeBreakAs::kMissing;
  if (name == "text") return FakeBreakAs::kText;
  if (name == "cut-and-fail") return FakeBreakAs::kCutAndFail;
  return FakeBreakAs::kCut;
}

// "text=milliseconds,..." as slow_on's rules; a part without "=" counts for
// nothing.
std::vector<std::pair<std::string, std::chrono::milliseconds>> SlowOn(std::string rules) {
  std::vector<std::pair<std::string, std::chrono::milliseconds>> slow_on;
  while (!rules.empty()) {
    const size_t comma = rules.find(',');
    const std::string rule = rules.substr(0, comma);
    rules = comma == std::string::npos ? "" : rules.substr(comma + 1);
    const size_t equals = rule.rfind('=');
    if (equals == std::string::npos) continue;
    slow_on.emplace_back(rule.substr(0, equals), std::chrono::milliseconds(std::atoi(rule.c_str() + equals + 1)));
  }
  return slow_on;
}

testing_support::FakeToolScript ScriptFromEnvironment() {
  testing_support::FakeToolScript script;
  script.version_status = std::atoi(Env("FAKE_MAGICK_VERSION_STATUS", "0").c_str());
  script.resource_list = Env("FAKE_MAGICK_RESOURCE_LIST");
  script.svg_coder = Env("FAKE_MAGICK_SVG_CODER", script.svg_coder);
  script.fail_on = Env("FAKE_MAGICK_FAIL_ON");
  script.fail_status = std::atoi(Env("FAKE_MAGICK_FAIL_STATUS", "1").c_str());
  script.fail_output = Env("FAKE_MAGICK_FAIL_OUTPUT", script.fail_output);
  script.probe_answer = Env("FAKE_MAGICK_PROBE_ANSWER");
  script.dense_probe_answer = Env("FAKE_MAGICK_DENSE_PROBE_ANSWER");
  script.size_answer = Env("FAKE_MAGICK_SIZE_ANSWER");
  script.written_size = Env("FAKE_MAGICK_WRITTEN_SIZE");
  script.break_on = Env("FAKE_MAGICK_BREAK_ON");
  script.break_as = BreakAs(Env("FAKE_MAGICK_BREAK_AS", "cut"));
  script.slow_on = SlowOn(Env("FAKE_MAGICK_SLOW_ON"));
  return script;
}

#ifdef FAKE_RSVG_CONVERT
constexpr bool kRenderer = true;
#else
constexpr bool kRenderer = false;
#endif

int Run(const std::vector<std::string>& args) {
#ifdef _WIN32
  // The real tool's messages carry no CR added by the C runtime.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const std::string log_path = Env("FAKE_MAGICK_LOG");
  if (!log_path.empty()) {
    std::string line;
    for (size_t i = 0; i < args.size(); ++i) line += (i > 0 ? "\t" : "") + args[i];
    AppendWhole(log_path, line + "\n");
  }
  const std::string limits_log = Env("FAKE_MAGICK_LIMITS_LOG");
  if (!limits_log.empty()) {
    std::string line;
    for (const char* name : {"MAGICK_WIDTH_LIMIT", "MAGICK_HEIGHT_LIMIT", "MAGICK_AREA_LIMIT", "MAGICK_MEMORY_LIMIT",
                             "MAGICK_MAP_LIMIT", "MAGICK_DISK_LIMIT", "MAGICK_TIME_LIMIT", "GLIBC_TUNABLES"}) {
      if (std::getenv(name) == nullptr) continue;
      line += (line.empty() ? "" : "\t") + std::string(name) + "=" + Env(name);
    }
    AppendWhole(limits_log, line + "\n");
  }
  const std::string temporary_log = Env("FAKE_MAGICK_TEMPORARY_LOG");
  if (!temporary_log.empty()) {
    std::string line;
    for (const char* name : {"MAGICK_TEMPORARY_PATH", "TMPDIR", "TMP", "TEMP"}) {
      line += (line.empty() ? "" : "\t") + std::string(name) + "=" + Env(name);
    }
    AppendWhole(temporary_log, line + "\n");
  }
  const std::string folder_log = Env("FAKE_MAGICK_FOLDER_LOG");
  if (!folder_log.empty()) {
    std::string line = WorkingFolder();
    for (const std::string& arg : args) line += "\t" + arg;
    AppendWhole(folder_log, line + "\n");
  }
  const testing_support::FakeToolScript script = ScriptFromEnvironment();
  std::this_thread::sleep_for(testing_support::FakeRunDelay(script, args));
  const testing_support::FakeRunEnd end = testing_support::RunFakeTool(script, args, kRenderer, WriteWhole);
  std::fwrite(end.output.data(), 1, end.output.size(), stdout);
  std::fwrite(end.error_output.data(), 1, end.error_output.size(), stderr);
  return end.exit_status;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string arg(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), size, nullptr, nullptr);
    arg.pop_back();
    args.push_back(arg);
  }
  return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
