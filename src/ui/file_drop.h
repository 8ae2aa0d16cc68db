// Files dropped from the system's file manager.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace ui::detail {

// The paths (UTF-8) of a WM_DROPFILES handle, in the order the system gives;
// the handle is released.
std::vector<std::string> TakeDroppedPaths(HDROP drop);

// Files dropped on a control are its window's: hands the WM_DROPFILES on to
// the control's top-level window.
LRESULT PassDropToWindow(HWND control, WPARAM wparam, LPARAM lparam);

}  // namespace ui::detail
