/*
 * Turns the events of a run into console text and, beside it, into the run's record and the list
 * of made files. Most handlers let the RunNarration base word the event; its lines come back
 * through Say, which sends them on as report, warning or error by the current saying_. RunStarted
 * has to come first, because it stores the dark source that later section guidance uses. Summary
 * closes the report with the count, the Inno Setup snippet and the notes that fit the selection.
 */
#include "cli/console_reporter.h"

#include <algorithm>

#include "cli/inno_snippet.h"
#include "converter/names.h"
#include "messages/console_voice.h"
#include "messages/notes.h"
#include "messages/output_lines.h"
#include "messages/run_start.h"
#include "messages/run_summary.h"
#include "messages/section_guidance.h"
#include "messages/what_to_do.h"
#include "orvik/version.h"
#include "platform/ascii.h"

namespace cli {

using messages::Voice;
using pipeline::Step;

namespace {

std::string DirectiveOf(Step step) {
  switch (step) {
    case Step::kAppIcon: return "SetupIconFile";
    case Step::kFavicon: return "favicon";
    case Step::kWizardImages: return "WizardImageFile";
    case Step::kWizardSmallImages: return "WizardSmallImageFile";
    case Step::kDarkWizardImages: return "WizardImageFileDynamicDark";
    case Step::kDarkWizardSmallImages: return "WizardSmallImageFileDynamicDark";
    // An icon or bitmap step missing from this list would be recorded with an empty directive.
    default: return "";
  }
}

// The text's lines, without their line ends.
std::vector<std::string> SplitLines(const std::string& text) {
  // A final line end adds no empty last line, but empty lines inside stay: "a\n\nb\n" gives "a",
  // "" and "b". Empty text gives no lines.
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

}  // namespace

void ConsoleReporter::Say(const std::string& line) {
  switch (saying_) {
    case LineKind::kReport: out_.Line(line); break;
    case LineKind::kWarning: out_.Warning(line); break;
    case LineKind::kError: out_.Error(line); break;
  }
}

void ConsoleReporter::Record(const pipeline::StepFile& file, bool made, const std::string& error) {
  // Steps that make neither an icon nor a bitmap leave no entry, whether they succeeded or failed.
  if (!pipeline::IsIcon(file.step) && !pipeline::IsBitmap(file.step)) return;
  OutputRecord output;
  output.directive = DirectiveOf(file.step);
  output.path = file.path;
  output.format = platform::ToLowerAscii(converter::Extension(file.path));
  // The format is stored in lower case without its dot, so ".PNG" becomes "png"; an empty
  // extension stays empty.
  if (!output.format.empty() && output.format.front() == '.') output.format.erase(0, 1);
  output.width = file.width;
  output.height = file.height;
  output.dpi = file.dpi;
  output.scaling = file.scaling;
  output.made = made;
  output.error = error;
  record_.outputs.push_back(output);
}

void ConsoleReporter::RunStarted(const pipeline::RunStart& run) {
  dark_source_ = run.dark_source;
  output_folder_ = run.folder;
  out_.Lines(messages::ConsoleBanner(orvik::kVersion));
  RunNarration::RunStarted(run);
  out_.Line("");
  if (!settled_lines_.empty()) {
    out_.Lines(settled_lines_);
    out_.Line("");
  }
}

// Each section's heading comes with its guidance lines.
void ConsoleReporter::StepStarted(Step step) {
  RunNarration::StepStarted(step);
  const std::vector<std::string> guidance = messages::SectionGuidance(step, selection_, dark_source_);
  if (!guidance.empty()) out_.Lines(guidance);
}

void ConsoleReporter::FileMade(const pipeline::StepFile& file) {
  Record(file, true, "");
  RunNarration::FileMade(file);
}

void ConsoleReporter::StepFailed(const pipeline::StepFile& file, const converter::Fault& error) {
  Record(file, false, messages::OutputFailedLine(file, error));
  // Only the lines the base says during this call count as errors. Without the reset afterwards,
  // later report lines would be kept as errors and show under -quiet too.
  saying_ = LineKind::kError;
  RunNarration::StepFailed(file, error);
  saying_ = LineKind::kReport;
}

void ConsoleReporter::Warn(const pipeline::RunWarning& warning) {
  saying_ = LineKind::kWarning;
  RunNarration::Warn(warning);
  saying_ = LineKind::kReport;
}

void ConsoleReporter::RunStopped(const pipeline::Stop& stop) {
  for (const std::string& line : messages::ConsoleStopLines(stop)) out_.Error(line);
}

void ConsoleReporter::Summary(const std::vector<pipeline::StepFile>& made) {
  // Stored before the early returns below, so made() is filled even when no snippet follows.
  made_ = made;
  out_.Line(messages::SeparatorLine());
  out_.Line(messages::MadeCountLine(made.size()));
  const std::string snippet = InnoSetupSnippet(made);
  // With no snippet the record's fragment stays as it was and no note is printed.
  if (snippet.empty()) return;
  record_.fragment = SplitLines(snippet);
  out_.Line("");
  out_.Lines(record_.fragment);
  const bool bitmaps =
      std::any_of(made.begin(), made.end(), [](const auto& file) { return pipeline::IsBitmap(file.step); });
  if (!bitmaps) return;
  const bool dark = std::any_of(made.begin(), made.end(), [](const auto& file) {
    return file.step == Step::kDarkWizardImages || file.step == Step::kDarkWizardSmallImages;
  });
  // With a target given, neither the PNG note nor the tip about choosing one is printed.
  if (selection_.inno_target) {
    // Setup shows the dark pictures only in a dynamic or dark style.
    if (dark) {
      out_.Line("");
      out_.Line(messages::DarkImagesNeedStyleNote());
    }
    return;
  }
  // PNG images break an installer made with an Inno Setup before 6.5 only
  // when it starts: say so where the snippet is read.
  out_.Line("");
  if (selection_.bitmap_format == converter::BitmapFormat::kPng) {
    out_.Line(messages::PngNeedsInnoSetupNote(messages::HowToChooseBmp(Voice::kConsole)));
  }
  out_.Line(messages::InnoTargetTip(messages::HowToChooseTarget(Voice::kConsole, selection_.bitmap_format)));
}

}  // namespace cli
