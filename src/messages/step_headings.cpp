/*
 * Words the line that opens a section of the run. StepHeading picks it by step and voice, and
 * OutputHeading adds the purpose in brackets for the console only. The trim step gets no heading
 * there because its line needs numbers, which the caller passes to MarginLine instead.
 */
#include "messages/step_headings.h"

#include "messages/percent_text.h"

namespace messages {
namespace {

// A section that makes outputs: what it makes, and in the console what
// they are for.
std::string OutputHeading(const std::string& what, const char* purpose, Voice voice) {
  // For example "Favicon generálása" with "weboldal ikon" becomes "Favicon generálása (weboldal
  // ikon)..." in the console and "Favicon generálása..." in the log.
  return what + (voice == Voice::kConsole ? std::string(" (") + purpose + ")" : std::string()) + "...";
}

}  // namespace

std::optional<std::string> StepHeading(pipeline::Step step, Voice voice) {
  using pipeline::Step;
  switch (step) {
    case Step::kStageSource:
    case Step::kReadSource:
    case Step::kDrawVector:
    case Step::kShrink:
    case Step::kTrim: return std::nullopt;
    // This heading and the next ignore the voice and read the same in both.
    case Step::kExtractIcon: return "ICO fájl detektálva, legnagyobb kép kinyerése...";
    case Step::kMakeTransparent: return "Fehér háttér eltávolítása...";
    case Step::kAppIcon: return OutputHeading("ICO fájl generálása", "Inno Setup alkalmazás ikon", voice);
    case Step::kFavicon: return OutputHeading("Favicon generálása", "weboldal ikon", voice);
    case Step::kWizardImages: return OutputHeading("WizardImageFile képek generálása", "bal oldali nagy kép", voice);
    case Step::kWizardSmallImages:
      return OutputHeading("WizardSmallImageFile képek generálása", "jobb felső sarok", voice);
    case Step::kDarkWizardImages:
      return OutputHeading("WizardImageFileDynamicDark képek generálása", "sötét oldal, bal oldali nagy kép", voice);
    case Step::kDarkWizardSmallImages:
      return OutputHeading("WizardSmallImageFileDynamicDark képek generálása", "sötét oldal, jobb felső sarok", voice);
    case Step::kBackImages: return OutputHeading("WizardBackImageFile képek generálása", "a lapok háttere", voice);
    case Step::kDarkBackImages:
      return OutputHeading("WizardBackImageFileDynamicDark képek generálása", "sötét oldal, a lapok háttere", voice);
  }
  // Each case above returns, so only a value that is none of the listed steps gets here; it goes
  // unannounced.
  return std::nullopt;
}

std::string MarginLine(int64_t margin, const std::optional<double>& percent, const std::optional<int64_t>& pixels) {
  // A share takes precedence: once percent is set, margin is not used at all.
  if (!percent) return "Margó módosítás: trim + " + std::to_string(margin) + " px keret";
  const std::string share = "Margó módosítás: trim + " + PercentText(*percent) + "% keret";
  // The pixels are added only when known, so 5% reads "5% keret (26 px)" with 26 given and "5%
  // keret" without.
  return pixels ? share + " (" + std::to_string(*pixels) + " px)" : share;
}

}  // namespace messages
