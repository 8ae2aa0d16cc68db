#include "gui/log_reporter.h"

#include "converter/inno_setup_note.h"
#include "gui/conversion_request.h"
#include "messages/run_messages.h"
#include "pipeline/engine.h"
#include "platform/paths.h"

namespace gui {
namespace {

using pipeline::Step;
using pipeline::StopReason;

std::string StopMessage(const pipeline::Stop& stop) {
  switch (stop.reason) {
    case StopReason::kSourceMissing: return messages::SourceMissing(stop.source);
    case StopReason::kNoImageMagick: return messages::ImageMagickNotFound();
    case StopReason::kFolderNotMade: return messages::FolderNotMade(stop.error);
    case StopReason::kSourceOverwritten:
      return "a(z) '" + stop.source + "' forrásfájlt felülírná a(z) '" + stop.path +
             "' kimeneti fájl; válassz másik kimeneti mappát";
    case StopReason::kFilesClash:
      return "a(z) '" + stop.path + "' és a(z) '" + stop.other_path +
             "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat; kapcsold be a 'Favicon kihagyása' "
             "beállítást, vagy nevezd át a forrásfájlt";
    case StopReason::kStepFailed:
      return messages::StopStepError(stop);
    case StopReason::kSourceTooLarge: return messages::SourceTooLarge(stop);
    case StopReason::kSourceNotRegular: return messages::SourceNotRegular(stop.source);
    case StopReason::kMarginOutOfRange: return messages::MarginOutOfRange(stop);
    case StopReason::kWorkFolderNotMade: return messages::WorkFolderNotMade(stop.path, stop.error);
    case StopReason::kNothingMade: return messages::NothingMade();
    case StopReason::kInterrupted: return messages::Interrupted(stop.interruption, stop.made);
  }
  return stop.error.message();
}

}  // namespace

void LogReporter::Log(const std::string& line) const {
  if (on_log_) on_log_(line);
}

void LogReporter::RunStarted(const pipeline::RunStart& run) {
  margin_ = run.margin;
  margin_percent_ = run.margin_percent;
  Log("Forrásfájl: " + run.source);
  if (!run.dark_source.empty()) Log("Sötét forrásfájl: " + run.dark_source);
  Log("Kimeneti mappa: " + run.folder);
}

void LogReporter::TrimMargin(std::optional<int64_t> pixels) { margin_pixels_ = pixels; }

void LogReporter::StepStarted(Step step) {
  switch (step) {
    case Step::kStageSource: return;  // the source is brought in quietly
    case Step::kReadSource: return;   // the warning before the outputs tells of it
    case Step::kExtractIcon: Log("ICO fájl detektálva, legnagyobb kép kinyerése..."); return;
    case Step::kDrawVector: return;  // the source is drawn quietly, as ImageMagick would draw it
    case Step::kMakeTransparent: Log("Fehér háttér eltávolítása..."); return;
    case Step::kTrim: Log(messages::MarginLine(margin_, margin_percent_, margin_pixels_)); return;
    case Step::kShrink: return;  // the working image of a large source, made quietly
    case Step::kAppIcon: Log("ICO fájl generálása..."); return;
    case Step::kFavicon: Log("Favicon generálása..."); return;
    case Step::kWizardImages: Log("WizardImageFile képek generálása..."); return;
    case Step::kWizardSmallImages: Log("WizardSmallImageFile képek generálása..."); return;
    case Step::kDarkWizardImages: Log("WizardImageFileDynamicDark képek generálása..."); return;
    case Step::kDarkWizardSmallImages: Log("WizardSmallImageFileDynamicDark képek generálása..."); return;
  }
}

// Intermediate files go unmentioned; an output is named without its folder.
void LogReporter::FileMade(const pipeline::StepFile& file) {
  if (pipeline::IsIcon(file.step)) {
    Log("  Létrehozva: " + platform::paths::Base(file.path));
  } else if (pipeline::IsBitmap(file.step)) {
    Log(messages::BitmapMadeLine(file));
    dark_picture_made_ = dark_picture_made_ || file.step == Step::kDarkWizardImages ||
                         file.step == Step::kDarkWizardSmallImages;
  }
}

void LogReporter::StepFailed(const pipeline::StepFile& file, const platform::Status& error) {
  Log(messages::OutputFailedLine(file, error));
}

void LogReporter::Warn(const pipeline::RunWarning& warning) {
  Log(messages::Warning(warning, std::string("add meg a sötét oldalra szánt képet a '") + kDarkSourceTitle +
                                     "' mezőben"));
}

void LogReporter::RunStopped(const pipeline::Stop& stop) {
  stop_error_ = platform::Status::Error(StopMessage(stop));
}

// A run that asked for the four-size set ends with the Inno Setup its PNG
// images need and the tip on the target choice; one that made the dark
// pages' pictures, with the style that shows them.
void LogReporter::Summary(const std::vector<pipeline::StepFile>& made) {
  Log("Összesen " + std::to_string(made.size()) + " fájl létrehozva.");
  if (notes_.png_needs_inno_setup) {
    Log(converter::PngNeedsInnoSetupNote(std::string("kapcsold be a '") + kBmpCheckBoxText + "' beállítást"));
  }
  if (notes_.inno_target_tip) {
    Log(converter::InnoTargetTip(std::string("az '") + kInnoTargetLabel + "' választóban a cél verziót megadva"));
  }
  if (dark_picture_made_) Log(converter::DarkImagesNeedStyleNote());
}

}  // namespace gui
