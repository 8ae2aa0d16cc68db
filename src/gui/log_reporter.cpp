#include "gui/log_reporter.h"

#include "messages/notes.h"
#include "messages/run_summary.h"
#include "messages/what_to_do.h"

namespace gui {

using messages::Voice;
using pipeline::Step;

void LogReporter::Say(const std::string& line) {
  if (on_log_) on_log_(line);
}

void LogReporter::FileMade(const pipeline::StepFile& file) {
  RunNarration::FileMade(file);
  dark_picture_made_ =
      dark_picture_made_ || file.step == Step::kDarkWizardImages || file.step == Step::kDarkWizardSmallImages;
}

void LogReporter::RunStopped(const pipeline::Stop& stop) { stop_ = stop; }

// A run that asked for the four-size set ends with the Inno Setup its PNG
// images need and the tip on the target choice; one that made the dark
// pages' pictures, with the style that shows them.
void LogReporter::Summary(const std::vector<pipeline::StepFile>& made) {
  Say(messages::MadeCountLine(made.size()));
  if (notes_.png_needs_inno_setup) Say(messages::PngNeedsInnoSetupNote(messages::HowToChooseBmp(Voice::kLog)));
  if (notes_.inno_target_tip) Say(messages::InnoTargetTip(messages::HowToChooseTarget(Voice::kLog)));
  if (dark_picture_made_) Say(messages::DarkImagesNeedStyleNote());
}

}  // namespace gui
