/*
 * Builds the main window from one nested description and handles what the user does in it.
 * BuildWindow fills the members of references_ through the `bind` pointers, and the handlers then
 * read and write the widgets through them, so Create must have succeeded before the other methods
 * are of use. Drops and the source's browse button meet in setSource, while the chosen Inno Setup
 * target decides which fields are enabled. The files of the last run that made any are kept in
 * last_run_files_, which the preview reads.
 */
#include "gui/main_window.h"

#include <optional>

#include "converter/catalogue.h"
#include "gui/about_dialog.h"
#include "gui/app_image.h"
#include "gui/drop_rules.h"
#include "gui/inno_target_choice.h"
#include "gui/menu_ids.h"
#include "gui/preview_window.h"
#include "gui/settings_dialog.h"
#include "gui/source_field.h"
#include "messages/menu_texts.h"
#include "messages/option_labels.h"
#include "messages/product_title.h"
#include "messages/window_notices.h"
#include "messages/window_texts.h"
#include "options/option_table.h"
#include "tools/find_inno_setup.h"
#include "tools/imagemagick_check.h"
#include "ui/file_dialogs.h"
#include "ui/image.h"
#include "ui/message_box.h"
#include "ui/widgets.h"
#include "ui/window.h"

namespace gui {

namespace {

// Each option's field carries the label of the option the table shows in it.
using messages::FieldLabel;
using Field = options::WindowField;

// Null when the image bytes do not decode as PNG; the window is then described without an icon
// instead of Create failing.
HICON AppIcon() {
  const std::optional<ui::Image> image = ui::DecodePng(appImage());
  return image ? ui::IconFromImage(*image) : nullptr;
}

// The menu bar; its entries call `window`'s handlers.
std::vector<ui::Menu> MainMenu(MainWindow& window) {
  // The entries capture `window` by reference, so it must outlive the menu. They ask for the
  // window handle when triggered, not here: this list is put together before BuildWindow has made
  // the window. The preview entry starts disabled and is enabled by its id in
  // recordConversionFiles.
  return {
      ui::Menu{.text = messages::FileMenu(),
               .items = {ui::Action{.text = messages::SettingsMenuItem(),
                                    .id = menu_ids::kSettings,
                                    .on_triggered =
                                        [&window] { showSettingsDialog(window.references().mainWindow.hwnd()); }},
                         ui::Action{.text = messages::PreviewMenuItem(),
                                    .id = menu_ids::kPreview,
                                    .on_triggered = [&window] { window.showPreview(); },
                                    .enabled = false},
                         ui::Separator{},
                         ui::Action{.text = messages::ExitMenuItem(),
                                    .id = menu_ids::kExit,
                                    .on_triggered = [&window] { window.onExit(); }}}},
      ui::Menu{
          .text = messages::HelpMenu(),
          .items = {ui::Action{.text = messages::AboutMenuItem(),
                               .id = menu_ids::kAbout,
                               .on_triggered = [&window] { showAboutDialog(window.references().mainWindow.hwnd()); }}}},
  };
}

}  // namespace

// The handlers capture `this` and the widgets are bound to members, so the object must stay at its
// address as long as the window lives; wWinMain keeps it on its stack until after the event loop.
// On failure the steps that touch the widgets are skipped and the status goes back to the caller,
// which reports it and ends with code 1.
platform::Status MainWindow::Create() {
  // The children of the options group come in the order of its two columns: a label and its field,
  // or two check boxes side by side. A check box with column_span 2 has a row to itself, and a
  // Composite puts several widgets into one cell, as with the style and size lists. A single child
  // added without a partner or a span would shift the pairs after it.
  platform::Status built = ui::BuildWindow(ui::Window{
      .bind = &references_.mainWindow,
      .title = messages::ProductTitle(appVersion),
      .icon = AppIcon(),
      // 160 taller than 500: the settings group's rows of the BMP box,
      // the target, its style and size and its background source, and
      // the dark source's group, so that the log starts at its minimum
      // height of 150 or more (at 144 DPI the window still fits a screen
      // 1024 high).
      .size = {550, 660},
      .min_size = {500, 600},
      .layout = ui::VBox{.margins = ui::MarginsAll(10)},
      .menu = MainMenu(*this),
      .on_drop = [this](const std::vector<std::string>& paths) { onFilesDropped(paths); },
      .children = {
          ui::GroupBox{.title = messages::SourceGroupTitle(),
                       .layout = ui::HBox{},
                       .children = {ui::LineEdit{.bind = &references_.sourceEdit},
                                    ui::PushButton{.text = messages::BrowseButton(),
                                                   .max_width = 100,
                                                   .on_click = [this] { browseSource(); }}}},
          ui::GroupBox{.bind = &references_.darkSourceGroup,
                       .title = FieldLabel(Field::kDarkSourceEdit),
                       .layout = ui::HBox{},
                       .children = {ui::LineEdit{.bind = &references_.darkSourceEdit},
                                    ui::PushButton{.bind = &references_.darkSourceBrowse,
                                                   .text = messages::BrowseButton(),
                                                   .max_width = 100,
                                                   .on_click = [this] { browseDarkSource(); }}}},
          ui::GroupBox{.title = FieldLabel(Field::kOutputEdit),
                       .layout = ui::HBox{},
                       .children = {ui::LineEdit{.bind = &references_.outputEdit},
                                    ui::PushButton{.text = messages::BrowseButton(),
                                                   .max_width = 100,
                                                   .on_click = [this] { browseOutput(); }}}},
          ui::GroupBox{.title = messages::OptionsGroupTitle(),
                       .layout = ui::Grid{.columns = 2},
                       .children = {ui::Label{.text = FieldLabel(Field::kMarginEdit)},
                                    ui::NumberEdit{.bind = &references_.marginEdit,
                                                   .value = converter::kDefaultMargin,
                                                   .min_value = 0,
                                                   .max_value = kMarginFieldMax,
                                                   .decimals = 0,
                                                   .increment = 1,
                                                   .share = ui::ShareRange{.max_percent = kMarginShareFieldMax,
                                                                           .decimals = kMarginShareDecimals}},
                                    ui::CheckBox{.bind = &references_.noTrimCheck,
                                                 .text = FieldLabel(Field::kNoTrimCheck),
                                                 .column_span = 2},
                                    ui::CheckBox{.bind = &references_.noIcoCheck,
                                                 .text = FieldLabel(Field::kNoIcoCheck)},
                                    ui::CheckBox{.bind = &references_.noFaviconCheck,
                                                 .text = FieldLabel(Field::kNoFaviconCheck)},
                                    ui::CheckBox{.bind = &references_.noWizardCheck,
                                                 .text = FieldLabel(Field::kNoWizardCheck)},
                                    ui::CheckBox{.bind = &references_.noSmallCheck,
                                                 .text = FieldLabel(Field::kNoSmallCheck)},
                                    ui::Label{.text = FieldLabel(Field::kInnoTargetCombo)},
                                    ui::ComboBox{.bind = &references_.innoTargetCombo,
                                                 .items = InnoTargetChoiceTexts(),
                                                 .selected = 0,
                                                 .on_change = [this] { onInnoTargetChanged(); }},
                                    ui::Label{.text = FieldLabel(Field::kWizardStyleCombo)},
                                    ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)},
                                                  .children = {ui::ComboBox{.bind = &references_.wizardStyleCombo,
                                                                            .items = WizardStyleChoiceTexts(),
                                                                            .selected = 0},
                                                               ui::Label{.text = FieldLabel(Field::kWizardSizeCombo)},
                                                               ui::ComboBox{.bind = &references_.wizardSizeCombo,
                                                                            .items = WizardSizeChoiceTexts(),
                                                                            .selected = 0}}},
                                    ui::Label{.bind = &references_.backSourceLabel,
                                              .text = FieldLabel(Field::kBackSourceEdit)},
                                    ui::Composite{
                                        .layout = ui::HBox{.margins = ui::MarginsAll(0)},
                                        .children = {ui::LineEdit{.bind = &references_.backSourceEdit},
                                                     ui::PushButton{.bind = &references_.backSourceBrowse,
                                                                    .text = messages::BrowseButton(),
                                                                    .max_width = 100,
                                                                    .on_click = [this] { browseBackSource(); }}}},
                                    ui::CheckBox{.bind = &references_.bmpCheck,
                                                 .text = FieldLabel(Field::kBmpCheck),
                                                 .column_span = 2}}},
          ui::PushButton{.bind = &references_.convertButton,
                         .text = messages::ConvertButton(),
                         .min_height = 35,
                         .on_click = [this] { onConvert(); }},
          ui::GroupBox{.title = messages::LogGroupTitle(),
                       .layout = ui::VBox{},
                       .children = {ui::TextEdit{
                           .bind = &references_.logView, .read_only = true, .vscroll = true, .min_height = 150}}},
      }});
  if (built.ok()) {
    // The item is chosen first, so that the fields are then set for the one that stays selected.
    // The second call is needed even when nothing was preselected, because the first item greys
    // out fields as well and the description above leaves them enabled.
    preselectInstalledInnoSetup();
    onInnoTargetChanged();  // the dark source's group greyed out with no target
  }
  return built;
}

