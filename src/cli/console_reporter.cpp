#include "cli/console_reporter.h"

#include <algorithm>

#include "cli/help.h"
#include "cli/inno_snippet.h"
#include "cli/print.h"
#include "converter/inno_setup_note.h"
#include "converter/inno_target.h"
#include "converter/invocation.h"
#include "converter/product_title.h"
#include "messages/run_messages.h"
#include "pipeline/engine.h"
#include "orvik/version.h"
#include "platform/console.h"

namespace cli {
namespace {

using pipeline::Step;
using pipeline::StopReason;

const std::string kSeparatorLine(50, '=');

// A message of the engine's kind as the report's error line: "Hiba: " and
// the sentence opened with a capital and closed with "!".
std::string ErrorLine(const std::string& message) { return "Hiba: " + messages::Capitalised(message) + "!"; }

}  // namespace

void ConsoleReporter::RunStarted(const pipeline::RunStart& run) {
  base_ = run.base;
  margin_ = run.margin;
  margin_percent_ = run.margin_percent;
  PrintLine(converter::ProductTitle(orvik::kVersion));
  PrintLine(kSeparatorLine);
  dark_source_ = run.dark_source;
  PrintLine("Forrásfájl: " + run.source);
  if (!run.dark_source.empty()) PrintLine("Sötét forrásfájl: " + run.dark_source);
  PrintLine("Kimeneti mappa: " + run.folder);
  PrintLine("");
}

// Each section's heading comes with its guidance lines.
void ConsoleReporter::StepStarted(Step step) {
  switch (step) {
    case Step::kStageSource:  // the source is brought in quietly
    case Step::kReadSource:   // the warning before the outputs tells of it
      return;
    case Step::kExtractIcon:
      PrintLine("ICO fájl detektálva, legnagyobb kép kinyerése...");
      return;
    case Step::kDrawVector:  // the source is drawn quietly, as ImageMagick would draw it
      return;
    case Step::kMakeTransparent:
      PrintLine("Fehér háttér eltávolítása...");
      return;
    case Step::kShrink:  // the working image of a large source, made quietly
      return;
    case Step::kTrim:
      PrintLine(messages::MarginLine(margin_, margin_percent_, margin_pixels_));
      printMarginRecommendations();
      PrintLine("");
      return;
    case Step::kAppIcon:
      PrintLine("ICO fájl generálása (Inno Setup alkalmazás ikon)...");
      printIcoInfo(selection_.app_icon_sizes.empty() ? std::span<const int64_t>(converter::appIconSizes)
                                                     : std::span<const int64_t>(selection_.app_icon_sizes));
      return;
    case Step::kFavicon:
      PrintLine("Favicon generálása (weboldal ikon)...");
      printFaviconInfo();
      return;
    case Step::kWizardImages:
      PrintLine("WizardImageFile képek generálása (bal oldali nagy kép)...");
      printWizardImageInfo();
      PrintTargetLine();
      return;
    case Step::kWizardSmallImages:
      PrintLine("WizardSmallImageFile képek generálása (jobb felső sarok)...");
      printWizardSmallImageInfo();
      PrintTargetLine();
      return;
    case Step::kDarkWizardImages:
      PrintLine("WizardImageFileDynamicDark képek generálása (sötét oldal, bal oldali nagy kép)...");
      PrintLine("  Forrás: " + dark_source_);
      return;
    case Step::kDarkWizardSmallImages:
      PrintLine("WizardSmallImageFileDynamicDark képek generálása (sötét oldal, jobb felső sarok)...");
      PrintLine("  Forrás: " + dark_source_);
      return;
  }
}

void ConsoleReporter::TrimMargin(std::optional<int64_t> pixels) { margin_pixels_ = pixels; }

// A target's pictures: which Inno Setup they are sized for.
void ConsoleReporter::PrintTargetLine() const {
  if (!selection_.inno_target) return;
  PrintLine("  Cél: Inno Setup " + converter::InnoSetupVersionText(*selection_.inno_target) +
            ", egy kép minden Windows-nagyításhoz (100%-250%)");
}

// An icon is named by its full path, a bitmap by its file name; an empty
// line closes each section. Of the intermediate files only the extraction
// is named.
void ConsoleReporter::FileMade(const pipeline::StepFile& file) {
  if (pipeline::IsIcon(file.step)) {
    PrintLine("  Létrehozva: " + file.path);
  } else if (pipeline::IsBitmap(file.step)) {
    PrintLine(messages::BitmapMadeLine(file));
  } else if (file.step == Step::kExtractIcon) {
    PrintLine("  Kinyerve: " + file.path);
  } else {
    return;
  }
  if (file.last_of_step) PrintLine("");
}

void ConsoleReporter::StepFailed(const pipeline::StepFile& file, const platform::Status& error) {
  PrintLine(messages::OutputFailedLine(file, error));
  if (file.last_of_step) PrintLine("");
}

// A warning is a paragraph of its own.
void ConsoleReporter::Warn(const pipeline::RunWarning& warning) {
  PrintLine(messages::Warning(warning, "adj meg sötét oldalra szánt képet a -dark opcióval"));
  PrintLine("");
}

void ConsoleReporter::RunStopped(const pipeline::Stop& stop) {
  switch (stop.reason) {
    case StopReason::kSourceMissing:
      PrintLine(ErrorLine(messages::SourceMissing(stop.source)));
      return;
    case StopReason::kNoImageMagick:
      PrintLine(ErrorLine(messages::ImageMagickNotFound()));
      PrintLine(std::string("Telepítsd az ImageMagick-et: ") + converter::kImageMagickDownloadPage);
      return;
    case StopReason::kFolderNotMade:
      PrintLine("Hiba: " + messages::Capitalised(messages::FolderNotMade(stop.error)));
      return;
    case StopReason::kSourceOverwritten:
      PrintLine("Hiba: A(z) '" + stop.source + "' forrásfájlt felülírná a(z) '" + stop.path +
                "' kimeneti fájl! Adj meg másik kimeneti mappát a -output opcióval.");
      return;
    case StopReason::kFilesClash:
      PrintLine("Hiba: A(z) '" + stop.path + "' és a(z) '" + stop.other_path +
                "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat! Hagyd ki a favicont a -no-favicon "
                "opcióval, vagy nevezd át a forrásfájlt.");
      return;
    case StopReason::kStepFailed:
      // A preparing step's sentence opens with a capital, an output step's
      // bare error follows "Hiba: ".
      PrintLine(messages::StepErrorHasWords(stop.step) ? messages::Capitalised(messages::StopStepError(stop))
                                                       : "Hiba: " + stop.error.message());
      return;
    case StopReason::kSourceTooLarge:
      PrintLine(ErrorLine(messages::SourceTooLarge(stop)));
      return;
    case StopReason::kSourceNotRegular:
      PrintLine(ErrorLine(messages::SourceNotRegular(stop.source)));
      return;
    case StopReason::kMarginOutOfRange:
      PrintLine(ErrorLine(messages::MarginOutOfRange(stop)));
      return;
    case StopReason::kWorkFolderNotMade:
      PrintLine("Hiba: " + messages::Capitalised(messages::WorkFolderNotMade(stop.path, stop.error)));
      return;
    case StopReason::kNothingMade:
      PrintLine(kSeparatorLine);
      PrintLine(ErrorLine(messages::NothingMade()));
      return;
    case StopReason::kInterrupted:
      PrintLine(ErrorLine(messages::Interrupted(stop.interruption, stop.made)));
      return;
  }
}

void ConsoleReporter::Summary(const std::vector<pipeline::StepFile>& made) {
  PrintLine(kSeparatorLine);
  PrintLine("Összesen " + std::to_string(made.size()) + " fájl létrehozva.");
  const std::string snippet = InnoSetupSnippet(made);
  if (snippet.empty()) return;
  PrintLine("");
  platform::WriteStdout(snippet);
  const bool bitmaps = std::any_of(made.begin(), made.end(), [](const auto& file) { return pipeline::IsBitmap(file.step); });
  if (!bitmaps) return;
  const bool dark = std::any_of(made.begin(), made.end(), [](const auto& file) {
    return file.step == Step::kDarkWizardImages || file.step == Step::kDarkWizardSmallImages;
  });
  if (selection_.inno_target) {
    // Setup shows the dark pictures only in a dynamic or dark style.
    if (dark) {
      PrintLine("");
      PrintLine(converter::DarkImagesNeedStyleNote());
    }
    return;
  }
  // PNG images break an installer made with an Inno Setup before 6.5 only
  // when it starts: say so where the snippet is read.
  PrintLine("");
  if (selection_.bitmap_format == converter::BitmapFormat::kPng) {
    PrintLine(converter::PngNeedsInnoSetupNote("használd a -bmp opciót"));
  }
  PrintLine(converter::InnoTargetTip(selection_.bitmap_format == converter::BitmapFormat::kPng
                                         ? "a -inno VERZIÓ opcióval (például -inno 6.6)"
                                         : "a -inno VERZIÓ opcióval (például -inno 6.4)"));
}

}  // namespace cli
