/*
 * Connects the PATH search to the running Windows system: variables and file attributes are read
 * through the Unicode calls, and LookPath applies the Windows rules to them.
 */
#include <windows.h>

#include "platform/files.h"
#include "platform/lookpath.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

class WindowsSearchEnvironment : public SearchEnvironment {
 public:
  // Names are compared without regard to letter case, as Windows does.
  std::optional<std::string> Getenv(const std::string& name) const override {
    const std::wstring wide_name = win32::Widen(name);
    std::wstring value(256, L'\0');
    for (;;) {
      // Length 0 means either unset or empty, and only the last error tells them apart, so a
      // leftover code must be cleared first.
      SetLastError(ERROR_SUCCESS);
      const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
      if (length == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();  // set, but empty
      }
      // A value of 300 characters returns 301 for the first buffer of 256; the next round returns
      // 300, which fits.
      if (length < value.size()) {
        value.resize(length);
        return win32::Narrow(value);
      }
      value.resize(length);  // the size needed, terminating NUL included
    }
  }

  bool IsExecutableFile(const std::string& path) const override {
    // There is no execute bit to test here; the search judges by extension.
    const DWORD attributes = GetFileAttributesW(win32::Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }

  bool SameFile(const std::string& a, const std::string& b) const override { return platform::SameFile(a, b); }
};

}  // namespace

const SearchEnvironment& SystemSearchEnvironment() {
  static const WindowsSearchEnvironment environment;
  return environment;
}

std::optional<std::string> LookPath(const std::string& name) {
  return LookPathWindows(name, SystemSearchEnvironment());
}

}  // namespace platform
