#include "gui/convert_button.h"

#include <atomic>
#include <thread>

#include "gui/inno_target_choice.h"
#include "gui/main_window.h"
#include "gui/preview_window.h"
#include "messages/run_summary.h"
#include "messages/window_notices.h"
#include "tools/imagemagick_check.h"
#include "ui/message_box.h"
#include "ui/ui_thread.h"

namespace gui {
namespace {

std::atomic<bool> g_running{false};

void ShowError(const std::string& text) {
  ui::MessageBox(refs.mainWindow.hwnd(), messages::ErrorBoxTitle(), text, MB_ICONERROR);
}

}  // namespace

bool ConversionRunning() { return g_running.load(); }

void appendLog(const std::string& line) { refs.logView.AppendText(line + "\r\n"); }

void finishConversion(const platform::Status& error) {
  refs.convertButton.SetEnabled(true);
  g_running.store(false);
  appendLog(messages::ClosingLine(error));
  if (!error.ok()) ShowError(error.message());
}

void runConversion(ConversionFields fields) {
  std::vector<std::string> made;
  const platform::Status error = Convert(fields, converter::ChildProcesses(), appendLog, &made);
  const converter::OutputSelection asked = SelectionFromFields(fields);
  ConvertedFiles run{TrimSpace(fields.source_text), std::move(made), asked.inno_target, asked.bitmap_format,
                     asked.wizard_layout};
  ui::PostToUiThread([run = std::move(run), error] {
    recordConversionFiles(run);
    finishConversion(error);
  });
}

void onConvert() {
  const std::string source_text = refs.sourceEdit.Text();
  if (TrimSpace(source_text).empty()) {
    ShowError(messages::NoSourceGiven());
    return;
  }
  if (!tools::window::CheckImageMagick()) {
    ShowError(messages::ImageMagickMissing());
    return;
  }
  refs.logView.SetText("");
  refs.convertButton.SetEnabled(false);
  g_running.store(true);
  ConversionFields fields;
  fields.source_text = source_text;
  fields.output_text = refs.outputEdit.Text();
  const ui::NumberOrShare margin = refs.marginEdit.Held();
  if (margin.share) {
    fields.margin_percent = margin.value;
  } else {
    fields.margin_value = margin.value;
  }
  fields.no_trim = refs.noTrimCheck.Checked();
  fields.no_ico = refs.noIcoCheck.Checked();
  fields.no_favicon = refs.noFaviconCheck.Checked();
  fields.no_wizard = refs.noWizardCheck.Checked();
  fields.no_small = refs.noSmallCheck.Checked();
  fields.bmp = refs.bmpCheck.Checked();
  fields.inno_target = InnoTargetAt(refs.innoTargetCombo.Selected());
  if (DarkSourceApplies(fields.inno_target)) fields.dark_source_text = refs.darkSourceEdit.Text();
  if (fields.inno_target) {
    fields.wizard_layout = WizardLayoutAt(refs.wizardStyleCombo.Selected(), refs.wizardSizeCombo.Selected());
  }
  if (BackSourceApplies(fields.inno_target)) fields.back_source_text = refs.backSourceEdit.Text();
  std::thread(runConversion, std::move(fields)).detach();
}

}  // namespace gui
