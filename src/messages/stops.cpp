/*
 * Builds the Hungarian sentence for a run that stopped. StopSentence visits the variant and hands
 * the stop, or just the fields needed, to the function for its kind; these functions only join
 * strings and share no state. A step's error passes through two layers: StepError puts the step's
 * words before the fault's text, and StopStepError adds whose source it was. Where a sentence
 * carries a fault, FaultText gives its words and they stand last.
 */
#include "messages/stops.h"

#include "converter/names.h"
#include "messages/faults.h"
#include "pipeline/engine.h"
#include "platform/overloaded.h"

namespace messages {
namespace {

// What a preparing step's error is wrapped in, after "hiba ".
const char* StepWords(pipeline::Step step) {
  using pipeline::Step;
  // There is no default label, so a compiler with switch warnings can point out a step that is not
  // listed. Such a value would leave the switch and count as a step without words.
  switch (step) {
    case Step::kStageSource: return "a forrásfájl előkészítése során";
    case Step::kReadSource: return "a forráskép első képkockájának kinyerése során";
    case Step::kExtractIcon: return "az ICO feldolgozása során";
    case Step::kDrawVector: return "az SVG rajzolása során";
    case Step::kMakeTransparent: return "a transzparencia létrehozása során";
    case Step::kTrim: return "a margó módosítás során";
    case Step::kShrink: return "a kép kicsinyítése során";
    // The output steps leave the switch for the nullptr below, which means "no words" to StepError
    // and StepErrorHasWords.
    case Step::kAppIcon:
    case Step::kFavicon:
    case Step::kWizardImages:
    case Step::kWizardSmallImages:
    case Step::kDarkWizardImages:
    case Step::kDarkWizardSmallImages:
    case Step::kBackImages:
    case Step::kDarkBackImages: break;
  }
  return nullptr;
}

}  // namespace

std::string StopSentence(const pipeline::Stop& stop) {
  // std::visit needs a call for every alternative of the variant, so a kind of stop without a
  // fitting lambda does not compile. The kinds are spelled with pipeline::stop:: because many
  // share a name with a function here: inside a lambda, plain SourceMissing is the function.
  return std::visit(platform::Overloaded{
                        [](const pipeline::stop::SourceMissing& s) { return SourceMissing(s.source); },
                        [](const pipeline::stop::SourceNotRegular& s) { return SourceNotRegular(s.source); },
                        [](const pipeline::stop::SourceNotAPicture& s) { return SourceNotAPicture(s.source); },
                        [](const pipeline::stop::NoImageMagick&) { return ImageMagickNotFound(); },
                        [](const pipeline::stop::FolderNotMade& s) { return FolderNotMade(s.error); },
                        [](const pipeline::stop::SourceOverwritten& s) { return SourceOverwritten(s); },
                        [](const pipeline::stop::FilesClash& s) { return FilesClash(s); },
                        [](const pipeline::stop::StepFailed& s) { return StopStepError(s); },
                        [](const pipeline::stop::SourceTooLarge& s) { return SourceTooLarge(s); },
                        [](const pipeline::stop::WorkFolderNotMade& s) { return WorkFolderNotMade(s.folder, s.error); },
                        [](const pipeline::stop::WorkFolderReplaced& s) { return WorkFolderReplaced(s.folder); },
                        [](const pipeline::stop::NothingMade&) { return NothingMade(); },
                        [](const pipeline::stop::Interrupted& s) { return Interrupted(s.interruption, s.made); },
                    },
                    stop);
}

std::string SourceMissing(const std::string& source) { return "a '" + source + "' fájl nem található"; }

std::string ImageMagickNotFound() { return "az ImageMagick (magick) nem található"; }

// Hungarian chooses "a" or "az" by the first sound of the next word, and a path can start with
// either, hence "a(z)".
std::string SourceNotRegular(const std::string& source) {
  return "a(z) '" + source + "' nem fájl, hanem mappa, cső vagy eszköz";
}

std::string SourceNotAPicture(const std::string& source) {
  return "a(z) '" + source +
         "' nem ismert formátumú kép: a tartalma nem PNG, GIF, JPEG, BMP, TIFF, WebP, ICO, SVG vagy SVGZ";
}

std::string WorkFolderNotMade(const std::string& folder, const converter::Fault& error) {
  return "nem sikerült létrehozni a munkamappát a(z) '" + folder + "' mappában: " + FaultText(error);
}

// The sentence states that the run ended and touched nothing outside its folder. Nothing here
// checks that, so it must hold before this is called.
std::string WorkFolderReplaced(const std::string& folder) {
  return "a futás munkamappáját ('" + folder +
         "') munka közben kicserélték: a futás leállt, és a munkamappán kívül egyetlen fájlhoz sem nyúlt";
}

std::string NothingMade() { return "egyetlen kimeneti fájl sem készült el"; }

std::string Interrupted(platform::Interruption interruption, size_t made) {
  // The plain word stays for kNone, so the parentheses in the sentence are not left empty.
  const char* what = "megszakítás";
  switch (interruption) {
    case platform::Interruption::kInterrupt: what = "megszakítás: Ctrl-C, SIGINT"; break;
    case platform::Interruption::kBreak: what = "megszakítás: Ctrl-Break"; break;
    case platform::Interruption::kTerminate: what = "leállítási kérés: SIGTERM"; break;
    case platform::Interruption::kHangup: what = "a terminál vagy a konzol bezárult: SIGHUP"; break;
    case platform::Interruption::kNone: break;
  }
  // Zero has its own wording; made = 3 gives ", a már elkészült 3 kimeneti fájl megmaradt".
  // Hungarian keeps the noun singular after a number, so one form serves for all other counts.
  const std::string left = made == 0 ? ", kimeneti fájl nem készült"
                                     : ", a már elkészült " + std::to_string(made) + " kimeneti fájl megmaradt";
  // The first literal must become a std::string, as a literal and the pointer `what` cannot be
  // added. The text says that the temporary files are deleted, but deleting them is up to the
  // caller.
  return std::string("a futás megszakadt (") + what + "): az ideiglenes fájlok törölve" + left;
}

// StopSentence passes only the stop's error, so the folder is named only if the error's own text
// names it, as "mkdir out: permission denied" does.
std::string FolderNotMade(const converter::Fault& error) {
  return "nem sikerült létrehozni a kimeneti mappát: " + FaultText(error);
}

std::string SourceOverwritten(const pipeline::stop::SourceOverwritten& stop) {
  return "a(z) '" + stop.source + "' forrásfájlt felülírná a(z) '" + stop.output + "' kimeneti fájl";
}

std::string FilesClash(const pipeline::stop::FilesClash& stop) {
  return "a(z) '" + stop.path + "' és a(z) '" + stop.other_path +
         "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat";
}

// The given words open the clause and must come without end punctuation, because ", vagy" follows
// them directly.
std::string FilesClashWhatToDo(const std::string& how_to_skip_favicon) {
  return how_to_skip_favicon + ", vagy nevezd át a forrásfájlt";
}

// Asks the same table that StepError reads, so the two cannot disagree about a step.
bool StepErrorHasWords(pipeline::Step step) { return StepWords(step) != nullptr; }

std::string StepError(pipeline::Step step, const converter::Fault& error) {
  const char* words = StepWords(step);
  // This has to come before the joining below: adding a null pointer to a std::string is undefined
  // behaviour.
  if (words == nullptr) return FaultText(error);
  return std::string("hiba ") + words + ": " + FaultText(error);
}

std::string StopStepError(const pipeline::stop::StepFailed& stop) {
  const std::string message = StepError(stop.step, stop.error);
  // An output step returns before the role is looked at, so its error stays bare even if the role
  // names the dark or the background source.
  if (!StepErrorHasWords(stop.step)) return message;
  switch (stop.role) {
    // The main source gets no outer words; the step's own sentence is returned after the switch.
    case pipeline::WhichSource::kSource: break;
    case pipeline::WhichSource::kDarkSource:
      return "hiba a sötét forráskép ('" + stop.source + "') feldolgozása során: " + message;
    case pipeline::WhichSource::kBackSource:
      return "hiba a háttérkép forrásának ('" + stop.source + "') feldolgozása során: " + message;
  }
  return message;
}

// The limit goes in as it stands, so it must already hold both the name and the value to be shown.
std::string SourceTooLarge(const pipeline::stop::SourceTooLarge& stop) {
  return "a(z) '" + stop.source + "' forráskép túl nagy (" + converter::SizeText(stop.width, stop.height) +
         "): meghaladja az ImageMagick korlátját (" + stop.limit + ")";
}

}  // namespace messages
