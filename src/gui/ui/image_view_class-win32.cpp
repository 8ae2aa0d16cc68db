/*
 * Paints one alpha-blended bitmap in the middle of a child window. The bitmap's handle lives in
 * the window's GWLP_USERDATA slot: the set message replaces it and asks for a repaint, painting
 * reads it, and destruction frees it.
 */
#include "gui/ui/image_view_class.h"

namespace ui::detail {
namespace {

constexpr wchar_t kClassName[] = L"OrvikImageView";

HBITMAP BitmapOf(HWND hwnd) { return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  // The parent's background: the toolkit's windows paint COLOR_BTNFACE.
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (HBITMAP bitmap = BitmapOf(hwnd)) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap);
    // A 40-pixel bitmap in a 100-pixel client starts at x = 30; a wider one gets a negative x and
    // is clipped on both sides.
    const int x = (client.right - info.bmWidth) / 2;
    const int y = (client.bottom - info.bmHeight) / 2;
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth, info.bmHeight, blend);
    // A bitmap must not stay selected in a DC that is deleted, so the previous one goes back
    // first.
    SelectObject(source, previous);
    DeleteDC(source);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK ImageViewProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kSetImageMessage: {
      // The slot gets the new handle before the old bitmap is deleted, so it does not keep a dead
      // handle.
      HBITMAP old = BitmapOf(hwnd);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, lparam);
      if (old != nullptr) DeleteObject(old);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself; erasing first would only flicker.
      return 1;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_NCDESTROY:
      if (HBITMAP bitmap = BitmapOf(hwnd)) DeleteObject(bitmap);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

const wchar_t* RegisterImageViewClass() {
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ImageViewProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
  return kClassName;
}

}  // namespace ui::detail
