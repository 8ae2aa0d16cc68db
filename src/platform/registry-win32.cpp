#include <windows.h>

#include <string>

#include "platform/registry.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

// An open registry key, closed when it goes out of scope.
class OpenKey {
 public:
  OpenKey(HKEY parent, const std::wstring& subkey, REGSAM access) {
    if (RegOpenKeyExW(parent, subkey.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The value's data as UTF-16 text when it is a string value of either kind.
bool QueryStringValue(HKEY key, const std::wstring& name, std::wstring* text) {
  DWORD type = 0;
  DWORD size = 0;
  LONG rc = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  std::wstring buffer;
  // The value may grow between the two calls: ask again with the new size.
  while (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA) {
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
    DWORD capacity = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    rc = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &capacity);
    if (rc == ERROR_SUCCESS) {
      if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
      buffer.resize(capacity / sizeof(wchar_t));
      // The stored data may or may not end in one or more terminating NULs.
      const size_t end = buffer.find(L'\0');
      if (end != std::wstring::npos) buffer.resize(end);
      *text = std::move(buffer);
      return true;
    }
    size = capacity;
  }
  return false;
}

std::optional<std::string> ReadString(HKEY root, const std::string& subkey, const std::string& value_name,
                                      REGSAM access) {
  const OpenKey key(root, win32::Widen(subkey), access);
  if (key.get() == nullptr) return std::nullopt;
  std::wstring text;
  if (!QueryStringValue(key.get(), win32::Widen(value_name), &text) || text.empty()) return std::nullopt;
  return win32::Narrow(text);
}

}  // namespace

std::optional<std::string> ReadLocalMachineString(const std::string& subkey, const std::string& value_name) {
  return ReadString(HKEY_LOCAL_MACHINE, subkey, value_name, KEY_QUERY_VALUE);
}

std::optional<std::string> ReadRegistryString(RegistryRoot root, RegistryView view, const std::string& subkey,
                                              const std::string& value_name) {
  const HKEY parent = root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  const REGSAM access = KEY_QUERY_VALUE | (view == RegistryView::k64Bit ? KEY_WOW64_64KEY : KEY_WOW64_32KEY);
  return ReadString(parent, subkey, value_name, access);
}

}  // namespace platform
