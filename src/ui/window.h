// Top-level windows and the event loop of the user-interface thread.
#pragma once

#include <string>

#include "ui/widgets.h"

namespace ui {

// Builds the window with its menu and children from `description`, shows it
// and binds the references. On failure returns false with the system's reason
// in *err (UTF-8) and leaves no window behind.
bool BuildWindow(const Window& description, std::string* err);

// Runs the event loop until the last window made by BuildWindow has
// been closed. Keyboard navigation as in dialogs: Tab and Shift+Tab, access
// keys, Enter on a default button.
void RunEventLoop();

}  // namespace ui
