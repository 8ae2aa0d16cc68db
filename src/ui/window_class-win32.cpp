/*
 * Registers a window class from a zeroed structure, so fields not set here stay empty, and turns
 * RegisterClassExW's 0 into GetLastError's code.
 */
#include "ui/window_class.h"

namespace ui {

DWORD RegisterOwnClass(const wchar_t* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0 ? DWORD{0} : GetLastError();
}

}  // namespace ui
