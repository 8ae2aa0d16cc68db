// A stand-in for the settings dialog until the real one replaces this file:
// an empty modal dialog with the real one's title, owner and minimum size.
#include "gui/settings_dialog.h"

#include "gui/dialog_placement-win32.h"
#include "gui/main_window.h"
#include "gui/ui/dialog.h"

namespace gui {

void showSettingsDialog() {
  ui::DialogControl dialog;
  ui::RunDialog(ui::Dialog{
      .bind = &dialog,
      .title = "Beállítások",
      .owner = refs.mainWindow.hwnd(),
      .min_size = {450, 200},
      .on_starting = [&] { centerDialogOnParent(dialog.hwnd(), refs.mainWindow.hwnd()); },
  });
}

}  // namespace gui
