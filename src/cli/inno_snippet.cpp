#include "cli/inno_snippet.h"

#include <vector>

#include "converter/catalogue.h"
#include "converter/names.h"

namespace cli {
namespace {

// One [Setup] directive whose value is a list of files, one file a line.
// Inno Setup's preprocessor joins a line with the next only when it ends in
// a backslash preceded by a blank; a line ending in a comma is not continued.
// So the directive's line and every item but the last end in " \".
std::string FileListDirective(const std::string& name, const std::vector<std::string>& files) {
  std::string text = "  " + name + "= \\\n";
  for (size_t i = 0; i < files.size(); ++i) {
    text += "    " + files[i] + (i + 1 < files.size() ? ", \\\n" : "\n");
  }
  return text;
}

}  // namespace

std::string InnoSetupSnippet(const std::string& base_name, converter::BitmapFormat bitmap_format) {
  std::vector<std::string> wizard_images;
  for (const auto& row : converter::wizardImageSizes) {
    wizard_images.push_back(converter::ScaledImageName(base_name, row.DPI, bitmap_format));
  }
  std::vector<std::string> wizard_small_images;
  for (const auto& row : converter::wizardSmallImageSizes) {
    wizard_small_images.push_back(converter::ScaledImageName(base_name, row.Size, bitmap_format));
  }
  return "Inno Setup használat:\n  [Setup]\n  SetupIconFile=" + converter::AppIconName(base_name) + "\n\n" +
         FileListDirective("WizardImageFile", wizard_images) + "\n" +
         FileListDirective("WizardSmallImageFile", wizard_small_images);
}

}  // namespace cli
