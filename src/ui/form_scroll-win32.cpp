/*
 * Runs the form's scroll areas: child windows whose messages go to the form that owns their
 * top-level window. A bar or wheel message is turned into a new position, the content is arranged
 * again at that position, the bars are set from the result and the controls are moved. Each area's
 * state keeps its view, with position, content size and bars, and the wheel movement not yet used.
 * A full layout takes the same path through ArrangeScrollAreas, which needs the areas' items
 * placed first.
 */
#include <windowsx.h>

#include <algorithm>
#include <optional>

#include "ui/form.h"
#include "ui/window_class.h"

namespace ui::detail {
namespace {

constexpr wchar_t kScrollAreaClass[] = L"OrvikScrollArea";
// One line of the bar's arrows and of the wheel, at 96 DPI.
constexpr int kScrollLine96 = 20;

// The form a scroll area belongs to: its top-level window's. Looked up on
// every message, so that an area outliving its form by a few messages while
// the window goes finds none.
Form* OwningForm(HWND area) { return FormOf(GetAncestor(area, GA_ROOT)); }

// What the form does not handle, or what arrives when no form is found, gets the system's default
// treatment.
LRESULT CALLBACK ScrollAreaProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (Form* form = OwningForm(hwnd)) {
    LRESULT result = 0;
    if (form->HandleScrollAreaMessage(hwnd, message, wparam, lparam, &result)) return result;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

std::optional<ScrollAction> ActionOf(WORD code) {
  switch (code) {
    case SB_LINEUP: return ScrollAction::kLineBack;
    case SB_LINEDOWN: return ScrollAction::kLineForward;
    case SB_PAGEUP: return ScrollAction::kPageBack;
    case SB_PAGEDOWN: return ScrollAction::kPageForward;
    case SB_TOP: return ScrollAction::kToStart;
    case SB_BOTTOM: return ScrollAction::kToEnd;
    // Dragging and letting go are the same action, so the content follows the thumb while it is
    // dragged.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return ScrollAction::kToPosition;
    default: return std::nullopt;  // SB_ENDSCROLL
  }
}

void SetBar(HWND area, int bar, int content, int viewport, int position) {
  // A range no longer than the page hides the bar; PlanScrollBars shows a
  // bar exactly where the content is longer than the view.
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // nMax is the last position included, hence the 1: content of 500 in a view of 200 gives the
  // range 0 to 499 and a page of 200, so the thumb stops at 300, where the end of the content
  // meets the end of the view.
  info.nMax = std::max(0, content - 1);
  info.nPage = static_cast<UINT>(std::max(0, viewport));
  info.nPos = position;
  SetScrollInfo(area, bar, &info, TRUE);
}

int WheelSetting(UINT setting) {
  UINT value = 3;
  if (!SystemParametersInfoW(setting, 0, &value, 0)) value = 3;
  // WHEEL_PAGESCROLL is the largest UINT and means a page per notch, so it is told apart before
  // the cap, which would turn it into 10000 lines.
  return value == WHEEL_PAGESCROLL ? kWheelPage : static_cast<int>(std::min<UINT>(value, 10000));
}

}  // namespace

const wchar_t* RegisterScrollAreaClass() {
  // A static local: the class is registered on the first call, and later calls only return the
  // name.
  static const DWORD error =
      RegisterOwnClass(kScrollAreaClass, ScrollAreaProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  (void)error;
  return kScrollAreaClass;
}

Form::ScrollAreaState* Form::ScrollAreaOf(HWND area) {
  for (ScrollAreaState& state : scroll_areas_) {
    if (state.hwnd == area) return &state;
  }
  return nullptr;
}

// Expects area.available to be set and the item to have its content as first child. The bars are
// set from the view that comes back, not from the x and y asked for.
void Form::ArrangeScrollArea(ScrollAreaState& area, int x, int y, const LayoutMetrics& metrics) {
  const int bar_width = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
  const int bar_height = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi);
  area.view = ArrangeScrollContent(*area.item->children.front(), area.available, bar_width, bar_height, x, y, metrics);
  SetBar(area.hwnd, SB_HORZ, area.view.content.width, area.view.bars.viewport.width, area.view.x);
  SetBar(area.hwnd, SB_VERT, area.view.content.height, area.view.bars.viewport.height, area.view.y);
}

// Runs after Arrange, which sets item->placed, and before MoveControls, which reads what is placed
// here. An outer area comes before the ones inside it in the list, so an inner area's place is up
// to date when its turn comes.
void Form::ArrangeScrollAreas(const LayoutMetrics& metrics) {
  for (ScrollAreaState& area : scroll_areas_) {
    // The frame around the client area, without the bars.
    RECT frame{0, 0, 0, 0};
    // An empty rectangle grows by exactly the frame: with an edge of 2 pixels on each side, an
    // area placed 300 wide has 296 available.
    AdjustWindowRectExForDpi(&frame, WS_CHILD, FALSE, static_cast<DWORD>(GetWindowLongPtrW(area.hwnd, GWL_EXSTYLE)),
                             dpi);
    const Rect& placed = area.item->placed;
    const int frame_width = static_cast<int>(frame.right - frame.left);
    const int frame_height = static_cast<int>(frame.bottom - frame.top);
    area.available = {std::max(0, placed.right - placed.left - frame_width),
                      std::max(0, placed.bottom - placed.top - frame_height)};
    // Passing the present position keeps the content scrolled where it was when the window is
    // resized.
    ArrangeScrollArea(area, area.view.x, area.view.y, metrics);
  }
}

void Form::ScrollTo(ScrollAreaState& area, int x, int y) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous = SelectObject(dc, font_);
  ArrangeScrollArea(area, x, y, MetricsFor(dc));
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  // Every control moves at once: drawn again only when all are in place.
  SendMessageW(area.hwnd, WM_SETREDRAW, FALSE, 0);
  MoveControls(*area.item->children.front());
  SendMessageW(area.hwnd, WM_SETREDRAW, TRUE, 0);
  // Turning redraw on again paints nothing by itself, so the area, its bars and its controls are
  // all invalidated here.
  RedrawWindow(area.hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// True means the message is dealt with and *result is its answer; false leaves it to
// DefWindowProcW.
bool Form::HandleScrollAreaMessage(HWND area_hwnd, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  *result = 0;
  ScrollAreaState* area = ScrollAreaOf(area_hwnd);
  if (area == nullptr) return false;
  const int line = ScaleToDpi(kScrollLine96, static_cast<int>(dpi));
  const ScrollView& view = area->view;
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const bool vertical = message == WM_VSCROLL;
      const std::optional<ScrollAction> action = ActionOf(LOWORD(wparam));
      if (!action) return true;
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      // The message itself carries only 16 bits of the thumb's position; the tracking position
      // asked for here has all 32.
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(area_hwnd, vertical ? SB_VERT : SB_HORZ, &info);
      const int position = vertical ? view.y : view.x;
      const int content = vertical ? view.content.height : view.content.width;
      const int viewport = vertical ? view.bars.viewport.height : view.bars.viewport.width;
      const int next = ScrollPositionAfter(*action, position, info.nTrackPos, line, content, viewport);
      if (next != position) ScrollTo(*area, vertical ? view.x : next, vertical ? next : view.y);
      return true;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
      // The wheel scrolls down the content; tilted, or when only a horizontal
      // bar shows, across it. A tilt to the right moves forward.
      const int delta = GET_WHEEL_DELTA_WPARAM(wparam);
      const bool across = message == WM_MOUSEHWHEEL || (!view.bars.vertical && view.bars.horizontal);
      // Each direction keeps its own remainder, so that part of a notch down is not spent on a
      // movement across.
      int& pending = across ? area->tilt_pending : area->wheel_pending;
      const int lines = WheelSetting(message == WM_MOUSEHWHEEL ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES);
      // A positive wheel delta means back towards the start, a positive tilt delta means right, so
      // the tilt is negated to give both the same sense.
      const WheelScroll wheel = ScrollForWheel(pending, message == WM_MOUSEHWHEEL ? -delta : delta, lines, line,
                                               across ? view.bars.viewport.width : view.bars.viewport.height);
      // Kept even when nothing moves, so that the small steps of a fine wheel add up until they
      // are worth a pixel.
      pending = wheel.remainder;
      if (wheel.pixels != 0) {
        ScrollTo(*area, across ? view.x + wheel.pixels : view.x, across ? view.y : view.y + wheel.pixels);
      }
      return true;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
      // The controls inside are the form's.
      *result = SendMessageW(hwnd, message, wparam, lparam);
      return true;
    default: return false;
  }
}

// Hands a wheel message to the area under the pointer, or to the first area when the pointer is
// over none. It counts as handled even if that area has nothing to scroll.
bool Form::PassWheelToScrollArea(UINT message, WPARAM wparam, LPARAM lparam) {
  if ((message != WM_MOUSEWHEEL && message != WM_MOUSEHWHEEL) || scroll_areas_.empty()) return false;
  // Screen coordinates, which are negative on a monitor left of or above the primary one; these
  // macros keep the sign.
  const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  HWND target = scroll_areas_.front().hwnd;
  for (const ScrollAreaState& area : scroll_areas_) {
    RECT r{};
    GetWindowRect(area.hwnd, &r);
    if (PtInRect(&r, at)) target = area.hwnd;  // the innermost, listed last
  }
  SendMessageW(target, message, wparam, lparam);
  return true;
}

}  // namespace ui::detail
