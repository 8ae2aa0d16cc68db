/*
 * Runs one conversion without needing a window: the fields become an engine request, and a
 * LogReporter turns the engine's events into log lines and keeps the stop, if there was one.
 */
#include "gui/convert_button.h"

#include <utility>

#include "gui/log_reporter.h"
#include "pipeline/engine.h"

namespace gui {

namespace {

// The notes on the four-size set follow a run that asked for its bitmaps.
ClosingNotes NotesFor(const converter::OutputSelection& selection) {
  if (selection.inno_target || (!selection.wizard_images && !selection.wizard_small_images)) return {};
  return {.png_needs_inno_setup = selection.bitmap_format == converter::BitmapFormat::kPng, .inno_target_tip = true};
}

}  // namespace

std::optional<pipeline::Stop> Convert(const ConversionFields& fields, std::shared_ptr<converter::ImageTool> tool,
                                      const OnLog& on_log, std::vector<std::string>* made) {
  LogReporter reporter(on_log, NotesFor(SelectionFromFields(fields)));
  const pipeline::Outcome outcome = pipeline::RunRequest(RequestFromFields(fields, std::move(tool)), reporter);
  // Filled whether or not the run stopped, since the stop is taken from the reporter and not from
  // the outcome.
  if (made != nullptr) *made = outcome.made;
  return reporter.stop();
}

}  // namespace gui
