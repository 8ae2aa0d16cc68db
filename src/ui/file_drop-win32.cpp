/*
 * Unpacks the paths of a file drop, and passes drops on a control up to its top-level window.
 */
#include "ui/file_drop.h"

#include "ui/text.h"

namespace ui::detail {

std::vector<std::string> TakeDroppedPaths(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Without a buffer the call returns the length without the NUL, hence length + 1 below; resize
    // then cuts the NUL off.
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), length + 1));
    paths.push_back(Utf8(path));
  }
  DragFinish(drop);
  return paths;
}

LRESULT PassDropToWindow(HWND control, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(GetAncestor(control, GA_ROOT), WM_DROPFILES, wparam, lparam);
}

}  // namespace ui::detail
