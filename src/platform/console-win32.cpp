#include <windows.h>

#include <algorithm>

#include "platform/console.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

// A console shows the text through its Unicode interface; WriteConsoleW
// takes at most a few thousand characters at a time on older systems.
void WriteConsoleText(HANDLE console, std::string_view utf8) {
  const std::wstring text = win32::Widen(utf8);
  constexpr size_t kChunk = 8192;
  size_t done = 0;
  while (done < text.size()) {
    size_t count = std::min(kChunk, text.size() - done);
    // Never split a surrogate pair between two calls.
    if (count < text.size() - done && IS_HIGH_SURROGATE(text[done + count - 1])) --count;
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data() + done, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
      return;
    }
    done += written;
  }
}

// A pipe or file gets the UTF-8 bytes as they are: no CR LF translation.
void WriteBytes(HANDLE file, std::string_view utf8) {
  while (!utf8.empty()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(utf8.size(), 1 << 20));
    if (!WriteFile(file, utf8.data(), count, &written, nullptr) || written == 0) {
      return;  // a closed pipe or full disk: nothing sensible left to do
    }
    utf8.remove_prefix(written);
  }
}

void WriteTo(DWORD which, std::string_view utf8) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8.empty()) return;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    WriteConsoleText(handle, utf8);
  } else {
    WriteBytes(handle, utf8);
  }
}

}  // namespace

void WriteStdout(std::string_view utf8) { WriteTo(STD_OUTPUT_HANDLE, utf8); }
void WriteStderr(std::string_view utf8) { WriteTo(STD_ERROR_HANDLE, utf8); }

}  // namespace platform
