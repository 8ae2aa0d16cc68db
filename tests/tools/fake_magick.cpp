// A stand-in for ImageMagick's `magick` in tests that start a child process
// (the end-to-end suites, the converter's operations, the program search);
// the engine's and the Convert button's unit tests use its in-memory twin,
// tests/support/fake_image_tool.h, which answers alike. Every run appends its
// argument vector to the file named by FAKE_MAGICK_LOG (one run a line,
// arguments separated by tabs), then:
//   -version alone      exits with FAKE_MAGICK_VERSION_STATUS (default 0);
//   -list resource      prints FAKE_MAGICK_RESOURCE_LIST (empty by
//                       default) and exits with 0;
//   -list format        prints a format list whose SVG line ends in
//                       FAKE_MAGICK_SVG_CODER ("(RSVG 2.40.20)" by default,
//                       as the Windows ImageMagick's; "(XML 2.9.14)" is
//                       Debian's own renderer) and exits with 0;
//   an argument holding FAKE_MAGICK_FAIL_ON
//                       prints FAKE_MAGICK_FAIL_OUTPUT (default "fake magick: failed\n")
//                       to standard error, exits with FAKE_MAGICK_FAIL_STATUS (default 1);
//   a last argument "info:" (a probe)
//                       writes no file: prints FAKE_MAGICK_PROBE_ANSWER, or
//                       FAKE_MAGICK_DENSE_PROBE_ANSWER when an argument is
//                       "-density", or FAKE_MAGICK_SIZE_ANSWER when one is
//                       "-ping" (all empty by default) to standard output
//                       and exits with 0;
//   otherwise           writes a small file at the path of its last argument
//                       and of each "-write" (a coder prefix taken off;
//                       raw RGBA and PNG32 of the size before them, see
//                       testing_support::FakeWrites; built as rsvg-convert:
//                       the argument after "--output"):
//                       a valid 1x1 PNG for a .png name (whose header states
//                       the size FAKE_MAGICK_WRITTEN_SIZE, "WxH", when that is
//                       set), an icon holding a 1x1 PNG for a .ico name, a
//                       1x1 24-bit BMP for a .bmp name, a line of text for
//                       any other;
//                       but when an argument holds FAKE_MAGICK_BREAK_ON, it
//                       still exits with 0 and leaves what a full disk would,
//                       by FAKE_MAGICK_BREAK_AS: "cut" (default, the first
//                       half of the file), "empty" (0 bytes), "missing"
//                       (no file at all) or "text" (a line of text under
//                       the image's name); "cut-and-fail" leaves the first
//                       half and exits with 1, as a tool killed mid-write.
// FAKE_MAGICK_LIMITS_LOG names a file to which every run appends the
// ImageMagick resource limits of its environment and GLIBC_TUNABLES,
// "NAME=value" for each that is set, separated by tabs, one run a line.
// FAKE_MAGICK_SLOW_ON ("-96.png=300,-55.png=50") makes a run that has an
// argument holding one of the texts wait that many milliseconds after
// recording itself, before it fails or writes: runs started together then
// end in an order of the test's choosing.
// Runs started side by side record themselves whole: each appends its line
// with a single write to a file opened for appending only.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fake_images.h"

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

std::string ImageFor(const std::string& path) {
  return testing_support::FakeImageFor(path, Env("FAKE_MAGICK_WRITTEN_SIZE"));
}