// The common way in for a dropped and a browsed source. The output field is written only when
// OutputFolderToFill, given the new path and the field's present text, returns a folder. A path
// typed into the source field does not come through here, so typing fills in no output folder.
void MainWindow::setSource(const std::string& path) {
  references_.sourceEdit.SetText(path);
  if (const std::optional<std::string> folder = OutputFolderToFill(path, references_.outputEdit.Text())) {
    references_.outputEdit.SetText(*folder);
  }
}

// Only an accepted drop changes a field, and that is the main source, wherever on the window the
// files land. Dropping "logo.PNG" together with "notes.txt" takes the first and passes over the
// second; in the opposite order the whole drop is refused with the warning box.
void MainWindow::onFilesDropped(const std::vector<std::string>& paths) {
  const DropDecision decision = DecideDrop(paths);
  switch (decision.kind) {
    case DropDecision::Kind::kIgnore: return;
    case DropDecision::Kind::kAccept: setSource(decision.path); return;
    case DropDecision::Kind::kRefuse:
      ui::MessageBox(references_.mainWindow.hwnd(), messages::ErrorBoxTitle(), messages::DropRefused(), MB_ICONWARNING);
      return;
  }
}

void MainWindow::browseSource() {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = references_.mainWindow.hwnd(),
      .title = messages::SourceFileDialogTitle(),
      .filter = messages::SourceFileFilter(),
  });
  // Through setSource, not straight into the field, so that browsing offers an output folder just
  // as a drop does. No path leaves both fields as they were.
  if (path) setSource(*path);
}

