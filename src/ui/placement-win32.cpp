/*
 * Reads window and monitor rectangles from the system, passes them to the arithmetic of
 * ui/placement.h and moves the window to the corner that comes back.
 */
#include "ui/placement-win32.h"

#include "ui/placement.h"

namespace ui {
namespace {

Rect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

void MoveTo(HWND window, Point at) {
  // The flags make the system ignore the zero size and the null window to insert after.
  SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::optional<Rect> WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the structure's size is set first.
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return std::nullopt;
  return FromRECT(monitor.rcWork);
}

void centerDialogOnParent(HWND dialog, HWND parent) {
  RECT p{}, d{};
  GetWindowRect(parent, &p);
  GetWindowRect(dialog, &d);
  MoveTo(dialog, CenteredPosition(FromRECT(p), FromRECT(d)));
}

void KeepWithinWorkArea(HWND window, HWND screen_of) {
  const std::optional<Rect> work_area = WorkAreaOf(screen_of);
  if (!work_area) return;
  RECT r{};
  GetWindowRect(window, &r);
  const Point at = KeptWithin({r.left, r.top}, {r.right - r.left, r.bottom - r.top}, *work_area);
  if (at.x != r.left || at.y != r.top) MoveTo(window, at);
}

}  // namespace ui
