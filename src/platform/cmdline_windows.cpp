#include "platform/cmdline_windows.h"

#include <cctype>
#include <string_view>

namespace platform {
namespace {

bool NeedsQuotes(const std::string& arg, const char* specials) {
  return arg.empty() || arg.find_first_of(specials) != std::string::npos;
}

std::string ToLowerAscii(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string QuoteArgumentWindows(const std::string& arg) {
  if (!NeedsQuotes(arg, " \t\n\v\"")) return arg;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      // 2n backslashes and \" give n backslashes and a literal mark.
      quoted.append(backslashes * 2 + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted += c;
  }
  // Backslashes before the closing mark would escape it: double them.
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::string CommandLineWindows(const std::string& program, const std::vector<std::string>& args) {
  std::string line;
  line += '"';
  line += program;
  line += '"';
  for (const std::string& arg : args) {
    line += ' ';
    line += QuoteArgumentWindows(arg);
  }
  return line;
}

bool IsBatchFileWindows(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find_first_of("\\/", dot) != std::string::npos) return false;
  const std::string extension = ToLowerAscii(path.substr(dot));
  return extension == ".bat" || extension == ".cmd";
}

std::optional<char> BatchUnsafeCharacter(const std::string& arg) {
  // The NUL character counts too: it would cut the command line short.
  constexpr std::string_view kUnsafe("%!^&|<>()\"\r\n\0", 13);
  const size_t at = arg.find_first_of(kUnsafe);
  if (at == std::string::npos) return std::nullopt;
  return arg[at];
}

std::string BatchCommandLineWindows(const std::string& cmd, const std::string& batch_file,
                                    const std::vector<std::string>& args) {
  // "/s /c" strips the outermost quotation marks and runs the rest as typed.
  std::string line = "\"" + cmd + "\" /e:on /v:off /d /s /c \"\"" + batch_file + "\"";
  for (const std::string& arg : args) {
    line += ' ';
    line += NeedsQuotes(arg, " \t,;=") ? "\"" + arg + "\"" : arg;
  }
  line += '"';
  return line;
}

}  // namespace platform
