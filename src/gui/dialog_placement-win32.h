// Placing the program's dialogs over the main window.
#pragma once

#include <windows.h>

namespace gui {

// Moves `dialog` so that its outer rectangle is centred on the outer rectangle
// of `parent` (gui::CenteredPosition), without changing its size, z-order or
// activation. Failures of the system calls are ignored: the dialog stays put.
void centerDialogOnParent(HWND dialog, HWND parent);

}  // namespace gui
