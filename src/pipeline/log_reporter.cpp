/*
 * Turns the events of a conversion run into Hungarian log lines, sent through options.log(), and
 * keeps the error that stops a run instead of logging it. RunStarted has to come before the trim
 * step, because it stores the margin that StepStarted prints there. A failed step reported through
 * StepFailed is logged at once and leaves the stored error alone, while RunStopped words its Stop
 * and stores the result for StopError.
 */
#include "pipeline/log_reporter.h"

#include "converter/inno_setup_note.h"
#include "converter/names.h"
#include "platform/paths.h"

namespace pipeline {
namespace {

// What a stopping step's error is wrapped in. Only the steps that prepare
// the working image stop a run; an output's failure is logged instead.
std::string StepErrorPrefix(Step step) {
  // Each prefix ends in a colon and a space, so StopMessage can append the error text directly.
  switch (step) {
    case Step::kExtractIcon: return "hiba az ICO feldolgozása során: ";
    case Step::kDrawVector: return "hiba az SVG rajzolása során: ";
    case Step::kMakeTransparent: return "hiba a transzparencia létrehozása során: ";
    case Step::kTrim: return "hiba a margó módosítás során: ";
    case Step::kShrink: return "hiba a kép kicsinyítése során: ";
    // The output steps are listed without a default label, so a compiler that checks enum switches
    // can point out a newly added Step. They break to the empty prefix below.
    case Step::kAppIcon:
    case Step::kFavicon:
    case Step::kWizardImages:
    case Step::kWizardSmallImages: break;
  }
  return "";
}

// The reason decides which fields of the Stop are read, so whoever fills one must set the fields
// its case uses: two paths for a clash, for example, or the size and limit for a source that is
// too large.
std::string StopMessage(const Stop& stop) {
  switch (stop.reason) {
    case StopReason::kSourceMissing: return "a '" + stop.source + "' fájl nem található";
    case StopReason::kNoImageMagick: return "az ImageMagick (magick) nem található";
    case StopReason::kFolderNotMade: return "nem sikerült létrehozni a kimeneti mappát: " + stop.error.message();
    case StopReason::kSourceOverwritten:
      return "a(z) '" + stop.source + "' forrásfájlt felülírná a(z) '" + stop.path +
             "' kimeneti fájl; válassz másik kimeneti mappát";
    case StopReason::kFilesClash:
      return "a(z) '" + stop.path + "' és a(z) '" + stop.other_path +
             "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat; kapcsold be a 'Favicon kihagyása' "
             "beállítást, vagy nevezd át a forrásfájlt";
    // A trim that failed with "x" becomes "hiba a margó módosítás során: x".
    case StopReason::kStepFailed: return StepErrorPrefix(stop.step) + stop.error.message();
    case StopReason::kSourceTooLarge:
      return "a(z) '" + stop.source + "' forráskép túl nagy (" + converter::SizeText(stop.width, stop.height) +
             "): meghaladja az ImageMagick korlátját (" + stop.limit + ")";
  }
  // Reached only when the reason matches no case above; the bare error text is then the message.
  return stop.error.message();
}

bool IsIcon(Step step) { return step == Step::kAppIcon || step == Step::kFavicon; }

}  // namespace

void LogReporter::RunStarted(const RunStart& run) {
  // Kept because StepStarted receives only the Step; without this the trim line would print the
  // initial 0.
  margin_ = run.margin;
  options_.log("Forrásfájl: " + run.source);
  options_.log("Kimeneti mappa: " + run.folder);
}

void LogReporter::StepStarted(Step step) {
  switch (step) {
    case Step::kExtractIcon: options_.log("ICO fájl detektálva, legnagyobb kép kinyerése..."); return;
    case Step::kDrawVector: return;  // the source is drawn quietly, as ImageMagick would draw it
    case Step::kMakeTransparent: options_.log("Fehér háttér eltávolítása..."); return;
    case Step::kTrim: options_.log("Margó módosítás: trim + " + std::to_string(margin_) + " px keret"); return;
    case Step::kShrink: return;  // the working image of a large source, made quietly
    case Step::kAppIcon: options_.log("ICO fájl generálása..."); return;
    case Step::kFavicon: options_.log("Favicon generálása..."); return;
    case Step::kWizardImages: options_.log("WizardImageFile képek generálása..."); return;
    case Step::kWizardSmallImages: options_.log("WizardSmallImageFile képek generálása..."); return;
  }
}

// Intermediate files go unmentioned; an output is named without its folder.
void LogReporter::FileMade(const StepFile& file) {
  // Steps that match neither branch fall through without a log line, which is what keeps
  // intermediate files out of the log.
  if (IsIcon(file.step)) {
    options_.log("  Létrehozva: " + platform::paths::Base(file.path));
  } else if (file.step == Step::kWizardImages || file.step == Step::kWizardSmallImages) {
    options_.log("  " + converter::SizeText(file.width, file.height) + " @ " + std::to_string(file.dpi) +
                 " DPI: " + platform::paths::Base(file.path));
  }
}

void LogReporter::StepFailed(const StepFile& file, const platform::Status& error) {
  if (IsIcon(file.step)) {
    options_.log("  Hiba: " + error.message());
  } else {
    // Unlike FileMade, this branch takes every step that is not an icon, so its width and height
    // are printed whichever step failed.
    options_.log("  Hiba (" + converter::SizeText(file.width, file.height) + "): " + error.message());
  }
}

void LogReporter::Warn(const RunWarning& warning) {
  // No sizes are compared and no tools looked up here; the caller has already decided that the
  // warning applies.
  switch (warning.kind) {
    case WarningKind::kSmallSource:
      options_.log("Figyelem: a forráskép (" + converter::SizeText(warning.source_width, warning.source_height) +
                   ") kisebb a legnagyobb kimenetnél (" +
                   converter::SizeText(warning.output_width, warning.output_height) +
                   "); a nagy képek elmosódottak lesznek.");
      return;
    case WarningKind::kSvgWithoutLibrsvg:
      options_.log(
          "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
          "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a PATH-ba.");
      return;
  }
}

// Nothing is logged here. A second call would replace the earlier error.
void LogReporter::RunStopped(const Stop& stop) { stop_error_ = platform::Status::Error(StopMessage(stop)); }

// A run that asked for PNG wizard images ends with the Inno Setup they need.
void LogReporter::Summary(size_t files_made) {
  options_.log("Összesen " + std::to_string(files_made) + " fájl létrehozva.");
  // The options decide this, not files_made, so the note appears even when no file was made. With
  // Bmp off, NoWizard on and NoSmall off it is logged, as the small images are still wanted; with
  // both skipped it is not.
  if (!options_.Bmp && (!options_.NoWizard || !options_.NoSmall)) {
    options_.log(converter::PngNeedsInnoSetupNote(std::string("kapcsold be a '") + kBmpCheckBoxText + "' beállítást"));
  }
}

}  // namespace pipeline
