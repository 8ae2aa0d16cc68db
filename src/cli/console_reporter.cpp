#include "cli/console_reporter.h"

#include "cli/help.h"
#include "cli/inno_snippet.h"
#include "cli/print.h"
#include "converter/inno_setup_note.h"
#include "converter/invocation.h"
#include "converter/names.h"
#include "converter/product_title.h"
#include "orvik/version.h"
#include "platform/console.h"
#include "platform/paths.h"

namespace cli {
namespace {

using pipeline::Step;
using pipeline::StopReason;

const std::string kSeparatorLine(50, '=');

bool IsIcon(Step step) { return step == Step::kAppIcon || step == Step::kFavicon; }

// The line that ends a run stopped by a step preparing the working image.
std::string StepErrorLine(Step step, const std::string& error) {
  switch (step) {
    case Step::kExtractIcon: return "Hiba az ICO feldolgozása során: " + error;
    case Step::kDrawVector: return "Hiba az SVG rajzolása során: " + error;
    case Step::kMakeTransparent: return "Hiba a transzparencia létrehozása során: " + error;
    case Step::kTrim: return "Hiba a margó módosítás során: " + error;
    case Step::kShrink: return "Hiba a kép kicsinyítése során: " + error;
    case Step::kAppIcon:
    case Step::kFavicon:
    case Step::kWizardImages:
    case Step::kWizardSmallImages: break;
  }
  return "Hiba: " + error;
}

}  // namespace

void ConsoleReporter::RunStarted(const pipeline::RunStart& run) {
  base_ = run.base;
  margin_ = run.margin;
  PrintLine(converter::ProductTitle(orvik::kVersion));
  PrintLine(kSeparatorLine);
  PrintLine("Forrásfájl: " + run.source);
  PrintLine("Kimeneti mappa: " + run.folder);
  PrintLine("");
}

// Each section's heading comes with its guidance lines.
void ConsoleReporter::StepStarted(Step step) {
  switch (step) {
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
      PrintLine("Margó módosítás: trim + " + std::to_string(margin_) + " px keret");
      printMarginRecommendations();
      PrintLine("");
      return;
    case Step::kAppIcon:
      PrintLine("ICO fájl generálása (Inno Setup alkalmazás ikon)...");
      printIcoInfo();
      return;
    case Step::kFavicon:
      PrintLine("Favicon generálása (weboldal ikon)...");
      printFaviconInfo();
      return;
    case Step::kWizardImages:
      PrintLine("WizardImageFile képek generálása (bal oldali nagy kép)...");
      printWizardImageInfo();
      return;
    case Step::kWizardSmallImages:
      PrintLine("WizardSmallImageFile képek generálása (jobb felső sarok)...");
      printWizardSmallImageInfo();
      return;
  }
}

// An icon is named by its full path, a bitmap by its file name; an empty
// line closes each section. Of the intermediate files only the extraction
// is named.
void ConsoleReporter::FileMade(const pipeline::StepFile& file) {
  if (IsIcon(file.step)) {
    PrintLine("  Létrehozva: " + file.path);
  } else if (file.step == Step::kWizardImages || file.step == Step::kWizardSmallImages) {
    PrintLine("  " + converter::SizeText(file.width, file.height) + " @ " + std::to_string(file.dpi) +
              " DPI: " + platform::paths::Base(file.path));
  } else if (file.step == Step::kExtractIcon) {
    PrintLine("  Kinyerve: " + file.path);
  } else {
    return;
  }
  if (file.last_of_step) PrintLine("");
}

void ConsoleReporter::StepFailed(const pipeline::StepFile& file, const platform::Status& error) {
  if (IsIcon(file.step)) {
    PrintLine("  Hiba: " + error.message());
  } else {
    PrintLine("  Hiba (" + converter::SizeText(file.width, file.height) + "): " + error.message());
  }
  if (file.last_of_step) PrintLine("");
}

// A warning is a paragraph of its own.
void ConsoleReporter::Warn(const pipeline::RunWarning& warning) {
  switch (warning.kind) {
    case pipeline::WarningKind::kSmallSource:
      PrintLine("Figyelem: a forráskép (" + converter::SizeText(warning.source_width, warning.source_height) +
                ") kisebb a legnagyobb kimenetnél (" +
                converter::SizeText(warning.output_width, warning.output_height) +
                "); a nagy képek elmosódottak lesznek.");
      PrintLine("");
      return;
    case pipeline::WarningKind::kSvgWithoutLibrsvg:
      PrintLine(
          "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
          "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a PATH-ba.");
      PrintLine("");
      return;
  }
}

void ConsoleReporter::RunStopped(const pipeline::Stop& stop) {
  switch (stop.reason) {
    case StopReason::kSourceMissing:
      PrintLine("Hiba: A '" + stop.source + "' fájl nem található!");
      return;
    case StopReason::kNoImageMagick:
      PrintLine("Hiba: Az ImageMagick (magick) nem található!");
      PrintLine(std::string("Telepítsd az ImageMagick-et: ") + converter::kImageMagickDownloadPage);
      return;
    case StopReason::kFolderNotMade:
      PrintLine("Hiba: Nem sikerült létrehozni a kimeneti mappát: " + stop.error.message());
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
      PrintLine(StepErrorLine(stop.step, stop.error.message()));
      return;
    case StopReason::kSourceTooLarge:
      PrintLine("Hiba: A(z) '" + stop.source + "' forráskép túl nagy (" + converter::SizeText(stop.width, stop.height) +
                "): meghaladja az ImageMagick korlátját (" + stop.limit + ")!");
      return;
  }
}

void ConsoleReporter::Summary(size_t files_made) {
  PrintLine(kSeparatorLine);
  PrintLine("Összesen " + std::to_string(files_made) + " fájl létrehozva.");
  PrintLine("");
  platform::WriteStdout(InnoSetupSnippet(base_, bitmap_format_));
  // PNG images break an installer made with an Inno Setup before 6.5 only
  // when it starts: say so where the snippet is read.
  if (bitmap_format_ == converter::BitmapFormat::kPng) {
    PrintLine("");
    PrintLine(converter::PngNeedsInnoSetupNote("használd a -bmp opciót"));
  }
}

}  // namespace cli
