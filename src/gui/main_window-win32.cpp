#include "gui/main_window.h"

#include <optional>

#include "converter/catalogue.h"
#include "gui/about_dialog.h"
#include "gui/app_image.h"
#include "gui/convert_button.h"
#include "gui/drop_rules.h"
#include "gui/inno_target_choice.h"
#include "gui/menu_ids.h"
#include "gui/preview_window.h"
#include "gui/settings_dialog.h"
#include "gui/source_field.h"
#include "messages/option_labels.h"
#include "messages/product_title.h"
#include "messages/window_notices.h"
#include "tools/imagemagick_check.h"
#include "ui/file_dialogs.h"
#include "ui/image.h"
#include "ui/message_box.h"
#include "ui/widgets.h"
#include "ui/window.h"

namespace gui {

MainWindowReferences refs;

namespace {

using messages::Option;
using messages::WindowLabel;

// The files the source fields' open dialog lists.
constexpr const char* kSourceFileFilter = "Képfájlok (*.png;*.svg;*.ico)|*.png;*.svg;*.ico|Minden fájl (*.*)|*.*";

HICON AppIcon() {
  const std::optional<ui::Image> image = ui::DecodePng(appImage());
  return image ? ui::IconFromImage(*image) : nullptr;
}

std::vector<ui::Menu> MainMenu() {
  return {
      ui::Menu{.text = "&Fájl",
               .items = {ui::Action{
                             .text = "&Beállítások...", .id = menu_ids::kSettings, .on_triggered = showSettingsDialog},
                         ui::Action{.text = "&Előnézet...",
                                    .id = menu_ids::kPreview,
                                    .on_triggered = showPreviewWindow,
                                    .enabled = false},
                         ui::Separator{},
                         ui::Action{.text = "&Kilépés", .id = menu_ids::kExit, .on_triggered = onExit}}},
      ui::Menu{.text = "&Súgó",
               .items = {ui::Action{.text = "&Névjegy", .id = menu_ids::kAbout, .on_triggered = showAboutDialog}}},
  };
}

}  // namespace

platform::Status CreateMainWindow() {
  refs = MainWindowReferences{};
  platform::Status built = ui::BuildWindow(ui::Window{
      .bind = &refs.mainWindow,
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
      .menu = MainMenu(),
      .on_drop = onFilesDropped,
      .children = {
          ui::GroupBox{.title = "Forrásfájl (húzd ide a képet)",
                       .layout = ui::HBox{},
                       .children = {ui::LineEdit{.bind = &refs.sourceEdit},
                                    ui::PushButton{.text = "Tallózás...", .max_width = 100, .on_click = browseSource}}},
          ui::GroupBox{.bind = &refs.darkSourceGroup,
                       .title = WindowLabel(Option::kDark),
                       .layout = ui::HBox{},
                       .children = {ui::LineEdit{.bind = &refs.darkSourceEdit},
                                    ui::PushButton{.bind = &refs.darkSourceBrowse,
                                                   .text = "Tallózás...",
                                                   .max_width = 100,
                                                   .on_click = browseDarkSource}}},
          ui::GroupBox{.title = WindowLabel(Option::kOutput),
                       .layout = ui::HBox{},
                       .children = {ui::LineEdit{.bind = &refs.outputEdit},
                                    ui::PushButton{.text = "Tallózás...", .max_width = 100, .on_click = browseOutput}}},
          ui::GroupBox{.title = "Beállítások",
                       .layout = ui::Grid{.columns = 2},
                       .children = {ui::Label{.text = WindowLabel(Option::kMargin)},
                                    ui::NumberEdit{.bind = &refs.marginEdit,
                                                   .value = converter::kDefaultMargin,
                                                   .min_value = 0,
                                                   .max_value = kMarginFieldMax,
                                                   .decimals = 0,
                                                   .increment = 1,
                                                   .share = ui::ShareRange{.max_percent = kMarginShareFieldMax,
                                                                           .decimals = kMarginShareDecimals}},
                                    ui::CheckBox{.bind = &refs.noTrimCheck,
                                                 .text = WindowLabel(Option::kNoTrim),
                                                 .column_span = 2},
                                    ui::CheckBox{.bind = &refs.noIcoCheck, .text = WindowLabel(Option::kNoIco)},
                                    ui::CheckBox{.bind = &refs.noFaviconCheck, .text = WindowLabel(Option::kNoFavicon)},
                                    ui::CheckBox{.bind = &refs.noWizardCheck, .text = WindowLabel(Option::kNoWizard)},
                                    ui::CheckBox{.bind = &refs.noSmallCheck, .text = WindowLabel(Option::kNoSmall)},
                                    ui::Label{.text = WindowLabel(Option::kInno)},
                                    ui::ComboBox{.bind = &refs.innoTargetCombo,
                                                 .items = InnoTargetChoiceTexts(),
                                                 .selected = 0,
                                                 .on_change = onInnoTargetChanged},
                                    ui::Label{.text = WindowLabel(Option::kWizardStyle)},
                                    ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)},
                                                  .children = {ui::ComboBox{.bind = &refs.wizardStyleCombo,
                                                                            .items = WizardStyleChoiceTexts(),
                                                                            .selected = 0},
                                                               ui::Label{.text = WindowLabel(Option::kWizardSize)},
                                                               ui::ComboBox{.bind = &refs.wizardSizeCombo,
                                                                            .items = WizardSizeChoiceTexts(),
                                                                            .selected = 0}}},
                                    ui::Label{.bind = &refs.backSourceLabel, .text = WindowLabel(Option::kBack)},
                                    ui::Composite{.layout = ui::HBox{.margins = ui::MarginsAll(0)},
                                                  .children = {ui::LineEdit{.bind = &refs.backSourceEdit},
                                                               ui::PushButton{.bind = &refs.backSourceBrowse,
                                                                              .text = "Tallózás...",
                                                                              .max_width = 100,
                                                                              .on_click = browseBackSource}}},
                                    ui::CheckBox{
                                        .bind = &refs.bmpCheck, .text = WindowLabel(Option::kBmp), .column_span = 2}}},
          ui::PushButton{.bind = &refs.convertButton, .text = "Konvertálás", .min_height = 35, .on_click = onConvert},
          ui::GroupBox{
              .title = "Napló",
              .layout = ui::VBox{},
              .children = {ui::TextEdit{.bind = &refs.logView, .read_only = true, .vscroll = true, .min_height = 150}}},
      }});
  if (built.ok()) onInnoTargetChanged();  // the dark source's group greyed out with no target
  return built;
}

