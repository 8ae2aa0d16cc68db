// The main window of orvik-gui: an object that owns its references and
// whose handlers the window's controls call.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "gui/convert_button_fields.h"
#include "gui/preview_files.h"
#include "pipeline/stop.h"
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
};

// One main window. Its controls' handlers hold its address, so it stays
// where it is, neither copied nor moved, and outlives the window it builds
// and any run that window starts.
class MainWindow {
 public:
  MainWindow() = default;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Builds and shows the window (main_window-win32.cpp). On failure returns
  // the system's error.
  platform::Status Create();

  MainWindowReferences& references() { return references_; }

  // The handlers of the window's fields and menu (main_window-win32.cpp).
  // Puts `path` into the source field and, while the output field is
  // exactly empty, the path's folder into the output field.
  void setSource(const std::string& path);
  void onFilesDropped(const std::vector<std::string>& paths);
  void browseSource();
  // The dark source field's "Tallózás..." button: puts the file chosen there.
  void browseDarkSource();
  // The background source field's "Tallózás..." button.
  void browseBackSource();
  // The "Inno Setup:" choice has changed (or the window is new): the BMP
  // box, the style and size lists, the dark source's group and the
  // background source's field are enabled where they count for it.
  void onInnoTargetChanged();
  // The new window's "Inno Setup:" choice: the item of the Inno Setup
  // installed (tools::FindInstalledInnoSetup), said in the log; none found,
  // the first item stays.
  void preselectInstalledInnoSetup();
  void browseOutput();
  void onExit();
  // Offers the settings dialog when ImageMagick cannot be used.
  void startupMagickCheck();

  // The Convert button (convert_button-win32.cpp). One run at a time on a
  // background task, its log lines streamed into the log view.
  // Click of the button (user-interface thread): checks the source field
  // and ImageMagick, clears the log, disables the button and starts
  // runConversion with the fields read from the controls.
  void onConvert();
  // The background task of one run: Convert with child processes, then
  // recordConversionFiles and finishConversion queued for the
  // user-interface thread.
  void runConversion(ConversionFields fields);
  // User-interface thread: enables the button, appends the closing line and
  // shows an error in a box.
  void finishConversion(const std::optional<pipeline::Stop>& stop);
  // Appends `line` and CR LF at the end of the log, leaving the user's
  // selection as it is. From any thread: the caller waits until it is done.
  void appendLog(const std::string& line);
  // Whether a run has started and not yet been finished.
  bool ConversionRunning() const { return running_.load(); }

  // The preview's menu entry (main_window-win32.cpp). On the user-interface
  // thread, when a run has ended: a run that made files becomes the one the
  // preview shows, and the entry is enabled. A run that made none changes
  // nothing.
  void recordConversionFiles(const ConvertedFiles& run);
  // "Fájl" -> "Előnézet...": the preview of the last run that made files;
  // nothing before one.
  void showPreview();

 private:
  MainWindowReferences references_;
  ConvertedFiles last_run_files_;  // what the preview shows
  std::atomic<bool> running_{false};
};

}  // namespace gui
