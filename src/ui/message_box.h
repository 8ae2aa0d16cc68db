// The system's message box.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

// Shows a message box owned by `owner` (modal to it) with the MB_* `style`;
// returns the ID of the button pressed (IDOK, IDYES, ...), 0 on failure.
int MessageBox(HWND owner, const std::string& title, const std::string& text, UINT style);

}  // namespace ui
