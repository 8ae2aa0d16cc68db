// A stand-in for ImageMagick's `magick` in tests. Every run appends its
// argument vector to the file named by FAKE_MAGICK_LOG (one run a line,
// arguments separated by tabs), then:
//   -version alone      exits with FAKE_MAGICK_VERSION_STATUS (default 0);
//   an argument holding FAKE_MAGICK_DELAY_ON
//                       first waits FAKE_MAGICK_DELAY_MS milliseconds (default 3000);
//   an argument holding FAKE_MAGICK_FAIL_ON
//                       prints FAKE_MAGICK_FAIL_OUTPUT (default "fake magick: failed\n")
//                       to standard error, exits with FAKE_MAGICK_FAIL_STATUS (default 1);
//   otherwise           writes a small file at the path of its last argument.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

std::string Env(const char* name, const std::string& fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

FILE* OpenUtf8(const std::string& path, const char* mode) {
#ifdef _WIN32
  auto wide = [](const std::string& text) {
    std::wstring out(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()));
    out.pop_back();
    return out;
  };
  return _wfopen(wide(path).c_str(), wide(mode).c_str());
#else
  return std::fopen(path.c_str(), mode);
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
    if (FILE* log = OpenUtf8(log_path, "ab")) {
      std::string line;
      for (size_t i = 0; i < args.size(); ++i) line += (i > 0 ? "\t" : "") + args[i];
      line += "\n";
      std::fwrite(line.data(), 1, line.size(), log);
      std::fclose(log);
    }
  }

  if (args.size() == 1 && args[0] == "-version") {
    std::printf("Version: ImageMagick 7.1.1-0 (fake)\n");
    return std::atoi(Env("FAKE_MAGICK_VERSION_STATUS", "0").c_str());
  }

  const std::string delay_on = Env("FAKE_MAGICK_DELAY_ON");
  if (!delay_on.empty()) {
    for (const std::string& arg : args) {
      if (arg.find(delay_on) != std::string::npos) {
        const int ms = std::atoi(Env("FAKE_MAGICK_DELAY_MS", "3000").c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        break;
      }
    }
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
