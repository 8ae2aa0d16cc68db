/*
 * Passes both conversions on to platform::win32 and reads a window's text through a buffer sized
 * beforehand.
 */
#include "ui/text.h"

#include "platform/utf16-win32.h"

namespace ui {

std::wstring Wide(const std::string& utf8) { return platform::win32::Widen(utf8); }

std::string Utf8(const std::wstring& utf16) { return platform::win32::Narrow(utf16); }

std::string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  // One character more than the length, because GetWindowTextW writes a terminating null and
  // counts it in its limit.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  // Cuts the buffer to the characters copied, which drops the null; a failed read gives an empty
  // string.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return Utf8(text);
}

}  // namespace ui
