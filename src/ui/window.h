// Top-level windows and the event loop of the user-interface thread.
#pragma once

#include "platform/status.h"
#include "ui/widgets.h"

namespace ui {

// Builds the window with its menu and children from `description`, shows it
// and binds the references. On failure returns the system's error (its kind,
// code and text) and leaves no window behind.
platform::Status BuildWindow(const Window& description);

// Runs the event loop until the last window made by BuildWindow has
// been closed. Keyboard navigation as in dialogs: Tab and Shift+Tab, access
// keys, Enter on a default button.
void RunEventLoop();

}  // namespace ui
