#include <windows.h>

#include <random>
#include <vector>

#include "platform/paths.h"
#include "platform/status.h"
#include "platform/system_error-win32.h"
#include "platform/utf16-win32.h"
#include "platform/work_folder.h"

namespace platform {
namespace {

using win32::PathErrorText;
using win32::Widen;

// Six characters of letters and digits, from the system's random source.
std::string RandomSuffix(std::random_device& random) {
  static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kCharacters[random() % (sizeof kCharacters - 1)];
  return suffix;
}

}  // namespace

bool MakeWorkFolder(const std::string& parent, std::string* path, std::string* err) {
  std::random_device random;
  DWORD code = ERROR_ALREADY_EXISTS;
  std::string candidate;
  // CreateDirectoryW fails on a name that exists: a folder planted under a
  // name only makes the next one be tried.
  for (int attempt = 0; attempt < 100 && code == ERROR_ALREADY_EXISTS; ++attempt) {
    candidate = paths::JoinWindows(parent, std::string(kWorkFolderPrefix) + RandomSuffix(random));
    if (CreateDirectoryW(Widen(candidate).c_str(), nullptr)) {
      SetFileAttributesW(Widen(candidate).c_str(), FILE_ATTRIBUTE_HIDDEN);
      *path = candidate;
      return true;
    }
    code = GetLastError();
  }
  return SetErr(err, PathErrorText("CreateDirectory", candidate, code));
}

bool RemoveWorkFolder(const std::string& path, std::string* err) {
  bool ok = true;
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Widen(paths::JoinWindows(path, "*")).c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = win32::Narrow(found.cFileName);
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  for (const std::string& name : names) {
    const std::string file = paths::JoinWindows(path, name);
    if (!DeleteFileW(Widen(file).c_str()) && ok) ok = SetErr(err, PathErrorText("DeleteFile", file, GetLastError()));
  }
  if (!RemoveDirectoryW(Widen(path).c_str()) && ok) {
    ok = SetErr(err, PathErrorText("RemoveDirectory", path, GetLastError()));
  }
  return ok;
}

bool LinkIntoWorkFolder(const std::string& source, const std::string& path, std::string* err) {
  if (CreateHardLinkW(Widen(path).c_str(), Widen(source).c_str(), nullptr)) return true;
  if (CopyFileW(Widen(source).c_str(), Widen(path).c_str(), /*bFailIfExists=*/TRUE)) return true;
  return SetErr(err, PathErrorText("CopyFile", path, GetLastError()));
}

bool MoveIntoPlace(const std::string& from, const std::string& to, std::string* err) {
  if (!MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return SetErr(err, PathErrorText("MoveFileEx", to, GetLastError()));
  }
  return true;
}

}  // namespace platform
