#include "cli/console_reporter.h"

#include <algorithm>

#include "cli/inno_snippet.h"
#include "cli/print.h"
#include "messages/console_voice.h"
#include "messages/notes.h"
#include "messages/run_start.h"
#include "messages/run_summary.h"
#include "messages/section_guidance.h"
#include "messages/what_to_do.h"
#include "orvik/version.h"
#include "platform/console.h"

namespace cli {

using messages::Voice;
using pipeline::Step;

void ConsoleReporter::Say(const std::string& line) { PrintLine(line); }

void ConsoleReporter::RunStarted(const pipeline::RunStart& run) {
  dark_source_ = run.dark_source;
  PrintLines(messages::ConsoleBanner(orvik::kVersion));
  RunNarration::RunStarted(run);
  PrintLine("");
}

// Each section's heading comes with its guidance lines.
void ConsoleReporter::StepStarted(Step step) {
  RunNarration::StepStarted(step);
  const std::vector<std::string> guidance = messages::SectionGuidance(step, selection_, dark_source_);
  if (!guidance.empty()) PrintLines(guidance);
}

void ConsoleReporter::RunStopped(const pipeline::Stop& stop) { PrintLines(messages::ConsoleStopLines(stop)); }

void ConsoleReporter::Summary(const std::vector<pipeline::StepFile>& made) {
  PrintLine(messages::SeparatorLine());
  PrintLine(messages::MadeCountLine(made.size()));
  const std::optional<converter::InnoSetupVersion> target = selection_.inno_target;
  const bool layout_given = target && converter::IsLayoutGiven(selection_.wizard_layout);
  const std::string snippet =
      InnoSetupSnippet(made,
                       layout_given
                           ? messages::SnippetLayoutComment(converter::LayoutDirectivesText(*target,
                                                                                            selection_.wizard_layout))
                           : "");
  if (snippet.empty()) return;
  PrintLine("");
  platform::WriteStdout(snippet);
  if (target && converter::IsNewerThanKnown(*target)) {
    PrintLine("");
    PrintLine(messages::NewerThanKnownNote(converter::InnoSetupVersionText(*target),
                                           converter::InnoSetupVersionText(converter::kNewestKnownInnoSetup)));
  }
  const bool bitmaps =
      std::any_of(made.begin(), made.end(), [](const auto& file) { return pipeline::IsBitmap(file.step); });
  if (!bitmaps) return;
  const bool dark = std::any_of(made.begin(), made.end(), [](const auto& file) {
    return file.step == Step::kDarkWizardImages || file.step == Step::kDarkWizardSmallImages;
  });
  if (selection_.inno_target) {
    // Setup shows the dark pictures only in a dynamic or dark style.
    if (dark) {
      PrintLine("");
      PrintLine(messages::DarkImagesNeedStyleNote());
    }
    return;
  }
  // PNG images break an installer made with an Inno Setup before 6.5.2 only
  // when it starts: say so where the snippet is read.
  PrintLine("");
  if (selection_.bitmap_format == converter::BitmapFormat::kPng) {
    PrintLine(messages::PngNeedsInnoSetupNote(messages::HowToChooseBmp(Voice::kConsole)));
  }
  PrintLine(messages::InnoTargetTip(messages::HowToChooseTarget(Voice::kConsole, selection_.bitmap_format)));
}

}  // namespace cli
