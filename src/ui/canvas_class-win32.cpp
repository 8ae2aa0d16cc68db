/*
 * Provides the window class of a control that its owner's function draws. The painter lives on the
 * heap, its address in the window's GWLP_USERDATA: SetCanvasPainter replaces it and asks for a
 * redraw, WM_PAINT calls it, and WM_NCDESTROY deletes it. The class must be registered before a
 * canvas is created.
 */
#include "ui/canvas_class.h"

#include <utility>

#include "ui/window_class.h"

namespace ui::detail {
namespace {

constexpr wchar_t kClassName[] = L"OrvikCanvas";

// Null until SetCanvasPainter has stored a painter.
CanvasPainter* PainterOf(HWND hwnd) { return reinterpret_cast<CanvasPainter*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  CanvasPainter* painter = PainterOf(hwnd);
  HDC buffer = CreateCompatibleDC(dc);
  HBITMAP bitmap = buffer != nullptr ? CreateCompatibleBitmap(dc, client.right, client.bottom) : nullptr;
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(buffer, bitmap);
    FillRect(buffer, &client, GetSysColorBrush(COLOR_BTNFACE));
    // An empty std::function would throw when called; the canvas then shows the background alone.
    if (painter != nullptr && *painter) {
      (*painter)(buffer, {0, 0, client.right, client.bottom}, static_cast<int>(GetDpiForWindow(hwnd)));
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    // The bitmap must be out of the DC first, as GDI does not delete one that is still selected.
    SelectObject(buffer, previous);
    DeleteObject(bitmap);
  } else {
    // No memory for the buffer: drawn straight on the screen.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (painter != nullptr && *painter) {
      (*painter)(dc, {0, 0, client.right, client.bottom}, static_cast<int>(GetDpiForWindow(hwnd)));
    }
  }
  if (buffer != nullptr) DeleteDC(buffer);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK CanvasProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // Claims the background is erased: Paint fills it in the buffer, and erasing on screen would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the last message a window gets, so no paint can need the painter
      // afterwards.
      delete PainterOf(hwnd);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    default: break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

const wchar_t* RegisterCanvasClass() {
  static const DWORD error = RegisterOwnClass(kClassName, CanvasProc);
  (void)error;
  return kClassName;
}

void SetCanvasPainter(HWND canvas, CanvasPainter painter) {
  if (canvas == nullptr) return;
  delete PainterOf(canvas);
  SetWindowLongPtrW(canvas, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new CanvasPainter(std::move(painter))));
  InvalidateRect(canvas, nullptr, FALSE);
}

}  // namespace ui::detail
