#include <windows.h>

#include <algorithm>

#include "platform/console.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

// A console shows the text through its Unicode interface; WriteConsoleW
// takes at most a few thousand characters at a time on older systems.
WriteResult WriteConsoleText(HANDLE console, std::string_view utf8) {
  const std::wstring text = win32::Widen(utf8);
  constexpr size_t kChunk = 8192;
  size_t done = 0;
  while (done < text.size()) {
    size_t count = std::min(kChunk, text.size() - done);
    // Never split a surrogate pair between two calls.
    if (count < text.size() - done && IS_HIGH_SURROGATE(text[done + count - 1])) --count;
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data() + done, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
      return WriteResult::kFailed;
    }
    done += written;
  }
  return WriteResult::kWritten;
}

// A pipe or file gets the UTF-8 bytes as they are: no CR LF translation.
WriteResult WriteBytes(HANDLE file, std::string_view utf8) {
  while (!utf8.empty()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(utf8.size(), 1 << 20));
    if (!WriteFile(file, utf8.data(), count, &written, nullptr)) {
      const DWORD error = GetLastError();
      return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? WriteResult::kReaderGone : WriteResult::kFailed;
    }
    if (written == 0) return WriteResult::kFailed;
    utf8.remove_prefix(written);
  }
  return WriteResult::kWritten;
}

// No stream at all (a program started without one) takes the text as the
// null device would.
WriteResult WriteTo(DWORD which, std::string_view utf8) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8.empty()) return WriteResult::kWritten;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return WriteConsoleText(handle, utf8);
  return WriteBytes(handle, utf8);
}

}  // namespace

WriteResult WriteStdout(std::string_view utf8) { return WriteTo(STD_OUTPUT_HANDLE, utf8); }
WriteResult WriteStderr(std::string_view utf8) { return WriteTo(STD_ERROR_HANDLE, utf8); }

}  // namespace platform
