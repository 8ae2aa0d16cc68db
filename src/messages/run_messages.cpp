/*
 * Words what a run tells the user: why it stopped, what it warns about, and how its margin and
 * bitmaps turned out. Most functions build one sentence from the values they are given. Errors of
 * steps go through StepWords, which decides whether a step has an introduction of its own;
 * StepError adds it, and StopStepError may put the dark source's name in front of that. Many
 * sentences start in lower case, and Capitalised serves where one has to open a line.
 */
#include "messages/run_messages.h"

#include <cmath>

#include "converter/names.h"
#include "messages/platform_error.h"
#include "pipeline/engine.h"
#include "platform/ascii.h"
#include "platform/paths.h"

namespace messages {
namespace {

// What a preparing step's error is wrapped in, after "hiba ".
const char* StepWords(pipeline::Step step) {
  using pipeline::Step;
  // There is no default, so the compiler can warn about a step that is not listed.
  switch (step) {
    case Step::kStageSource: return "a forrásfájl előkészítése során";
    case Step::kReadSource: return "a forráskép első képkockájának kinyerése során";
    case Step::kExtractIcon: return "az ICO feldolgozása során";
    case Step::kDrawVector: return "az SVG rajzolása során";
    case Step::kMakeTransparent: return "a transzparencia létrehozása során";
    case Step::kTrim: return "a margó módosítás során";
    case Step::kShrink: return "a kép kicsinyítése során";
    // Steps that make output files have no introduction. They leave the switch for the null
    // pointer below, which StepError and StepErrorHasWords test.
    case Step::kAppIcon:
    case Step::kFavicon:
    case Step::kWizardImages:
    case Step::kWizardSmallImages:
    case Step::kDarkWizardImages:
    case Step::kDarkWizardSmallImages: break;
  }
  return nullptr;
}

}  // namespace

std::string Capitalised(const std::string& text) {
  std::string result = text;
  // Only the first byte changes. The check keeps an empty text from being indexed and written to.
  if (!result.empty()) result[0] = platform::ToUpperAscii(result[0]);
  return result;
}

std::string SourceMissing(const std::string& source) { return "a '" + source + "' fájl nem található"; }

std::string ImageMagickNotFound() { return "az ImageMagick (magick) nem található"; }

std::string PercentText(double percent) {
  const int64_t hundredths = std::llround(percent * 100);
  std::string text = std::to_string(hundredths / 100);
  const int64_t fraction = hundredths % 100;
  // A last digit of zero is dropped, so 7.5 gives 750, then 7 and 50, and ends as "7.5". A
  // fraction below ten needs its zero back: 2.05 gives 205, then 2 and 5, and ends as "2.05".
  if (fraction != 0) text += fraction % 10 == 0 ? "." + std::to_string(fraction / 10)
                                               : (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
  return text;
}

// A share takes precedence, and `margin` is then not shown. `pixels` is the share's size in pixels
// when it is known: 5 percent with 13 pixels ends in "5% keret (13 px)", and without them in "5%
// keret".
std::string MarginLine(int64_t margin, const std::optional<double>& percent, const std::optional<int64_t>& pixels) {
  if (!percent) return "Margó módosítás: trim + " + std::to_string(margin) + " px keret";
  const std::string share = "Margó módosítás: trim + " + PercentText(*percent) + "% keret";
  return pixels ? share + " (" + std::to_string(*pixels) + " px)" : share;
}

std::string MarginOutOfRange(const pipeline::Stop& stop) {
  // The margin is refused in the unit it was given in, against that unit's own limit.
  if (stop.margin_percent) {
    return "a(z) " + PercentText(*stop.margin_percent) + "% margó túl nagy: legfeljebb " +
           PercentText(pipeline::kMaxMarginPercent) + "% lehet";
  }
  return "a(z) " + std::to_string(stop.margin) + " px margó túl nagy: legfeljebb " +
         std::to_string(pipeline::kMaxMargin) + " px lehet";
}

std::string SourceNotRegular(const std::string& source) {
  return "a(z) '" + source + "' nem fájl, hanem mappa, cső vagy eszköz";
}

std::string WorkFolderNotMade(const std::string& folder, const platform::Status& error) {
  return "nem sikerült létrehozni a munkamappát a(z) '" + folder + "' mappában: " + PlatformError(error);
}

std::string NothingMade() { return "egyetlen kimeneti fájl sem készült el"; }

std::string Interrupted(platform::Interruption interruption, size_t made) {
  // The general word stays for kNone, so the brackets have content for every value.
  const char* what = "megszakítás";
  switch (interruption) {
    case platform::Interruption::kInterrupt: what = "megszakítás: Ctrl-C, SIGINT"; break;
    case platform::Interruption::kBreak: what = "megszakítás: Ctrl-Break"; break;
    case platform::Interruption::kTerminate: what = "leállítási kérés: SIGTERM"; break;
    case platform::Interruption::kHangup: what = "a terminál vagy a konzol bezárult: SIGHUP"; break;
    case platform::Interruption::kNone: break;
  }
  // `made` counts finished output files, which the message says are kept. With 0 it says that none
  // was made; with 3 it says "a már elkészült 3 kimeneti fájl megmaradt".
  const std::string left = made == 0 ? ", kimeneti fájl nem készült"
                                     : ", a már elkészült " + std::to_string(made) + " kimeneti fájl megmaradt";
  return std::string("a futás megszakadt (") + what + "): az ideiglenes fájlok törölve" + left;
}

std::string FolderNotMade(const platform::Status& error) {
  return "nem sikerült létrehozni a kimeneti mappát: " + PlatformError(error);
}

bool StepErrorHasWords(pipeline::Step step) { return StepWords(step) != nullptr; }

// The introduction goes in front of the status's own message: a trimming failure "exit status 1"
// becomes "hiba a margó módosítás során: exit status 1".
std::string StepError(pipeline::Step step, const platform::Status& error) {
  const char* words = StepWords(step);
  // Must come before the words are joined, since a null pointer cannot be made into a std::string.
  if (words == nullptr) return error.message();
  return error.Wrapped(std::string("hiba ") + words + ": ").message();
}

std::string StopStepError(const pipeline::Stop& stop) {
  const std::string message = StepError(stop.step, stop.error);
  // The dark source is named only when the step has an introduction; an output step's message
  // stays as it is, even for a dark source.
  if (!stop.dark_source || !StepErrorHasWords(stop.step)) return message;
  return "hiba a sötét forráskép ('" + stop.source + "') feldolgozása során: " + message;
}

std::string SourceTooLarge(const pipeline::Stop& stop) {
  // The limit is inserted as ready text, while the size is formatted here from width and height.
  return "a(z) '" + stop.source + "' forráskép túl nagy (" + converter::SizeText(stop.width, stop.height) +
         "): meghaladja az ImageMagick korlátját (" + stop.limit + ")";
}

// Each kind reads only its own fields of the warning. `how_to_give_dark_source` is used for
// kFadesOnDarkPage alone and should be a clause without a full stop, because one is added after
// it.
std::string Warning(const pipeline::RunWarning& warning, const std::string& how_to_give_dark_source) {
  switch (warning.kind) {
    case pipeline::WarningKind::kFirstFrameOnly:
      return "Figyelem: a forráskép " + std::to_string(warning.frames) +
             " képből áll (animáció vagy többoldalas fájl); csak az elsőt használom.";
    case pipeline::WarningKind::kFadesOnDarkPage:
      return "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak " +
             std::to_string(warning.standing_out_percent) + "%-a válik el a háttértől; " + how_to_give_dark_source +
             ".";
    case pipeline::WarningKind::kSmallSource:
      return "Figyelem: a forráskép (" + converter::SizeText(warning.source_width, warning.source_height) +
             ") kisebb a legnagyobb kimenetnél (" + converter::SizeText(warning.output_width, warning.output_height) +
             "); a nagy képek elmosódottak lesznek.";
    case pipeline::WarningKind::kSvgWithoutLibrsvg:
      return "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
             "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a PATH-ba.";
  }
  // Reached only by a value outside the listed kinds; the caller then gets an empty text.
  return "";
}

std::string BitmapMadeLine(const pipeline::StepFile& file) {
  // The percentage appears only for a scaling above 0; otherwise the DPI stands alone.
  const std::string scale = file.scaling > 0
                                ? std::to_string(file.scaling) + "% (" + std::to_string(file.dpi) + " DPI)"
                                : std::to_string(file.dpi) + " DPI";
  return "  " + converter::SizeText(file.width, file.height) + " @ " + scale + ": " + platform::paths::Base(file.path);
}

std::string OutputFailedLine(const pipeline::StepFile& file, const platform::Status& error) {
  // An icon's failure is told without a size, while a bitmap's size tells which of several outputs
  // failed.
  if (pipeline::IsIcon(file.step)) return "  Hiba: " + error.message();
  return "  Hiba (" + converter::SizeText(file.width, file.height) + "): " + error.message();
}

}  // namespace messages
