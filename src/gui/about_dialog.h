// The about dialog.
#pragma once

#include <windows.h>

namespace gui {

// Builds the about dialog, runs it modally over the main window and returns
// when it has closed.
void showAboutDialog();

// The about dialog's starting notification: centres it over the main window.
void onAboutStarting(HWND aboutDialog);

}  // namespace gui
