/*
 * Runs one conversion from the main window. onConvert checks the input, reads the controls and
 * starts a detached thread; runConversion does the work there and posts the result back, and
 * finishConversion then restores the window on the user-interface thread.
 */
#include "gui/conversion.h"

#include <atomic>
#include <thread>

#include "converter/invocation.h"
#include "gui/conversion_options.h"
#include "gui/main_window.h"
#include "gui/preview_window.h"
#include "gui/ui/message_box.h"
#include "gui/ui/ui_thread.h"

namespace gui {
namespace {

// True from the start of a run in onConvert until finishConversion.
std::atomic<bool> g_running{false};

void ShowError(const std::string& text) { ui::MessageBox(refs.mainWindow.hwnd(), "Hiba", text, MB_ICONERROR); }

}  // namespace

bool ConversionRunning() { return g_running.load(); }

void appendLog(const std::string& line) { refs.logView.AppendText(line + "\r\n"); }

void finishConversion(const pipeline::Result& result) {
  refs.convertButton.SetEnabled(true);
  g_running.store(false);
  appendLog(ClosingLine(result.Error));
  if (!result.Error.ok()) ShowError(result.Error.message());
}

void runConversion(pipeline::Options options) {
  // Copied first, because `options` is moved into Convert and the preview still needs the source.
  const std::string source = options.Source;
  const pipeline::Result result = pipeline::Convert(std::move(options));
  // Captures by value: the locals here may be gone by the time the posted call runs.
  ui::PostToUiThread([source, result] {
    recordConversionFiles(source, result.GeneratedFiles);
    finishConversion(result);
  });
}

void onConvert() {
  const std::string source_text = refs.sourceEdit.Text();
  if (TrimSpace(source_text).empty()) {
    ShowError("Nincs megadva forrásfájl!");
    return;
  }
  if (!pipeline::CheckImageMagick()) {
    ShowError(std::string("Az ImageMagick (magick) nem található!\n\nTelepítsd az ImageMagick-et:\n") +
              converter::kImageMagickDownloadPage);
    return;
  }
  // Both checks are behind us, so an early return never leaves the button disabled.
  refs.logView.SetText("");
  refs.convertButton.SetEnabled(false);
  g_running.store(true);
  ConversionFields fields;
  fields.source_text = source_text;
  fields.output_text = refs.outputEdit.Text();
  fields.margin_value = refs.marginEdit.Value();
  fields.no_trim = refs.noTrimCheck.Checked();
  fields.no_ico = refs.noIcoCheck.Checked();
  fields.no_favicon = refs.noFaviconCheck.Checked();
  fields.no_wizard = refs.noWizardCheck.Checked();
  fields.no_small = refs.noSmallCheck.Checked();
  fields.bmp = refs.bmpCheck.Checked();
  // BuildOptions runs on this thread before the new one starts, so the worker reads no input
  // control.
  std::thread(runConversion, BuildOptions(fields, appendLog)).detach();
}

}  // namespace gui