void MainWindow::browseDarkSource() {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = references_.mainWindow.hwnd(),
      .title = messages::DarkSourceFileDialogTitle(),
      .filter = messages::SourceFileFilter(),
  });
  // Written straight into its own field: the dark source has no say in the output folder, which
  // follows the main source alone.
  if (path) references_.darkSourceEdit.SetText(*path);
}

void MainWindow::browseBackSource() {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = references_.mainWindow.hwnd(),
      .title = messages::BackSourceFileDialogTitle(),
      .filter = messages::SourceFileFilter(),
  });
  // As with the dark source, only this field changes and the output folder is left alone.
  if (path) references_.backSourceEdit.SetText(*path);
}

// Needs the bound list and log, so it runs after the window is built. With "6.4.1" installed it
// selects item 1 and logs a notice that quotes that item's text.
void MainWindow::preselectInstalledInnoSetup() {
  const std::optional<converter::InstalledInnoSetup> found =
      tools::FindInstalledInnoSetup(tools::SystemInnoSetupPlaces());
  if (!found) return;
  const int index = InnoTargetIndexForInstalled(found->version);
  // Item 0 is the one the list was built with, so there is nothing to select, and no notice is
  // logged for an installed version that leads to no target.
  if (index == 0) return;
  references_.innoTargetCombo.SetSelected(index);
  // The index is used unchecked here. It fits both the list and the array because the list's items
  // are made from kInnoTargetChoices in the same order; a new item must keep
  // InnoTargetIndexForInstalled in step with that order.
  appendLog(messages::InstalledInnoSetupNotice(*found, kInnoTargetChoices[static_cast<size_t>(index)].text));
}

