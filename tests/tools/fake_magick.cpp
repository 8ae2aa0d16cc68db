// A stand-in for ImageMagick's `magick` in tests. Every run appends its
// argument vector to the file named by FAKE_MAGICK_LOG (one run a line,
// arguments separated by tabs), then:
//   -version alone      exits with FAKE_MAGICK_VERSION_STATUS (default 0);
//   an argument holding FAKE_MAGICK_FAIL_ON
//                       prints FAKE_MAGICK_FAIL_OUTPUT (default "fake magick: failed\n")
//                       to standard error, exits with FAKE_MAGICK_FAIL_STATUS (default 1);
//   otherwise           writes a small file at the path of its last argument.
// FAKE_MAGICK_SLOW_ON ("-96.png=300,-55.png=50") makes a run that has an
// argument holding one of the texts wait that many milliseconds after
// recording itself, before it fails or writes: runs started together then
// end in an order of the test's choosing.
// Runs started side by side record themselves whole: each appends its line
// with a single write to a file opened for appending only.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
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
  const HANDLE file = CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
#else
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return;
  if (write(file, line.data(), line.size()) < 0) {
    // Nothing to do: the test that reads the record sees the run missing.
  }
  close(file);
#endif
}

// The delay FAKE_MAGICK_SLOW_ON gives a run with these arguments.
std::chrono::milliseconds SlowDelay(const std::vector<std::string>& args) {
  std::string rules = Env("FAKE_MAGICK_SLOW_ON");
  while (!rules.empty()) {
    const size_t comma = rules.find(',');
    const std::string rule = rules.substr(0, comma);
    rules = comma == std::string::npos ? "" : rules.substr(comma + 1);
    const size_t equals = rule.rfind('=');
    if (equals == std::string::npos) continue;
    const std::string text = rule.substr(0, equals);
    for (const std::string& arg : args) {
      if (arg.find(text) != std::string::npos) return std::chrono::milliseconds(std::atoi(rule.c_str() + equals + 1));
    }
  }
  return std::chrono::milliseconds(0);
}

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
  std::this_thread::sleep_for(SlowDelay(args));

  if (args.size() == 1 && args[0] == "-version") {
    std::printf("Version: ImageMagick 7.1.1-0 (fake)\n");
    return std::atoi(Env("FAKE_MAGICK_VERSION_STATUS", "0").c_str());
  }

  const std::string fail_on = Env("FAKE_MAGICK_FAIL_ON");
  if (!fail_on.empty()) {
    for (const std::string& arg : args) {
      if (arg.find(fail_on) != std::string::npos) {
        const std::string output = Env("FAKE_MAGICK_FAIL_OUTPUT", "fake magick: failed\n");
        std::fwrite(output.data(), 1, output.size(), stderr);
        return std::atoi(Env("FAKE_MAGICK_FAIL_STATUS", "1").c_str());
      }
    }
  }

  if (!args.empty()) {
    FILE* out = OpenUtf8(args.back(), "wb");
    if (out == nullptr) {
      std::fprintf(stderr, "fake magick: cannot write %s\n", args.back().c_str());
      return 1;
    }
    std::fputs("fake image\n", out);
    std::fclose(out);
  }
  return 0;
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
