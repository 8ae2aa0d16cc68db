/*
 * Reads both window rectangles, computes the centred corner and moves the dialog there.
 */
#include "gui/dialog_placement-win32.h"

#include "gui/dialog_placement.h"

namespace gui {

void centerDialogOnParent(HWND dialog, HWND parent) {
  RECT p{}, d{};
  GetWindowRect(parent, &p);
  GetWindowRect(dialog, &d);
  const Point32 at = CenteredPosition({p.left, p.top, p.right, p.bottom}, {d.left, d.top, d.right, d.bottom});
  // The zero width and height are ignored because of SWP_NOSIZE.
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace gui