// Brings the dependent fields in line with the selected item. For item 1, version 6.4, the BMP box
// goes off, the style and size lists come on, and the dark and background sources stay off. Fields
// are only enabled or disabled, never emptied, so a path entered for one target is still there
// when the user returns to it. Code that reads a field must therefore ask whether it applies, not
// just whether it holds text.
void MainWindow::onInnoTargetChanged() {
  const std::optional<converter::InnoSetupVersion> target = InnoTargetAt(references_.innoTargetCombo.Selected());
  references_.bmpCheck.SetEnabled(BmpBoxApplies(target));
  // Style and size need any target at all, the reverse of the BMP box, so either that box or these
  // two lists can be used, not both.
  references_.wizardStyleCombo.SetEnabled(target.has_value());
  references_.wizardSizeCombo.SetEnabled(target.has_value());
  const bool back = BackSourceApplies(target);
  references_.backSourceLabel.SetEnabled(back);
  references_.backSourceEdit.SetEnabled(back);
  references_.backSourceBrowse.SetEnabled(back);
  const bool dark = DarkSourceApplies(target);
  // The group, its edit and its button are bound one by one and must get the same state, or a
  // browse button could fill a field that is greyed out.
  references_.darkSourceGroup.SetEnabled(dark);
  references_.darkSourceEdit.SetEnabled(dark);
  references_.darkSourceBrowse.SetEnabled(dark);
}

void MainWindow::browseOutput() {
  const std::optional<std::string> folder =
      ui::FolderDialog(references_.mainWindow.hwnd(), messages::OutputFolderDialogTitle());
  // Replaces whatever the field held. The next setSource passes this text on to
  // OutputFolderToFill, which decides whether it stays.
  if (folder) references_.outputEdit.SetText(*folder);
}

// Closes the window instead of ending the process, which leaves wWinMain to deal with a run still
// going once the event loop is over.
void MainWindow::onExit() { references_.mainWindow.Close(); }

void MainWindow::recordConversionFiles(const ConvertedFiles& run) {
  // A run that made nothing leaves the earlier files in place: after a run with ten files and then
  // one that stopped before its first, the preview still shows the ten. For the same reason the
  // menu item is not disabled again once it has been enabled.
  if (run.files.empty()) return;
  last_run_files_ = run;
  references_.mainWindow.SetMenuItemEnabled(menu_ids::kPreview, true);
}

void MainWindow::showPreview() {
  // The menu item is disabled until there are files; this test keeps the same rule for a call that
  // does not come from the menu.
  if (last_run_files_.files.empty()) return;
  showPreviewWindow(last_run_files_, references_.mainWindow.hwnd());
}

// Called by wWinMain after Create, as the box needs the window for its owner, and before the event
// loop starts. It only warns: whatever the answer, the program goes on, and ImageMagick is not
// checked again here after the settings dialog.
void MainWindow::startupMagickCheck() {
  if (tools::window::CheckImageMagick()) return;
  const int answer = ui::MessageBox(references_.mainWindow.hwnd(), messages::StartupImageMagickTitle(),
                                    messages::StartupImageMagickQuestion(), MB_YESNO | MB_ICONWARNING);
  if (answer == IDYES) showSettingsDialog(references_.mainWindow.hwnd());
}

}  // namespace gui
