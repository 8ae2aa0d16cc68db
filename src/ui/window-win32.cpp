#include "ui/window.h"

#include <memory>

#include "platform/system_error-win32.h"
#include "ui/form.h"
#include "ui/text.h"
#include "ui/window_class.h"

namespace ui {
namespace {

constexpr wchar_t kWindowClass[] = L"OrvikWindow";
int g_open_windows = 0;  // the loop ends when the last one closes

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  detail::Form* form = detail::FormOf(hwnd);
  if (form != nullptr) {
    LRESULT result = 0;
    if (form->HandleMessage(message, wparam, lparam, &result)) return result;
  }
  switch (message) {
    case WM_DESTROY:
      if (form != nullptr) {
        if (HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0))) DestroyIcon(icon);
        detail::SetFormOf(hwnd, nullptr);
        delete form;
        if (--g_open_windows == 0) PostQuitMessage(0);
      }
      return 0;
    default: return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

// The Win32 error `code` as a status: its kind, its code and the system's text.
platform::Status SystemError(DWORD code) {
  return platform::Status::Failure(platform::win32::ErrorKindOf(code), platform::win32::SystemErrorText(code))
      .WithSystemError(static_cast<int>(code));
}

platform::Status RegisterWindowClass() {
  static const DWORD error = RegisterOwnClass(kWindowClass, WindowProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return error == 0 ? platform::Status::Success() : SystemError(error);
}

}  // namespace

platform::Status BuildWindow(const Window& description) {
  if (platform::Status registered = RegisterWindowClass(); !registered.ok()) return registered;
  auto form = std::make_unique<detail::Form>();
  form->on_drop = description.on_drop;
  form->min_size96 = description.min_size;
  HMENU menu = form->BuildMenu(description.menu);
  const UINT dpi = GetDpiForSystem();
  // WS_CLIPCHILDREN: the window's own background is not painted under its
  // controls, which paint themselves, so that a resize does not make them
  // flicker.
  HWND hwnd = CreateWindowExW(0, kWindowClass, Wide(description.title).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, MulDiv(description.size.width, static_cast<int>(dpi), 96),
                              MulDiv(description.size.height, static_cast<int>(dpi), 96), nullptr, menu,
                              GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) {
    const DWORD error = GetLastError();
    if (menu != nullptr) DestroyMenu(menu);
    return SystemError(error);
  }
  detail::Form* f = form.release();
  f->hwnd = hwnd;
  detail::SetFormOf(hwnd, f);
  ++g_open_windows;
  if (description.icon != nullptr) {
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(description.icon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(description.icon));
  }
  f->BuildContent(description.layout, description.children);
  f->ApplyDpi(GetDpiForWindow(hwnd));
  // The requested size, or more when the layout needs it.
  const SIZE size = f->OuterSizeAtLeast(description.size);
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  f->Relayout();
  if (description.bind != nullptr) description.bind->Attach(hwnd);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  // The keyboard starts in the first field.
  if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetFocus(first);
  return platform::Status::Success();
}

}  // namespace ui
