/*
 * Implements the file and folder operations on the wide-character Win32 calls: paths are widened
 * on the way in, and paths handed back are narrowed again. A failure that returns a Status carries
 * the code from GetLastError, which has to be read before another call replaces it. FileHandle
 * closes the handles used within a single function, while NewFile keeps its own from Create
 * through Write to Close, with -1 in handle_ meaning that none is open. Reads and writes loop in
 * limited pieces, since Win32 counts them in 32 bits and one call may move less than asked.
 */
#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_error-win32.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

using win32::PathError;
using win32::Widen;

// Closes a file handle on every way out.
class FileHandle {
 public:
  // Takes ownership of the handle, which may be the invalid one from a failed open; callers check
  // valid() before use.
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  // A copy would close the same handle a second time.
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
HANDLE OpenForQuery(const std::string& path, DWORD flags = 0) {
  // Access 0 asks for neither reading nor writing, and sharing everything keeps out of the way of
  // other users of the file. Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened.
  return CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

// A string filled by a call that reports the size it needs.
template <typename Call>
bool FillBuffer(std::wstring* text, Call call) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    // Zero means that the call failed; the callers then ask GetLastError for the reason.
    if (length == 0) return false;
    // A result that fits is counted without its terminating NUL and so is shorter than the buffer.
    // A length equal to the buffer's size or above it means that the buffer was too small.
    if (length < buffer.size()) {
      buffer.resize(length);
      *text = std::move(buffer);
      return true;
    }
    // Starting from MAX_PATH (260), a path of 300 characters does not fit; the second round offers
    // 520, gets 300 back and cuts the string to that.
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
    // Whatever is neither a folder nor a device counts as regular.
    status.is_regular = !status.is_dir && (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    return status;
  }
  status.error = PathError("GetFileAttributesEx", path, GetLastError());
  return status;
}

// Makes the missing parents first, by recursion, and takes a folder that is already there as
// success; anything else in its place is an error.
Status MakeDirs(const std::string& path) {
  if (const FileStatus status = StatPath(path); status.exists) {
    return status.is_dir ? Status::Success() : PathError("mkdir", path, ERROR_DIRECTORY);
  }
  const std::string parent = paths::DirWindows(path);
  // Ends the recursion at a path that is its own parent and at ".", which needs no making.
  if (parent != path && parent != ".") {
    if (Status made = MakeDirs(parent); !made.ok()) return made;
  }
  if (!CreateDirectoryW(Widen(path).c_str(), nullptr)) {
    // Read before StatPath, whose own Win32 calls may replace the code.
    const DWORD code = GetLastError();
    // Another process may have made it meanwhile.
    if (StatPath(path).is_dir) return Status::Success();
    return PathError("mkdir", path, code);
  }
  return Status::Success();
}

// DeleteFileW does not remove folders, and for a symbolic link it deletes the link rather than the
// target.
Status RemoveFile(const std::string& path) {
  if (!DeleteFileW(Widen(path).c_str())) return PathError("remove", path, GetLastError());
  return Status::Success();
}

namespace {

// Whether two open handles are one file: volume and file index alike.
bool SameHandleFile(const FileHandle& first, const FileHandle& second) {
  // A path that could not be opened equals nothing, not even itself.
  if (!first.valid() || !second.valid()) return false;
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!GetFileInformationByHandle(first.get(), &ia) || !GetFileInformationByHandle(second.get(), &ib)) {
    return false;
  }
  // The file index, given in two halves, is unique only within one volume, so the volume's serial
  // number is compared too.
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
         ia.nFileIndexLow == ib.nFileIndexLow;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  // Both temporary handles live until the end of the whole expression, so the two files are open
  // while they are compared.
  return SameHandleFile(FileHandle(OpenForQuery(a)), FileHandle(OpenForQuery(b)));
}

// The flag opens a link itself instead of its target, so a link and the file it points to are
// different entries here but one file for SameFile.
bool SameEntry(const std::string& a, const std::string& b) {
  return SameHandleFile(FileHandle(OpenForQuery(a, FILE_FLAG_OPEN_REPARSE_POINT)),
                        FileHandle(OpenForQuery(b, FILE_FLAG_OPEN_REPARSE_POINT)));
}

// Compares the cleaned names as text, without looking at the disk: "out/Logo.ICO" and
// "out/logo.ico" are the same name here.
bool SameFileName(const std::string& a, const std::string& b) {
  const std::wstring first = Widen(paths::Clean(a));
  const std::wstring second = Widen(paths::Clean(b));
  // Ordinal comparison with the upper-case table: what NTFS does with names.
  return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                              static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

Status GetWorkingDir(std::string* dir) {
  std::wstring wide;
  if (!FillBuffer(&wide, [](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); })) {
    return PathError("getwd", "", GetLastError());
  }
  *dir = win32::Narrow(wide);
  return Status::Success();
}

Status AbsolutePath(const std::string& path, std::string* absolute) {
  const std::wstring wide = Widen(path);
  std::wstring full;
  if (!FillBuffer(&full, [&wide](wchar_t* buffer, DWORD size) {
        // Resolves against the current directory and folds "." and ".." away, without checking
        // that the path exists.
        return GetFullPathNameW(wide.c_str(), size, buffer, nullptr);
      })) {
    return PathError("getwd", path, GetLastError());
  }
  *absolute = win32::Narrow(full);
  return Status::Success();
}

Status ExecutablePath(std::string* path) {
  std::wstring wide;
  // GetModuleFileNameW returns the buffer's size when the path was cut short.
  if (!FillBuffer(&wide, [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); })) {
    return PathError("GetModuleFileName", "", GetLastError());
  }
  *path = win32::Narrow(wide);
  return Status::Success();
}

