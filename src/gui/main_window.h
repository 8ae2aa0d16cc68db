// The main window of orvik-gui: its references and handlers.
#pragma once

#include <string>
#include <vector>

#include "gui/preview_files.h"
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
  ui::CheckBoxControl bmpCheck;  // the wizard bitmaps as BMP, for an Inno Setup before 6.5
  ui::PushButtonControl convertButton;
  ui::TextEditControl logView;
  // The last run of this window that made files: what the preview shows.
  ConvertedFiles lastRunFiles;
};

extern MainWindowReferences refs;

// Builds and shows the main window. On failure returns false with the reason.
bool CreateMainWindow(std::string* err);

// Puts `path` into the source field and, while the output field is exactly
// empty, the path's folder into the output field.
void setSource(const std::string& path);
void onFilesDropped(const std::vector<std::string>& paths);
void browseSource();
void browseOutput();
void onExit();
// Offers the settings dialog when ImageMagick cannot be used.
void startupMagickCheck();

}  // namespace gui
