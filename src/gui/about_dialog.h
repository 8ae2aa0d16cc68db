// The about dialog.
#pragma once

namespace gui {

// Builds the about dialog, runs it modally over the main window, centred on
// it, and returns when it has closed.
void showAboutDialog();

}  // namespace gui
