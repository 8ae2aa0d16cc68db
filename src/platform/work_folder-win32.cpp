#include <windows.h>

#include <random>
#include <vector>

#include "platform/paths.h"
#include "platform/system_error-win32.h"
#include "platform/utf16-win32.h"
#include "platform/work_folder.h"

namespace platform {
namespace {

using win32::PathError;
using win32::Widen;

// Six characters of letters and digits, from the system's random source.
std::string RandomSuffix(std::random_device& random) {
  static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kCharacters[random() % (sizeof kCharacters - 1)];
  return suffix;
}

}  // namespace

Status MakeWorkFolder(const std::string& parent, std::string* path) {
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
      return Status::Success();
    }
    code = GetLastError();
  }
  return PathError("CreateDirectory", candidate, code);
}

Status RemoveWorkFolder(const std::string& path) {
  Status status;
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
    if (!DeleteFileW(Widen(file).c_str()) && status.ok()) status = PathError("DeleteFile", file, GetLastError());
  }
  if (!RemoveDirectoryW(Widen(path).c_str()) && status.ok()) {
    status = PathError("RemoveDirectory", path, GetLastError());
  }
  return status;
}

Status LinkIntoWorkFolder(const std::string& source, const std::string& path) {
  if (CreateHardLinkW(Widen(path).c_str(), Widen(source).c_str(), nullptr)) return Status::Success();
  if (CopyFileW(Widen(source).c_str(), Widen(path).c_str(), /*bFailIfExists=*/TRUE)) return Status::Success();
  return PathError("CopyFile", path, GetLastError());
}

Status MoveIntoPlace(const std::string& from, const std::string& to) {
  if (!MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return PathError("MoveFileEx", to, GetLastError());
  }
  return Status::Success();
}

}  // namespace platform