void setSource(const std::string& path) {
  refs.sourceEdit.SetText(path);
  if (const std::optional<std::string> folder = OutputFolderToFill(path, refs.outputEdit.Text())) {
    refs.outputEdit.SetText(*folder);
  }
}

void onFilesDropped(const std::vector<std::string>& paths) {
  const DropDecision decision = DecideDrop(paths);
  switch (decision.kind) {
    case DropDecision::Kind::kIgnore: return;
    case DropDecision::Kind::kAccept: setSource(decision.path); return;
    case DropDecision::Kind::kRefuse:
      ui::MessageBox(refs.mainWindow.hwnd(), messages::ErrorBoxTitle(), messages::DropRefused(), MB_ICONWARNING);
      return;
  }
}

void browseSource() {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = refs.mainWindow.hwnd(),
      .title = "Forrásfájl kiválasztása",
      .filter = kSourceFileFilter,
  });
  if (path) setSource(*path);
}

void browseDarkSource() {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = refs.mainWindow.hwnd(),
      .title = "Sötét forrásfájl kiválasztása",
      .filter = kSourceFileFilter,
  });
  if (path) refs.darkSourceEdit.SetText(*path);
}

void browseBackSource() {
  const std::optional<std::string> path = ui::OpenFileDialog({
      .owner = refs.mainWindow.hwnd(),
      .title = "Háttérkép forrásfájl kiválasztása",
      .filter = kSourceFileFilter,
  });
  if (path) refs.backSourceEdit.SetText(*path);
}

void onInnoTargetChanged() {
  const std::optional<converter::InnoSetupVersion> target = InnoTargetAt(refs.innoTargetCombo.Selected());
  refs.bmpCheck.SetEnabled(BmpBoxApplies(target));
  refs.wizardStyleCombo.SetEnabled(target.has_value());
  refs.wizardSizeCombo.SetEnabled(target.has_value());
  const bool back = BackSourceApplies(target);
  refs.backSourceLabel.SetEnabled(back);
  refs.backSourceEdit.SetEnabled(back);
  refs.backSourceBrowse.SetEnabled(back);
  const bool dark = DarkSourceApplies(target);
  refs.darkSourceGroup.SetEnabled(dark);
  refs.darkSourceEdit.SetEnabled(dark);
  refs.darkSourceBrowse.SetEnabled(dark);
}

void browseOutput() {
  const std::optional<std::string> folder = ui::FolderDialog(refs.mainWindow.hwnd(), "Kimeneti mappa kiválasztása");
  if (folder) refs.outputEdit.SetText(*folder);
}

void onExit() { refs.mainWindow.Close(); }

void startupMagickCheck() {
  if (tools::window::CheckImageMagick()) return;
  const int answer = ui::MessageBox(refs.mainWindow.hwnd(), messages::StartupImageMagickTitle(),
                                    messages::StartupImageMagickQuestion(), MB_YESNO | MB_ICONWARNING);
  if (answer == IDYES) showSettingsDialog();
}

}  // namespace gui