bool AnyHolds(const std::vector<std::string>& args, const std::string& text) {
  if (text.empty()) return false;
  for (const std::string& arg : args) {
    if (arg.find(text) != std::string::npos) return true;
  }
  return false;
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

#ifndef FAKE_RSVG_CONVERT
// ImageMagick writes "%%" in the name of a file it writes as one "%".
std::string WrittenName(const std::string& arg) {
  std::string name;
  for (size_t i = 0; i < arg.size(); ++i) {
    name += arg[i];
    if (arg[i] == '%' && i + 1 < arg.size() && arg[i + 1] == '%') ++i;
  }
  return name;
}
#endif

// The file a run writes: ImageMagick's last argument, rsvg-convert's output.
std::string OutputArgument(const std::vector<std::string>& args) {
#ifdef FAKE_RSVG_CONVERT
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--output") return args[i + 1];
  }
  return "";
#else
  return WrittenName(args.back());
#endif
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
  std::this_thread::sleep_for(SlowDelay(args));

  if (args.size() == 1 && args[0] == "-version") {
    std::printf("Version: ImageMagick 7.1.1-0 (fake)\n");
    return std::atoi(Env("FAKE_MAGICK_VERSION_STATUS", "0").c_str());
  }

  if (args.size() == 2 && args[0] == "-list" && args[1] == "resource") {
    const std::string list = Env("FAKE_MAGICK_RESOURCE_LIST");
    std::fwrite(list.data(), 1, list.size(), stdout);
    return 0;
  }

  if (args.size() == 2 && args[0] == "-list" && args[1] == "format") {
    const std::string list =
        "   Format  Mode  Description\n"
        "-------------------------------------------------------------------------------\n"
        "      PNG* rw-   Portable Network Graphics (libpng 1.6.39)\n"
        "      SVG  rw+   Scalable Vector Graphics " +
        Env("FAKE_MAGICK_SVG_CODER", "(RSVG 2.40.20)") + "\n";
    std::fwrite(list.data(), 1, list.size(), stdout);
    return 0;
  }

  if (AnyHolds(args, Env("FAKE_MAGICK_FAIL_ON"))) {
    const std::string output = Env("FAKE_MAGICK_FAIL_OUTPUT", "fake magick: failed\n");
    std::fwrite(output.data(), 1, output.size(), stderr);
    return std::atoi(Env("FAKE_MAGICK_FAIL_STATUS", "1").c_str());
  }

  if (!args.empty() && args.back() == "info:") {
    bool dense = false;
    bool ping = false;
    for (const std::string& arg : args) {
      dense = dense || arg == "-density";
      ping = ping || arg == "-ping";
    }
    const std::string answer = Env(ping    ? "FAKE_MAGICK_SIZE_ANSWER"
                                   : dense ? "FAKE_MAGICK_DENSE_PROBE_ANSWER"
                                           : "FAKE_MAGICK_PROBE_ANSWER");
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    return 0;
  }

  if (!args.empty()) {
#ifdef FAKE_RSVG_CONVERT
    const std::string written = OutputArgument(args);
    std::string image = ImageFor(written);
#else
    // The files "-write" names come first; the last argument's is the run's.
    const auto files = testing_support::FakeWrites(args, OutputArgument(args), Env("FAKE_MAGICK_WRITTEN_SIZE"));
    for (size_t i = 0; i + 1 < files.size(); ++i) {
      if (FILE* out = OpenUtf8(files[i].first, "wb")) {
        std::fwrite(files[i].second.data(), 1, files[i].second.size(), out);
        std::fclose(out);
      }
    }
    const std::string written = files.back().first;
    std::string image = files.back().second;
#endif
    if (AnyHolds(args, Env("FAKE_MAGICK_BREAK_ON"))) {
      const std::string as = Env("FAKE_MAGICK_BREAK_AS", "cut");
      if (as == "missing") return 0;
      image = as == "empty"  ? std::string()
              : as == "text" ? std::string("not an image\n")
                             : image.substr(0, image.size() / 2);
      if (as == "cut-and-fail") {
        if (FILE* out = OpenUtf8(written, "wb")) {
          std::fwrite(image.data(), 1, image.size(), out);
          std::fclose(out);
        }
        std::fprintf(stderr, "fake magick: ended mid-write\n");
        return 1;
      }
    }
    FILE* out = OpenUtf8(written, "wb");
    if (out == nullptr) {
      std::fprintf(stderr, "fake magick: cannot write %s\n", written.c_str());
      return 1;
    }
    std::fwrite(image.data(), 1, image.size(), out);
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
