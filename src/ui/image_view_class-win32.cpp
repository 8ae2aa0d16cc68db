/*
 * Window class that shows one picture, scaled to fit and centred on the background colour. Each
 * window owns a ViewState, made at WM_NCCREATE and freed at WM_NCDESTROY, with the pointer in its
 * user data. Setting a picture stores a copy and drops the scaled bitmap; the next paint makes a
 * new one, which serves until the fitted size or the picture changes.
 */
#include "ui/image_view_class.h"

#include <algorithm>
#include <optional>

#include "ui/image.h"
#include "ui/picture_scale.h"
#include "ui/window_class.h"

namespace ui::detail {
namespace {

constexpr wchar_t kClassName[] = L"OrvikImageView";

// What a view shows: a picture drawn at the largest size that fits the view,
// made from it once per size.
struct ViewState {
  std::optional<Image> picture;
  HBITMAP fitted = nullptr;  // the picture at fitted_size
  SIZE fitted_size{0, 0};
};

// Null before WM_NCCREATE and after WM_NCDESTROY, so callers check it.
ViewState* StateOf(HWND hwnd) { return reinterpret_cast<ViewState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

void DropFitted(ViewState& state) {
  if (state.fitted != nullptr) DeleteObject(state.fitted);
  state.fitted = nullptr;
  state.fitted_size = {0, 0};
}

// The largest size of the picture's proportions within `room`.
SIZE FittedSize(const Image& picture, SIZE room) {
  // The divisions below need a picture with sides above zero, which ImageViewProc sees to before
  // it stores one.
  if (room.cx <= 0 || room.cy <= 0) return {0, 0};
  const long long across = static_cast<long long>(room.cx) * picture.height;
  const long long down = static_cast<long long>(room.cy) * picture.width;
  // Compares the proportions by cross-multiplying, in 64 bits so that the products do not
  // overflow. A 400x100 picture in a room of 200x100 gives 20000 against 40000: the width is the
  // limit, and the height is (20000 + 200) / 400 = 50. A very thin picture still gets one pixel.
  if (across <= down) {
    return {room.cx, std::max(1L, static_cast<LONG>((across + picture.width / 2) / picture.width))};
  }
  return {std::max(1L, static_cast<LONG>((down + picture.height / 2) / picture.height)), room.cy};
}

// The bitmap to draw in a client area of `room`: nullptr when there is none.
HBITMAP BitmapToDraw(ViewState& state, SIZE room) {
  if (!state.picture) return nullptr;
  const SIZE size = FittedSize(*state.picture, room);
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  if (state.fitted == nullptr || size.cx != state.fitted_size.cx || size.cy != state.fitted_size.cy) {
    DropFitted(state);
    // Scaled from the original each time, not from the last bitmap, so that repeated resizing does
    // not blur it further.
    Image scaled{static_cast<int>(size.cx), static_cast<int>(size.cy),
                 ScalePicture(state.picture->bgra, state.picture->width, state.picture->height, size.cx, size.cy)};
    state.fitted = BitmapFromImage(scaled);
    state.fitted_size = size;
  }
  return state.fitted;
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  // The parent's background: the toolkit's windows paint COLOR_BTNFACE.
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  ViewState* state = StateOf(hwnd);
  if (HBITMAP bitmap = state != nullptr ? BitmapToDraw(*state, {client.right, client.bottom}) : nullptr) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap);
    const int x = (client.right - info.bmWidth) / 2;
    const int y = (client.bottom - info.bmHeight) / 2;
    // AC_SRC_ALPHA expects premultiplied alpha, which BitmapFromImage delivers.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth, info.bmHeight, blend);
    // The bitmap outlives this paint and must not stay selected in a DC, or DropFitted could not
    // delete it later.
    SelectObject(source, previous);
    DeleteDC(source);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK ImageViewProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  ViewState* state = StateOf(hwnd);
  switch (message) {
    case WM_NCCREATE: SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new ViewState)); break;
    case kSetPictureMessage:
      if (state != nullptr) {
        const auto* picture = reinterpret_cast<const Image*>(lparam);
        state->picture.reset();
        // The picture is copied, so the sender's may go once the message returns. A null or empty
        // one leaves the view blank.
        if (picture != nullptr && picture->width > 0 && picture->height > 0) state->picture = *picture;
        DropFitted(*state);
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    // A new size moves and rescales the whole picture, so the newly uncovered strip alone would
    // not do.
    case WM_SIZE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    // Paint fills the whole client area itself; erasing first would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_NCDESTROY:
      if (state != nullptr) {
        DropFitted(*state);
        delete state;
      }
      // Messages that still arrive find no state instead of a freed one.
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    default: break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

const wchar_t* RegisterImageViewClass() {
  static const DWORD error = RegisterOwnClass(kClassName, ImageViewProc);
  (void)error;
  return kClassName;
}

}  // namespace ui::detail
