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

// How deep the clean-up goes into folders inside the run's folder: the
// children make their temporary files one level down.
constexpr int kRemovalDepth = 4;

// Six characters of letters and digits, from the system's random source.
std::string RandomSuffix(std::random_device& random) {
  static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kCharacters[random() % (sizeof kCharacters - 1)];
  return suffix;
}

// The folder at `path` itself, never what a reparse point there leads to,
// opened with `access` and letting others do what `share` allows. A handle
// that may list the folder takes part in the sharing checks (one that only
// reads attributes does not), so without FILE_SHARE_DELETE no one renames
// or deletes the folder while it is open.
HANDLE OpenFolder(const std::string& path, DWORD access, DWORD share) {
  return CreateFileW(Widen(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// A folder's identity: its volume and file index. False for a reparse
// point and for anything not a folder.
bool FolderIdentity(HANDLE handle, std::uint64_t* volume, std::uint64_t* index) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return false;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
  *volume = info.dwVolumeSerialNumber;
  *index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

// Removes everything inside the folder `path`: a reparse point (a junction,
// a link) is removed itself, never what it leads to; a folder is emptied
// and removed.
Status EmptyFolder(const std::string& path, int depth) {
  Status status;
  std::vector<WIN32_FIND_DATAW> entries;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Widen(paths::JoinWindows(path, "*")).c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") entries.push_back(found);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  for (const WIN32_FIND_DATAW& entry : entries) {
    const std::string file = paths::JoinWindows(path, win32::Narrow(entry.cFileName));
    const DWORD attributes = entry.dwFileAttributes;
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool reparse = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (folder && !reparse && depth > 0) {
      Status emptied = EmptyFolder(file, depth - 1);
      if (!emptied.ok() && status.ok()) status = std::move(emptied);
    }
    const BOOL removed = folder ? RemoveDirectoryW(Widen(file).c_str()) : DeleteFileW(Widen(file).c_str());
    if (!removed && status.ok()) status = PathError(folder ? "RemoveDirectory" : "DeleteFile", file, GetLastError());
  }
  return status;
}

}  // namespace

WorkFolder::~WorkFolder() { Close(); }

void WorkFolder::Close() {
  if (held_ != -1) CloseHandle(reinterpret_cast<HANDLE>(held_));
  held_ = -1;
}

Status WorkFolder::Make(const std::string& parent) {
  std::random_device random;
  DWORD code = ERROR_ALREADY_EXISTS;
  std::string candidate;
  // CreateDirectoryW fails on a name that exists: a folder planted under a
  // name only makes the next one be tried.
  for (int attempt = 0; attempt < 100 && code == ERROR_ALREADY_EXISTS; ++attempt) {
    const std::string name = std::string(kWorkFolderPrefix) + RandomSuffix(random);
    candidate = paths::JoinWindows(parent, name);
    if (!CreateDirectoryW(Widen(candidate).c_str(), nullptr)) {
      code = GetLastError();
      continue;
    }
    SetFileAttributesW(Widen(candidate).c_str(), FILE_ATTRIBUTE_HIDDEN);
    // Held without FILE_SHARE_DELETE: while the run works, the folder can be
    // neither renamed away nor deleted, so its name stays its own.
    const HANDLE held =
        OpenFolder(candidate, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (held == INVALID_HANDLE_VALUE) return PathError("CreateFile", candidate, GetLastError());
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    if (!FolderIdentity(held, &volume, &index)) {
      CloseHandle(held);
      return PathError("CreateDirectory", candidate, ERROR_ALREADY_EXISTS);
    }
    path_ = candidate;
    name_ = name;
    held_ = reinterpret_cast<std::intptr_t>(held);
    device_ = volume;
    number_ = index;
    const std::string temporary = TemporaryPath();
    if (!CreateDirectoryW(Widen(temporary).c_str(), nullptr)) {
      const DWORD error = GetLastError();
      Remove();
      return PathError("CreateDirectory", temporary, error);
    }
    return Status::Success();
  }
  return PathError("CreateDirectory", candidate, code);
}

std::string WorkFolder::TemporaryPath() const { return paths::JoinWindows(path_, kChildTemporaryFolder); }

bool WorkFolder::StillOurs() const {
  if (held_ == -1) return false;
  const HANDLE named = OpenFolder(path_, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  if (named == INVALID_HANDLE_VALUE) return false;
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  const bool same = FolderIdentity(named, &volume, &index) && volume == device_ && index == number_;
  CloseHandle(named);
  return same;
}

Status WorkFolder::MoveOut(const std::string& name, const std::string& to) const {
  const std::string from = paths::JoinWindows(path_, name);
  if (!MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return PathError("MoveFileEx", to, GetLastError());
  }
  return Status::Success();
}

Status WorkFolder::RemoveFile(const std::string& name) const {
  const std::string file = paths::JoinWindows(path_, name);
  if (!DeleteFileW(Widen(file).c_str())) return PathError("DeleteFile", file, GetLastError());
  return Status::Success();
}

Status WorkFolder::Remove() {
  if (held_ == -1) return Status::Success();
  // The name is pinned while held: what it lists is the held folder's.
  const bool ours = StillOurs();
  Status status = ours ? EmptyFolder(path_, kRemovalDepth) : Status::Success();
  Close();
  // Let go of, the name could be taken in the instant before the folder
  // goes; RemoveDirectoryW removes a junction there as itself and fails on a
  // folder that is not empty.
  if (ours && !RemoveDirectoryW(Widen(path_).c_str()) && status.ok()) {
    status = PathError("RemoveDirectory", path_, GetLastError());
  }
  path_.clear();
  name_.clear();
  return status;
}

Status LinkIntoWorkFolder(const std::string& source, const std::string& path) {
  if (CreateHardLinkW(Widen(path).c_str(), Widen(source).c_str(), nullptr)) return Status::Success();
  if (CopyFileW(Widen(source).c_str(), Widen(path).c_str(), /*bFailIfExists=*/TRUE)) return Status::Success();
  return PathError("CopyFile", path, GetLastError());
}

}  // namespace platform
