// The about dialog.
#pragma once

#include <windows.h>

namespace gui {

// Builds the about dialog, runs it modally over `owner`, the main window,
// centred on it, and returns when it has closed.
void showAboutDialog(HWND owner);

}  // namespace gui
