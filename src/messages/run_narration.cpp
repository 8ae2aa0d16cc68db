/*
 * Turns the events of a run into lines of text and hands each to Say, which the deriving class
 * supplies. The wording comes from the other message functions; this class keeps only the voice
 * and the margin values that the trim heading needs. RunStarted and TrimMargin store those values
 * and StepStarted reads them, so both must come before the trim step starts.
 */
#include "messages/run_narration.h"

#include "messages/output_lines.h"
#include "messages/run_start.h"
#include "messages/step_headings.h"
#include "messages/warnings.h"
#include "messages/what_to_do.h"

namespace messages {

void RunNarration::RunStarted(const pipeline::RunStart& run) {
  margin_ = run.margin;
  margin_percent_ = run.margin_percent;
  for (const std::string& line : StartLines(run)) Say(line);
}

void RunNarration::StepStarted(pipeline::Step step) {
  if (step == pipeline::Step::kTrim) {
    Say(MarginLine(margin_, margin_percent_, margin_pixels_));
  } else if (const std::optional<std::string> heading = StepHeading(step, voice_)) {
    Say(*heading);
  }
}

void RunNarration::TrimMargin(std::optional<int64_t> pixels) { margin_pixels_ = pixels; }

// Of the intermediate files only the console names the extraction.
void RunNarration::FileMade(const pipeline::StepFile& file) {
  const std::optional<std::string> line = MadeLine(file, voice_);
  // A file without a line in this voice also skips EndSection, so it leaves no stray empty line.
  if (!line) return;
  Say(*line);
  if (const std::optional<std::string> own_art = OwnArtLine(file)) Say(*own_art);
  EndSection(file);
}

void RunNarration::StepFailed(const pipeline::StepFile& file, const converter::Fault& error) {
  Say(OutputFailedLine(file, error));
  EndSection(file);
}

// In the console a warning is a paragraph of its own.
void RunNarration::Warn(const pipeline::RunWarning& warning) {
  Say(Warning(warning, voice_));
  if (voice_ == Voice::kConsole) Say("");
}

void RunNarration::EndSection(const pipeline::StepFile& file) {
  if (voice_ == Voice::kConsole && file.last_of_step) Say("");
}

}  // namespace messages
