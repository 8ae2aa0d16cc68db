// The main window of orvik-gui: its references and handlers.
#pragma once

#include <string>
#include <vector>

#include "gui/preview_files.h"
#include "platform/status.h"
#include "ui/controls.h"

namespace gui {

// The main window's references: empty until the window has been created.
struct MainWindowReferences {
  ui::WindowControl mainWindow;  // owner of every dialog and message box
  ui::LineEditControl sourceEdit;
  ui::LineEditControl outputEdit;
  ui::NumberEditControl marginEdit;
  ui::CheckBoxControl noTrimCheck;
  ui::CheckBoxControl noIcoCheck;
  ui::CheckBoxControl noFaviconCheck;
  ui::CheckBoxControl noWizardCheck;
  ui::CheckBoxControl noSmallCheck;
  ui::CheckBoxControl bmpCheck;          // the four-size set's bitmaps as BMP, for an Inno Setup before 6.5
  ui::ComboBoxControl innoTargetCombo;   // "Inno Setup:": the target (gui/inno_target_choice.h)
  ui::ComboBoxControl wizardStyleCombo;  // "Stílus:": the target's WizardStyle
  ui::ComboBoxControl wizardSizeCombo;   // "Méret (%):": the target's WizardSizePercent
  ui::LabelControl backSourceLabel;      // "Háttérkép (6.7+):", in the settings group
  ui::LineEditControl backSourceEdit;
  ui::PushButtonControl backSourceBrowse;
  ui::GroupBoxControl darkSourceGroup;
  ui::LineEditControl darkSourceEdit;
  ui::PushButtonControl darkSourceBrowse;
  ui::PushButtonControl convertButton;
  ui::TextEditControl logView;
  // The last run of this window that made files: what the preview shows.
  ConvertedFiles lastRunFiles;
};

extern MainWindowReferences refs;

// Builds and shows the main window. On failure returns the system's error.
platform::Status CreateMainWindow();

// Puts `path` into the source field and, while the output field is exactly
// empty, the path's folder into the output field.
void setSource(const std::string& path);
void onFilesDropped(const std::vector<std::string>& paths);
void browseSource();
// The dark source field's "Tallózás..." button: puts the file chosen there.
void browseDarkSource();
// The background source field's "Tallózás..." button.
void browseBackSource();
// The "Inno Setup:" choice has changed (or the window is new): the BMP box,
// the style and size lists, the dark and the background source's groups are
// enabled where they count for it.
void onInnoTargetChanged();
void browseOutput();
void onExit();
// Offers the settings dialog when ImageMagick cannot be used.
void startupMagickCheck();

}  // namespace gui
