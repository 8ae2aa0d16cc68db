/*
 * Carries a click on the Convert button through to its result. onConvert validates and copies the
 * controls into a ConversionFields on the user-interface thread, a detached thread runs the
 * conversion from that copy, and a posted call records the files and restores the window. The
 * button is disabled and `running_` set for exactly that span, with finishConversion undoing both.
 */
#include "gui/convert_button.h"

#include <thread>

#include "gui/inno_target_choice.h"
#include "gui/main_window.h"
#include "messages/log_voice.h"
#include "messages/run_summary.h"
#include "messages/window_notices.h"
#include "tools/imagemagick_check.h"
#include "ui/message_box.h"
#include "ui/ui_thread.h"

namespace gui {
namespace {

void ShowError(const ui::WindowControl& owner, const std::string& text) {
  ui::MessageBox(owner.hwnd(), messages::ErrorBoxTitle(), text, MB_ICONERROR);
}

}  // namespace

void MainWindow::appendLog(const std::string& line) { references_.logView.AppendText(line + "\r\n"); }

void MainWindow::finishConversion(const std::optional<pipeline::Stop>& stop) {
  references_.convertButton.SetEnabled(true);
  running_.store(false);
  appendLog(messages::ClosingLine(stop));
  if (stop) ShowError(references_.mainWindow, messages::LogStopMessage(*stop));
}

// Runs on the background thread and touches the window only through appendLog and the posted call.
// Both use `this`, so the MainWindow has to outlive the run.
void MainWindow::runConversion(ConversionFields fields) {
  std::vector<std::string> made;
  const std::optional<pipeline::Stop> stop = Convert(
      fields, converter::ChildProcesses(), [this](const std::string& line) { appendLog(line); }, &made);
  // Worked out from the same fields as the engine's request, so the recorded target, format and
  // layout match what the run was asked for.
  const converter::OutputSelection asked = SelectionFromFields(fields);
  ConvertedFiles run{TrimSpace(fields.source_text), std::move(made), asked.inno_target, asked.bitmap_format,
                     asked.wizard_layout};
  ui::PostToUiThread([this, run = std::move(run), stop] {
    recordConversionFiles(run);
    finishConversion(stop);
  });
}

void MainWindow::onConvert() {
  const std::string source_text = references_.sourceEdit.Text();
  if (TrimSpace(source_text).empty()) {
    ShowError(references_.mainWindow, messages::NoSourceGiven());
    return;
  }
  // Both checks come before any change to the window, so returning early leaves the old log and an
  // enabled button.
  if (!tools::window::CheckImageMagick()) {
    ShowError(references_.mainWindow, messages::ImageMagickMissing());
    return;
  }
  references_.logView.SetText("");
  references_.convertButton.SetEnabled(false);
  running_.store(true);
  ConversionFields fields;
  fields.source_text = source_text;
  fields.output_text = references_.outputEdit.Text();
  const ui::NumberOrShare margin = references_.marginEdit.Held();
  // Only one of the two is set: "5%" gives margin_percent 5, and 5 pixels leaves it empty, which
  // RequestFromFields takes as a margin in pixels.
  if (margin.share) {
    fields.margin_percent = margin.value;
  } else {
    fields.margin_value = margin.value;
  }
  fields.no_trim = references_.noTrimCheck.Checked();
  fields.no_ico = references_.noIcoCheck.Checked();
  fields.no_favicon = references_.noFaviconCheck.Checked();
  fields.no_wizard = references_.noWizardCheck.Checked();
  fields.no_small = references_.noSmallCheck.Checked();
  fields.bmp = references_.bmpCheck.Checked();
  fields.inno_target = InnoTargetAt(references_.innoTargetCombo.Selected());
  if (DarkSourceApplies(fields.inno_target)) fields.dark_source_text = references_.darkSourceEdit.Text();
  if (fields.inno_target) {
    fields.wizard_layout =
        WizardLayoutAt(references_.wizardStyleCombo.Selected(), references_.wizardSizeCombo.Selected());
  }
  if (BackSourceApplies(fields.inno_target)) fields.back_source_text = references_.backSourceEdit.Text();
  // `mutable` lets the captured fields be moved on; in a const lambda the std::move would quietly
  // copy them.
  std::thread([this, fields = std::move(fields)]() mutable { runConversion(std::move(fields)); }).detach();
}

}  // namespace gui
