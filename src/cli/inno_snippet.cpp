#include "cli/inno_snippet.h"

#include <vector>

#include "converter/names.h"
#include "platform/paths.h"

namespace cli {
namespace {

// One [Setup] directive whose value is a list of files, one file a line.
// Inno Setup's preprocessor joins a line with the next only when it ends in
// a backslash preceded by a blank; a line ending in a comma is not continued.
// So the directive's line and every item but the last end in " \".
std::string FileListDirective(const std::string& name, const std::vector<converter::PlannedBitmap>& files) {
  std::string text = "  " + name + "= \\\n";
  for (size_t i = 0; i < files.size(); ++i) {
    text += "    " + platform::paths::Base(files[i].path) + (i + 1 < files.size() ? ", \\\n" : "\n");
  }
  return text;
}

}  // namespace

std::string InnoSetupSnippet(const std::string& base_name, const converter::OutputSelection& selection) {
  converter::OutputSelection every_section = selection;
  every_section.app_icon = every_section.favicon = true;
  every_section.wizard_images = every_section.wizard_small_images = true;
  const converter::PlannedOutputs planned = converter::PlanOutputs("", base_name, every_section);
  std::string text = "Inno Setup használat:\n  [Setup]\n  SetupIconFile=" + converter::AppIconName(base_name) +
                     "\n\n" + FileListDirective("WizardImageFile", planned.wizard_images) + "\n" +
                     FileListDirective("WizardSmallImageFile", planned.wizard_small_images);
  if (!planned.dark_wizard_images.empty()) {
    text += "\n" + FileListDirective("WizardImageFileDynamicDark", planned.dark_wizard_images) + "\n" +
            FileListDirective("WizardSmallImageFileDynamicDark", planned.dark_wizard_small_images);
  }
  return text;
}

}  // namespace cli
