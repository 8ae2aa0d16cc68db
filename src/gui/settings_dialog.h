// The settings dialog: modal over the main window, returns when it has closed.
#pragma once

namespace gui {

void showSettingsDialog();

}  // namespace gui
