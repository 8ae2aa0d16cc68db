/*
 * Converts text between UTF-8 and UTF-16 and reads it from windows and combo boxes. Both readers
 * ask for the length, make a buffer one longer for the terminating null, then cut it to the count
 * copied.
 */
#include "ui/text.h"

#include "platform/utf16-win32.h"

namespace ui {

std::wstring Wide(const std::string& utf8) { return platform::win32::Widen(utf8); }

std::string Utf8(const std::wstring& utf16) { return platform::win32::Narrow(utf16); }

std::string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  // The length reported first may exceed the text's.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return Utf8(text);
}

std::wstring ComboBoxItem(HWND combo, int index) {
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR || length < 0) return L"";
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  // CB_ERR is negative, so a failed copy gives an empty text.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

}  // namespace ui
