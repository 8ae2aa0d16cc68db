// Changes to the process environment of a Windows test, undone at the end
// of the test.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/utf16-win32.h"

namespace config::testing_support {

// One environment variable set (or removed) for the lifetime of the object.
class ScopedVariable {
 public:
  ScopedVariable(const std::string& name, const std::optional<std::string>& value)
      : name_(platform::win32::Widen(name)) {
    const DWORD length = GetEnvironmentVariableW(name_.c_str(), nullptr, 0);
    if (length > 0) {
      std::wstring old(length, L'\0');
      old.resize(GetEnvironmentVariableW(name_.c_str(), old.data(), length));
      saved_ = old;
    }
    Set(value ? std::optional<std::wstring>(platform::win32::Widen(*value)) : std::nullopt);
  }
  ~ScopedVariable() { Set(saved_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::wstring>& value) {
    SetEnvironmentVariableW(name_.c_str(), value ? value->c_str() : nullptr);
  }

  std::wstring name_;
  std::optional<std::wstring> saved_;
};

// The current folder changed for the lifetime of the object.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::string& folder) {
    wchar_t old[MAX_PATH * 4];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH * 4, old);
    saved_.assign(old, length);
    SetCurrentDirectoryW(platform::win32::Widen(folder).c_str());
  }
  ~ScopedCurrentFolder() { SetCurrentDirectoryW(saved_.c_str()); }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::wstring saved_;
};

}  // namespace config::testing_support
