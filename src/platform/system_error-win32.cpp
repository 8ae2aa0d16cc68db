/*
 * Turns a Win32 error code into a Status: the code selects the kind, and the system's own text for
 * it ends the message.
 */
#include "platform/system_error-win32.h"

#include "platform/utf16-win32.h"

namespace platform::win32 {

std::string SystemErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call allocates the text and stores its address through
  // the pointer, hence the cast. Inserts are ignored because no arguments are passed for them.
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text;
  if (length > 0 && buffer != nullptr) text.assign(buffer, length);
  // The buffer belongs to the caller and is released with LocalFree, after the copy above.
  if (buffer != nullptr) LocalFree(buffer);
  // Strips from the end, so "Denied.\r\n" loses the line feed, the carriage return, then the full
  // stop.
  while (!text.empty() &&
         (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
    text.pop_back();
  }
  if (text.empty()) return "Win32 error " + std::to_string(code);
  return Narrow(text);
}

ErrorKind ErrorKindOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH: return ErrorKind::kNotFound;
    case ERROR_ACCESS_DENIED: return ErrorKind::kPermissionDenied;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return ErrorKind::kExists;
    default: return ErrorKind::kIoError;
  }
}

Status PathError(const std::string& operation, const std::string& path, DWORD code) {
  const std::string subject = path.empty() ? operation : operation + " " + path;
  return Status::Failure(ErrorKindOf(code), subject + ": " + SystemErrorText(code))
      .WithPath(path)
      .WithSystemError(static_cast<int>(code));
}

}  // namespace platform::win32
