#include "cli/inno_snippet.h"

#include "converter/catalogue.h"
#include "converter/names.h"

namespace cli {

std::string InnoSetupSnippet(const std::string& base_name) {
  std::string text = "Inno Setup használat:\n  [Setup]\n  SetupIconFile=" + converter::AppIconName(base_name) +
                     "\n\n  WizardImageFile=\\\n";
  for (size_t i = 0; i < converter::wizardImageSizes.size(); ++i) {
    text += "    " + converter::ScaledImageName(base_name, converter::wizardImageSizes[i].DPI);
    text += i + 1 < converter::wizardImageSizes.size() ? ",\n" : "\n";
  }
  text += "\n  WizardSmallImageFile=\\\n";
  for (size_t i = 0; i < converter::wizardSmallImageSizes.size(); ++i) {
    text += "    " + converter::ScaledImageName(base_name, converter::wizardSmallImageSizes[i].Size);
    text += i + 1 < converter::wizardSmallImageSizes.size() ? ",\n" : "\n";
  }
  return text;
}

}  // namespace cli
