#include "ui/group_box_background.h"

namespace ui::detail {

bool IsGroupBox(HWND control) {
  wchar_t name[8] = {};
  return GetClassNameW(control, name, 8) == 6 && lstrcmpiW(name, L"Button") == 0 &&
         (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

void PaintGroupBoxInterior(HWND group_box) {
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  if (update == nullptr) return;
  if (GetUpdateRgn(group_box, update, FALSE) <= NULLREGION) {
    DeleteObject(update);
    return;
  }
  // The group box's own visible region: not the parent's, which a button's
  // class (CS_PARENTDC) would give.
  HDC dc = GetDCEx(group_box, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  SelectClipRgn(dc, update);
  RECT own{};
  GetWindowRect(group_box, &own);
  HWND parent = GetParent(group_box);
  for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling == group_box || !IsWindowVisible(sibling)) continue;
    RECT r{}, overlap{};
    GetWindowRect(sibling, &r);
    // A group box around this one paints its own inside, not this one's.
    const bool around = r.left <= own.left && r.top <= own.top && r.right >= own.right && r.bottom >= own.bottom;
    if (around || !IntersectRect(&overlap, &r, &own)) continue;
    MapWindowPoints(nullptr, group_box, reinterpret_cast<POINT*>(&r), 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
  RECT client{};
  GetClientRect(group_box, &client);
  // The toolkit's windows and dialogs paint COLOR_BTNFACE.
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  ReleaseDC(group_box, dc);
  DeleteObject(update);
}

}  // namespace ui::detail
