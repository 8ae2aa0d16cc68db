/*
 * Chooses the explanatory lines the console prints under a step's heading. SectionGuidance
 * switches on the step and fills one vector: fixed advice, sizes from the selection or the
 * catalogue, or the dark source's name. For the pictures that depend on an Inno Setup target,
 * AddTargetLine then adds a last line. An empty result means the step has nothing to explain.
 */
#include "messages/section_guidance.h"

#include <span>

#include "converter/catalogue.h"
#include "converter/inno_target.h"
#include "converter/names.h"
#include "messages/help_text.h"

namespace messages {
namespace {

// "  Méretek: 256x256, 128x128, ..."
std::string SizesLine(std::span<const int64_t> sizes) {
  std::string list;
  // The comma goes before each size but the first, so 256 and 128 give "256x256, 128x128" with
  // none left at the end.
  for (const int64_t size : sizes) list += (list.empty() ? "" : ", ") + converter::SizeText(size, size);
  return "  Méretek: " + list;
}

// A target's pictures: which Inno Setup they are sized for.
void AddTargetLine(const converter::OutputSelection& selection, std::vector<std::string>* lines) {
  // Without a target the lines stay as they are, and the version below is read only once it is
  // known to exist.
  if (!selection.inno_target) return;
  const converter::InnoSetupVersion version = *selection.inno_target;
  // The brackets come with the layout: when none was given, the comma follows the version
  // directly.
  const std::string layout = converter::IsLayoutGiven(selection.wizard_layout)
                                 ? " (" + converter::LayoutDirectivesText(version, selection.wizard_layout) + ")"
                                 : "";
  lines->push_back("  Cél: Inno Setup " + converter::InnoSetupVersionText(version) + layout +
                   ", egy kép minden Windows-nagyításhoz (100%-250%)");
}

}  // namespace

std::vector<std::string> SectionGuidance(pipeline::Step step, const converter::OutputSelection& selection,
                                         const std::string& dark_source) {
  using pipeline::Step;
  std::vector<std::string> lines;
  // There is no default case, so a compiler that checks switches can point out a new step not
  // handled here.
  switch (step) {
    case Step::kStageSource:
    case Step::kReadSource:
    case Step::kExtractIcon:
    case Step::kDrawVector:
    case Step::kMakeTransparent:
    case Step::kShrink: break;
    case Step::kTrim:
      lines = MarginRecommendations();
      lines.push_back("");
      break;
    case Step::kAppIcon:
      // An empty list in the selection means the catalogue's sizes. Both branches are made spans
      // so that they share one type; a span copies nothing, and this one is used up before the
      // call ends.
      lines = {SizesLine(selection.app_icon_sizes.empty() ? std::span<const int64_t>(converter::appIconSizes)
                                                          : std::span<const int64_t>(selection.app_icon_sizes)),
               "  Használat: SetupIconFile, alkalmazás ikon"};
      break;
    case Step::kFavicon: lines = {SizesLine(converter::faviconSizes), "  Használat: Weboldal favicon"}; break;
    case Step::kWizardImages:
      lines = {"  A telepítő bal oldalán megjelenő nagy kép.", "  Méret arány: ~1:1.9 (szélesség:magasság)",
               "  Tipp: Álló formátumú logó vagy illusztráció ajánlott."};
      // Called after the assignment, which replaces the whole vector and would wipe out a target
      // line added earlier.
      AddTargetLine(selection, &lines);
      break;
    case Step::kWizardSmallImages:
      lines = {"  A telepítő jobb felső sarkában megjelenő kis kép.", "  Méret: Négyzetes (1:1 arány)",
               "  Tipp: Egyszerű, jól felismerhető ikon ajánlott."};
      AddTargetLine(selection, &lines);
      break;
    case Step::kDarkWizardImages:
    // The name is added unchecked: an empty dark_source would leave the label alone.
    case Step::kDarkWizardSmallImages: lines = {"  Forrás: " + dark_source}; break;
    case Step::kBackImages:
      lines = {"  A telepítő lapjai mögötti háttérkép: kitölti a lapot, a széleiből vág, ha kell.",
               "  Méret arány: ~497:360 (szélesség:magasság)"};
      AddTargetLine(selection, &lines);
      break;
    case Step::kDarkBackImages: break;
  }
  return lines;
}

}  // namespace messages
