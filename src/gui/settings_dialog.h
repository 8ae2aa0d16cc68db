// The settings dialog: the ImageMagick executable the program runs, shown,
// typed or picked, tested and saved into the settings file.
#pragma once

#include "ui/controls.h"

namespace gui {

// The references of one opening: empty until the dialog has been created,
// discarded when it closes.
struct SettingsDialogReferences {
  ui::DialogControl settingsDialog;  // owner of the file dialog and the message box
  ui::LineEditControl magickPathEdit;
  ui::LabelControl magickStatusLabel;
};

// Builds the dialog with the configured path (or, with none, the one
// tools::FindMagick finds), runs it modally over `owner`, the main window,
// and returns when it has closed, however it was closed.
void showSettingsDialog(HWND owner);

// Handlers of one opening.
// Starting notification, once the dialog stands centred on the main window:
// tests the initial path.
void onSettingsStarting(SettingsDialogReferences& r);
// "Teszt": tests the field's text as it is ("magick" when empty) and shows
// the outcome in the status label.
void updateMagickStatus(SettingsDialogReferences& r);
// "Tallózás...": an open-file dialog for an .exe; a chosen file replaces the
// field and is tested at once. Nothing is saved.
void browseMagick(SettingsDialogReferences& r);
// "Mentés": makes the field's text the configured path and writes the
// settings file; closes the dialog when that worked, else shows the "Hiba"
// box and stays open (the path stays in effect in memory).
void saveSettings(SettingsDialogReferences& r);
// "Mégse": closes the dialog; nothing is changed or written.
void cancelSettings(SettingsDialogReferences& r);

}  // namespace gui
