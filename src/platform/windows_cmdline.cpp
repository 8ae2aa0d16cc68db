#include "platform/windows_cmdline.h"

#include <cctype>
#include <string_view>

#include "platform/ascii.h"

namespace platform {
namespace {

bool NeedsQuotes(const std::string& arg, const char* specials) {
  return arg.empty() || arg.find_first_of(specials) != std::string::npos;
}

// ASCII characters that cmd.exe takes literally outside quotation marks.
constexpr const char kBatchPlain[] = "#$*+-./:?@\\_";

// Written before a "%": "%%cd:~,%" reads as "%" followed by an empty
// substring of %CD%, which leaves nothing a variable name could start from.
constexpr const char kPercentPrefix[] = "%%cd:~,";

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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
  constexpr std::string_view kUnsafe("\r\n\0", 3);
  const size_t at = arg.find_first_of(kUnsafe);
  if (at == std::string::npos) return std::nullopt;
  return arg[at];
}

std::string QuoteBatchArgumentWindows(const std::string& arg) {
  bool quote = arg.empty() || arg.back() == '\\';
  for (size_t i = 0; i < arg.size() && !quote; ++i) {
    const unsigned char c = static_cast<unsigned char>(arg[i]);
    if (c < 0x80) {
      quote = !IsAsciiAlnum(c) && std::string_view(kBatchPlain).find(static_cast<char>(c)) == std::string_view::npos;
    } else {
      // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
      quote = c == 0xC2 && i + 1 < arg.size() && static_cast<unsigned char>(arg[i + 1]) <= 0x9F;
    }
  }
  std::string out;
  if (quote) out += '"';
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
    } else {
      if (c == '"') {
        out.append(backslashes, '\\');  // with those already written: twice as many
        out += '"';                     // the doubled mark
      } else if (c == '%') {
        out += kPercentPrefix;
      }
      backslashes = 0;
    }
    out += c;
  }
  if (quote) {
    out.append(backslashes, '\\');
    out += '"';
  }
  return out;
}

std::string BatchCommandLineWindows(const std::string& cmd, const std::string& batch_file,
                                    const std::vector<std::string>& args) {
  std::string script;
  for (char c : batch_file) {
    if (c == '%') script += kPercentPrefix;
    script += c;
  }
  // "/s /c" strips the outermost quotation marks and runs the rest as typed.
  std::string line = "\"" + cmd + "\" /e:on /v:off /d /s /c \"\"" + script + "\"";
  for (const std::string& arg : args) {
    line += ' ';
    line += QuoteBatchArgumentWindows(arg);
  }
  line += '"';
  return line;
}

}  // namespace platform