Status ReadWholeFile(const std::string& path, std::string* content) {
  const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return PathError("open", path, GetLastError());
  std::string data;
  char buffer[8192];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
      // The Status is built before the destructor of `file` runs, so closing the handle cannot
      // disturb the error code.
      return PathError("read", path, GetLastError());
    }
    // A successful read of zero bytes marks the end of the file.
    if (read == 0) break;
    data.append(buffer, read);
  }
  *content = std::move(data);
  return Status::Success();
}

Status ReadFileAt(const std::string& path, uint64_t offset, size_t max_bytes, std::string* content) {
  const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return PathError("open", path, GetLastError());
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  // Set once only, because each ReadFile moves the position on. A position past the end is no
  // error: the first read then returns zero bytes and the content comes out empty.
  if (!SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN)) {
    return PathError("seek", path, GetLastError());
  }
  std::string data(max_bytes, '\0');
  size_t done = 0;
  while (done < max_bytes) {
    DWORD read = 0;
    // At most 1 MiB at a time, which fits a DWORD whatever max_bytes is: 2500000 bytes are asked
    // for as 1048576, 1048576 and 402848 when each read is filled.
    const DWORD count = static_cast<DWORD>(std::min<size_t>(max_bytes - done, 1 << 20));
    if (!ReadFile(file.get(), data.data() + done, count, &read, nullptr)) {
      return PathError("read", path, GetLastError());
    }
    if (read == 0) break;
    done += read;
  }
  // Drops the zero bytes that were reserved but never read, when the file ended early.
  data.resize(done);
  *content = std::move(data);
  return Status::Success();
}

Status WriteWholeFile(const std::string& path, const std::string& content) {
  // OPEN_ALWAYS and then cutting the file to nothing truncates it in place:
  // an existing file keeps its identity and attributes (a hidden file stays
  // writable, which CREATE_ALWAYS would refuse); a new one is not read-only.
  const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return PathError("open", path, GetLastError());
  // A newly opened handle stands at position 0, so this cuts off all the old content. It must come
  // before the first write, and the old content is lost even if a write then fails.
  if (!SetEndOfFile(file.get())) return PathError("truncate", path, GetLastError());
  size_t done = 0;
  while (done < content.size()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1 << 20));
    if (!WriteFile(file.get(), content.data() + done, count, &written, nullptr)) {
      return PathError("write", path, GetLastError());
    }
    done += written;
  }
  return Status::Success();
}

// Drops the Status of Close; a caller that needs to know of a failure must call Close itself.
NewFile::~NewFile() { Close(); }

Status NewFile::Create(const std::string& path) {
  // One object holds one file at a time; opening another would lose the first handle without
  // closing it.
  if (handle_ != -1) return PathError("open", path, ERROR_BUSY);
  // CREATE_NEW fails on any name already there, a link included, and so
  // never follows one.
  const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathError("open", path, GetLastError());
  // Kept as an integer. INVALID_HANDLE_VALUE is -1 and was ruled out above, so an open file never
  // looks like the mark for none.
  handle_ = reinterpret_cast<intptr_t>(file);
  path_ = path;
  return Status::Success();
}

// Each call goes on where the last one ended. After a failure the file stays open with the bytes
// written so far.
Status NewFile::Write(std::string_view bytes) {
  if (handle_ == -1) return PathError("write", path_, ERROR_INVALID_HANDLE);
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + done, count, &written, nullptr)) {
      return PathError("write", path_, GetLastError());
    }
    done += written;
  }
  return Status::Success();
}

Status NewFile::Close() {
  if (handle_ == -1) return Status::Success();
  const HANDLE file = reinterpret_cast<HANDLE>(handle_);
  // Cleared before the handle is closed, so that a second Close, such as the destructor's, does
  // nothing even when this one fails.
  handle_ = -1;
  if (!CloseHandle(file)) return PathError("close", path_, GetLastError());
  return Status::Success();
}

}  // namespace platform
