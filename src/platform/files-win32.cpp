#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/status.h"
#include "platform/system_error-win32.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

using win32::PathErrorText;
using win32::Widen;

bool IsNotExistError(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_BAD_NETPATH;
}

// Closes a file handle on every way out.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (valid()) CloseHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Opens an existing file or folder only to ask about it.
HANDLE OpenForQuery(const std::string& path) {
  return CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A string filled by a call that reports the size it needs.
template <typename Call>
bool FillBuffer(std::wstring* text, Call call) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return false;
    if (length < buffer.size()) {
      buffer.resize(length);
      *text = std::move(buffer);
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

FileStatus StatPath(const std::string& path) {
  FileStatus status;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) {
    status.exists = true;
    status.is_dir = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    status.is_regular = !status.is_dir && (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    return status;
  }
  const DWORD code = GetLastError();
  status.not_exist = IsNotExistError(code);
  status.error = PathErrorText("GetFileAttributesEx", path, code);
  return status;
}

bool MakeDirs(const std::string& path, std::string* err) {
  if (const FileStatus status = StatPath(path); status.exists) {
    return status.is_dir || SetErr(err, PathErrorText("mkdir", path, ERROR_DIRECTORY));
  }
  const std::string parent = paths::DirWindows(path);
  if (parent != path && parent != "." && !MakeDirs(parent, err)) return false;
  if (!CreateDirectoryW(Widen(path).c_str(), nullptr)) {
    const DWORD code = GetLastError();
    // Another process may have made it meanwhile.
    if (StatPath(path).is_dir) return true;
    return SetErr(err, PathErrorText("mkdir", path, code));
  }
  return true;
}

bool RemoveFile(const std::string& path, std::string* err) {
  if (!DeleteFileW(Widen(path).c_str())) return SetErr(err, PathErrorText("remove", path, GetLastError()));
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  const FileHandle first(OpenForQuery(a));
  const FileHandle second(OpenForQuery(b));
  if (!first.valid() || !second.valid()) return false;
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!GetFileInformationByHandle(first.get(), &ia) || !GetFileInformationByHandle(second.get(), &ib)) {
    return false;
  }
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
         ia.nFileIndexLow == ib.nFileIndexLow;
}

bool SameFileName(const std::string& a, const std::string& b) {
  const std::wstring first = Widen(paths::Clean(a));
  const std::wstring second = Widen(paths::Clean(b));
  // Ordinal comparison with the upper-case table: what NTFS does with names.
  return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                              static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

bool GetWorkingDir(std::string* dir, std::string* err) {
  std::wstring wide;
  if (!FillBuffer(&wide, [](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); })) {
    return SetErr(err, "getwd: " + win32::SystemErrorText(GetLastError()));
  }
  *dir = win32::Narrow(wide);
  return true;
}

bool ExecutablePath(std::string* path, std::string* err) {
  std::wstring wide;
  // GetModuleFileNameW returns the buffer's size when the path was cut short.
  if (!FillBuffer(&wide, [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); })) {
    return SetErr(err, "GetModuleFileName: " + win32::SystemErrorText(GetLastError()));
  }
  *path = win32::Narrow(wide);
  return true;
}

bool ReadWholeFile(const std::string& path, std::string* content, std::string* err) {
  const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return SetErr(err, PathErrorText("open", path, GetLastError()));
  std::string data;
  char buffer[8192];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
      return SetErr(err, PathErrorText("read", path, GetLastError()));
    }
    if (read == 0) break;
    data.append(buffer, read);
  }
  *content = std::move(data);
  return true;
}

bool ReadFileAt(const std::string& path, uint64_t offset, size_t max_bytes, std::string* content, std::string* err) {
  const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return SetErr(err, PathErrorText("open", path, GetLastError()));
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN)) {
    return SetErr(err, PathErrorText("seek", path, GetLastError()));
  }
  std::string data(max_bytes, '\0');
  size_t done = 0;
  while (done < max_bytes) {
    DWORD read = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(max_bytes - done, 1 << 20));
    if (!ReadFile(file.get(), data.data() + done, count, &read, nullptr)) {
      return SetErr(err, PathErrorText("read", path, GetLastError()));
    }
    if (read == 0) break;
    done += read;
  }
  data.resize(done);
  *content = std::move(data);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content, std::string* err) {
  // OPEN_ALWAYS and then cutting the file to nothing truncates it in place:
  // an existing file keeps its identity and attributes (a hidden file stays
  // writable, which CREATE_ALWAYS would refuse); a new one is not read-only.
  const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return SetErr(err, PathErrorText("open", path, GetLastError()));
  if (!SetEndOfFile(file.get())) return SetErr(err, PathErrorText("truncate", path, GetLastError()));
  size_t done = 0;
  while (done < content.size()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1 << 20));
    if (!WriteFile(file.get(), content.data() + done, count, &written, nullptr)) {
      return SetErr(err, PathErrorText("write", path, GetLastError()));
    }
    done += written;
  }
  return true;
}

NewFile::~NewFile() { Close(nullptr); }

bool NewFile::Create(const std::string& path, std::string* err) {
  if (handle_ != -1) return SetErr(err, PathErrorText("open", path, ERROR_BUSY));
  // CREATE_NEW fails on any name already there, a link included, and so
  // never follows one.
  const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return SetErr(err, PathErrorText("open", path, GetLastError()));
  handle_ = reinterpret_cast<intptr_t>(file);
  path_ = path;
  return true;
}

bool NewFile::Write(std::string_view bytes, std::string* err) {
  if (handle_ == -1) return SetErr(err, PathErrorText("write", path_, ERROR_INVALID_HANDLE));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + done, count, &written, nullptr)) {
      return SetErr(err, PathErrorText("write", path_, GetLastError()));
    }
    done += written;
  }
  return true;
}

bool NewFile::Close(std::string* err) {
  if (handle_ == -1) return true;
  const HANDLE file = reinterpret_cast<HANDLE>(handle_);
  handle_ = -1;
  if (!CloseHandle(file)) return SetErr(err, PathErrorText("close", path_, GetLastError()));
  return true;
}

}  // namespace platform
