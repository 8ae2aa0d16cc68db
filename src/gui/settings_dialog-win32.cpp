/*
 * Runs the settings dialog for one opening. showSettingsDialog picks the initial path, describes
 * the controls and hands them to ui::RunDialog, which fills the references in
 * SettingsDialogReferences; the handlers then share that struct and keep no other state here. The
 * path field is the single source: testing, browsing and saving all read or write its text, and
 * the status label only reports on it. Configuration changes solely in saveSettings.
 */
#include "gui/settings_dialog.h"

#include <optional>
#include <string>

#include "config/config.h"
#include "gui/settings_logic.h"
#include "messages/settings_texts.h"
#include "messages/window_notices.h"
#include "messages/window_texts.h"
#include "tools/find_magick.h"
#include "tools/version_query.h"
#include "ui/dialog.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/widgets.h"

namespace gui {

// The first test waits for this notification because it reads the field and writes the label, and
// both references are empty until the dialog has been created.
void onSettingsStarting(SettingsDialogReferences& r) { updateMagickStatus(r); }

void updateMagickStatus(SettingsDialogReferences& r) {
  // The label describes the text at the moment of the test; typing alone starts no new one. With
  // an empty field "magick" is tested, but the field itself stays empty.
  const bool usable = tools::TestMagick(MagickPathToTest(r.magickPathEdit.Text()));
  r.magickStatusLabel.SetText(messages::ImageMagickStatus(usable));
}

void browseMagick(SettingsDialogReferences& r) {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = r.settingsDialog.hwnd(),
      .title = messages::MagickFileDialogTitle(),
      .filter = messages::MagickFileFilter(),
  });
  // Without a chosen file the field and the last test result stay as they were.
  if (!path) return;
  r.magickPathEdit.SetText(*path);
  updateMagickStatus(r);
}

void saveSettings(SettingsDialogReferences& r) {
  // Save takes no path, so the field's text has to be in the configuration first. It is stored
  // untested and unchanged: an empty field is stored as empty, not as the "magick" that the test
  // would run.
  config::SetMagickPath(r.magickPathEdit.Text());
  const platform::Status saved = config::Save();
  if (!saved.ok()) {
    ui::MessageBox(r.settingsDialog.hwnd(), messages::ErrorBoxTitle(), messages::SaveFailed(saved),
                   MB_OK | MB_ICONERROR);
    // Returning before Accept keeps the dialog and the typed text, so the user can try again.
    return;
  }
  r.settingsDialog.Accept();
}

void cancelSettings(SettingsDialogReferences& r) { r.settingsDialog.Cancel(); }

void showSettingsDialog(HWND owner) {
  // The handlers capture r by reference and the toolkit gets pointers to its members and to
  // cancel_button, so both must outlive the dialog; they do, as RunDialog returns only after it
  // has closed.
  SettingsDialogReferences r;
  ui::PushButtonControl cancel_button;  // "Mégse", which Escape presses too
  const std::string initial_path = InitialMagickPath(config::GetMagickPath(), tools::FindMagick);
  // The grid's second row fills its three columns with the status label's span of 2 plus the test
  // button. The vertical spacer takes the spare height, keeping the save and cancel buttons at the
  // bottom, and the horizontal one pushes them to the right.
  ui::RunDialog(ui::Dialog{.bind = &r.settingsDialog,
                           .title = messages::SettingsDialogTitle(),
                           .owner = owner,
                           .min_size = {450, 200},
                           .layout = ui::VBox{},
                           .cancel_button = &cancel_button,
                           .placement = ui::DialogPlacement::kCentredOnOwner,
                           .on_starting = [&] { onSettingsStarting(r); },
                           .children = {
                               ui::GroupBox{.title = "ImageMagick",
                                            .layout = ui::Grid{.columns = 3},
                                            .children = {ui::Label{.text = messages::MagickPathLabel()},
                                                         ui::LineEdit{.bind = &r.magickPathEdit, .text = initial_path},
                                                         ui::PushButton{.text = messages::BrowseButton(),
                                                                        .max_width = 80,
                                                                        .on_click = [&] { browseMagick(r); }},
                                                         ui::Label{.bind = &r.magickStatusLabel, .column_span = 2},
                                                         ui::PushButton{.text = messages::TestMagickButton(),
                                                                        .max_width = 80,
                                                                        .on_click = [&] { updateMagickStatus(r); }}}},
                               ui::Spacer{.stretch = ui::Stretch::Vertical},
                               ui::Composite{.layout = ui::HBox{},
                                             .children = {ui::Spacer{.stretch = ui::Stretch::Horizontal},
                                                          ui::PushButton{.text = messages::SaveButton(),
                                                                         .on_click = [&] { saveSettings(r); }},
                                                          ui::PushButton{.bind = &cancel_button,
                                                                         .text = messages::CancelButton(),
                                                                         .on_click = [&] { cancelSettings(r); }}}},
                           }});
}

}  // namespace gui
